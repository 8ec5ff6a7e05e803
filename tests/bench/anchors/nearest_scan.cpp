// Anchor: the nearest-neighbour chain of a list file by the definition's scan, in doubles, as a
// plain program would write it; prints the chained order's last name.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
int main(int argc, char** argv) {
  FILE* f = std::fopen(argv[1], "rb");
  std::vector<double> xs, ys;
  std::vector<std::string> names;
  char line[4096];
  while (std::fgets(line, sizeof line, f)) {
    char* tab = std::strchr(line, '\t');
    if (!tab) continue;
    char* end;
    names.emplace_back(line, tab);
    xs.push_back(std::strtod(tab + 1, &end));
    ys.push_back(std::strtod(end + 1, nullptr));
  }
  const size_t n = xs.size();
  for (size_t i = 2; i + 2 <= n; ++i) {
    double best = std::hypot(xs[i] - xs[i + 1], ys[i] - ys[i + 1]);
    for (size_t j = i + 2; j < n; ++j) {
      const double dx = xs[i] - xs[j], dy = ys[i] - ys[j];
      const double d = dx * dx + dy * dy;
      if (d < best * best) {
        std::swap(xs[i + 1], xs[j]);
        std::swap(ys[i + 1], ys[j]);
        std::swap(names[i + 1], names[j]);
        best = std::sqrt(d);
      }
    }
  }
  std::printf("%s\n", names.back().c_str());
}
