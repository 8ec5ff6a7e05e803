#pragma once
// The way back through the changes of the point list: every change (a paste, a cell edit, rows
// inserted or deleted, a sort, a tidy, a clear, an import, a harvest, a SIMA read, ID picks) is
// one step that can be undone and then redone, by its name.
//
//   history.Begin(list);           // before the change, with the list as it is
//   ... the change ...
//   history.Commit(list, u"並べ替え");
//   history.Undo(list);            // the name of the step undone, or none
//
// A step keeps only the rows that it changed: the rows between the longest run of rows that the
// change left alone at the top and the one at the bottom. Of those, a row whose name, X, Y and Z
// stand in a row of the other side, and whose PLOT No. is its own row number (as after every
// renumbering), is kept as that row's place alone: a sort or a tidy keeps four bytes a row. Any
// other row is kept in the grid's packed form: a change that replaces the list (an import, a
// clear) keeps the list as it was, once. The history keeps at least kKeptSteps steps, and more
// while they fit kByteBudget.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/grid_table.h"

namespace kelvo {

// The status bar's words for the keys that walk the history, before the step's name.
inline constexpr char16_t kUndoneStatus[] = u" 元に戻しました: ";
inline constexpr char16_t kRedoneStatus[] = u" やり直しました: ";
inline constexpr char16_t kNothingToUndoStatus[] = u" 元に戻す操作はありません";
inline constexpr char16_t kNothingToRedoStatus[] = u" やり直す操作はありません";

class ListHistory {
 public:
  static constexpr size_t kKeptSteps = 20;
  static constexpr size_t kByteBudget = size_t{64} << 20;

  explicit ListHistory(size_t byteBudget = kByteBudget) : byteBudget_(byteBudget) {}

  // Takes the list as it is before a change; a Begin without a Commit is dropped by the next.
  void Begin(const GridTable& list);
  // Ends the change begun: a step named `name` when the list differs from what Begin took (the
  // steps undone so far are then gone). Returns whether a step was made.
  bool Commit(const GridTable& list, std::u16string name);

  // Puts the list back as it was before the last step (after Redo: before the step redone), or
  // again as the step made it; the step's name, or none when there is none to undo or redo.
  std::optional<std::u16string> Undo(GridTable& list);
  std::optional<std::u16string> Redo(GridTable& list);

  // A change is under way (Begin without Commit yet): the list is not to be walked back then.
  bool changing() const { return before_.has_value(); }
  size_t undoCount() const { return done_.size(); }
  size_t redoCount() const { return undone_.size(); }
  // The bytes the steps hold (the rows, their offsets, the names).
  size_t byteSize() const { return bytes_; }

 private:
  // The rows `first`.. of one side of a step; the rows above and below are the same on both sides.
  struct Rows {
    std::u16string units;         // the packed forms of the rows kept whole, one after the other
    std::vector<uint32_t> ends;   // where each row ends in `units` (a row kept by its place: nothing)
    std::vector<int32_t> places;  // each row's place among the other side's changed rows, or -1
    size_t size() const { return ends.size(); }
    size_t ByteSize() const {
      return units.size() * sizeof(char16_t) + ends.size() * sizeof(uint32_t) +
             places.size() * sizeof(int32_t);
    }
  };
  struct Step {
    std::u16string name;
    int first = 0;  // the first row that differs
    int kept = 0;   // rows after the changed ones, the same on both sides
    Rows other;     // the changed rows of the side that is not the list's now
    size_t ByteSize() const { return other.ByteSize() + name.size() * sizeof(char16_t) + sizeof(Step); }
  };

  // Rows [first, end) of `side`, which stand at rows first + shift.. of their list, as kept against
  // rows [otherFirst, otherEnd) of the other side.
  static Rows Take(const GridTable& side, int first, int end, int shift, const GridTable& other,
                   int otherFirst, int otherEnd);
  // Swaps the step's rows with those of the list: the list takes the other side, the step keeps
  // the side the list had.
  static void Exchange(Step& step, GridTable& list);
  void Trim();

  std::optional<GridTable> before_;
  std::vector<Step> done_;
  std::vector<Step> undone_;
  size_t bytes_ = 0;
  size_t byteBudget_;
};

}  // namespace kelvo
