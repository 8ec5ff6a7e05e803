/*
 * Adapts a GridTable to Qt's model interface by shifting rows by one: table row 0 feeds the
 * horizontal header, and model row r is table row r + 1. Cells are read on demand, and edits go
 * back through setData, wrapped by the editing hook if one is set. Whoever changes the table by
 * another way has to call Reset.
 */
#include "gui/grid_table_model.h"

namespace kelvo {

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.DataRowCount();
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.ColCount();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return QStringView(table_.Cell(index.row() + 1, index.column()).view()).toString();
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return QStringView(table_.Cell(0, section).view()).toString();
  return section + 1;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !editable_) return false;
  // write refers to this call's arguments, so the hook has to run it before returning and must not
  // keep it.
  const auto write = [&] {
    table_.SetCell(index.row() + 1, index.column(), value.toString().toStdU16String());
  };
  editing ? editing(write) : write();
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_) f |= Qt::ItemIsEditable;
  return f;
}

void GridTableModel::Reset() {
  // The table has already changed; the empty reset makes the views read it anew.
  beginResetModel();
  endResetModel();
}

}  // namespace kelvo
