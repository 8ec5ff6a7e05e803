/*
 * Supplies the help of the geo command as one constant text, first in English and then, after a
 * line of three hyphens, in Japanese. The two halves describe the same options in the same order,
 * so a change to one needs its counterpart in the other. The text is not tied to the code that
 * does the work: defaults, refusal limits and output columns are repeated here in words and have
 * to be brought into line by hand when RunGeo or its conversions change.
 */
#include "batch/help_texts.h"

namespace kelvo {

// The view refers to a string literal, so it stays valid for the whole run and the caller has
// nothing to free. Both languages come back together, whatever the locale.
std::u16string_view GeoHelp() {
  // A raw literal keeps line breaks and indentation exactly as typed, so the columns here are the
  // columns the user sees. The HELP delimiter lets the text contain quotes and parentheses freely;
  // only a closing parenthesis followed by HELP and a quote would end it. The sample angles can be
  // checked by hand: 36°06′13.58925″ is 36 + 6/60 + 13.58925/3600 = 36.1037747917 in decimal
  // degrees, and -0°08′59.92″ is -539.92 seconds, about -0.149978 degrees, where the sign stands
  // before a zero.
  return uR"HELP(Usage: kelvo-batch geo LIST [--zone Z] [--north X|Y] [--to latlon | --from latlon] [-o OUT]
                        [--kml FILE.kml] [--geojson FILE.geojson] [--range TEXT]
                        [--category 宅地|その他] [--settings FILE] [--set Section.Key=value]...

Converts between Japan's plane rectangular coordinates (JGD2011, zones I to XIX) and JGD2011
latitude and longitude, as the window's 緯度経度 tab does. Output rows keep the list's names.

  --zone Z           the zone: I to XIX, or 1 to 19 (default: Geo.Zone of the settings; one of
                     them is needed, as no zone can be told from the coordinates)
  --north X|Y        which column of LIST is north (survey X); the other is east (survey Y).
                     Default Geo.North, or until that is set, as SIMA/W's "X-Y 反転"
                     (SIMAW.XYREV, on at a first start: Y is north, as in a list from the CAD)
  --to latlon        LIST holds zone coordinates (the default). Prints for each row: name,
                     latitude and longitude in decimal degrees (10 decimals), Z, the row's
                     number, latitude and longitude in 度分秒 (36°06′13.58925″), 真北方向角
                     (-0°08′59.92″) and 縮尺係数 (0.99990647), separated by TAB
  --from latlon      LIST holds latitudes in its X column and longitudes in its Y column, in
                     decimal degrees or in 度分秒 (36°06′13.58925″, 36度06分13.58925秒).
                     Prints a point list (name, X, Y, Z, PLOT No.) with the zone's X (north) in
                     the column that --north names, to 0.1 mm
  -o OUT             write the rows to OUT instead (UTF-8, CR LF; replaced when it exists)
  --kml FILE         also write the points (and the parcel) as KML 2.2
  --geojson FILE     also write them as GeoJSON (RFC 7946: longitude first, no crs, Z in the
                     properties)
  --range TEXT       the plot range (プロット範囲): its rows also go into the files as the closed
                     polygon of a parcel, with its 面積 and 地積 as the area command computes them
  --category C       宅地 (the default; also 鉱泉地) or その他: how the parcel's 地積 is cut

A row is refused, with a warning on standard error naming its row, when it lies more than 500 km
from the zone's origin (the wrong zone, or millimetres given as metres), holds one coordinate or
one that is no number, or a latitude beyond ±90° or a longitude beyond ±180°. A refused row keeps
its name and Z with empty coordinates and stays out of the files; the exit status is then 2.

---
使い方: kelvo-batch geo LIST [--zone Z] [--north X|Y] [--to latlon | --from latlon] [-o OUT]
                        [--kml FILE.kml] [--geojson FILE.geojson] [--range TEXT]
                        [--category 宅地|その他] [--settings FILE] [--set Section.Key=value]...

平面直角座標（JGD2011、第 I 系〜第 XIX 系）と JGD2011 の緯度・経度を、ウィンドウの「緯度経度」
タブと同じく換算します。出力の各行はリストの測点名を保ちます。

  --zone Z           系: I〜XIX または 1〜19（省略時は設定の Geo.Zone。座標から系は決められない
                     ので、どちらかが必要です）
  --north X|Y        LIST のどちらの列が北（測量の X）か。もう一方が東（測量の Y）。省略時は
                     Geo.North、未設定なら SIMA/W の「X-Y 反転」（SIMAW.XYREV、初回はオン: Y が北。
                     CAD から取得したリストと同じ）
  --to latlon        LIST は系の座標（省略時）。各行に 測点名、緯度・経度（度、小数 10 桁）、Z、
                     行番号、緯度・経度の度分秒（36°06′13.58925″）、真北方向角（-0°08′59.92″）、
                     縮尺係数（0.99990647）を TAB 区切りで出力します
  --from latlon      LIST の X 列が緯度、Y 列が経度（度、または 36°06′13.58925″・36度06分13.58925秒
                     の度分秒）。系の X（北）を --north の列に入れた座標リスト（測点名、X、Y、Z、
                     PLOT No.、0.1 mm まで）を出力します
  -o OUT             行を OUT に書きます（UTF-8、CR LF。あれば置き換えます）
  --kml FILE         点（と筆）を KML 2.2 でも書きます
  --geojson FILE     GeoJSON（RFC 7946: 経度が先、crs なし、Z はプロパティ）でも書きます
  --range TEXT       プロット範囲。その行を筆の閉じた多角形としてファイルにも入れ、area コマンドと
                     同じ 面積・地積 を添えます
  --category C       宅地（省略時。鉱泉地も同じ）または その他: 筆の地積の切り捨て方

系の原点から 500 km を超える行（系の選び違い、ミリメートルの値をメートルとして与えたなど）、座標の
片方だけの行や数値でない座標の行、緯度が ±90° や経度が ±180° を超える行は換算せず、標準エラーに
行番号付きで警告します。その行は測点名と Z を保って座標を空にし、ファイルには入れません。そのときの
終了コードは 2 です。
)HELP";
}

}  // namespace kelvo
