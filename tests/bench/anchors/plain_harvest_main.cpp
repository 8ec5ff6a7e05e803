// Anchor program: the rows of plain_harvest.h for DRAWING.dxf, written to LIST.
//   g++ -O2 -o plain_harvest plain_harvest.cpp plain_harvest_main.cpp
//   ./plain_harvest DRAWING.dxf LIST
#include <cstdio>

#include "plain_harvest.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string rows = PlainHarvestRows(argv[1]);
  FILE* out = std::fopen(argv[2], "wb");
  if (!out) return 1;
  std::fwrite(rows.data(), 1, rows.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
