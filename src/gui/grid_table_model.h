#pragma once
// Shows a GridTable to a Qt view without copying it: row 0 becomes the horizontal header, data
// rows 1..n become model rows 0..n-1, so a view of 100,000 rows asks only for what it paints.

#include <QAbstractTableModel>
#include <functional>

#include "base/grid_table.h"

namespace kelvo {

class GridTableModel : public QAbstractTableModel {
 public:
  GridTableModel(GridTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void setEditable(bool editable) { editable_ = editable; }
  // Runs the write of a cell that the user edited; by default the write alone.
  std::function<void(const std::function<void()>& write)> editing;
  // The table changed under the model (rows, columns or cells).
  void Reset();

 private:
  GridTable& table_;
  bool editable_ = false;
};

}  // namespace kelvo
