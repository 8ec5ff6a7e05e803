#!/usr/bin/python3
"""Writes the sample site drawing (site.dxf, DXF R12 in code page 932), the sheet of its
surveyed points (points.csv), the same points as a SIMA file (site.sim) and with the lot of five
corners as a SIMA lot (lots.sim), all shipped with Kelvo. Run with the system Python that has ezdxf."""
import csv
import math
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

# name, X, Y, Z: a lot of five corners, a benchmark and two traverse points
POINTS = [
    ("KBM-1", -34580.000, 12330.000, 20.500),
    ("T-1", -34520.000, 12322.000, 21.500),
    ("T-2", -34590.500, 12395.200, 20.300),
    ("No.1", -34560.125, 12350.250, 20.812),
    ("No.2", -34540.330, 12352.100, 21.034),
    ("No.3", -34535.870, 12380.640, 21.250),
    ("No.4", -34555.420, 12384.990, 20.975),
    ("No.5", -34563.010, 12368.300, 20.880),
]


def write_drawing(path):
    doc = ezdxf.new("R12")
    doc.encoding = "cp932"
    for name, color in [("境界", 1), ("測点", 3), ("点名", 7), ("道路", 4), ("建物", 6), ("注記", 2)]:
        doc.layers.new(name, dxfattribs={"color": color})
    msp = doc.modelspace()
    at = {name: (x, y, z) for name, x, y, z in POINTS}

    lot = [at[n][:2] for n in ("No.1", "No.2", "No.3", "No.4", "No.5")]
    msp.add_polyline2d(lot, close=True, dxfattribs={"layer": "境界"})
    for name, x, y, z in POINTS:
        msp.add_point((x, y, z), dxfattribs={"layer": "測点"})
        msp.add_circle((x, y), 0.6, dxfattribs={"layer": "測点"})
        msp.add_text(name, dxfattribs={"layer": "点名", "height": 1.5, "insert": (x + 1.0, y + 1.0)})

    # The road along the south-west edge, its corner rounded by a bulge, and the far edge as an arc.
    road = msp.add_polyline2d([(-34570.0, 12340.0), (-34530.0, 12343.0), (-34522.0, 12352.0)],
                              dxfattribs={"layer": "道路"})
    vertices = list(road.vertices)
    vertices[1].dxf.bulge = 0.25
    msp.add_line((-34570.0, 12333.0), (-34528.0, 12336.0), dxfattribs={"layer": "道路"})
    msp.add_arc((-34528.0, 12346.0), 10.0, 270, 355, dxfattribs={"layer": "道路"})
    # A house on the lot, turned a little.
    cx, cy, turn = -34552.0, 12366.0, math.radians(8)
    house = []
    for dx, dy in [(-6, -4), (6, -4), (6, 4), (-6, 4)]:
        house.append((cx + dx * math.cos(turn) - dy * math.sin(turn), cy + dx * math.sin(turn) + dy * math.cos(turn)))
    msp.add_polyline2d(house, close=True, dxfattribs={"layer": "建物"})
    msp.add_text("木造 2 階建", dxfattribs={"layer": "注記", "height": 1.2, "rotation": 8}).set_pos(
        (cx, cy), align="MIDDLE_CENTER")

    msp.add_text("山田太郎 所有地  地番 123-4", dxfattribs={"layer": "注記", "height": 1.8}).set_pos(
        (-34550.0, 12376.0), align="MIDDLE_CENTER")
    msp.add_text("市道 1-23 号線", dxfattribs={"layer": "注記", "height": 2.0, "rotation": 4.3}).set_pos(
        (-34548.0, 12338.0), align="BOTTOM_CENTER")
    msp.add_text("現況測量図  S=1/250", dxfattribs={"layer": "注記", "height": 3.0}).set_pos(
        (-34555.0, 12402.0), align="CENTER")
    doc.saveas(path, encoding="cp932")


def write_sheet(path):
    # No heading row: Kelvo reads from row 1 of columns A to D on its first start.
    with open(path, "w", encoding="utf-8-sig", newline="") as f:
        out = csv.writer(f, lineterminator="\r\n")
        for name, x, y, z in POINTS:
            out.writerow([name, f"{x:.3f}", f"{y:.3f}", f"{z:.3f}"])


def write_sima(path):
    # As the SIMA/W tab writes the list with "X-Y 反転" and without "1/1000": the survey's X
    # (the list's Y) first, metres, code page 932, CR LF.
    lines = ["G00,01,site,", "Z00,Kelvo sample,", "A00,"]
    for number, (name, x, y, z) in enumerate(POINTS, start=1):
        lines.append(f"A01,{number:5d},{name},{y:.3f},{x:.3f},{z:.3f},")
    lines.append("A99,")
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp932"))


def write_lots_sima(path):
    # The points as in site.sim, then the lot of five corners (地番 123-4) as a lot: its corners
    # by point number and name in boundary order.
    lines = ["G00,01,site,", "Z00,Kelvo sample,", "A00,"]
    numbers = {}
    for number, (name, x, y, z) in enumerate(POINTS, start=1):
        numbers[name] = number
        lines.append(f"A01,{number:5d},{name},{y:.3f},{x:.3f},{z:.3f},")
    lines.append("A99,")
    lines.append("D00,1,123-4,")
    for name in ("No.1", "No.2", "No.3", "No.4", "No.5"):
        lines.append(f"B01,{numbers[name]:5d},{name},")
    lines.append("D99,")
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp932"))


if __name__ == "__main__":
    write_drawing(os.path.join(HERE, "site.dxf"))
    write_sheet(os.path.join(HERE, "points.csv"))
    write_sima(os.path.join(HERE, "site.sim"))
    write_lots_sima(os.path.join(HERE, "lots.sim"))
