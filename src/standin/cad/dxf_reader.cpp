/*
 * Turns the bytes of a DXF text file into layers, entities and a base point. SplitGroups pairs the
 * lines into codes and values, ChooseDecoder picks the text decoding from the header, and ReadDxf
 * then walks the records, each running from one group 0 to the next. The state carried between
 * records is the current section and an old-style polyline that is still collecting vertices.
 * Malformed numbers and a broken structure end in Broken, which throws with the line number.
 * Entity kinds that the reader does not know are passed over.
 */
#include "standin/cad/dxf_reader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <optional>
#include <sstream>

#include "base/numbers.h"
#include "platform/errors.h"
#include "platform/text_codec.h"

namespace kelvo::standin {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// One code line and the value line after it. The value stays undecoded, because the code page is
// known only once the header's groups have been split.
struct Group {
  int code;
  std::string value;  // the bytes of the value line, without its line end
  size_t line;        // of the value, counted from 1
};

[[noreturn]] void Broken(size_t line, const std::u16string& what) {
  throw FileError(u"DXF ファイルを読めません (" + FormatInt(static_cast<int64_t>(line)) + u" 行目): " + what);
}

// Maps each byte to the character of the same number. The cast to unsigned char matters: where
// char is signed, byte 0xE9 would otherwise widen to 0xFFE9 instead of 0x00E9.
std::u16string Latin(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (char b : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(b));
  return text;
}

// The result is a view into the argument's bytes and must not outlive them.
std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Codes may be padded with blanks and are trimmed. Values keep theirs, since blanks can belong to
// a text.
std::vector<Group> SplitGroups(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // A last line without a line feed still counts, while a line feed at the very end adds no
    // empty line after it.
    start = end + 1;
  }
  if (lines.empty()) Broken(1, u"ファイルが空です");
  std::vector<Group> groups;
  groups.reserve(lines.size() / 2);
  for (size_t i = 0; i < lines.size(); i += 2) {
    const std::string_view codeText = TrimAscii(lines[i]);
    int code = 0;
    // from_chars stops at the first character that does not fit, so the end is compared too: "10x"
    // would otherwise pass as 10.
    const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    if (codeText.empty() || error != std::errc() || end != codeText.data() + codeText.size())
      Broken(i + 1, u"グループ コードではありません: " + Latin(codeText.substr(0, 40)));
    if (i + 1 >= lines.size()) Broken(i + 1, u"グループ コード " + FormatInt(code) + u" の値がありません");
    groups.push_back({code, std::string(lines[i + 1]), i + 2});
  }
  return groups;
}

// How the file's texts are decoded.
using Decoder = std::function<std::u16string(std::string_view)>;

// "\U+XXXX" stands for a character that the file's code page cannot hold.
std::u16string Unescape(std::u16string text) {
  size_t at = 0;
  while ((at = text.find(u"\\U+", at)) != std::u16string::npos) {
    // With fewer than seven characters left, neither this match nor a later one can be complete.
    if (at + 7 > text.size()) break;
    char16_t value = 0;
    bool hex = true;
    for (size_t k = at + 3; k < at + 7 && hex; ++k) {
      const char16_t c = text[k];
      const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                        : c >= u'A' && c <= u'F' ? c - u'A' + 10
                        : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                 : -1;
      hex = digit >= 0;
      value = static_cast<char16_t>(value * 16 + digit);
    }
    if (hex) {
      // Seven characters shrink to one: "\U+00D8" becomes the single character 0x00D8. Stepping
      // past it keeps a decoded backslash from being read as the start of another escape.
      text.replace(at, 7, 1, value);
      ++at;
    } else {
      // Not four hex digits: the text stays as it is, and the search goes on behind the "\U+".
      at += 3;
    }
  }
  return text;
}

// Searches only up to the first ENDSEC. Versions compare as text, so "AC1015" sorts before
// "AC1021" and "AC1032" after it. A missing version is empty and sorts before them all, which
// leaves the choice to the code page.
Decoder ChooseDecoder(const std::vector<Group>& groups) {
  std::string version, codePage;
  // Stops one group early, because a variable's value is read from the group after its name.
  for (size_t i = 0; i + 1 < groups.size(); ++i) {
    if (groups[i].code == 0 && TrimAscii(groups[i].value) == "ENDSEC") break;
    if (groups[i].code != 9) continue;
    const std::string_view name = TrimAscii(groups[i].value);
    if (name == "$ACADVER") version = TrimAscii(groups[i + 1].value);
    if (name == "$DWGCODEPAGE") {
      codePage = TrimAscii(groups[i + 1].value);
      for (auto& c : codePage) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  // From AC1021 on, DXF files are UTF-8 whatever the code page says.
  if (version >= "AC1021" || codePage == "UTF-8" || codePage == "UTF8")
    return [](std::string_view b) { return FromUtf8(b); };
  if (codePage.empty() || codePage == "ANSI_932" || codePage == "DOS932")
    return [](std::string_view b) { return DecodeAnsi(b); };
  // Western files: ASCII with Latin letters, which Latin-1 covers but for a few signs.
  if (codePage == "ANSI_1252" || codePage == "ISO8859-1" || codePage == "ANSI_28591")
    return [](std::string_view b) { return Latin(b); };
  const size_t line = [&] {
    for (size_t i = 0; i < groups.size(); ++i)
      if (groups[i].code == 9 && TrimAscii(groups[i].value) == "$DWGCODEPAGE") return groups[i].line;
    return size_t{1};
  }();
  Broken(line, u"対応していないコード ページです: " + Latin(codePage));
}

// One record: the groups from a group 0 up to the next.
class Record {
 public:
  // Keeps references to the groups and the decoder, which must outlive the record; ReadDxf holds
  // both until it returns.
  Record(const std::vector<Group>& groups, size_t begin, size_t end, const Decoder& decode)
      : groups_(groups), begin_(begin), end_(end), decode_(decode) {}

  std::string_view type() const { return TrimAscii(groups_[begin_].value); }
  size_t line() const { return groups_[begin_].line; }
  size_t begin() const { return begin_; }
  size_t end() const { return end_; }

  // Gives the first match only, starting after the record's opening group. Where a code repeats,
  // as in a lightweight polyline, the groups have to be walked instead.
  const Group* Find(int code) const {
    for (size_t i = begin_ + 1; i < end_; ++i)
      if (groups_[i].code == code) return &groups_[i];
    return nullptr;
  }
  double Real(int code, double fallback = 0) const {
    const Group* g = Find(code);
    return g ? RealOf(*g) : fallback;
  }
  int Int(int code, int fallback = 0) const {
    const Group* g = Find(code);
    return g ? IntOf(*g) : fallback;
  }
  std::u16string Text(int code, std::u16string fallback = {}) const {
    const Group* g = Find(code);
    return g ? Unescape(decode_(g->value)) : fallback;
  }
  // The codes of y and z lie 10 and 20 above that of x, so code 11 reads 11, 21 and 31. Without an
  // x the whole fallback is returned; with one, a missing y or z is 0 and not the fallback's.
  Point3 Point(int code, Point3 fallback = {}) const {
    if (!Find(code)) return fallback;
    return {Real(code), Real(code + 10), Real(code + 20)};
  }

  // A fallback covers an absent group only: a value that is present but unreadable throws.
  // Infinity and NaN are refused too, so the geometry receives finite numbers.
  static double RealOf(const Group& g) {
    const auto v = ParseReal(Latin(g.value));
    if (!v || !std::isfinite(static_cast<double>(*v)))
      Broken(g.line, u"数値ではありません: " + Latin(g.value.substr(0, 40)));
    return static_cast<double>(*v);
  }
  static int IntOf(const Group& g) {
    const auto v = ParseInt(Latin(g.value));
    if (!v) Broken(g.line, u"整数ではありません: " + Latin(g.value.substr(0, 40)));
    return *v;
  }

 private:
  const std::vector<Group>& groups_;
  size_t begin_, end_;
  const Decoder& decode_;
};

// Call this after the entity is built, since the builders' results replace the whole entity. A
// missing color becomes 256, which in DXF means the layer's color.
void ReadCommon(const Record& r, Entity& e) {
  e.layer = r.Text(8, u"0");
  if (e.layer.empty()) e.layer = u"0";
  e.color = r.Int(62, 256);
  e.thickness = r.Real(39);
  e.normal = r.Point(210, {0, 0, 1});
}

// Returns nothing for a kind that it does not know, which the caller takes as a record to skip.
std::optional<Entity> ReadSimpleEntity(const Record& r) {
  Entity e;
  const std::string_view type = r.type();
  if (type == "LINE") {
    e = Entity::Line(r.Point(10), r.Point(11));
  } else if (type == "POINT") {
    e = Entity::Point(r.Point(10));
  } else if (type == "CIRCLE") {
    e = Entity::Circle(r.Point(10), r.Real(40));
  } else if (type == "ARC") {
    // DXF stores an arc's angles in degrees: 90 becomes about 1.5708.
    e = Entity::Arc(r.Point(10), r.Real(40), r.Real(50) * kRadiansPerDegree, r.Real(51) * kRadiansPerDegree);
  } else if (type == "ELLIPSE") {
    e = Entity::Ellipse(r.Point(10), r.Point(11), r.Real(40, 1));
    // An ellipse's limits are in radians already, so they are not converted. Without them it is a
    // full ellipse.
    e.startAngle = r.Real(41, 0);
    e.endAngle = r.Real(42, 2 * std::numbers::pi);
  } else if (type == "TEXT") {
    e = Entity::AlignedText(r.Text(1), r.Point(10), r.Point(11), r.Real(40, 2.5), r.Int(72), r.Int(73));
    e.widthFactor = r.Real(41, 1);
    e.rotation = r.Real(50) * kRadiansPerDegree;
  } else if (type == "MTEXT") {
    // The text is left empty, because it can be spread over several groups. ReadDxf joins them and
    // fills it in.
    e = Entity::MText({}, r.Point(10), r.Real(40, 2.5));
    e.rotation = r.Real(50);
  } else if (type == "INSERT") {
    e = Entity::BlockReference(r.Text(2), r.Point(10));
    e.scale = r.Real(41, 1);
    e.rotation = r.Real(50) * kRadiansPerDegree;
  } else {
    return std::nullopt;
  }
  ReadCommon(r, e);
  return e;
}

// Walks the groups in file order, since each vertex repeats the same codes. A 10 opens a vertex,
// and a 20 or 42 changes the last one opened: 10=0, 20=0, 42=1, 10=5, 20=0 gives (0, 0) with bulge
// 1 and (5, 0) with bulge 0.
Entity ReadLwPolyline(const std::vector<Group>& groups, const Record& r) {
  Entity e = Entity::LwPolyline({}, (r.Int(70) & 1) != 0, u"0", r.Real(38));
  ReadCommon(r, e);
  for (size_t i = r.begin() + 1; i < r.end(); ++i) {
    const Group& g = groups[i];
    if (g.code == 10) e.vertices.push_back({{Record::RealOf(g), 0, e.elevation}, 0});
    // A 20 or 42 ahead of the first 10 has no vertex to go to.
    if (e.vertices.empty()) continue;
    if (g.code == 20) e.vertices.back().at.y = Record::RealOf(g);
    if (g.code == 42) e.vertices.back().bulge = Record::RealOf(g);
  }
  return e;
}

}  // namespace

DxfContent ReadDxf(std::string_view bytes) {
  const std::vector<Group> groups = SplitGroups(bytes);
  const Decoder decode = ChooseDecoder(groups);
  std::vector<size_t> starts;
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].code == 0) starts.push_back(i);
  // SplitGroups throws for an empty file, so there is a first group. Its line is the value's, and
  // the code stands one line above.
  if (starts.empty() || starts.front() != 0)
    Broken(groups.front().line - 1, u"グループ 0 で始まっていません");

  DxfContent content;
  std::string section;
  bool sawEnd = false;
  std::optional<Entity> polyline;  // an old-style polyline collecting its vertices
  bool polylineSkipped = false;    // a mesh, read past
  // The reset is needed after the move: a moved-from optional still counts as filled, and the next
  // call would store the emptied polyline again.
  auto endPolyline = [&] {
    if (polyline) content.entities.push_back(std::move(*polyline));
    polyline.reset();
    polylineSkipped = false;
  };

  for (size_t s = 0; s < starts.size() && !sawEnd; ++s) {
    const Record r(groups, starts[s], s + 1 < starts.size() ? starts[s + 1] : groups.size(), decode);
    const std::string_view type = r.type();
    if (type == "EOF") {
      // An end of file inside an open section means that its ENDSEC is missing.
      if (!section.empty()) Broken(r.line(), u"セクション " + Latin(section) + u" が閉じていません");
      sawEnd = true;
      break;
    }
    if (type == "SECTION") {
      if (!section.empty()) Broken(r.line(), u"セクションが閉じていません");
      const Group* name = r.Find(2);
      if (!name) Broken(r.line(), u"セクション名がありません");
      section = TrimAscii(name->value);
      if (section == "HEADER") {
        // No group 0 separates the header's variables, so they all lie within the SECTION record.
        // A Record that starts at the variable's name finds the coordinates behind it.
        for (size_t i = r.begin() + 1; i + 1 < r.end(); ++i) {
          if (groups[i].code == 9 && TrimAscii(groups[i].value) == "$INSBASE") {
            const Record var(groups, i, r.end(), decode);
            content.base = {var.Real(10), var.Real(20), var.Real(30)};
          }
        }
      }
      continue;
    }
    if (type == "ENDSEC") {
      if (section.empty()) Broken(r.line(), u"ENDSEC に対応するセクションがありません");
      endPolyline();
      section.clear();
      continue;
    }
    if (section.empty()) Broken(r.line(), u"セクションの外にあります: " + Latin(type.substr(0, 40)));
    if (section == "TABLES") {
      if (type == "LAYER") {
        const std::u16string name = r.Text(2);
        if (!name.empty()) content.layers.push_back(name);
      }
      continue;
    }
    if (section != "ENTITIES") continue;

    if (type == "VERTEX") {
      // The vertices of a skipped mesh pass this check and are then dropped.
      if (!polyline && !polylineSkipped) Broken(r.line(), u"POLYLINE のない VERTEX です");
      if (polyline && (r.Int(70) & 16) == 0) {  // spline frame points are not vertices
        Point3 at = r.Point(10);
        // A flat polyline has one height, given by its POLYLINE record, so the vertex's own z is
        // overruled.
        if (polyline->kind != EntityKind::Polyline3d) at.z = polyline->elevation;
        polyline->vertices.push_back({at, polyline->kind == EntityKind::Polyline3d ? 0 : r.Real(42)});
      }
      continue;
    }
    // Any entity record other than a VERTEX closes the open polyline. One without its SEQEND is
    // therefore kept, and the entities stay in file order.
    endPolyline();
    if (type == "SEQEND") continue;
    if (type == "POLYLINE") {
      // The flags are bits: 9 is 8 + 1, a closed 3D polyline.
      const int flags = r.Int(70);
      if (flags & (16 | 64)) {  // polygon and polyface meshes
        polylineSkipped = true;
        continue;
      }
      Entity e = (flags & 8) ? Entity::Polyline3d({}, (flags & 1) != 0)
                             : Entity::Polyline2d({}, (flags & 1) != 0, u"0", r.Real(30));
      ReadCommon(r, e);
      polyline = std::move(e);
      continue;
    }
    if (type == "LWPOLYLINE") {
      content.entities.push_back(ReadLwPolyline(groups, r));
      continue;
    }
    if (type == "MTEXT") {
      // A long text comes in several pieces. The raw bytes are joined before decoding, so a
      // two-byte character or an escape that is cut between two pieces still comes out whole.
      std::string text;
      for (size_t i = r.begin() + 1; i < r.end(); ++i)
        if (groups[i].code == 3 || groups[i].code == 1) text += groups[i].value;
      auto e = ReadSimpleEntity(r);
      // ReadSimpleEntity has a branch for MTEXT, so the entity is present here.
      e->text = Unescape(decode(text));
      content.entities.push_back(std::move(*e));
      continue;
    }
    if (auto e = ReadSimpleEntity(r)) content.entities.push_back(std::move(*e));
    // Other kinds (hatches, dimensions, ...) are not part of the stand-in's drawing.
  }
  // A file that was cut short ends up here, and nothing of what was read so far is returned.
  if (!sawEnd) Broken(groups.back().line, u"ファイルの終わり (EOF) がありません");
  return content;
}

DxfContent ReadDxfFile(const std::u16string& path) {
  // Binary mode hands the bytes over unchanged. An empty file gives an empty string, which
  // SplitGroups rejects.
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) throw FileError(u"ファイルが見つかりません: " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw FileError(u"ファイルを読めません: " + path);
  return ReadDxf(bytes.str());
}

}  // namespace kelvo::standin
