/*
 * Formats a coordinate table as DXF bytes in separate tasks whose results are joined in order. The
 * constructor computes the layout once and prepares entity shapes, one for a horizontal rule and
 * one per text column, so that only y and the text remain to be filled in. A rule or row task
 * formats its values into local strings, and WriteEntities puts them through the shapes. Tasks
 * only read the shared members and write to the buffer they are given, which lets them run side by
 * side.
 */
#include "plotting/table_dxf_chunks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "plotting/dxf_entities.h"
#include "plotting/dxf_entity_shape.h"
#include "plotting/ordered_chunks.h"
#include "plotting/rounding.h"
#include "plotting/table_layout.h"

namespace kelvo {
namespace {

// Indexes into the values of a text shape, in the order in which the constructor lists y.text and
// text.
enum Hole : uint32_t { kY, kText };

class TableChunks {
 public:
  TableChunks(const GridTable& points, const TableOptions& options, bool yx, double sizeFactor, int decimals,
              size_t chunkRows)
      : points_(points),
        thousandths_(options.thousandths),
        decimals_(decimals),
        round_(decimals),
        layout_(points, options, yx, sizeFactor),
        chunkRows_(std::max<size_t>(chunkRows, 1)),
        ruleChunks_(Chunks(static_cast<size_t>(layout_.rows) + 1)),
        rowChunks_(Chunks(static_cast<size_t>(std::max(layout_.rows - 1, 0)))) {
    const DxfReal y(0);
    const std::u16string text = u"A";
    rule_ = DxfEntityShape(
        [&](DxfTagSink& d) { AddTableHorizontalLine(d, layout_.lineLayer, y, layout_.right); }, {y.text});
    for (int c = 0; c < layout_.columns; ++c) {
      const TableTextKind kind = c == 0 ? TableTextKind::Name : TableTextKind::Value;
      texts_.emplace_back(
          [&](DxfTagSink& d) {
            AddTableText(d, layout_.textLayer, kind, layout_.cellX[c], y, layout_.textHeight, text);
          },
          std::initializer_list<std::u16string_view>{y.text, text});
    }
  }

  // With 5000 grid rows and chunks of 2048 there are 3 chunks for the 5001 rules and 3 for the
  // 4999 data rows: tasks 0 to 2 write rules, task 3 the columns, and task 5 becomes Rows(1).
  void Write(DxfByteStream& dxf) {
    // The horizontal rules, then the columns and headings, then the rows.
    FormatChunksInOrder(
        ruleChunks_ + 1 + rowChunks_,
        [this](size_t task, std::string& buffer) -> size_t {
          if (task < ruleChunks_) return Rules(task, buffer);
          if (task == ruleChunks_) return Columns(buffer);
          return Rows(task - ruleChunks_ - 1, buffer);
        },
        [&dxf](std::string_view bytes) { dxf.AppendBytes(bytes); });
  }

 private:
  // Rounds up: 2049 items in chunks of 2048 give 2, and 0 items give 0. The constructor keeps
  // chunkRows_ at 1 or more, so this never divides by zero.
  size_t Chunks(size_t items) const { return (items + chunkRows_ - 1) / chunkRows_; }

  // Writes the entities that `each` hands to its argument, one shape and its values at a time:
  // their sizes first, so that the bytes are then written with no check on the way.
  template <typename Each>
  static size_t WriteEntities(std::string& buffer, const Each& each) {
    // `each` runs twice and must hand over the same shapes and values both times, or the second
    // pass would not fit the size measured here.
    size_t size = 0;
    each([&size](const DxfEntityShape& shape, const std::string_view* values) {
      size += shape.SizeWith(values);
    });
    // The buffer grows but is not cut back, so it may be longer than this chunk; the returned size
    // says how many bytes count.
    if (buffer.size() < size) buffer.resize(size);
    char* out = buffer.data();
    each([&out](const DxfEntityShape& shape, const std::string_view* values) {
      out = shape.Write(out, values);
    });
    return size;
  }

  // A field starts where the one before it ended: with ends {3, 3, 8}, field 1 is empty and field
  // 2 covers characters 3 to 7. The view points into `texts`, so callers must finish appending
  // first.
  static std::string_view Field(const std::string& texts, const std::vector<size_t>& ends, size_t at) {
    const size_t begin = at == 0 ? 0 : ends[at - 1];
    return std::string_view(texts).substr(begin, ends[at] - begin);
  }

  // Rules k of the chunk, k from 0 to rows.
  size_t Rules(size_t b, std::string& buffer) const {
    const size_t first = b * chunkRows_;
    const size_t last = std::min(static_cast<size_t>(layout_.rows) + 1, first + chunkRows_);
    std::string ys;
    std::vector<size_t> ends;
    for (size_t k = first; k < last; ++k) {
      AppendFixed(ys, layout_.RuleY(static_cast<int>(k)), 8);
      ends.push_back(ys.size());
    }
    return WriteEntities(buffer, [&](const auto& entity) {
      for (size_t k = 0; k < ends.size(); ++k) {
        const std::string_view values[1] = {Field(ys, ends, k)};
        entity(rule_, values);
      }
    });
  }

  size_t Columns(std::string& buffer) const {
    DxfByteStream stream;
    AddTableColumns(stream, layout_);
    if (buffer.size() < stream.bytes().size()) buffer.resize(stream.bytes().size());
    stream.bytes().copy(buffer.data(), stream.bytes().size());
    return stream.bytes().size();
  }

  // Data rows u of the chunk, u from 1 to rows - 1: each row's y and its texts, formatted first.
  size_t Rows(size_t b, std::string& buffer) const {
    // Grid row 0 is the header, for which Columns writes fixed headings, so chunk 0 starts at row
    // 1.
    const size_t first = 1 + b * chunkRows_;
    const size_t last = std::min(static_cast<size_t>(layout_.rows), first + chunkRows_);
    std::string texts;
    std::vector<size_t> ends;  // per row: y, then one text per column (empty: no text)
    for (size_t u = first; u < last; ++u) {
      const int row = static_cast<int>(u);
      AppendFixed(texts, layout_.TextY(row), 8);
      ends.push_back(texts.size());
      for (int c = 0; c < layout_.columns; ++c) {
        const CellText cell = points_.Cell(row, layout_.sourceColumn[c]);
        if (c == 0) {
          AppendDxfText(texts, cell);
        } else if (!cell.empty()) {
          // The division comes before the rounding: 1234.5 in thousandths with 2 decimals becomes
          // 1.2345, then 1.23.
          long double value = ReadReal(cell);
          if (thousandths_) value /= 1000;
          AppendFixed(texts, round_(value), decimals_);
        }
        // An end is stored for an empty cell too: each row must take up exactly perRow entries, or
        // the lookups below would slip into other cells.
        ends.push_back(texts.size());
      }
    }
    const size_t perRow = 1 + static_cast<size_t>(layout_.columns);
    return WriteEntities(buffer, [&](const auto& entity) {
      std::string_view values[2];
      for (size_t r = 0; r < last - first; ++r) {
        values[kY] = Field(texts, ends, r * perRow);
        for (size_t c = 0; c < texts_.size(); ++c) {
          values[kText] = Field(texts, ends, r * perRow + 1 + c);
          if (!values[kText].empty()) entity(texts_[c], values);
        }
      }
    });
  }

  const GridTable& points_;
  const bool thousandths_;
  const int decimals_;
  const DecimalRounding round_;
  const TableLayout layout_;
  // Declaration order matters here: the two chunk counts are computed from layout_ and chunkRows_,
  // which must be initialised before them.
  const size_t chunkRows_;
  const size_t ruleChunks_;
  const size_t rowChunks_;
  DxfEntityShape rule_;
  std::vector<DxfEntityShape> texts_;
};

}  // namespace

void WriteTableEntities(DxfByteStream& dxf, const GridTable& points, const TableOptions& options, bool yx,
                        double sizeFactor, int decimals, size_t chunkRows) {
  TableChunks(points, options, yx, sizeFactor, decimals, chunkRows).Write(dxf);
}

}  // namespace kelvo
