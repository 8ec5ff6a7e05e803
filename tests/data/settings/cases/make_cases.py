#!/usr/bin/python3
"""Writes the settings files of this folder, one per case of tests/settings/settings_file_cases.h, which
holds what each one must read as. The files are made here because an editor would change their
line ends, blanks and bytes; run it again after a change and commit the files.

Every case is read by kelvo-batch on Linux and on Windows alike (scripts/compare-batch-windows.sh),
so the keys are those that its commands use: layers, sizes, the SIMA names, check boxes.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def lines(*text, end="\r\n"):
    return end.join(text) + end


JAPANESE = lines("[Layer]", "POINT=測点", "TEXTPT=点名_①", "TEXTXY=𠮷野", "[SIMAW]", "HEAD=境界1")
LONG = "x" * 2046 + "yz" + "x" * 951
NUL = "[Layer]\r\nPOINT=ab\0cd\r\nTEXTPT=T \0\r\nCIRCLE=\0C\r\nPLINE\0=P\r\nTEXTXY=\"X\"\0\"\r\n\0[SIMAW]\r\nHEAD=H1\r\n"

CASES = {
    # Encodings. 𠮷 is not in code page 932: Kelvo writes such a file in UTF-8.
    "utf8": JAPANESE.encode("utf-8"),
    "utf8_bom": b"\xef\xbb\xbf" + JAPANESE.encode("utf-8"),
    # ソ表能 end in the byte of "\", ～ is 81 60.
    "cp932": lines("[Layer]", "POINT=測点", "TEXTPT=ソ表能～", "[SIMAW]", "HEAD=境界1").encode("cp932"),
    "utf16le": b"\xff\xfe" + JAPANESE.encode("utf-16-le"),
    "invalid_cp932": b"[Layer]\r\nPOINT=\x81\r\nCIRCLE=\x85\x40\r\nTEXTPT=\x91\xaa\x91\r\n[SIMAW]\r\nHEAD=A\xef\xbf\r\n",
    # Line ends.
    "lf": lines("[Layer]", "POINT=P-LF", "TEXTPT=T-LF", "[SIMAW]", "HEAD=LF1", end="\n").encode(),
    "cr": lines("[Layer]", "POINT=P-CR", "TEXTPT=T-CR", "[SIMAW]", "HEAD=CR1", end="\r").encode(),
    "mixed_line_ends": b"[Layer]\r\nPOINT=P1\rTEXTPT=T1\r\n[SIMAW]\nHEAD=H1\r\n",
    # Blanks, and what is not a blank.
    "blanks": b"  [Layer]  \r\n  POINT  =  P 1  \r\n\tTEXTPT\t=\tT\t1\t\r\n CIRCLE= \r\n[SIMAW]\r\nHEAD =H1\r\n",
    "other_blanks": "[Layer]\r\nPOINT=\x01P\x01\r\nTEXTPT=T\x1a\r\nCIRCLE=\u3000円\u3000\r\n\x0b[SIMAW]\x0c\r\nHEAD=\x1fH\r\n".encode("cp932"),
    # Sections and keys.
    "section_names": lines("[ layer ]", "pOiNt=P", "[SIMAW]x", "HEAD=H1", "[TextSize]]", "Ketasuu=5",
                           "[TableSize] ; [rows]", "Height=9", "[TEXTSIZE]", "TEXTPT=7").encode(),
    "before_section": lines("POINT=top", "HEAD=top", "[Layer]", "TEXTPT=T").encode(),
    "duplicate_sections": lines("[Layer]", "POINT=first", "[SIMAW]", "HEAD=H1", "[LAYER]", "POINT=second",
                                "TEXTPT=only-in-second").encode(),
    "duplicate_keys": lines("[Layer]", "POINT=first", "point=second", "POINT=third").encode(),
    "no_equals": lines("[Layer]", "POINT", "TEXTPT", "[SIMAW]", "HEAD", "[TextSize]", "Ketasuu 4").encode(),
    "comments": lines("; written by hand", "# also a comment", "[Layer]", ";POINT=no", "# TEXTPT=no",
                      "POINT=P ; not a comment", "TEXTXY=X # nor this", "[SIMAW] ; heads", "HEAD=H1").encode(),
    # Values.
    "empty_values": lines("[Layer]", "POINT=", "TEXTPT=   ", "[SIMAW]", 'HEAD=""', "[DIMSCALE]",
                          "CheckBox24=").encode(),
    "quotes": lines("[Layer]", 'POINT="P Q"', "TEXTPT='T'", "CIRCLE=\"C'", 'PLINE="', 'TEXTXY=" x "',
                    "TBLLINE='a'b'", 'TBLTEXT=""', "[SIMAW]", "HEAD=  'H1'  ").encode(),
    "equals_in_value": lines("[Layer]", "POINT=a=b", "TEXTPT = = c", "CIRCLE==", "[SIMAW]", "HEAD=A=1").encode(),
    "long_values": lines("[Layer]", "POINT=" + LONG, 'TEXTPT="' + LONG + '"', "CIRCLE=" + "c" * 2047,
                         'TEXTXY="' + "q" * 2047 + '"', "PLINE=" + "p" * 2048, "[SIMAW]", "HEAD=H1").encode(),
    "integers": lines("[AutoCAD]", "RoundOff=$5", "IDRoundOff=0x2", "Close=-1", "SORT=yes", "StrP=$0",
                      "[Excel]", "ColN= 12 ", "ColX=+5", "ColY=-0", "ColZ=0X1f", "RowS=$A", "Dlm=$A",
                      "FlagZ=0x1", "[DXF]", "Sleep=0x10", "[DIMSCALE]", "CheckBox24=0x0").encode(),
    "nul_bytes": NUL.encode(),
    "nul_bytes_utf16le": b"\xff\xfe" + NUL.encode("utf-16-le"),
}

for name, data in CASES.items():
    with open(os.path.join(HERE, name + ".ini"), "wb") as f:
        f.write(data)
