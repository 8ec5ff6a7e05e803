/*
 * Turns a message key and its arguments into one line of English or Japanese. The wording sits in
 * a constant table: a linear search finds the entry, the language picks one of its two texts, and
 * Say fills in the numbered placeholders and puts a file name in front. A key without an entry
 * serves as its own text, so callers may also pass finished sentences. The language is worked out
 * separately from the locale strings and handed in with each call, so nothing here keeps state and
 * no order of calls is needed.
 */
#include "batch/batch_messages.h"

#include <array>

namespace kelvo {
namespace {

// The views point at string literals, which live as long as the program, so a text taken from an
// entry can be kept without copying it.
struct Entry {
  // The catalogue fills these by position. All three have the same type, so an entry with its
  // English and Japanese texts exchanged still compiles and simply speaks the wrong language.
  std::u16string_view key, english, japanese;
};

// One line per message. A new command adds its lines here.
constexpr Entry kCatalogue[] = {
    // The command line
    {u"no-command", u"no command (see: kelvo-batch --help)",
     u"コマンドがありません (kelvo-batch --help を参照)"},
    {u"unknown-command", u"unknown command \"{1}\" (see: kelvo-batch --help)",
     u"\"{1}\" というコマンドはありません (kelvo-batch --help を参照)"},
    {u"see-help", u"{1} (see: kelvo-batch {2} --help)", u"{1} (kelvo-batch {2} --help を参照)"},
    {u"unknown-option", u"unknown option {1}", u"{1} というオプションはありません"},
    {u"option-needs-value", u"option {1} needs a value", u"オプション {1} には値が必要です"},
    {u"option-takes-no-value", u"option {1} takes no value", u"オプション {1} は値を取りません"},
    {u"option-twice", u"option {1} is given twice", u"オプション {1} が 2 回指定されています"},
    {u"missing-argument", u"missing {1}", u"{1} が指定されていません"},
    {u"unexpected-argument", u"unexpected argument \"{1}\"", u"余分な引数 \"{1}\" があります"},
    {u"missing-output", u"missing -o {1}", u"-o {1} が指定されていません"},
    {u"bad-dimscale", u"--dimscale must be a number above 0, not \"{1}\"",
     u"--dimscale には 0 より大きい数値を指定してください (\"{1}\" は使えません)"},
    {u"bad-separator", u"--separator must be tab, comma or blank, not \"{1}\"",
     u"--separator には tab、comma、blank のどれかを指定してください (\"{1}\" は使えません)"},
    {u"bad-header", u"--header must be yes or no, not \"{1}\"",
     u"--header には yes か no を指定してください (\"{1}\" は使えません)"},
    {u"bad-category", u"--category must be 宅地, 鉱泉地 or その他, not \"{1}\"",
     u"--category には 宅地、鉱泉地、その他 のどれかを指定してください (\"{1}\" は使えません)"},
    {u"layer-needs-name", u"--layer needs a layer name", u"--layer には画層名を指定してください"},
    {u"bad-window", u"--window takes x1,y1,x2,y2, not \"{1}\"",
     u"--window は x1,y1,x2,y2 の形で指定してください (\"{1}\" は使えません)"},
    {u"bad-window-numbers", u"--window takes four numbers x1,y1,x2,y2, not \"{1}\"",
     u"--window には 4 つの数値 x1,y1,x2,y2 を指定してください (\"{1}\" は使えません)"},
    {u"range-arguments", u"needs the range TEXT and at least one number N",
     u"範囲の TEXT と 1 つ以上の番号 N が必要です"},
    {u"range-number", u"N must be a whole number, not \"{1}\"",
     u"N には整数を指定してください (\"{1}\" は使えません)"},
    // Settings
    {u"settings-never-written", u"kelvo-batch never writes a settings file",
     u"kelvo-batch は設定ファイルを書き込みません"},
    {u"set-form", u"--set needs Section.Key=value, not \"{1}\"",
     u"--set は Section.Key=value の形で指定してください (\"{1}\" は使えません)"},
    {u"set-no-key", u"--set: the settings file has no key {1}",
     u"--set: 設定ファイルに {1} というキーはありません"},
    {u"set-boolean", u"--set {1} must be 0 (off) or 1 (on), not \"{2}\"",
     u"--set {1} には 0 (オフ) か 1 (オン) を指定してください (\"{2}\" は使えません)"},
    {u"set-integer", u"--set {1} must be a whole number, not \"{2}\"",
     u"--set {1} には整数を指定してください (\"{2}\" は使えません)"},
    {u"table-decimals", u"TextSize.Ketasuu (作表 少数桁数): {1}", u"TextSize.Ketasuu (作表 少数桁数): {1}"},
    // Reading lists and SIMA files
    {u"warning", u"warning: {1}", u"警告: {1}"},
    {u"no-point-records", u"no point records (A01 to A98)", u"点のレコード (A01 から A98) がありません"},
    {u"surplus-fields", u"line {1} has more than five fields; the fields after PLOT No. are ignored",
     u"{1} 行目の項目が 5 つを超えています。PLOT No. より後の項目は読みません"},
    {u"read-as-sima", u"read as a SIMA file: {1} of its first {2} lines are SIMA records",
     u"SIMA ファイルとして読みました: 最初の {2} 行のうち {1} 行が SIMA のレコードです"},
    {u"read-as-list", u"read as a point list: {1} of its first {2} lines are no SIMA records",
     u"座標リストとして読みました: 最初の {2} 行のうち {1} 行が SIMA のレコードではありません"},
    {u"header-row", u"the first line names the columns and is no point",
     u"1 行目は列の見出しとみなし、点としては読みません"},
    {u"taken-as-zero", u"{1}: {2} row(s) with a coordinate that is no number, taken as 0: rows {3}",
     u"{1}: 数値でない座標を 0 とした行が {2} 行あります: {3} 行目"},
    {u"taken-as-zero-refused",
     u"{1}: {2} row(s) with a coordinate that is no number: rows {3} (refused by --strict-numbers)",
     u"{1}: 数値でない座標の行が {2} 行あります: {3} 行目 (--strict-numbers のため中止しました)"},
    // Results
    {u"area-too-few", u"fewer than 3 points: no area", u"測点が 3 点未満のため、面積を求められません"},
    {u"area-crossing", u"the sides cross ({1}): check the order of the points",
     u"辺が交差しています ({1})。測点の順序を確かめてください"},
    {u"area-not-checked", u"too many points: the sides were not checked for crossings",
     u"測点が多いため、辺の交差は調べていません"},
    {u"skipped-entities", u"{1} entities passed over ({2})", u"{1} 個の図形を読み飛ばしました ({2})"},
    {u"nothing-to-draw", u"nothing to draw: {1} has no data row with an X in the first",
     u"作図するものがありません: {1} にはデータ行がないか、1 行目に X がありません"},
    {u"nothing-selected", u"nothing selected: no entity of {1} is left by --layer and --window",
     u"選択されたものがありません: {1} の図形は --layer と --window ですべて除かれました"},
    {u"output-is-folder", u"-o names a folder, not a file: {1}", u"-o にフォルダーが指定されています: {1}"},
    {u"no-sima-records", u"no SIMA records: the first row of {1} lacks X, Y or Z",
     u"SIMA のレコードがありません: {1} の 1 行目に X、Y、Z のどれかがありません"},
    {u"too-few-records", u"not saved: a SIMA file needs at least two points with X and Y, the first with Z",
     u"保存しませんでした: SIMA ファイルには X と Y のある点が 2 つ以上 (1 つ目は Z も) 必要です"},
    {u"names-missing", u"not saved: {1} point(s) without a name",
     u"保存しませんでした: 測点名のない点が {1} 点あります"},
    {u"name-missing", u"row {1} has no point name", u"{1} 行の測点名が空白です."},
    {u"not-saved", u"not saved", u"保存しませんでした"},
    {u"out-of-memory", u"out of memory", u"メモリが足りません"},
    {u"cannot-write-output", u"cannot write to standard output", u"標準出力に書き込めません"},
    // Lots (画地)
    {u"records-and-lots", u"--records and --lots exclude each other",
     u"--records と --lots は同時に指定できません"},
    {u"lots-and-lot", u"--lots and --lot exclude each other", u"--lots と --lot は同時に指定できません"},
    {u"lot-and-range", u"--range chooses rows of a list; a lot's corners are its own",
     u"--range は座標リストの行を選びます。画地の点は画地のものを使います"},
    {u"lots-and-output", u"-o draws one lot's table: choose it with --lot",
     u"-o は 1 つの画地の求積表を描きます。--lot で画地を選んでください"},
    {u"no-lots", u"no lots (D00 to D99)", u"画地 (D00 から D99) がありません"},
    {u"no-such-lot", u"no lot named or numbered {1}", u"画地名または画地番号が {1} の画地はありません"},
    {u"lots-named-alike", u"{1} lots are named {2}: --lot cannot choose one",
     u"画地名が {2} の画地が {1} 個あります。--lot では選べません"},
    {u"lots-numbered-alike", u"{1} lots are numbered {2}: --lot cannot choose one",
     u"画地番号が {2} の画地が {1} 個あります。--lot では選べません"},
    {u"lot-corners-missing", u"lot {1}: the corner(s) {2} name no point of the file",
     u"画地 {1} の点 {2} がありません"},
    {u"lot-problem", u"lot {1}: {2}", u"画地 {1}: {2}"},
    {u"lot-corners-not-written", u"lot {1}: the point(s) {2} are not among the points written",
     u"画地 {1}: 点 {2} は書き出す点にありません。"},
    {u"lot-missing-corners-written",
     u"lot {1}: the missing corner(s) {2} share a written point's number or name",
     u"画地 {1}: 欠けた点 {2} が書き出す点の番号か名前と重なります。"},
    {u"corners-outside-lots", u"{1} B01 record(s) outside a lot (D00 to D99) left out",
     u"画地 (D00 から D99) の外の B01 レコード {1} 件を読みませんでした"},
    {u"other-records-skipped", u"{1} record(s) of other codes skipped",
     u"ほかのコードのレコード {1} 件を読み飛ばしました"},
    // geo
    {u"bad-zone", u"--zone must be a zone I to XIX (or 1 to 19), not \"{1}\"",
     u"--zone には I から XIX (または 1 から 19) の系を指定してください (\"{1}\" は使えません)"},
    {u"no-zone", u"no zone: give --zone I to XIX (or Geo.Zone in the settings)",
     u"系がありません: --zone I から XIX (または設定の Geo.Zone) を指定してください"},
    {u"bad-north", u"--north must be X or Y, not \"{1}\"",
     u"--north には X か Y を指定してください (\"{1}\" は使えません)"},
    {u"to-and-from", u"--to and --from exclude each other", u"--to と --from は同時に指定できません"},
    {u"bad-latlon-direction", u"--to and --from take latlon, not \"{1}\"",
     u"--to と --from には latlon を指定してください (\"{1}\" は使えません)"},
    {u"geo-row-refused", u"row {1} ({2}): {3}", u"{1} 行 ({2}): {3}"},
    {u"geo-missing", u"one of the two coordinates is empty", u"座標の片方が空です"},
    {u"geo-not-a-number", u"not a number", u"数値ではありません"},
    {u"geo-far-from-origin",
     u"more than 500 km from the zone's origin (check the zone, and whether the values are millimetres)",
     u"座標系の原点から 500 km を超えています（系の選択と、ミリメートルの値でないかを確かめてください）"},
    {u"geo-millimetres", u"more than 500 km from the zone's origin: are these millimetres? (give metres)",
     u"座標系の原点から 500 km を超えています。ミリメートルの値ではありませんか（メートルで入れてください）"},
    {u"geo-outside-zone", u"a place more than 500 km from the chosen zone's origin (check the zone)",
     u"選んだ系の原点から 500 km を超える場所です（系を確かめてください）"},
    {u"geo-latitude-range", u"a latitude beyond ±90° (are latitude and longitude swapped?)",
     u"緯度が ±90° を超えています（緯度と経度が逆ではありませんか）"},
    {u"geo-longitude-range", u"a longitude beyond ±180°", u"経度が ±180° を超えています"},
};

// The key must match exactly, including case. The result points into the constant table, so it
// stays valid for the whole run.
const Entry* Find(std::u16string_view key) {
  // The search stops at the first match: if a key were entered twice, the later entry would never
  // be shown.
  for (const Entry& entry : kCatalogue)
    if (entry.key == key) return &entry;
  // Null is an ordinary answer here, not a failure: CatalogueText takes it to mean that the key is
  // itself the text.
  return nullptr;
}

// Tests for the language code as a whole word, not just for its two letters: "ja", "ja_JP.UTF-8",
// "ja.UTF-8" and "ja-JP" pass, while "jam", "japanese" and "JA" do not.
bool StartsWithJa(std::u16string_view value) {
  // The length is tested first, so a short value such as "C" is turned down before its second
  // character is read; likewise the third character is read only when the value is longer than
  // two.
  return value.size() >= 2 && value[0] == u'j' && value[1] == u'a' &&
         (value.size() == 2 || value[2] == u'_' || value[2] == u'.' || value[2] == u'-');
}

}  // namespace

// The three strings are in order of precedence, and an empty one counts as not set. The function
// reads no environment itself, so the caller collects the values and the answer depends on the
// arguments alone.
BatchLanguage LanguageOfLocale(std::u16string_view lcAll, std::u16string_view lcMessages,
                               std::u16string_view lang, bool systemJapanese) {
  // The first value that is not empty settles the matter, even when it is not Japanese: with lcAll
  // "C" and lang "ja_JP.UTF-8" the answer is English, because lang is never looked at.
  for (const std::u16string_view value : {lcAll, lcMessages, lang})
    if (!value.empty()) return StartsWithJa(value) ? BatchLanguage::Japanese : BatchLanguage::English;
  // Reached only when all three values are empty, so the system's language cannot override a
  // locale that was set.
  return systemJapanese ? BatchLanguage::Japanese : BatchLanguage::English;
}

// For an unknown key the result is a view of the caller's own string, not of the table. It must
// not outlive that string, so copy it if it is to be kept.
std::u16string_view CatalogueText(BatchLanguage language, std::u16string_view key) {
  const Entry* entry = Find(key);
  // This fallback lets a message that has no entry pass through Say with its own words.
  if (!entry) return key;
  // English is the answer for any value other than Japanese, so a language added to the enum would
  // speak English until it is handled here.
  return language == BatchLanguage::Japanese ? entry->japanese : entry->english;
}

// The keys come in catalogue order and are not made unique, so a key entered twice also appears
// twice in the result.
std::vector<std::u16string_view> CatalogueKeys() {
  std::vector<std::u16string_view> keys;
  for (const Entry& entry : kCatalogue) keys.push_back(entry.key);
  return keys;
}

// Builds the line in one pass over the pattern, appending to a new string. An argument goes in as
// it is and is not scanned again, so a file name or user text that contains "{1}" keeps it. That
// also lets one message be the argument of another, as the refusal reason is in "geo-row-refused".
std::u16string Say(BatchLanguage language, const BatchText& text) {
  // The view may refer to text.key, which is fine because text outlives this call.
  const std::u16string_view pattern = CatalogueText(language, text.key);
  // With the file "a.csv" the line starts "a.csv: "; without a file there is no prefix and no
  // stray colon.
  std::u16string said = text.file.empty() ? std::u16string() : text.file + u": ";
  // Works on UTF-16 code units. Braces and digits are never half of a surrogate pair, so copying
  // unit by unit cannot split a character.
  for (size_t i = 0; i < pattern.size(); ++i) {
    // "{n}": the n-th argument, n from 1 to 9.
    if (pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9' &&
        pattern[i + 2] == u'}') {
      // Placeholders count from 1 and the vector from 0: "{3}" gives '3' - '1' = 2, the third
      // argument. Only one digit is recognised, so "{10}" is copied as plain text.
      const size_t n = static_cast<size_t>(pattern[i + 1] - u'1');
      // A placeholder without an argument is dropped rather than read past the end of the vector;
      // arguments that the pattern does not mention are ignored.
      if (n < text.args.size()) said += text.args[n];
      // Skips the digit and the closing brace; the loop's own increment then steps past the
      // opening one. With "{1}" at 5, i becomes 7 here and 8 for the next round.
      i += 2;
      continue;
    }
    // A brace that does not form a placeholder also ends up here and is kept.
    said += pattern[i];
  }
  return said;
}

}  // namespace kelvo
