#!/usr/bin/python3
"""Writes the drawings of this folder with ezdxf (python3-ezdxf), as another program would write
them, so that the tests need no Python: run it again after a change and commit the files.

  site_<version>.dxf   one survey site in every version from R12 to R2018: a boundary polyline
                       with an elevation and a bulge, a 3D polyline, lines, arcs, an ellipse,
                       points and a circle named by texts of several alignments, a multi-line
                       text, a block of a point and a circle placed three times with its name as
                       an attribute, a solid and a hatch (kinds the reader skips), a text in
                       paper space
  japanese_r12.dxf     Japanese layer names and texts in code page 932 ($DWGCODEPAGE ANSI_932)
  japanese_r2010.dxf   the same in R2010 (UTF-8)
"""

import os

import ezdxf
from ezdxf.enums import TextEntityAlignment

HERE = os.path.dirname(os.path.abspath(__file__))
VERSIONS = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]


def text(msp, value, at, align=TextEntityAlignment.LEFT, layer="NAMES", height=1.0):
    t = msp.add_text(value, dxfattribs={"layer": layer, "height": height})
    t.set_placement(at, align=align)
    return t


def survey_block(doc):
    block = doc.blocks.new(name="SURVEY", base_point=(0, 0))
    block.add_point((0, 0), dxfattribs={"layer": "0"})
    block.add_circle((0, 0), 0.5, dxfattribs={"layer": "0"})
    block.add_attdef("NAME", (0.8, 0.8), dxfattribs={"height": 1.0})


def site(version):
    doc = ezdxf.new(version)
    doc.header["$DIMSCALE"] = 1.0
    for name, color in [("BOUNDARY", 1), ("POINTS", 3), ("NAMES", 7), ("SKETCH", 5)]:
        doc.layers.add(name, color=color)
    survey_block(doc)
    msp = doc.modelspace()
    boundary = [(0, 0, 0, 0, 0), (100, 0, 0, 0, 0.25), (100, 80, 0, 0, 0), (0, 80, 0, 0, 0)]
    if version == "R12":
        pl = msp.add_polyline2d([(x, y) for x, y, *_ in boundary], dxfattribs={"layer": "BOUNDARY"})
        pl.dxf.elevation = (0, 0, 5)
        for v in pl.vertices:
            v.dxf.location = (v.dxf.location[0], v.dxf.location[1], 5)
        pl.vertices[1].dxf.bulge = 0.25
        pl.close(True)
    else:
        lw = msp.add_lwpolyline(boundary, format="xyseb", close=True, dxfattribs={"layer": "BOUNDARY"})
        lw.dxf.elevation = 5
    msp.add_polyline3d([(10, 10, 1), (20, 10, 2), (30, 15, 3)], dxfattribs={"layer": "SKETCH"})
    msp.add_line((0, 90), (100, 90), dxfattribs={"layer": "SKETCH"})
    msp.add_arc((50, 100), 5, 0, 90, dxfattribs={"layer": "SKETCH"})
    if version != "R12":
        msp.add_ellipse((70, 100), major_axis=(6, 0), ratio=0.5, dxfattribs={"layer": "SKETCH"})

    msp.add_point((10, 20, 1.5), dxfattribs={"layer": "POINTS"})
    text(msp, "No.1", (11, 21))
    msp.add_point((30, 40, 2.25), dxfattribs={"layer": "POINTS"})
    text(msp, "No.2", (30, 43), TextEntityAlignment.MIDDLE_CENTER)
    msp.add_point((50.0004, 20.0005, 0), dxfattribs={"layer": "POINTS"})
    text(msp, "No.3", (49, 21), TextEntityAlignment.BOTTOM_RIGHT)
    msp.add_circle((70, 60), 1, dxfattribs={"layer": "POINTS"})
    text(msp, "KBM-1", (71, 61), TextEntityAlignment.TOP_LEFT, layer="POINTS")
    text(msp, "1,234", (69.5, 60.5))  # nearer, but a text with a comma names nothing

    for at, scale, rotation, name in [((80, 20), 1, 0, "T-1"), ((80, 40), 2, 90, "T-2"), ((60, 70), 1, 30, "T-3")]:
        ref = msp.add_blockref("SURVEY", at, dxfattribs={"layer": "POINTS", "xscale": scale, "yscale": scale,
                                                         "rotation": rotation})
        ref.add_auto_attribs({"NAME": name})

    if version != "R12":
        msp.add_mtext("{\\fArial|b1;Site} plan\\Pscale 1:500", dxfattribs={"layer": "NAMES", "insert": (5, 120),
                                                                         "char_height": 2})
    msp.add_solid([(0, 130), (10, 130), (0, 135)], dxfattribs={"layer": "SKETCH"})
    if version != "R12":
        hatch = msp.add_hatch(color=2, dxfattribs={"layer": "SKETCH"})
        hatch.paths.add_polyline_path([(20, 130), (30, 130), (30, 135)], is_closed=True)
    doc.layout("Layout1").add_text("PAPER", dxfattribs={"insert": (10, 20), "height": 1})
    doc.saveas(os.path.join(HERE, "site_%s.dxf" % version.lower()))


def japanese(version, name):
    doc = ezdxf.new(version)
    if version == "R12":
        doc.encoding = "cp932"
    doc.layers.add("境界", color=1)
    doc.layers.add("測点", color=3)
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (40, 0), (40, 30)], dxfattribs={"layer": "境界"})
    for (x, y), label in [((10, 10), "境界杭１"), ((25, 12), "測点②"), ((35, 25), "髙橋～ＫＢＭ")]:
        msp.add_point((x, y), dxfattribs={"layer": "測点"})
        text(msp, label, (x + 1, y + 1), layer="測点")
    doc.saveas(os.path.join(HERE, name))


if __name__ == "__main__":
    for v in VERSIONS:
        site(v)
    japanese("R12", "japanese_r12.dxf")
    japanese("R2010", "japanese_r2010.dxf")
