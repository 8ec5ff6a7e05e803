#pragma once
// What a long transfer between a list and the spreadsheet shows while it runs, and where the
// person stops it. A transfer that reaches kShownFromRow rows puts the rows done into the status
// bar and its progress bar, and asks between rows whether Esc was pressed; shorter ones show
// nothing, as they always have.

#include <string>

#include "platform/ui_host.h"

namespace kelvo {

class TransferProgress {
 public:
  static constexpr int kShownFromRow = 200;
  static constexpr int kRowsPerUpdate = 32;  // the screen and Esc are looked at this often

  // `label` opens the status text ("Excel から"); `total` is the rows to go when known (an
  // export), 0 when not (an import, which ends at the first empty row).
  TransferProgress(UiHost& ui, std::u16string label, int total);
  ~TransferProgress();  // the bar goes away whatever ended the transfer
  TransferProgress(const TransferProgress&) = delete;
  TransferProgress& operator=(const TransferProgress&) = delete;

  // After each row, with the rows done so far; false when the person pressed Esc, and the
  // transfer stops before the next row.
  bool RowDone(int rows);

 private:
  UiHost& ui_;
  std::u16string label_;
  int total_;
  bool shown_ = false;
};

}  // namespace kelvo
