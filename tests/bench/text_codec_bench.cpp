// Decoding a large survey file: a SIMA file of a million records is about 50 MB, and every byte of
// it goes through DecodeTextFile before a line is read.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

constexpr int kLines = 1'000'000;

// Point records in code page 932 with CR LF, mostly ASCII with a short Japanese name in each.
std::string LargeAnsiText() {
  const std::string name = EncodeAnsi(u"境界");
  std::string bytes;
  bytes.reserve(static_cast<size_t>(kLines) * 52);
  for (int i = 1; i <= kLines; ++i) {
    const std::string number = std::to_string(i);
    bytes += "A01," + number + "," + name + number + ",-12345.678,54321.123,12.345,\r\n";
  }
  return bytes;
}

// The same records behind a byte-order mark.
std::string WithByteOrderMark(std::string_view mark, const std::u16string& text, bool bigEndian) {
  std::string bytes(mark);
  if (mark.size() == 3) return bytes + ToUtf8(text);
  bytes.reserve(mark.size() + text.size() * 2);
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

void DecodeRepeatedly(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    std::u16string text = DecodeTextFile(bytes);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_DecodeTextFileAnsi(benchmark::State& state) {
  DecodeRepeatedly(state, LargeAnsiText());
}
BENCHMARK(BM_DecodeTextFileAnsi)->Unit(benchmark::kMillisecond);

void BM_DecodeTextFileUtf8(benchmark::State& state) {
  DecodeRepeatedly(state, WithByteOrderMark("\xEF\xBB\xBF", DecodeAnsi(LargeAnsiText()), false));
}
BENCHMARK(BM_DecodeTextFileUtf8)->Unit(benchmark::kMillisecond);

void BM_DecodeTextFileUtf16(benchmark::State& state) {
  DecodeRepeatedly(state, WithByteOrderMark("\xFF\xFE", DecodeAnsi(LargeAnsiText()), false));
}
BENCHMARK(BM_DecodeTextFileUtf16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
