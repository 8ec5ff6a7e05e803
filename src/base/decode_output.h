#pragma once
// Writing decoded text straight into the string that is returned. A large file is decoded once,
// and memory the process touches for the first time is what such a decode costs most: the
// capacity for the longest possible text is reserved up front (untouched), and the text is sized
// in steps as it is written, so that only the units written (and less than one step beyond) are
// ever touched. Survey files are mostly ASCII (digits, commas, line ends), and an ASCII byte is
// the same UTF-16 unit in UTF-8 and in code page 932: runs of it are widened here, eight bytes at
// a time, and only the rest goes the slower general way.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace kelvo {

// Makes room for `units` more units after the first `written` units of `out`. Within the
// reserved capacity the units never move.
inline void MakeRoom(std::u16string& out, size_t written, size_t units) {
  constexpr size_t kStep = size_t{1} << 17;
  if (out.size() - written >= units) return;
  out.resize(std::max(written + units, std::min(out.capacity(), out.size() + kStep)));
}

// Widens the ASCII bytes at the start of [from, end) into `to`, which has room for all of them.
// Returns the first byte that is not ASCII, or `end`.
inline const char* WidenAsciiRun(const char* from, const char* end, char16_t* to) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (end - from >= 8) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    if (word & kHighBits) break;
    for (int k = 0; k < 8; ++k) to[k] = static_cast<unsigned char>(from[k]);
    from += 8;
    to += 8;
  }
  while (from < end && static_cast<unsigned char>(*from) < 0x80) *to++ = static_cast<unsigned char>(*from++);
  return from;
}

// Widens the ASCII run at the start of [from, end) into `out` after `written`, making room for it
// one step at a time. Returns the first byte that is not ASCII, or `end`.
inline const char* AppendAsciiRun(const char* from, const char* end, std::u16string& out, size_t& written) {
  while (from < end) {
    MakeRoom(out, written, 1);
    const size_t room = std::min(out.size() - written, static_cast<size_t>(end - from));
    const char* const stop = WidenAsciiRun(from, from + room, out.data() + written);
    written += static_cast<size_t>(stop - from);
    const bool runEnded = stop < from + room;
    from = stop;
    if (runEnded) break;
  }
  return from;
}

}  // namespace kelvo
