#include "sima/lot_records.h"

#include "base/numbers.h"

namespace kelvo {
namespace {

// The same text for the same decimal value: "12.3", "12.300" and "+012.3" alike. Texts that are
// no plain decimal stay as they are (trimmed), so that they still meet their equals.
std::u16string DecimalKey(std::u16string_view text) {
  text = TrimBlanks(text);
  std::u16string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == u'+' || digits[0] == u'-')) {
    negative = digits[0] == u'-';
    digits.remove_prefix(1);
  }
  const size_t point = digits.find(u'.');
  std::u16string_view whole = digits.substr(0, point);
  std::u16string_view fraction = point == std::u16string_view::npos ? u"" : digits.substr(point + 1);
  const auto plain = [](std::u16string_view part) {
    for (const char16_t c : part)
      if (c < u'0' || c > u'9') return false;
    return true;
  };
  if (whole.empty() && fraction.empty()) return std::u16string(text);
  if (!plain(whole) || !plain(fraction)) return std::u16string(text);
  while (!whole.empty() && whole[0] == u'0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == u'0') fraction.remove_suffix(1);
  std::u16string key = whole.empty() ? u"0" : std::u16string(whole);
  if (!fraction.empty()) key += u"." + std::u16string(fraction);
  if (negative && key != u"0") key.insert(0, 1, u'-');
  return key;
}

}  // namespace

void WrittenPoints::Add(std::u16string_view number, std::u16string_view name, std::u16string_view x,
                        std::u16string_view y) {
  byPlace_.try_emplace({DecimalKey(x), DecimalKey(y)},
                       Reference{std::u16string(number), std::u16string(name)});
  numbers_.emplace(TrimBlanks(number));
  names_.emplace(name);
}

const WrittenPoints::Reference* WrittenPoints::AtPlaceOf(const LotCorner& corner) const {
  if (!corner.point) return nullptr;
  const auto found = byPlace_.find({DecimalKey(corner.point->x), DecimalKey(corner.point->y)});
  return found == byPlace_.end() ? nullptr : &found->second;
}

bool WrittenPoints::WouldFind(const LotCorner& corner) const {
  const std::u16string number(TrimBlanks(corner.number));
  return (!number.empty() && numbers_.count(number)) || (!corner.name.empty() && names_.count(corner.name));
}

void ForEachLotRecord(const std::vector<SimaLot>& lots, const WrittenPoints& written,
                      const std::function<void(const std::vector<std::u16string>&)>& record) {
  for (const SimaLot& lot : lots) {
    record({u"D00", lot.number, lot.name});
    for (const LotCorner& corner : lot.corners) {
      const WrittenPoints::Reference* point = written.AtPlaceOf(corner);
      record(point ? std::vector<std::u16string>{u"B01", point->number, point->name}
                   : std::vector<std::u16string>{u"B01", corner.number, corner.name});
    }
    record({u"D99"});
  }
}

std::u16string LotsChangedByWriting(const std::vector<SimaLot>& lots, const WrittenPoints& written) {
  std::u16string text;
  for (const SimaLot& lot : lots) {
    std::u16string lost, found;
    for (const LotCorner& corner : lot.corners) {
      std::u16string& list = corner.point ? lost : found;
      if (corner.point ? written.AtPlaceOf(corner) != nullptr : !written.WouldFind(corner)) continue;
      if (!list.empty()) list += u", ";
      list += CornerLabel(corner);
    }
    if (lost.empty() && found.empty()) continue;
    text += u"画地 " + lot.Label() + u":";
    if (!lost.empty()) text += u" 点 " + lost + u" は書き出す点にありません。";
    if (!found.empty()) text += u" 欠けた点 " + found + u" が書き出す点の番号か名前と重なります。";
    text += u"\r\n";
  }
  return text;
}

}  // namespace kelvo
