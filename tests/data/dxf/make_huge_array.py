#!/usr/bin/python3
"""Writes huge_array.dxf: 20 KB that ask for a billion vertices. A block holds one LWPOLYLINE of
1,000 vertices and the drawing inserts it once, as an array of 1,000 columns by 1,000 rows. A
reader that places what it is told before counting runs out of memory."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def pairs(*items):
    return "".join(f"{code}\r\n{value}\r\n" for code, value in items)


def main():
    vertices = []
    for k in range(1000):
        vertices += [(10, f"{k % 100}.125"), (20, f"{k // 100}.5")]
    text = pairs((0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1015"), (0, "ENDSEC"))
    text += pairs((0, "SECTION"), (2, "BLOCKS"), (0, "BLOCK"), (8, "0"), (2, "GRID"), (70, 0), (10, 0), (20, 0))
    text += pairs((0, "LWPOLYLINE"), (8, "0"), (90, 1000), (70, 0), *vertices)
    text += pairs((0, "ENDBLK"), (0, "ENDSEC"))
    text += pairs((0, "SECTION"), (2, "ENTITIES"), (0, "INSERT"), (8, "0"), (2, "GRID"), (10, 0), (20, 0),
                  (70, 1000), (71, 1000), (44, 100), (45, 100))
    text += pairs((0, "ENDSEC"), (0, "EOF"))
    with open(os.path.join(HERE, "huge_array.dxf"), "w", newline="") as f:
        f.write(text)


if __name__ == "__main__":
    main()
