#pragma once
// The text of one grid cell as a grid hands it out. A grid keeps a cell in UTF-8 where that takes
// less room than its UTF-16 units (numbers, ASCII names, kanji followed by digits), so what it
// hands out is either a view of its units or the units decoded into this object. Either way the
// text is the cell's UTF-16 units; it stays valid while this object lives and the grid is not
// written to.
//
// Hold a cell as a CellText (or `auto`), not as a std::u16string_view: a view taken from a
// temporary CellText ends with the statement.

#include <cstddef>
#include <memory>
#include <string_view>

namespace kelvo {

// Lets clang warn where a view outlives the CellText it was taken from.
#if defined(__clang__)
#define KELVO_TEXT_OWNER [[gsl::Owner(char16_t)]]
#else
#define KELVO_TEXT_OWNER
#endif

class KELVO_TEXT_OWNER CellText {
 public:
  CellText() = default;
  // A view of units that outlive this object (the grid's own).
  explicit CellText(std::u16string_view units) : view_(units) {}
  // The units of a grid's UTF-8 bytes: well-formed, no code point beyond U+FFFF, none a surrogate.
  static CellText DecodedFromStoredUtf8(std::string_view bytes);

  CellText(const CellText& other);
  CellText& operator=(const CellText& other);
  ~CellText() = default;

  std::u16string_view view() const { return view_; }
  operator std::u16string_view() const { return view_; }

  bool empty() const { return view_.empty(); }
  size_t size() const { return view_.size(); }
  const char16_t* data() const { return view_.data(); }
  auto begin() const { return view_.begin(); }
  auto end() const { return view_.end(); }
  char16_t operator[](size_t k) const { return view_[k]; }
  // A view into this object's text.
  std::u16string_view substr(size_t pos, size_t count = std::u16string_view::npos) const {
    return view_.substr(pos, count);
  }

  friend bool operator==(const CellText& a, const CellText& b) { return a.view_ == b.view_; }
  friend bool operator==(const CellText& a, std::u16string_view b) { return a.view_ == b; }

 private:
  // Numbers and most names fit in place; longer texts take memory of their own.
  static constexpr size_t kInlineUnits = 28;

  char16_t* Buffer(size_t units);
  void CopyFrom(const CellText& other);

  std::u16string_view view_;
  std::unique_ptr<char16_t[]> heap_;
  char16_t inline_[kInlineUnits];
};

}  // namespace kelvo
