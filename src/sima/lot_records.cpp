/*
 * Matches the corners of lots to the points written to a file and makes the lots' records from
 * that match. Points are first gathered with Add, each under a key made from the decimal values of
 * its X and Y; the first question then builds an index of views into them. The record writer and
 * the change report ask the same index, so they agree on which corners find a point.
 */
#include "sima/lot_records.h"

#include "base/numbers.h"

namespace kelvo {
namespace {

// Appends the same text for the same decimal value: "12.3", "12.300" and "+012.3" alike. Texts
// that are no plain decimal are appended as they are (trimmed), so that they still meet their
// equals.
void AppendDecimalKey(std::u16string& key, std::u16string_view text) {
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
  // An empty text, a lone sign, "1e3" or "1.2.3" stays as text; in the last, the second point
  // fails the digit test on the fraction.
  if ((whole.empty() && fraction.empty()) || !plain(whole) || !plain(fraction)) {
    key += text;
    return;
  }
  while (!whole.empty() && whole[0] == u'0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == u'0') fraction.remove_suffix(1);
  // "-0.00" has lost all its digits by now and gets no minus, so it meets "0"; "-.50" becomes
  // "-0.5".
  if (negative && !(whole.empty() && fraction.empty())) key += u'-';
  if (whole.empty())
    key += u'0';
  else
    key += whole;
  if (!fraction.empty()) {
    key += u'.';
    key += fraction;
  }
}

void AppendPlace(std::u16string& key, std::u16string_view x, std::u16string_view y) {
  AppendDecimalKey(key, x);
  key += u'\x1F';  // no field holds it: a writer makes control characters blanks
  AppendDecimalKey(key, y);
}

}  // namespace

void WrittenPoints::Add(std::u16string_view number, std::u16string_view name, std::u16string_view x,
                        std::u16string_view y) {
  Written& point = points_.emplace_back();
  AppendPlace(point.place, x, y);
  point.reference = {std::u16string(number), std::u16string(name)};
  // Growth may have moved the points that an earlier index views, so the next question must build
  // it anew.
  indexed_ = false;
}

void WrittenPoints::Index() const {
  if (indexed_) return;
  indexed_ = true;
  byPlace_.clear();
  numbers_.clear();
  names_.clear();
  byPlace_.reserve(points_.size());
  // The first point at a place is the one found.
  for (const Written& point : points_) byPlace_.try_emplace(point.place, &point.reference);
}

const WrittenPoints::Reference* WrittenPoints::AtPlaceOf(const LotCorner& corner) const {
  if (!corner.point) return nullptr;
  Index();
  // Cleared rather than made anew, which keeps its room from one corner to the next.
  key_.clear();
  AppendPlace(key_, corner.point->x, corner.point->y);
  const auto found = byPlace_.find(key_);
  return found == byPlace_.end() ? nullptr : found->second;
}

bool WrittenPoints::WouldFind(const LotCorner& corner) const {
  Index();
  // Index empties both sets when points were added since, so empty sets here mean that they are
  // not yet filled.
  if (numbers_.empty() && names_.empty()) {
    for (const Written& point : points_) {
      numbers_.insert(TrimBlanks(point.reference.number));
      names_.insert(point.reference.name);
    }
  }
  const std::u16string_view number = TrimBlanks(corner.number);
  // Empty texts match nothing, or a corner without a number would meet a point without one.
  return (!number.empty() && numbers_.count(number)) || (!corner.name.empty() && names_.count(corner.name));
}

void ForEachLotRecord(const std::vector<SimaLot>& lots, const WrittenPoints& written,
                      const std::function<void(std::span<const std::u16string_view>)>& record) {
  for (const SimaLot& lot : lots) {
    const std::u16string_view opening[] = {u"D00", lot.number, lot.name};
    record(opening);
    for (const LotCorner& corner : lot.corners) {
      // A corner read with number 7 whose place is written under number 1 refers to 1; without a
      // match it keeps 7.
      const WrittenPoints::Reference* point = written.AtPlaceOf(corner);
      const std::u16string_view fields[] = {u"B01", point ? point->number : corner.number,
                                            point ? point->name : corner.name};
      record(fields);
    }
    const std::u16string_view closing[] = {u"D99"};
    record(closing);
  }
}

std::vector<LotChange> LotChangesByWriting(const std::vector<SimaLot>& lots, const WrittenPoints& written) {
  std::vector<LotChange> changes;
  for (const SimaLot& lot : lots) {
    LotChange change{lot.Label(), {}, {}};
    for (const LotCorner& corner : lot.corners) {
      // A corner with a point is lost when nothing is written at its place; one without is found
      // when its number or name would now meet a written point. In the other cases the corner is
      // passed over.
      std::u16string& list = corner.point ? change.lost : change.found;
      if (corner.point ? written.AtPlaceOf(corner) != nullptr : !written.WouldFind(corner)) continue;
      if (!list.empty()) list += u", ";
      list += CornerLabel(corner);
    }
    if (!change.lost.empty() || !change.found.empty()) changes.push_back(std::move(change));
  }
  return changes;
}

std::u16string LotsChangedByWriting(const std::vector<SimaLot>& lots, const WrittenPoints& written) {
  std::u16string text;
  for (const LotChange& change : LotChangesByWriting(lots, written)) {
    text += u"画地 " + change.lot + u":";
    if (!change.lost.empty()) text += u" 点 " + change.lost + u" は書き出す点にありません。";
    if (!change.found.empty())
      text += u" 欠けた点 " + change.found + u" が書き出す点の番号か名前と重なります。";
    text += u"\r\n";
  }
  return text;
}

}  // namespace kelvo
