/*
 * Decodes and copies cell texts whose view points either at units kept elsewhere or at the
 * object's own storage. Decoding and copying both take their room from Buffer, and copying an
 * owned text duplicates its units so the new view does not point into the source.
 */
#include "base/cell_text.h"

#include <algorithm>

namespace kelvo {

char16_t* CellText::Buffer(size_t units) {
  // When decoding, the count is bytes: ten three-byte kanji ask for 30 and go to the heap, though
  // they decode to 10 units.
  if (units <= kInlineUnits) return inline_;
  heap_ = std::make_unique_for_overwrite<char16_t[]>(units);
  return heap_.get();
}

CellText CellText::DecodedFromStoredUtf8(std::string_view bytes) {
  CellText cell;
  // No more units than bytes; a grid writes only what this reads back.
  char16_t* const out = cell.Buffer(bytes.size());
  char16_t* o = out;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const e = b + bytes.size();
  // Plain ASCII, most cells, in passes that compile to vector instructions.
  unsigned char any = 0;
  for (const auto* p = b; p < e; ++p) any |= *p;
  if (any < 0x80) {
    std::copy(b, e, out);
    cell.view_ = std::u16string_view(out, bytes.size());
    return cell;
  }
  while (b < e) {
    // The lead byte gives the sequence length: E3 81 82 takes the last branch and becomes U+3042.
    const unsigned lead = *b;
    if (lead < 0x80) {
      *o++ = static_cast<char16_t>(lead);
      ++b;
    } else if (lead < 0xE0) {
      *o++ = static_cast<char16_t>((lead & 0x1F) << 6 | (b[1] & 0x3F));
      b += 2;
    } else {
      *o++ = static_cast<char16_t>((lead & 0x0F) << 12 | (b[1] & 0x3F) << 6 | (b[2] & 0x3F));
      b += 3;
    }
  }
  cell.view_ = std::u16string_view(out, static_cast<size_t>(o - out));
  return cell;
}

void CellText::CopyFrom(const CellText& other) {
  const bool owned =
      other.view_.data() == other.inline_ || (other.heap_ && other.view_.data() == other.heap_.get());
  if (!owned) {
    view_ = other.view_;
    return;
  }
  char16_t* out = Buffer(other.view_.size());
  std::copy(other.view_.begin(), other.view_.end(), out);
  view_ = std::u16string_view(out, other.view_.size());
}

CellText::CellText(const CellText& other) {
  CopyFrom(other);
}

CellText& CellText::operator=(const CellText& other) {
  if (this != &other) {
    // Without the self-check above, this would free the text about to be copied.
    heap_.reset();
    CopyFrom(other);
  }
  return *this;
}

}  // namespace kelvo
