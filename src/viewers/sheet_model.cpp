#include "viewers/sheet_model.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvo::standin {

SheetModel::SheetModel(QObject* parent) : QAbstractTableModel(parent) {}

void SheetModel::SetSheet(std::shared_ptr<Worksheet> sheet) {
  beginResetModel();
  sheet_ = std::move(sheet);
  rows_ = WantedRows();
  endResetModel();
}

int SheetModel::WantedRows() const {
  const int used = sheet_ ? sheet_->UsedRows() : 0;
  return std::clamp(used + kSpareRows, kMinimumRows, kSheetRows);
}

void SheetModel::CellsChanged(const CellRange& range) {
  const int wanted = WantedRows();
  if (wanted > rows_) {
    beginInsertRows({}, rows_, wanted - 1);
    rows_ = wanted;
    endInsertRows();
  }
  const int top = std::clamp(range.top, 1, rows_) - 1;
  const int bottom = std::clamp(range.bottom, 1, rows_) - 1;
  const int left = std::clamp(range.left, 1, kColumns) - 1;
  const int right = std::clamp(range.right, 1, kColumns) - 1;
  if (range.left > kColumns) return;
  emit dataChanged(index(top, left), index(bottom, right));
}

int SheetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !sheet_ ? 0 : rows_;
}

int SheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !sheet_ ? 0 : kColumns;
}

QString SheetModel::DisplayText(const SheetCell& cell) {
  const Variant& v = cell.value;
  switch (v.type()) {
    case Variant::Type::Empty:
      return {};
    case Variant::Type::Bool:
      return v.bool_value() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Variant::Type::Error:
      return QString::fromStdU16String(ErrorLiteral(v.int_value()));
    case Variant::Type::Real:
      return QString::fromStdU16String(FormatG(v.real_value()));
    default:
      return QString::fromStdU16String(v.AsText());
  }
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!sheet_ || !index.isValid()) return {};
  const SheetCell& cell = sheet_->Cell(index.row() + 1, index.column() + 1);
  switch (role) {
    case Qt::DisplayRole:
      return DisplayText(cell);
    case Qt::EditRole:
      return QString::fromStdU16String(EntryTextOf(cell));
    case Qt::TextAlignmentRole: {
      const auto t = cell.value.type();
      const bool right = t == Variant::Type::Real;
      const bool centre = t == Variant::Type::Bool || t == Variant::Type::Error;
      return QVariant::fromValue(Qt::AlignVCenter | (right    ? Qt::AlignRight
                                                     : centre ? Qt::AlignHCenter
                                                              : Qt::AlignLeft));
    }
    default:
      return {};
  }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!sheet_ || !index.isValid() || role != Qt::EditRole) return false;
  // The sheet tells its listeners, which refresh the view.
  sheet_->EnterText(index.row() + 1, index.column() + 1, value.toString().toStdU16String());
  return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return QString(QChar(u'A' + section));
  return section + 1;
}

}  // namespace kelvo::standin
