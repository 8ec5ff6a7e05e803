/*
 * Holds the help of the area command as one constant text, in English first and in Japanese after
 * a line of three dashes. Nothing is computed and no language is chosen here: printing the text
 * prints both halves. It restates behaviour that lives in RunArea and in the option table of
 * batch.cpp, so a change to either has to be repeated here, in both languages.
 */
#include "batch/help_texts.h"

namespace kelvo {

// The view points into a string literal, which lives as long as the program, so a caller may keep
// it without copying the text. It is UTF-16 like the other messages; Print turns it into UTF-8 on
// the way out.
std::u16string_view AreaHelp() {
  // The raw literal keeps line breaks and quotes as typed; only a closing parenthesis followed by
  // HELP and a quote ends it, so other parentheses are part of the text. It starts right after the
  // opening parenthesis to avoid a blank first line. The usage lines leave out what RunArea
  // refuses: --lots together with -o, and either lot option with --range. As an example of the 地積
  // rule, 123.456 m² gives 123.45 for 宅地 and 123 for その他, while 9.876 m² gives 9.87 for both.
  return uR"HELP(Usage: kelvo-batch area LIST [-o TABLE.dxf] [--category 宅地|その他] [--range TEXT]
                        [--dimscale S] [--settings FILE] [--set Section.Key=value]...
       kelvo-batch area FILE.sim --lots [--category 宅地|その他] [--settings FILE] [--set ...]...
       kelvo-batch area FILE.sim --lot LOT [-o TABLE.dxf] [--category 宅地|その他] [--dimscale S] ...

Computes the area of the parcel whose corners are the points of LIST, in list order, as the area
tab does, and prints three lines, each a name, a TAB and a value:
  倍面積   the double area: the sum of Xn (Yn+1 - Yn-1), with the sign it adds up to
  面積     the area: half the double area, without sign
  地積     the registered area: cut below 1/100 m² for 宅地 and 鉱泉地; for other land cut below
           1 m², except an area of 10 m² or less, which is cut below 1/100 m²
Every digit of the cells counts and no digit is lost: the values are exact. A last point equal
to the first is not counted twice; rows with neither X nor Y are passed over.

  -o TABLE.dxf       also write the coordinate area table (座標求積表) as "XY 作表" would insert
                     it, with its top-left corner at the origin (replaced when it exists)
  --category C       宅地 (also 鉱泉地, the default) or その他: how 地積 is cut
  --separator tab|comma|blank, --header yes|no
                     how the cells of LIST are read (default: as its first lines show)
  --range TEXT       the plot range (プロット範囲): only the rows it selects are corners
  --dimscale S       the drawing's DIMSCALE, by which the table's sizes are multiplied while
                     DIMSCALE.CheckBox24 is on (default 1)
  --lots             every lot (画地, D00 to D99) of the SIMA file instead: a heading and one
                     line per lot, its number, name, 倍面積, 面積 and 地積, TAB-separated; a lot
                     with a corner that names no point has its values empty and a warning
  --lot LOT          the lot named (or, when none is, numbered) LOT instead of the list: its
                     three lines, and with -o its table. A lot's corners are the points its
                     B01 records name, in their order, in the coordinates of the point list
                     (AutoCAD.StrPYX, AutoCAD.StrPSC: uncheck ×1000 for metres)

The table follows the coordinate table's settings (TableSize.*, TextSize.Ketasuu for the
decimals of the coordinates, Layer.* for its layers). Sides that cross or touch are named in a
warning on standard error. Fewer than three distinct points end it with exit status 3; a cell
that is no number, or digits beyond the exact range, with exit status 1.

---
使い方: kelvo-batch area LIST [-o TABLE.dxf] [--category 宅地|その他] [--range TEXT]
                        [--dimscale S] [--settings FILE] [--set Section.Key=value]...
        kelvo-batch area FILE.sim --lots [--category 宅地|その他] [--settings FILE] [--set ...]...
        kelvo-batch area FILE.sim --lot LOT [-o TABLE.dxf] [--category 宅地|その他] [--dimscale S] ...

座標リスト LIST の測点を順に結んだ筆の面積を「面積」タブと同じく求め、名前、TAB、値の 3 行を
出力します:
  倍面積   Xn (Yn+1 - Yn-1) の合計（符号は計算のとおり）
  面積     倍面積の 1/2（符号なし）
  地積     宅地・鉱泉地は 1/100 m² 未満を切り捨て。その他の土地は 1 m² 未満を切り捨て（10 m² 以下
           のときは 1/100 m² 未満を切り捨て）
セルの桁はすべて使い、丸めずに正確に計算します。最後の点が最初の点と同じときは二重に数えず、
X も Y もない行は飛ばします。

  -o TABLE.dxf       座標求積表の DXF ファイルも書きます（左上が原点。あれば置き換えます）
  --category C       宅地（鉱泉地も同じ。省略時）または その他: 地積の切り捨て方
  --separator tab|comma|blank, --header yes|no
                     LIST のセルの区切りと見出し行（省略時は最初の行から判断）
  --range TEXT       プロット範囲。選ばれた行だけを測点にします
  --dimscale S       図面の DIMSCALE。DIMSCALE.CheckBox24（上記数値を DIMSCALE 倍）がオンの
                     とき表の大きさに掛けます（省略時 1）
  --lots             代わりに SIMA ファイルのすべての画地（D00 から D99）: 見出しと、画地ごとに
                     画地番号、画地名、倍面積、面積、地積を TAB 区切りで 1 行。点の欠けた画地は
                     値を空にして警告します
  --lot LOT          座標リストの代わりに、画地名（なければ画地番号）が LOT の画地の 3 行と、
                     -o があればその求積表。画地の点は B01 の順、座標は座標リストと同じ
                     （AutoCAD.StrPYX、AutoCAD.StrPSC。メートルのままなら ×1000 をオフに）

表の大きさ・座標の少数桁数・画層は座標表の設定に従います。辺が交差または接するときは標準エラー
に警告を出します。異なる測点が 3 点未満のときは終了コード 3、数値でないセルや正確に扱えない桁数の
ときは終了コード 1 で終わります。
)HELP";
}

}  // namespace kelvo
