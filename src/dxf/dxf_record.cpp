/*
 * Looks up one record's groups by code and turns their text into typed values. A missing group
 * yields the caller's fallback, while a number that is present but unreadable refuses the file at
 * its own line.
 */
#include "dxf/dxf_record.h"

#include <charconv>
#include <cmath>

#include "base/numbers.h"
#include "dxf/dxf_error.h"

namespace kelvo {

DxfRecord::DxfRecord(std::span<const DxfTag> tags, size_t line, DxfCodePage codePage, DxfLayerNames& layers)
    : tags_(tags), line_(line), codePage_(codePage), layers_(layers) {
  // Group 0, the record's type, is left out, so Find(0) gives null.
  for (size_t i = 1; i < tags_.size(); ++i) {
    const unsigned code = static_cast<unsigned>(tags_[i].code);
    if (code < 128) present_[code / 64] |= uint64_t{1} << (code % 64);
  }
}

const DxfTag* DxfRecord::Find(int code) const {
  const unsigned bit = static_cast<unsigned>(code);
  // The bitmap covers codes 0 to 127 only; others, such as 210, always take the scan, where the
  // first match wins.
  if (bit < 128 && (present_[bit / 64] & (uint64_t{1} << (bit % 64))) == 0) return nullptr;
  for (size_t i = 1; i < tags_.size(); ++i)
    if (tags_[i].code == code) return &tags_[i];
  return nullptr;
}

double DxfRecord::RealAt(size_t k) const {
  const DxfTag& g = tags_[k];
  std::string_view text = TrimDxf(g.value);
  // from_chars accepts no leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", hence the finite check; whatever fails here gets a
  // second try with ParseReal.
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
  const auto lenient = ParseReal(LatinOf(g.value));
  // Each group takes two lines, so value k stands 2 * k lines below the type's value: with line_
  // 10, group 3 is at 16.
  if (!lenient || !std::isfinite(static_cast<double>(*lenient)))
    RefuseDxf(line_ + 2 * k, u"数値ではありません: " + LatinOf(std::string_view(g.value).substr(0, 40)),
              u"no number: " + LatinOf(std::string_view(g.value).substr(0, 40)));
  return static_cast<double>(*lenient);
}

int DxfRecord::IntOf(const DxfTag& g) const {
  std::string_view text = TrimDxf(g.value);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Unlike reals there is no second try: "1.0" or a number beyond int is refused.
  if (error == std::errc() && end == text.data() + text.size()) return value;
  RefuseDxf(LineOf(&g), u"整数ではありません: " + LatinOf(std::string_view(g.value).substr(0, 40)),
            u"no whole number: " + LatinOf(std::string_view(g.value).substr(0, 40)));
}

double DxfRecord::Real(int code, double fallback) const {
  const DxfTag* g = Find(code);
  return g ? RealAt(static_cast<size_t>(g - tags_.data())) : fallback;
}

int DxfRecord::Int(int code, int fallback) const {
  const DxfTag* g = Find(code);
  return g ? IntOf(*g) : fallback;
}

std::u16string DxfRecord::Text(int code, std::u16string fallback) const {
  const DxfTag* g = Find(code);
  return g ? Decode(g->value) : fallback;
}

std::u16string DxfRecord::Layer() const {
  const DxfTag* g = Find(8);
  if (!g) return u"0";
  auto at = layers_.find(std::string_view(g->value));
  // Keyed by the undecoded bytes, so a repeated name is decoded once.
  if (at == layers_.end()) at = layers_.emplace(g->value, Decode(g->value)).first;
  return at->second.empty() ? u"0" : at->second;
}

DxfPoint DxfRecord::Point(int code, DxfPoint fallback) const {
  // The x group alone decides: without 10, the fallback stands even if 20 or 30 is present.
  if (!Find(code)) return fallback;
  return {Real(code), Real(code + 10), Real(code + 20)};
}

}  // namespace kelvo
