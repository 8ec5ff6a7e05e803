// The point list as text: a list file or clipboard text of any bytes. Deciding its kind, separator
// and header never fails, parsing with any separator never fails, and the list written out again
// reads back as the same text (what a cell cannot hold is gone after the first round).

#include <vector>

#include "batch/list_file_kind.h"
#include "batch/point_list_file.h"
#include "fuzz_support.h"
#include "listedit/clipboard_text.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  // The first byte chooses how the rest arrives: as a file's bytes or as clipboard units.
  const std::u16string text = data[0] & 1 ? fuzz::Units(bytes) : DecodeTextFile(bytes);

  const PastedLines pasted = SplitPastedText(text);
  for (const auto& line : pasted) fuzz::Expect(!line.empty(), "a pasted line has at least one cell");
  const ListFileKindLook kind = DecideListFileKind(text, (data[0] & 2) != 0);
  fuzz::Expect(kind.recordLines <= kind.lines && kind.lines <= kKindLines,
               "the kind counts the lines looked at");
  const ListSeparator separator = SniffListSeparator(text);
  (void)FirstLineIsHeader(text, separator);

  std::vector<BatchText> warnings;
  (void)ParsePointListText(text, warnings, separator);
  const GridTable list = ParsePointListText(text, warnings);
  const std::u16string once = DataRowsText(list);
  const GridTable again = ParsePointListText(once, warnings);
  fuzz::Expect(DataRowsText(again) == once, "a written list reads back as written", once);
  (void)PointListText(list);
  return 0;
}
