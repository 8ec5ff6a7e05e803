/*
 * Loads a whole DXF file into memory and walks its pairs of lines, gathering points and texts. The
 * texts are then sorted into square cells, so that each point is compared with those nearby
 * instead of with all of them. The resulting rows point into the gathered vectors, which must not
 * change from then on. They are ordered by the number that ends the name, and only then turned
 * into text.
 */
#include "plain_harvest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

struct Point {
  double x, y, z;
};
struct Text {
  double x, y;
  std::string name;
};

// Three decimals, half away from zero, of the value in extended precision.
void AppendRounded(std::string& out, double value) {
  // For example 0.0625 scales to 62.5 and becomes 63, written 0.063, and -0.0625 gives -0.063. A
  // value such as -0.0001 becomes 0 and loses its sign.
  const long double scaled = static_cast<long double>(value) * 1000.0L;
  const int64_t thousandths = static_cast<int64_t>(scaled >= 0 ? scaled + 0.5L : scaled - 0.5L);
  // Negated as unsigned, since the smallest int64_t has no positive counterpart.
  const uint64_t magnitude = thousandths < 0 ? -static_cast<uint64_t>(thousandths) : thousandths;
  char text[32];
  std::snprintf(text, sizeof text, "%s%llu.%03llu", thousandths < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude / 1000),
                static_cast<unsigned long long>(magnitude % 1000));
  out += text;
}

// Rounds down rather than toward zero: -1 falls in cell -1 and 1 in cell 0, where a plain cast
// would put both in cell 0.
int64_t Cell(double v) {
  return static_cast<int64_t>(std::floor(v / 5));
}

}  // namespace

std::string PlainHarvestRows(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return {};
  std::string bytes;
  char buffer[1 << 16];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, got);
  std::fclose(f);

  // Group code and value, line after line; an entity ends where the next group 0 begins.
  std::vector<Point> points;
  std::vector<Text> texts;
  std::string type, name;
  double x = 0, y = 0, z = 0;
  // Runs at each group 0, for the entity before it. The first call finds an empty type and adds
  // nothing; the last entity is added because DXF closes with a group 0 of its own, EOF.
  auto finish = [&] {
    if (type == "POINT") points.push_back({x, y, z});
    if (type == "TEXT") texts.push_back({x, y, name});
  };
  size_t at = 0;
  auto line = [&](const char*& start, size_t& length) {
    const size_t end = bytes.find('\n', at);
    const size_t stop = end == std::string::npos ? bytes.size() : end;
    start = bytes.data() + at;
    length = stop - at;
    if (length > 0 && start[length - 1] == '\r') --length;
    at = stop + 1;
  };
  while (at < bytes.size()) {
    const char* codeLine;
    size_t codeLength;
    line(codeLine, codeLength);
    const int code = std::atoi(std::string(codeLine, codeLength).c_str());
    const char* value;
    size_t valueLength;
    line(value, valueLength);
    if (code == 0) {
      finish();
      type.assign(value, valueLength);
      x = y = z = 0;
    } else if (code == 10) {
      x = std::strtod(value, nullptr);
    } else if (code == 20) {
      y = std::strtod(value, nullptr);
    } else if (code == 30) {
      z = std::strtod(value, nullptr);
    } else if (code == 1) {
      name.assign(value, valueLength);
    }
  }

  // Texts by cells of 5 units: a point looks at its cell and the eight around it.
  std::unordered_map<int64_t, std::vector<int>> cells;
  // Two cells may share a key. That only adds candidates, which the distance test below rejects.
  for (size_t i = 0; i < texts.size(); ++i)
    cells[Cell(texts[i].x) * 1000003 + Cell(texts[i].y)].push_back(static_cast<int>(i));
  struct Row {
    long number;
    const Point* point;
    const std::string* name;
  };
  std::vector<Row> rows;
  // Rows keep the address of their name, so the empty one must outlive the loop.
  static const std::string unnamed;
  for (const Point& p : points) {
    int best = -1;
    double bestDistance = 0;
    for (int64_t cx = Cell(p.x) - 1; cx <= Cell(p.x) + 1; ++cx)
      for (int64_t cy = Cell(p.y) - 1; cy <= Cell(p.y) + 1; ++cy) {
        const auto found = cells.find(cx * 1000003 + cy);
        if (found == cells.end()) continue;
        for (int i : found->second) {
          const double dx = p.x - texts[i].x, dy = p.y - texts[i].y;
          // The limit applies to each axis, not to the distance: offsets of 4 and 4 pass at about
          // 5.66, while 5 and 0 do not.
          if (std::fabs(dx) >= 5 || std::fabs(dy) >= 5) continue;
          const double d = std::sqrt(dx * dx + dy * dy);
          // Cells are not visited in file order, so a tie is settled by index in favour of the
          // earlier text.
          if (best < 0 || d < bestDistance || (d == bestDistance && i < best)) best = i, bestDistance = d;
        }
      }
    const std::string& n = best < 0 ? unnamed : texts[best].name;
    // "A12" gives 12 and "B2-7" gives 7; a name without final digits gives 0 and sorts first.
    size_t digits = n.size();
    while (digits > 0 && n[digits - 1] >= '0' && n[digits - 1] <= '9') --digits;
    rows.push_back({std::atol(n.c_str() + digits), &p, &n});
  }
  // Stable, so points with equal numbers keep the drawing's order.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.number < b.number; });

  std::string out;
  out.reserve(rows.size() * 48);
  for (size_t k = 0; k < rows.size(); ++k) {
    out += *rows[k].name;
    for (double v : {rows[k].point->x, rows[k].point->y, rows[k].point->z}) {
      out += '\t';
      AppendRounded(out, v);
    }
    out += '\t' + std::to_string(k + 1) + "\r\n";
  }
  return out;
}
