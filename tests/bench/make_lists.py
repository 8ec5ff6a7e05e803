#!/usr/bin/env python3
"""The list files that the README's whole-process figures were measured on.

  make_lists.py names ROWS OUT      names like "境界123-45", X, Y and Z in whole millimetres,
                                    every fifth row a repeat of an earlier one, shuffled
                                    (sort-name, sort-number and tidy)
  make_lists.py parcel CORNERS OUT  the corners of a parcel, each up to 0.3 m off a circle of
                                    400 m, in list order (area)
  make_lists.py grid ROWS OUT       a 400-column grid of 2.5 m, shuffled (the nearest order)
  make_lists.py same ROWS OUT       every point at one place (the nearest order)

--encoding utf-8|utf-8-sig|cp932 writes the file in that encoding (a byte-order mark with
utf-8-sig); --beyond-bmp starts the names with a character beyond U+FFFF (UTF-8 only). Lines end
in CR LF; the same arguments give the same bytes.
"""
import argparse
import math
import random


def names(count, rnd, head):
    rows = []
    for i in range(1, count + 1):
        if i % 5 == 0:
            rows.append(rows[i // 5 - 1])
            continue
        x = rnd.randint(0, 2000000) - 30000000
        y = rnd.randint(0, 2000000) + 15000000
        z = rnd.randint(0, 2000000) // 100
        rows.append(f"{head}{i // 100}-{i % 100}\t{x / 1000:.3f}\t{y / 1000:.3f}\t{z / 1000:.3f}")
    rnd.shuffle(rows)
    return rows


def parcel(count, rnd):
    rows = []
    for r in range(1, count + 1):
        angle = 2 * math.pi * r / count
        radius = 400 + rnd.uniform(-0.3, 0.3)
        x, y = -35000 + radius * math.cos(angle), 12000 + radius * math.sin(angle)
        rows.append(f"P{r}\t{x:.3f}\t{y:.3f}\t0.000")
    return rows


def grid(count, rnd):
    rows = [f"G{j}-{i}\t{-30000 + j * 2.5:.3f}\t{15000 + i * 2.5:.3f}\t0.000"
            for j in range(count // 400) for i in range(400)]
    rnd.shuffle(rows)
    return rows


def same(count):
    return [f"S{i}\t-30000.000\t15000.000\t0.000" for i in range(1, count + 1)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("kind", choices=["names", "parcel", "grid", "same"])
    parser.add_argument("rows", type=int)
    parser.add_argument("out")
    parser.add_argument("--encoding", default="utf-8", choices=["utf-8", "utf-8-sig", "cp932"])
    parser.add_argument("--beyond-bmp", action="store_true")
    parser.add_argument("--seed", type=int, default=11)
    args = parser.parse_args()
    if args.beyond_bmp and args.encoding == "cp932":
        parser.error("code page 932 has no character beyond U+FFFF")
    rnd = random.Random(args.seed)
    if args.kind == "names":
        rows = names(args.rows, rnd, "𠮷界" if args.beyond_bmp else "境界")
    elif args.kind == "parcel":
        rows = parcel(args.rows, rnd)
    elif args.kind == "grid":
        rows = grid(args.rows, rnd)
    else:
        rows = same(args.rows)
    with open(args.out, "w", encoding=args.encoding, newline="") as out:
        out.write("".join(row + "\r\n" for row in rows))


if __name__ == "__main__":
    main()
