#pragma once
// One worksheet of the stand-in spreadsheet as a table for the window: the columns A to Z and as
// many rows as the sheet uses plus room to type. Cells show their value as the spreadsheet shows
// it (numbers right-aligned) and are edited as the text that would enter them again.

#include <QAbstractTableModel>
#include <memory>

#include "standin/excel/spreadsheet.h"

namespace kelvo::standin {

class SheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kColumns = 26;  // A to Z
  static constexpr int kSpareRows = 100;
  static constexpr int kMinimumRows = 200;

  explicit SheetModel(QObject* parent = nullptr);

  void SetSheet(std::shared_ptr<Worksheet> sheet);
  const std::shared_ptr<Worksheet>& sheet() const { return sheet_; }
  // The sheet's cells in the range changed.
  void CellsChanged(const CellRange& range);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  static QString DisplayText(const SheetCell& cell);

 private:
  int WantedRows() const;

  std::shared_ptr<Worksheet> sheet_;
  int rows_ = kMinimumRows;
};

}  // namespace kelvo::standin
