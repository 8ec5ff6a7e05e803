/*
 * Holds the help texts of kelvo-batch as UTF-16 literals fixed at compile time and hands out views
 * of them: BatchHelp gives the general text, CommandHelp picks a command's text by name. Each
 * literal here carries the English half, a line "---" and the Japanese half, so no language is
 * chosen at run time and a change to one half needs the same change in the other. The views point
 * at literals that live as long as the program, so callers need not copy them. The area and geo
 * texts come from AreaHelp and GeoHelp, which are declared in the header but not defined here.
 */
#include "batch/help_texts.h"

namespace kelvo {
namespace {

// The raw literal keeps blanks and line breaks as typed: text starts right after the parenthesis,
// so no empty line comes first, and it ends with a line break. The view is built from a pointer
// and measured up to the first U+0000, so the text must not hold one. What is said about LIST has
// to agree with list_file_kind.cpp. There, 3 record lines of 5 looked at give 6 >= 5 and so SIMA,
// and at most 200 lines that are not blank count. A header needs digit-free X and Y cells and a
// number in one of those columns further down.
constexpr std::u16string_view kBatchHelp =
    uR"HELP(kelvo-batch: Kelvo's jobs on files, without a window and without a CAD.

Usage: kelvo-batch COMMAND [ARGUMENTS] [OPTIONS]

Commands:
  plot LIST -o OUT.dxf         the plot file that "CADへ" inserts into the drawing
  table LIST -o OUT.dxf        the coordinate table file of "XY 作表" / "YX 作表"
  sima-read FILE.sim           the point list that the SIMA/R tab makes of a SIMA file
  sima-write LIST -o OUT.sim   a SIMA file, built and saved as the SIMA/W tab does
  sort-name LIST               the list sorted by point name, renumbered
  sort-number LIST             the list sorted by the number in the point name, renumbered
  tidy LIST                    the list without repeated and empty rows, renumbered
  range TEXT N...              whether the plot range TEXT selects each number N
  area LIST [-o TABLE.dxf]     the parcel's double area, area and 地積; the 座標求積表 file
  harvest DRAWING.dxf          the point list that "CADから" makes of a drawing's entities
  geo LIST --zone Z            latitude and longitude of a zone's points, or back; KML, GeoJSON

LIST is a point list: one row per line, the point name, X, Y, Z and PLOT No. separated by TAB
as the clipboard carries them, or by commas (CSV) or blanks, as the first lines show (lines end in
CR LF or LF; without a PLOT No. column the rows are numbered 1 to n; UTF-8 with or without a
byte-order mark, UTF-16, or code page 932). A first line whose X and Y are no numbers names the
columns and is passed over. A file of SIMA records (most of its first lines) is read as a point
list too, as the SIMA/R tab reads it; where its name does not end in .sim, the command says so.
Files that are no text are refused. Commands that read a LIST also take:
  --separator tab|comma|blank  how the cells are separated, whatever the lines show
  --header yes|no              whether the first line names the columns

Every command but range reads the options of a Kelvo settings file:
  --settings FILE              the settings file (kelvo.ini); without it, the defaults of a first start
  --set Section.Key=value      one key of the settings file, e.g. --set Draw.CheckBox22=1
                               (check boxes: 1 on, 0 off); may be given many times

Lists are printed to standard output in UTF-8, or written with -o FILE in the same form.
DXF and SIMA files are written as the window writes them: code page 932, CR LF.
-o - writes the file to standard output (what the command prints beside it goes to standard
error); a device or a pipe named by -o is written into as it is, never replaced.

Exit status: 0 done, 1 error (message on standard error), 2 the SIMA/W tab would refuse to save
(geo: a row was refused), 3 nothing to draw (plot, table, area).
Messages are in Japanese when LC_ALL, LC_MESSAGES or LANG begins with "ja", else in English.

"kelvo-batch COMMAND --help" explains each command and its options.

---
kelvo-batch: ウィンドウも CAD も使わずに、Kelvo の処理をファイルに対して行います。

使い方: kelvo-batch コマンド [引数] [オプション]

コマンド:
  plot LIST -o OUT.dxf         「CADへ」が図面に挿入するプロットファイルを作成
  table LIST -o OUT.dxf        「XY 作表」「YX 作表」の座標表ファイルを作成
  sima-read FILE.sim           SIMA/R タブと同じく SIMA ファイルから座標リストを作成
  sima-write LIST -o OUT.sim   SIMA/W タブと同じくデータ作成して SIMA ファイルを保存
  sort-name LIST               測点名でソートし、番号を振り直したリスト
  sort-number LIST             測点名の番号のみでソートし、番号を振り直したリスト
  tidy LIST                    同じ行データと空の行を整理し、番号を振り直したリスト
  range TEXT N...              プロット範囲 TEXT が各番号 N を選ぶかどうか
  area LIST [-o TABLE.dxf]     筆の倍面積・面積・地積を出力。座標求積表のファイルも作成
  harvest DRAWING.dxf          「CADから」と同じく図面の図形から座標リストを作成
  geo LIST --zone Z            平面直角座標と緯度・経度の換算。KML、GeoJSON も作成

LIST は座標リストです。1 行に 1 点、測点名、X、Y、Z、PLOT No. をクリップボードと同じく TAB で、
またはカンマ（CSV）か空白で区切ります。どれかは最初の行から判断します（行末は CR LF または LF。
PLOT No. の列がなければ 1 から順に番号を振ります。BOM 付き・なしの UTF-8、UTF-16、シフト JIS）。
X と Y が数値でない最初の行は列の見出しとして読み飛ばします。SIMA のレコードのファイル（最初の行の
多く）は SIMA/R タブと同じく座標リストとして読み、名前が .sim で終わらなければその旨を表示します。
テキストでないファイルは読みません。LIST を読むコマンドには次のオプションもあります:
  --separator tab|comma|blank  行の形によらず、セルの区切り
  --header yes|no              最初の行が列の見出しかどうか

range 以外のコマンドは Kelvo の設定ファイルのオプションを使います:
  --settings FILE              設定ファイル（kelvo.ini）。省略時は初回起動時の既定値
  --set Section.Key=value      設定ファイルのキーを 1 つ上書き。例: --set Draw.CheckBox22=1
                               （チェックボックスは 1 でオン、0 でオフ）。何度でも指定できます

リストは標準出力に UTF-8 で出力します。-o FILE を付けると同じ形でファイルに書きます。
DXF と SIMA のファイルはウィンドウと同じくシフト JIS、CR LF で書きます。
-o - はファイルの内容を標準出力に書きます（ほかの出力は標準エラーへ）。-o がデバイスやパイプを
指すときは、置き換えずにそのまま書き込みます。

終了コード: 0 完了、1 エラー（標準エラーにメッセージ）、2 SIMA/W タブなら保存しない内容
（geo: 換算しない行があった）、3 作図するものがない（plot、table、area）。
メッセージは LC_ALL、LC_MESSAGES、LANG が "ja" で始まるときは日本語、ほかは英語で表示します。

各コマンドの説明は "kelvo-batch コマンド --help" で表示します。
)HELP";

// The HELP delimiter is needed here: the text contains "CADへ (Z=0)" in quotes, whose closing
// parenthesis and quote would end a raw literal without a delimiter. The Japanese half does not
// repeat the settings keys but refers to the English list above it, so the halves must stay in
// this order and in one text. Status 3 covers two cases that the text keeps apart: a file written
// with 0 entities, and no file at all. The sample range "1-3, 5, 9-" takes rows 1, 2, 3, 5 and
// everything from 9 on, and leaves out 4 and 6 to 8.
constexpr std::u16string_view kPlotHelp =
    uR"HELP(Usage: kelvo-batch plot LIST -o OUT.dxf [--z0] [--range TEXT] [--dimscale S]
                        [--settings FILE] [--set Section.Key=value]...

Writes the DXF file that "CADへ" inserts at 0,0,0 for the point list LIST, byte for byte, and
prints the number of entities (vertices, points, circles and labels) in it. When that number is
0 the file is still written and the exit status is 3; a list without data rows, or whose first
row has no X, writes no file (exit status 3).

  -o OUT.dxf         the file to write (replaced when it exists)
  --separator tab|comma|blank, --header yes|no
                     how the cells of LIST are read (default: as its first lines show)
  --strict-numbers   refuse a coordinate cell that is no number instead of taking it as 0
                     (without it, such rows are named on standard error)
  --z0               as "CADへ (Z=0)": every point at elevation 0
  --range TEXT       the plot range (プロット範囲), e.g. "1-3, 5, 9-"; default: every row
  --dimscale S       the drawing's DIMSCALE, by which the sizes are multiplied while
                     DIMSCALE.CheckBox24 is on (default 1)

What is drawn comes from the settings, as the "CAD 描画" group shows it:
  Draw.CheckBox21 POLYLINE, AutoCAD.Close 閉鎖, Excel.FlagZ Z座標 (3D polylines),
  AutoCAD.SORT 2点目以降座標順, Excel.Dlm 区切文字, Draw.CheckBox22 POINT,
  Draw.CheckBox26 CIRCLE, Draw.CheckBox23 測点名, AutoCAD.StrP 座標値, AutoCAD.StrPZ Z値のみ,
  AutoCAD.RoundOff decimals of the coordinate labels, TextSize.CIRCLE, TextSize.TEXTPT,
  TextSize.TEXTXY, Layer.PLINE, Layer.POINT, Layer.CIRCLE, Layer.TEXTPT, Layer.TEXTXY.

---
使い方: kelvo-batch plot LIST -o OUT.dxf [--z0] [--range TEXT] [--dimscale S]
                        [--settings FILE] [--set Section.Key=value]...

座標リスト LIST について「CADへ」が 0,0,0 に挿入する DXF ファイルをそのまま書き、図形の数（頂点、
点、円、文字）を出力します。0 のときもファイルは書き、終了コードは 3 です。データ行がないか、
1 行目に X がないリストではファイルを書きません（終了コード 3）。

  -o OUT.dxf         書き出すファイル（あれば置き換えます）
  --separator tab|comma|blank, --header yes|no
                     LIST のセルの区切りと見出し行（省略時は最初の行から判断）
  --strict-numbers   数値でない座標のセルを 0 とせずにエラーにします（なければその行を
                     標準エラーに示して 0 とします）
  --z0               「CADへ (Z=0)」と同じく、すべての点を標高 0 で作図
  --range TEXT       プロット範囲。例 "1-3, 5, 9-"。省略時はすべての行
  --dimscale S       図面の DIMSCALE。DIMSCALE.CheckBox24（上記数値を DIMSCALE 倍）がオンの
                     とき大きさに掛けます（省略時 1）

作図する図形は設定ファイルの「CAD 描画」の各項目に従います（上の英語の一覧を参照）。
)HELP";

// The usage line has no --range, because the table is made of the whole list. With --yx only the
// values change places and the headings stay: a point with X 10 and Y 20 shows 20 under "X座標" and
// 10 under "Y座標". As in the plot text, the Japanese half sends the reader up to the English list
// of settings.
constexpr std::u16string_view kTableHelp =
    uR"HELP(Usage: kelvo-batch table LIST -o OUT.dxf [--yx] [--dimscale S]
                         [--settings FILE] [--set Section.Key=value]...

Writes the DXF file of "XY 作表" for the whole point list LIST (the plot range does not apply),
byte for byte, with the table's top-left corner at the origin. A list without data rows, or
whose first row has no X, writes no file (exit status 3).

  -o OUT.dxf         the file to write (replaced when it exists)
  --separator tab|comma|blank, --header yes|no
                     how the cells of LIST are read (default: as its first lines show)
  --strict-numbers   refuse a coordinate cell that is no number instead of taking it as 0
                     (without it, such rows are named on standard error)
  --yx               as "YX 作表": the "X座標" column shows Y and the "Y座標" column X
  --dimscale S       the drawing's DIMSCALE, by which the sizes are multiplied while
                     DIMSCALE.CheckBox24 is on (default 1)

The table follows the settings: TableSize.Height, TableSize.Width1, TableSize.Width2,
TextSize.TBLTEXT, TextSize.Ketasuu (decimals; must be a whole number), TableScale.1/1000,
Excel.FlagZ (Z column), Layer.TBLLINE, Layer.TBLTEXT.

---
使い方: kelvo-batch table LIST -o OUT.dxf [--yx] [--dimscale S]
                         [--settings FILE] [--set Section.Key=value]...

座標リスト LIST 全体（プロット範囲は使いません）について「XY 作表」の DXF ファイルを、表の左上を
原点としてそのまま書きます。データ行がないか、1 行目に X がないリストではファイルを書きません
（終了コード 3）。

  -o OUT.dxf         書き出すファイル（あれば置き換えます）
  --separator tab|comma|blank, --header yes|no
                     LIST のセルの区切りと見出し行（省略時は最初の行から判断）
  --strict-numbers   数値でない座標のセルを 0 とせずにエラーにします（なければその行を
                     標準エラーに示して 0 とします）
  --yx               「YX 作表」と同じく「X座標」の列に Y、「Y座標」の列に X を表示
  --dimscale S       図面の DIMSCALE。DIMSCALE.CheckBox24 がオンのとき大きさに掛けます（省略時 1）

表の大きさ、少数桁数、画層は設定ファイルに従います（上の英語の一覧を参照）。
)HELP";

// --records and --lots each replace the point list, hence the bar between them in the usage line.
// They differ in their coordinates: --records shows them as read, while --lots shows them as the
// list has them, with the X-Y swap and the factor 1000 of the settings applied. With
// AutoCAD.StrPSC on, 12.345 in the file is listed as 12345. Both settings are described as on by
// default, which must stay in step with the defaults of a first start.
constexpr std::u16string_view kSimaReadHelp =
    uR"HELP(Usage: kelvo-batch sima-read FILE.sim [-o LIST] [--records | --lots]
                             [--settings FILE] [--set Section.Key=value]...

Prints the point list that the SIMA/R tab makes of the SIMA file: one row per point record (A01
to A98), numbered 1 to n. The coordinates follow AutoCAD.StrPYX (X-Y 反転: X from field 4, Y
from field 3) and AutoCAD.StrPSC (×1000), both on by default.

  -o LIST            write the list to this file (UTF-8, CR LF) instead of standard output
  --strict-numbers   refuse a coordinate cell that is no number instead of taking it as 0
                     (without it, such rows are named on standard error)
  --records          print the SIMA grid instead: code, number, name, X, Y, Z as read
  --lots             print the lots (画地, D00 to D99) instead, one line per corner: the lot's
                     number and name, the point's number and name, and X, Y, Z as in the list
                     (empty for a corner that names no point, which a warning names); B01
                     records outside a lot and records of other codes are counted in warnings

---
使い方: kelvo-batch sima-read FILE.sim [-o LIST] [--records | --lots]
                             [--settings FILE] [--set Section.Key=value]...

SIMA/R タブと同じく、SIMA ファイルの点レコード（A01 から A98）1 件を 1 行とし、1 から番号を振った
座標リストを出力します。座標は AutoCAD.StrPYX（X-Y 反転）と AutoCAD.StrPSC（×1000）に従います
（既定はどちらもオン）。

  -o LIST            標準出力の代わりにこのファイルに書きます（UTF-8、CR LF）
  --strict-numbers   数値でない座標のセルを 0 とせずにエラーにします（なければその行を
                     標準エラーに示して 0 とします）
  --records          座標リストの代わりに SIMA の表（コード、点番号、測点名、X、Y、Z）を出力
  --lots             代わりに画地（D00 から D99）を、画地の点ごとに 1 行（画地番号、画地名、点番号、
                     点名、座標リストと同じ X、Y、Z。見つからない点は座標を空にして警告）で出力。
                     画地の外の B01 と他のコードのレコードは数を警告します
)HELP";

constexpr std::u16string_view kSimaWriteHelp =
    uR"HELP(Usage: kelvo-batch sima-write LIST -o OUT.sim [--head NAME]
                              [--settings FILE] [--set Section.Key=value]...

Builds the SIMA records from the point list LIST as "データ作成" does and saves them as "保存"
does. Without an extension ".sim" is added to OUT; an existing file is replaced. Prints the name
of the file written. Where the window would not save, nothing is written, the reason goes to
standard error (the window's own message for each row without a name) and the exit status is 2:
the first row lacks X, Y or Z, fewer than two points, or a point without a name.

  -o OUT.sim         the file to write
  --separator tab|comma|blank, --header yes|no
                     how the cells of LIST are read (default: as its first lines show)
  --strict-numbers   refuse a coordinate cell that is no number instead of taking it as 0
                     (without it, such rows are named on standard error)
  --head NAME        the first point name (測点名); its trailing number counts up
                     (default SIMAW.HEAD, "A1")

The coordinates follow SIMAW.1/1000 (values read as whole numbers and divided by 1000) and
SIMAW.XYREV (X-Y 反転), both on by default.

When LIST is a SIMA file, its lots (画地, D00 to D99) follow the points: each corner refers to
the point written at the place of its own point. Corners that writing would change (their point
not written, or a missing one that would name a written point) are named on standard error.

---
使い方: kelvo-batch sima-write LIST -o OUT.sim [--head NAME]
                              [--settings FILE] [--set Section.Key=value]...

座標リスト LIST から「データ作成」と同じく SIMA のレコードを作り、「保存」と同じく保存します。
OUT に拡張子がなければ ".sim" を付け、既存のファイルは置き換えます。書いたファイル名を出力します。
ウィンドウが保存しない内容（1 行目に X、Y、Z のいずれかがない、2 点未満、測点名が空白の点がある）
ではファイルを書かず、理由を標準エラーに出力し（測点名が空白の行はウィンドウと同じメッセージ）、
終了コードは 2 です。

  -o OUT.sim         書き出すファイル
  --separator tab|comma|blank, --header yes|no
                     LIST のセルの区切りと見出し行（省略時は最初の行から判断）
  --strict-numbers   数値でない座標のセルを 0 とせずにエラーにします（なければその行を
                     標準エラーに示して 0 とします）
  --head NAME        最初の測点名。末尾の番号を 1 ずつ増やします（省略時は SIMAW.HEAD、"A1"）

座標は SIMAW.1/1000 と SIMAW.XYREV（X-Y 反転）に従います（既定はどちらもオン）。

LIST が SIMA ファイルなら、その画地（D00 から D99）を点の後に書きます。画地の点は、元の点と同じ位置に
書いた点を指します。書くと変わる画地の点（その点を書かない、欠けた点が書く点の番号か名前と重なる）は
標準エラーに出力します。
)HELP";

// The name is split before it is compared: "A10" counts as "A" and 10, "A2" as "A" and 2, so A2
// comes before A10, where a plain text comparison would put A10 first. Ordinal order puts "B1"
// before "a1". This text and those of sort-number and tidy list --separator and --header but not
// --strict-numbers, unlike the texts of plot, table, sima-read and sima-write.
constexpr std::u16string_view kSortNameHelp =
    uR"HELP(Usage: kelvo-batch sort-name LIST [-o LIST] [--settings FILE] [--set Section.Key=value]...

Prints the point list sorted as "測点名でソート" sorts it: by the name without its trailing
digits (ordinal, upper case first), then by that trailing number; then numbered 1 to n.

  -o LIST            write the list to this file (UTF-8, CR LF) instead of standard output
  --separator tab|comma|blank, --header yes|no
                     how the cells of LIST are read (default: as its first lines show)

---
使い方: kelvo-batch sort-name LIST [-o LIST] [--settings FILE] [--set Section.Key=value]...

「測点名でソート」と同じく、末尾の数字を除いた測点名、次にその番号の順に並べ、1 から番号を振り直した
リストを出力します。

  -o LIST            標準出力の代わりにこのファイルに書きます（UTF-8、CR LF）
  --separator tab|comma|blank, --header yes|no
                     LIST のセルの区切りと見出し行（省略時は最初の行から判断）
)HELP";

// Here the part before the number has no say: "P", "B1", "A2" and "C10" come out in that order,
// with "P" first because it has no number. Names such as A1 and B1 are equal under this rule, and
// the text promises no order between them.
constexpr std::u16string_view kSortNumberHelp =
    uR"HELP(Usage: kelvo-batch sort-number LIST [-o LIST] [--settings FILE] [--set Section.Key=value]...

Prints the point list sorted as "測点名の番号のみでソート" sorts it: by the number at the end of
the point name only (names without one first); then numbered 1 to n.

  -o LIST            write the list to this file (UTF-8, CR LF) instead of standard output
  --separator tab|comma|blank, --header yes|no
                     how the cells of LIST are read (default: as its first lines show)

---
使い方: kelvo-batch sort-number LIST [-o LIST] [--settings FILE] [--set Section.Key=value]...

「測点名の番号のみでソート」と同じく、測点名の末尾の番号だけで並べ（番号のない名前が先）、1 から番号を
振り直したリストを出力します。

  -o LIST            標準出力の代わりにこのファイルに書きます（UTF-8、CR LF）
  --separator tab|comma|blank, --header yes|no
                     LIST のセルの区切りと見出し行（省略時は最初の行から判断）
)HELP";

// PLOT No. is not among the compared cells, so two rows that differ only in it count as repeats.
// When the third of four rows repeats the first, the third goes and the old fourth row is numbered
// 3. The renumbering means that a plot range noted for the old list may select other points
// afterwards.
constexpr std::u16string_view kTidyHelp =
    uR"HELP(Usage: kelvo-batch tidy LIST [-o LIST] [--settings FILE] [--set Section.Key=value]...

Prints the point list as "同じ行データを整理" leaves it: a row whose name, X, Y and Z repeat an
earlier row exactly is removed (the topmost stays), and so is a row without name, X, Y and Z;
then numbered 1 to n.

  -o LIST            write the list to this file (UTF-8, CR LF) instead of standard output
  --separator tab|comma|blank, --header yes|no
                     how the cells of LIST are read (default: as its first lines show)

---
使い方: kelvo-batch tidy LIST [-o LIST] [--settings FILE] [--set Section.Key=value]...

「同じ行データを整理」と同じく、測点名、X、Y、Z が上の行とまったく同じ行（一番上の行は残ります）と、
測点名、X、Y、Z のない行を除き、1 から番号を振り直したリストを出力します。

  -o LIST            標準出力の代わりにこのファイルに書きます（UTF-8、CR LF）
  --separator tab|comma|blank, --header yes|no
                     LIST のセルの区切りと見出し行（省略時は最初の行から判断）
)HELP";

// This usage line has no --settings or --set, in keeping with the general text, which exempts
// range from the settings file. The remark on "-5" is needed because the open start looks like an
// option. For the text "1-3;9-" the numbers 3, 4 and 12 give yes, no and yes. "<TAB>" is spelled
// out in the help, since a real tab in the raw literal would show only as a gap.
constexpr std::u16string_view kRangeHelp =
    uR"HELP(Usage: kelvo-batch range TEXT N...

Prints, for each whole number N, a line "N<TAB>yes" when the plot range TEXT selects it and
"N<TAB>no" when it does not. Items are separated by "," or ";": a number ("5"), a span ("1-3"),
an open end ("9-") or an open start ("-5", from 1). The empty text selects every number.
A TEXT such as "-5" or "-3,7" is taken as the range, not as an option.

---
使い方: kelvo-batch range TEXT N...

整数 N ごとに、プロット範囲 TEXT が選ぶときは "N<TAB>yes"、選ばないときは "N<TAB>no" の行を出力
します。項目は "," または ";" で区切り、番号（"5"）、範囲（"1-3"）、以降（"9-"）、以前（"-5"、1 から）
を書けます。空の TEXT はすべての番号を選びます。
)HELP";

// These promises are kept by RunHarvestDrawing, so both change together. --window takes exactly
// four finite numbers: "0,0,100,50" gives the corners (0,0) and (100,50), while three or five
// values are a usage error. Empty names in --layer are dropped, so "A,,B" means A and B, but an
// option that leaves no name at all is refused. UCS is switched off there whatever the settings
// say, and a DIMSCALE that is absent or not positive counts as 1. Status 3 has two sources: an
// empty selection, which ends the command before a list is built, and a built list that lacks its
// first X.
constexpr std::u16string_view kHarvestHelp =
    uR"HELP(Usage: kelvo-batch harvest DRAWING.dxf [-o LIST] [--layer NAMES] [--window X1,Y1,X2,Y2]
                        [--settings FILE] [--set Section.Key=value]...

Opens the DXF drawing (R12 to R2018) in Kelvo's own CAD engine, without a window, selects its
entities and makes the point list of "CADから" from them, as the window does: a row for each
polyline vertex, point, circle centre and text as the boxes of "リスト表示" say (AutoCAD.PLINE,
AutoCAD.POINT, AutoCAD.CIRCLE, LISTUP.CheckBox27), named after the nearest text (AutoCAD.StrN,
TextSize.TEXTAREA, DIMSCALE.CheckBox25 with the drawing's DIMSCALE, AutoCAD.CheckTextLayer and
AutoCAD.TextLayerName), rounded to AutoCAD.RoundOff decimals, sorted by name and without repeated
rows. The drawing's coordinates are used as they are (UCS off). Blocks count with their entities
placed by each reference, and their attributes as texts; entities of other kinds are skipped and
counted in a warning.

  -o LIST                  write the list to this file (UTF-8, CR LF) instead of standard output
  --layer NAMES            select only entities on these layers (separated by ",", any case of
                           ASCII letters; may be given many times): texts on other layers name no row
  --window X1,Y1,X2,Y2     select only entities entirely inside this rectangle

Exit status 3 when nothing is selected or the list has no point.

---
使い方: kelvo-batch harvest DRAWING.dxf [-o LIST] [--layer NAMES] [--window X1,Y1,X2,Y2]
                        [--settings FILE] [--set Section.Key=value]...

DXF 図面（R12 から R2018）をウィンドウなしで Kelvo の CAD エンジンに開き、図形を選択して、ウィンドウの
「CADから」と同じく座標リストを作ります。「リスト表示」のチェック（AutoCAD.PLINE、AutoCAD.POINT、
AutoCAD.CIRCLE、LISTUP.CheckBox27）に従ってポリラインの頂点、点、円の中心、文字ごとに 1 行を作り、
近くの文字を測点名にし（AutoCAD.StrN、TextSize.TEXTAREA、図面の DIMSCALE を掛ける
DIMSCALE.CheckBox25、AutoCAD.CheckTextLayer と AutoCAD.TextLayerName）、AutoCAD.RoundOff 桁に丸め、
測点名でソートして同じ行を整理します。座標は図面のまま使います（UCS はオフ）。ブロックは挿入ごとに
その図形を配置し、属性は文字として読みます。それ以外の種類の図形は読み飛ばし、その数を警告します。

  -o LIST                  標準出力の代わりにこのファイルに書きます（UTF-8、CR LF）
  --layer NAMES            この画層の図形だけを選択します（"," で区切り、英字の大文字小文字は区別しません。
                           何度でも指定できます）。他の画層の文字は測点名になりません
  --window X1,Y1,X2,Y2     この長方形に完全に含まれる図形だけを選択します

選択される図形がないとき、またはリストに点がないときの終了コードは 3 です。
)HELP";

}  // namespace

// The constants have internal linkage in the unnamed namespace, so this function is the way other
// sources reach the general text.
std::u16string_view BatchHelp() {
  return kBatchHelp;
}

// The comparison is exact, so "Plot" or a name with a blank around it finds nothing. The names
// here are tied to the command table in kBatchHelp by hand only: a new command needs a branch here
// and a row in both language halves there, and the compiler reports neither when it is forgotten.
std::optional<std::u16string_view> CommandHelp(std::u16string_view command) {
  if (command == u"plot") return kPlotHelp;
  if (command == u"table") return kTableHelp;
  if (command == u"sima-read") return kSimaReadHelp;
  if (command == u"sima-write") return kSimaWriteHelp;
  if (command == u"sort-name") return kSortNameHelp;
  if (command == u"sort-number") return kSortNumberHelp;
  if (command == u"tidy") return kTidyHelp;
  if (command == u"range") return kRangeHelp;
  // This text and the one for geo are obtained by a call, not from a constant above. The returned
  // view is passed on as it is, so the text behind it has to outlive this call, as the literals
  // here do.
  if (command == u"area") return AreaHelp();
  if (command == u"harvest") return kHarvestHelp;
  if (command == u"geo") return GeoHelp();
  // Returning no value, not an empty view, lets the caller tell an unknown command from a known
  // one and choose its own message.
  return std::nullopt;
}

}  // namespace kelvo
