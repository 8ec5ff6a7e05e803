// A grid keeps each cell either as its UTF-16 units or as UTF-8 bytes, whichever is shorter:
// whatever units come in (from a file, a sheet or the clipboard), every cell reads back unit for
// unit, and writing one cell or moving columns never disturbs another. The grid is checked against
// rows of plain texts after every step.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "base/grid_table.h"
#include "fuzz_support.h"

using namespace kelvo;

namespace {

using Model = std::vector<std::vector<std::u16string>>;

std::u16string SomeText(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return fuzz::Units(input.ConsumeRandomLengthString(64));
    case 1:
      return FromUtf8(input.ConsumeRandomLengthString(64));
    case 2:  // long enough for a length of two units
      return std::u16string(input.ConsumeIntegralInRange<size_t>(0x3FF0, 0x4010),
                            input.ConsumeIntegral<char16_t>());
    default:
      return {};
  }
}

void ExpectSame(const GridTable& grid, const Model& model) {
  for (int r = 0; r < grid.RowCount(); ++r) {
    std::vector<GridTable::StoredCell> cells(static_cast<size_t>(grid.ColCount()));
    grid.RowStoredCells(r, cells.data());
    for (int c = 0; c < grid.ColCount(); ++c) {
      fuzz::Expect(grid.Cell(r, c) == model[r][c], "a cell reads back what was written", model[r][c]);
      const std::u16string kept =
          cells[c].utf8.empty() ? std::u16string(cells[c].units) : FromUtf8(cells[c].utf8);
      fuzz::Expect(kept == model[r][c], "a row's cells as kept are what was written", model[r][c]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  GridTable grid(3, 3);
  Model model(3, std::vector<std::u16string>(3));
  while (input.remaining_bytes() > 0) {
    const int rows = grid.RowCount(), cols = grid.ColCount();
    const int r = input.ConsumeIntegralInRange(0, rows - 1), c = input.ConsumeIntegralInRange(0, cols - 1);
    switch (input.ConsumeIntegralInRange(0, 4)) {
      case 0: {
        const std::u16string text = SomeText(input);
        grid.SetCell(r, c, text);
        model[r][c] = text;
        break;
      }
      case 1: {  // a cell's own text, from another cell of the same row
        const int from = input.ConsumeIntegralInRange(0, cols - 1);
        grid.SetCell(r, c, grid.Cell(r, from));
        model[r][c] = model[r][from];
        break;
      }
      case 2: {
        std::vector<std::u16string> texts(static_cast<size_t>(input.ConsumeIntegralInRange(0, cols + 1)));
        for (std::u16string& text : texts) text = SomeText(input);
        grid.SetRow(r, texts);
        texts.resize(static_cast<size_t>(cols));
        model[r] = texts;
        break;
      }
      case 3: {
        const int to = input.ConsumeIntegralInRange(0, cols - 1);
        grid.MoveColumn(c, to);
        for (auto& row : model) {
          const std::u16string moved = row[c];
          row.erase(row.begin() + c);
          row.insert(row.begin() + to, moved);
        }
        break;
      }
      default: {
        const int count = input.ConsumeIntegralInRange(1, 5);
        grid.SetColCount(count);
        for (auto& row : model) row.resize(static_cast<size_t>(count));
        break;
      }
    }
    ExpectSame(grid, model);
  }
  const GridTable copy = grid;
  ExpectSame(copy, model);
  return 0;
}
