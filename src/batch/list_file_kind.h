#pragma once
// What a file handed to kelvo-batch as a point list holds, decided from its first lines: SIMA
// records or the rows of a list, how a list's cells are separated, and whether its first line
// names the columns instead of holding a point.

#include <optional>
#include <string>
#include <string_view>

#include "listedit/list_separators.h"

namespace kelvo {

enum class ListFileKind { Sima, PointList };

struct ListFileKindLook {
  ListFileKind kind = ListFileKind::PointList;
  int recordLines = 0;  // of the lines looked at, those that begin with a SIMA record code and a comma
  int lines = 0;        // the lines looked at that are not blank
  // The kind is plain when the name says it (".sim" for SIMA) and no line looked at is of the other
  // kind; else kelvo-batch says which kind it read.
  bool plain = true;
};

// The first lines of the text (at most kKindLines of those that are not blank) decide: SIMA when
// at least half of them begin with a record code ("G00", "A01": a capital letter and two digits)
// and a comma. A text without such lines is the name's kind: SIMA for ".sim".
inline constexpr int kKindLines = 200;
ListFileKindLook DecideListFileKind(std::u16string_view head, bool simaName);

// The first line that is not blank names the columns when its X and Y cells (the second and
// third) both hold text that is no number while a later line holds a number in one of them.
bool FirstLineIsHeader(std::u16string_view head, ListSeparator separator);

}  // namespace kelvo
