/*
 * Counts a transfer's rows into the status bar, looks for Esc at the same moments, and clears the
 * bar on destruction if it was shown.
 */
#include "excel/transfer_progress.h"

#include "base/numbers.h"

namespace kelvo {

TransferProgress::TransferProgress(UiHost& ui, std::u16string label, int total)
    : ui_(ui), label_(std::move(label)), total_(total) {}

TransferProgress::~TransferProgress() {
  if (shown_) ui_.SetProgress(ProgressBarId::Status, 0, -1);
}

bool TransferProgress::RowDone(int rows) {
  // First true at row 224 (7 × 32); rows in between go on without asking about Esc.
  if (rows < kShownFromRow || rows % kRowsPerUpdate != 0) return true;
  shown_ = true;
  std::u16string text = label_ + u" " + FormatInt(rows);
  if (total_ > 0) text += u" / " + FormatInt(total_);
  ui_.SetStatusText(text + u" 行 (Esc で中止)");
  ui_.SetProgress(ProgressBarId::Status, rows, total_);
  return !ui_.StopRequested();
}

}  // namespace kelvo
