// Anchor: the area of the points of a list file, in list order, by the shoelace formula in long double.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
int main(int argc, char** argv) {
  FILE* f = std::fopen(argv[1], "rb");
  std::vector<long double> xs, ys;
  char line[4096];
  while (std::fgets(line, sizeof line, f)) {
    char* tab = std::strchr(line, '\t');
    if (!tab) continue;
    char* end;
    const long double x = std::strtold(tab + 1, &end);
    const long double y = std::strtold(end + 1, nullptr);
    xs.push_back(x);
    ys.push_back(y);
  }
  long double sum = 0;
  const size_t n = xs.size();
  for (size_t k = 0; k < n; ++k) sum += xs[k] * (ys[(k + 1) % n] - ys[(k + n - 1) % n]);
  std::printf("%.6Lf\n", sum / 2);
}
