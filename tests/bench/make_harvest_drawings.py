#!/usr/bin/env python3
"""The drawings of the harvest benchmarks (bench_harvest_drawing.cpp writes the same bytes):

  points N FILE    N points on a grid of 10 units, each named by a text 1 unit off: "No.1", ...
  layers N FILE    N points, each on a layer of its own that only the entity names
  stacked N FILE   N / 2 points and N / 2 texts, all at one place

DXF R2010 as a CAD writes it: handles, subclass markers, code page 932 named, CR LF.
"""
import sys


def fraction(i, k):
    # A repeatable scatter of the points within their cells, the same in C++.
    return ((i * 7919 + k * 104729) % 1000) / 1000.0


def main():
    kind, n, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    out = []
    w = out.append
    w("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1024\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n"
      "  0\r\nENDSEC\r\n")
    layers = {"points": ["0", "測点", "点名"], "layers": ["0"], "stacked": ["0", "P", "T"]}[kind]
    w("  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n%d\r\n" % len(layers))
    for i, name in enumerate(layers):
        w("  0\r\nLAYER\r\n  5\r\n%X\r\n100\r\nAcDbSymbolTableRecord\r\n100\r\nAcDbLayerTableRecord\r\n  2\r\n%s\r\n"
          " 70\r\n0\r\n 62\r\n%d\r\n  6\r\nContinuous\r\n" % (0x100 + i, name, 1 + i % 255))
    w("  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n")
    handle = [0x1000]

    def point(x, y, z, layer):
        handle[0] += 1
        w("  0\r\nPOINT\r\n  5\r\n%X\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n%s\r\n100\r\nAcDbPoint\r\n"
          " 10\r\n%.4f\r\n 20\r\n%.4f\r\n 30\r\n%.4f\r\n" % (handle[0], layer, x, y, z))

    def text(x, y, s, layer):
        handle[0] += 1
        w("  0\r\nTEXT\r\n  5\r\n%X\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n%s\r\n100\r\nAcDbText\r\n"
          " 10\r\n%.4f\r\n 20\r\n%.4f\r\n 30\r\n0.0\r\n 40\r\n2.5\r\n  1\r\n%s\r\n100\r\nAcDbText\r\n"
          % (handle[0], layer, x, y, s))

    for i in range(n if kind != "stacked" else n // 2):
        if kind == "points":
            x = -40000 + (i % 400) * 10.0 + fraction(i, 1)
            y = 10000 + (i // 400) * 10.0 + fraction(i, 2)
            point(x, y, 20 + fraction(i, 3), "測点")
            text(x + 1, y + 1, "No.%d" % (i + 1), "点名")
        elif kind == "layers":
            point(i * 1.5, i * 0.5, 0, "L%d" % i)
        else:
            point(100.0, 200.0, 0.0, "P")
            text(100.0, 200.0, "S%d" % i, "T")
    w("  0\r\nENDSEC\r\n  0\r\nEOF\r\n")
    with open(path, "wb") as f:
        f.write("".join(out).encode("cp932"))


main()
