#include "dxf/dxf_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>
#include <variant>

#include "base/numbers.h"
#include "cadmodel/block_placement.h"
#include "dxf/mtext_plain.h"
#include "platform/errors.h"
#include "platform/text_codec.h"

namespace kelvo::standin {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Blocks may nest and repeat in arrays: a file of a few lines could otherwise ask for more
// entities, or more vertices of polylines, than any memory holds. What a file places is counted
// before anything is placed.
constexpr size_t kMostPlacedEntities = 2'000'000;
constexpr size_t kMostPlacedVertices = 5'000'000;
constexpr int kDeepestNesting = 32;

struct Group {
  int code;
  std::string_view value;  // the bytes of the value line, without its line end
  size_t line;             // of the value, counted from 1
};

// `what` in Japanese, for the window, and in English.
[[noreturn]] void Broken(size_t line, const std::u16string& what, const std::u16string& english) {
  const std::u16string number = FormatInt(static_cast<int64_t>(line));
  throw FileError(u"DXF ファイルを読めません (" + number + u" 行目): " + what,
                  u"cannot read the DXF file (line " + number + u"): " + english);
}

std::u16string Latin(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (char b : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(b));
  return text;
}

std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<Group> SplitGroups(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.empty()) Broken(1, u"ファイルが空です", u"the file is empty");
  std::vector<Group> groups;
  groups.reserve(bytes.size() / 16);
  size_t start = 0, line = 1;
  auto nextLine = [&](std::string_view& out) {
    if (start >= bytes.size()) return false;
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    out = bytes.substr(start, end - start);
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    start = end + 1;
    return true;
  };
  std::string_view codeLine, valueLine;
  while (nextLine(codeLine)) {
    const std::string_view codeText = TrimAscii(codeLine);
    int code = 0;
    const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    if (codeText.empty() || error != std::errc() || end != codeText.data() + codeText.size())
      Broken(line, u"グループ コードではありません: " + Latin(codeText.substr(0, 40)),
             u"no group code: " + Latin(codeText.substr(0, 40)));
    if (!nextLine(valueLine))
      Broken(line, u"グループ コード " + FormatInt(code) + u" の値がありません",
             u"group code " + FormatInt(code) + u" has no value");
    groups.push_back({code, valueLine, line + 1});
    line += 2;
  }
  return groups;
}

// How the file's texts are decoded.
using Decoder = std::function<std::u16string(std::string_view)>;

// "\U+XXXX" stands for a character that the file's code page cannot hold.
std::u16string Unescape(std::u16string text) {
  size_t at = 0;
  while ((at = text.find(u"\\U+", at)) != std::u16string::npos) {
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
      text.replace(at, 7, 1, value);
      ++at;
    } else {
      at += 3;
    }
  }
  return text;
}

Decoder ChooseDecoder(const std::vector<Group>& groups) {
  std::string version, codePage;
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
  // Western files: ASCII with Latin letters, which Latin-1 covers but for a few signs.
  if (codePage == "ANSI_1252" || codePage == "ISO8859-1" || codePage == "ANSI_28591")
    return [](std::string_view b) { return Latin(b); };
  // Code page 932 where the file names none or one of the other Asian or European code pages:
  // its ASCII is theirs, and a Japanese office's drawings are mostly 932 whatever they claim.
  return [](std::string_view b) { return DecodeAnsi(b); };
}

double RealOf(const Group& g) {
  std::string_view text = TrimAscii(g.value);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
  const auto lenient = ParseReal(Latin(g.value));
  if (!lenient || !std::isfinite(static_cast<double>(*lenient)))
    Broken(g.line, u"数値ではありません: " + Latin(g.value.substr(0, 40)),
           u"no number: " + Latin(g.value.substr(0, 40)));
  return static_cast<double>(*lenient);
}

int IntOf(const Group& g) {
  std::string_view text = TrimAscii(g.value);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value;
  Broken(g.line, u"整数ではありません: " + Latin(g.value.substr(0, 40)),
         u"no whole number: " + Latin(g.value.substr(0, 40)));
}

// The layer names met so far, by their bytes in the file.
using LayerNames = std::map<std::string_view, std::u16string>;

// One record: the groups from a group 0 up to the next.
class Record {
 public:
  Record(const std::vector<Group>& groups, size_t begin, size_t end, const Decoder& decode,
         LayerNames& layers)
      : groups_(groups), begin_(begin), end_(end), decode_(decode), layers_(layers) {}

  std::string_view type() const { return TrimAscii(groups_[begin_].value); }
  size_t line() const { return groups_[begin_].line; }
  size_t begin() const { return begin_; }
  size_t end() const { return end_; }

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
  // Group 8; a drawing has few layers and many entities on each, so each name is decoded once.
  std::u16string Layer() const {
    const Group* g = Find(8);
    if (!g) return u"0";
    auto [at, added] = layers_.try_emplace(g->value);
    if (added) at->second = Unescape(decode_(g->value));
    return at->second.empty() ? u"0" : at->second;
  }
  Point3 Point(int code, Point3 fallback = {}) const {
    if (!Find(code)) return fallback;
    return {Real(code), Real(code + 10), Real(code + 20)};
  }

 private:
  const std::vector<Group>& groups_;
  size_t begin_, end_;
  const Decoder& decode_;
  LayerNames& layers_;
};

void ReadCommon(const Record& r, Entity& e) {
  e.layer = r.Layer();
  e.color = r.Int(62, 256);
  e.thickness = r.Real(39);
  e.normal = r.Point(210, {0, 0, 1});
}

// A block reference before its block is known: blocks may be defined after their first use.
struct Insert {
  std::u16string block;
  std::u16string layer;
  int color = 256;
  Point3 at;
  double sx = 1, sy = 1, sz = 1, rotation = 0;  // rotation in radians
  int columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
  std::vector<Entity> attributes;
  size_t line = 0;
};
// An entity of a kind the drawing does not hold, counted where it would have been placed.
struct Skipped {
  std::u16string type;
};
using Item = std::variant<Entity, Insert, Skipped>;

struct Block {
  Point3 base;
  std::vector<Item> items;
};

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
    e = Entity::Arc(r.Point(10), r.Real(40), r.Real(50) * kRadiansPerDegree, r.Real(51) * kRadiansPerDegree);
  } else if (type == "ELLIPSE") {
    e = Entity::Ellipse(r.Point(10), r.Point(11), r.Real(40, 1));
    e.startAngle = r.Real(41, 0);
    e.endAngle = r.Real(42, 2 * std::numbers::pi);
  } else if (type == "TEXT") {
    e = Entity::AlignedText(r.Text(1), r.Point(10), r.Point(11), r.Real(40, 2.5), r.Int(72), r.Int(73));
    e.widthFactor = r.Real(41, 1);
    e.rotation = r.Real(50) * kRadiansPerDegree;
  } else if (type == "ATTRIB") {
    // An attribute's vertical alignment is group 74; its 73 is a field length.
    e = Entity::AlignedText(r.Text(1), r.Point(10), r.Point(11), r.Real(40, 2.5), r.Int(72), r.Int(74));
    e.widthFactor = r.Real(41, 1);
    e.rotation = r.Real(50) * kRadiansPerDegree;
  } else {
    return std::nullopt;
  }
  ReadCommon(r, e);
  return e;
}

Entity ReadLwPolyline(const std::vector<Group>& groups, const Record& r) {
  Entity e = Entity::LwPolyline({}, (r.Int(70) & 1) != 0, u"0", r.Real(38));
  ReadCommon(r, e);
  for (size_t i = r.begin() + 1; i < r.end(); ++i) {
    const Group& g = groups[i];
    if (g.code == 10) e.vertices.push_back({{RealOf(g), 0, e.elevation}, 0});
    if (e.vertices.empty()) continue;
    if (g.code == 20) e.vertices.back().at.y = RealOf(g);
    if (g.code == 42) e.vertices.back().bulge = RealOf(g);
  }
  return e;
}

Entity ReadMText(const std::vector<Group>& groups, const Record& r, const Decoder& decode) {
  std::string bytes;
  for (size_t i = r.begin() + 1; i < r.end(); ++i)
    if (groups[i].code == 3 || groups[i].code == 1) bytes += groups[i].value;
  Entity e = Entity::MText(MTextPlain(Unescape(decode(bytes))), r.Point(10), r.Real(40, 2.5));
  // The direction of its x axis, where given, wins over the rotation.
  const Point3 direction = r.Point(11);
  e.rotation = r.Find(11) && (direction.x != 0 || direction.y != 0) ? std::atan2(direction.y, direction.x)
                                                                    : r.Real(50) * kRadiansPerDegree;
  ReadCommon(r, e);
  return e;
}

Insert ReadInsert(const Record& r) {
  Insert insert;
  insert.block = r.Text(2);
  insert.layer = r.Layer();
  insert.color = r.Int(62, 256);
  insert.at = r.Point(10);
  insert.sx = r.Real(41, 1);
  insert.sy = r.Real(42, 1);
  insert.sz = r.Real(43, 1);
  insert.rotation = r.Real(50) * kRadiansPerDegree;
  insert.columns = std::max(1, r.Int(70, 1));
  insert.rows = std::max(1, r.Int(71, 1));
  insert.columnSpacing = r.Real(44);
  insert.rowSpacing = r.Real(45);
  insert.line = r.line();
  return insert;
}

bool Finite(Point3 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Scales of block references multiply: a placed entity may leave the range of double.
bool Finite(const Entity& e) {
  for (Point3 p : {e.start, e.end, e.center, e.majorAxis})
    if (!Finite(p)) return false;
  for (const Vertex& v : e.vertices)
    if (!Finite(v.at) || !std::isfinite(v.bulge)) return false;
  for (double d : {e.radius, e.startAngle, e.endAngle, e.radiusRatio, e.height, e.widthFactor, e.rotation,
                   e.elevation, e.thickness})
    if (!std::isfinite(d)) return false;
  return true;
}

// What placing items costs: entities, polyline vertices among them. Sums saturate far above any
// budget, so that a count of a billion billion stays a large number.
struct PlacedCount {
  size_t entities = 0;
  size_t vertices = 0;

  static size_t Add(size_t a, size_t b) { return a > kSaturated - b ? kSaturated : a + b; }
  static size_t Times(size_t a, size_t n) { return n != 0 && a > kSaturated / n ? kSaturated : a * n; }
  PlacedCount& operator+=(const PlacedCount& other) {
    entities = Add(entities, other.entities);
    vertices = Add(vertices, other.vertices);
    return *this;
  }
  PlacedCount Times(size_t n) const { return {Times(entities, n), Times(vertices, n)}; }
  bool WithinBudget() const { return entities <= kMostPlacedEntities && vertices <= kMostPlacedVertices; }

  static constexpr size_t kSaturated = size_t{1} << 62;
};

// Counts what placing the drawing's items would place, by the rules of Placer (unresolvable,
// too deep and self-referring references place nothing), each block counted once per depth.
class PlacementCounter {
 public:
  explicit PlacementCounter(const std::map<std::u16string, Block>& blocks) : blocks_(blocks) {}

  // Refuses the file at the drawing's item whose placement passes the budget, naming the line of
  // that reference.
  void CheckDrawing(const std::vector<Item>& items) {
    PlacedCount total;
    for (const Item& item : items) {
      total += Count(item, 0);
      if (total.WithinBudget()) continue;
      const Insert* insert = std::get_if<Insert>(&item);
      Refuse(insert ? insert->line : 1, total);
    }
  }

  [[noreturn]] static void Refuse(size_t line, const PlacedCount& count) {
    const bool vertices = count.vertices > kMostPlacedVertices;
    const size_t asked = vertices ? count.vertices : count.entities;
    const std::u16string many = asked >= PlacedCount::kSaturated
                                    ? u"数えきれないほど"
                                    : FormatInt(static_cast<int64_t>(asked)) + u" 個";
    const std::u16string countEnglish =
        asked >= PlacedCount::kSaturated ? u"beyond counting" : FormatInt(static_cast<int64_t>(asked));
    const std::u16string most =
        FormatInt(static_cast<int64_t>(vertices ? kMostPlacedVertices : kMostPlacedEntities));
    Broken(line,
           (vertices ? u"ブロックが置く頂点が多すぎます (" : u"ブロックの図形が多すぎます (") + many +
               u"、上限 " + most + u" 個)",
           (vertices ? u"the blocks place too many vertices (" : u"the blocks place too many entities (") +
               countEnglish + u", at most " + most + u")");
  }

 private:
  PlacedCount Count(const Item& item, int depth) {
    if (const Entity* e = std::get_if<Entity>(&item)) return {1, e->vertices.size()};
    if (std::holds_alternative<Skipped>(item)) return {1, 0};
    const Insert& insert = std::get<Insert>(item);
    PlacedCount count{1 + insert.attributes.size(), 0};
    const auto block = blocks_.find(UpperAscii(insert.block));
    if (block == blocks_.end() || depth >= kDeepestNesting || onStack_.contains(block->first)) return count;
    // Each cell of an array is one placement of the block's items.
    PlacedCount cell{1, 0};
    cell += OfBlock(block->first, block->second, depth + 1);
    count +=
        cell.Times(PlacedCount::Times(static_cast<size_t>(insert.rows), static_cast<size_t>(insert.columns)));
    return count;
  }

  PlacedCount OfBlock(const std::u16string& name, const Block& block, int depth) {
    const auto key = std::make_pair(name, depth);
    if (const auto known = counted_.find(key); known != counted_.end()) return known->second;
    onStack_.insert(name);
    PlacedCount count;
    for (const Item& item : block.items) count += Count(item, depth);
    onStack_.erase(name);
    counted_[key] = count;
    return count;
  }

  const std::map<std::u16string, Block>& blocks_;
  std::set<std::u16string> onStack_;
  std::map<std::pair<std::u16string, int>, PlacedCount> counted_;
};

// Places the items of the drawing and of the blocks they refer to.
class Placer {
 public:
  Placer(const std::map<std::u16string, Block>& blocks, DxfContent& content)
      : blocks_(blocks), content_(content) {}

  // The drawing's own entities stay where they are: moved, not copied.
  void PlaceDrawing(std::vector<Item>& items) {
    content_.entities.reserve(items.size());
    for (Item& item : items) {
      Entity* e = std::get_if<Entity>(&item);
      Spend(nullptr, e ? e->vertices.size() : 0);
      if (e) {
        content_.entities.push_back(std::move(*e));
      } else if (const Skipped* skipped = std::get_if<Skipped>(&item)) {
        ++content_.skipped[skipped->type];
      } else {
        PlaceInsert(std::get<Insert>(item), {}, nullptr, 0);
      }
    }
  }

  void Place(const std::vector<Item>& items, const BlockPlacement& placement, const Insert* owner,
             int depth) {
    for (const Item& item : items) {
      const Entity* e = std::get_if<Entity>(&item);
      Spend(owner, e ? e->vertices.size() : 0);
      if (e) {
        Entity placed = depth == 0 ? *e : PlacedByBlock(*e, placement);
        if (!Finite(placed))
          Broken(owner ? owner->line : 1, u"ブロックの図形の座標が大きすぎます",
                 u"a block places an entity too far away");
        if (owner) {  // layer "0" and the colour "by block" follow the reference
          if (placed.layer == u"0") placed.layer = owner->layer;
          if (placed.color == 0) placed.color = owner->color;
        }
        content_.entities.push_back(std::move(placed));
      } else if (const Skipped* s = std::get_if<Skipped>(&item)) {
        ++content_.skipped[s->type];
      } else {
        PlaceInsert(std::get<Insert>(item), placement, owner, depth);
      }
    }
  }

 private:
  // The count before placing holds the budget; this holds it where that count could not see ahead
  // (blocks that refer to each other).
  void Spend(const Insert* owner, size_t vertices = 0) {
    spent_ += PlacedCount{1, vertices};
    if (!spent_.WithinBudget()) PlacementCounter::Refuse(owner ? owner->line : 1, spent_);
  }

  void PlaceInsert(const Insert& insert, const BlockPlacement& outer, const Insert* owner, int depth) {
    Insert effective = insert;
    if (owner && effective.layer == u"0") effective.layer = owner->layer;
    if (owner && effective.color == 0) effective.color = owner->color;
    const auto block = blocks_.find(UpperAscii(insert.block));
    if (block == blocks_.end() || depth >= kDeepestNesting || onStack_.contains(block->first)) {
      ++content_.skipped[u"INSERT"];
    } else {
      onStack_.insert(block->first);
      const double c = std::cos(insert.rotation), s = std::sin(insert.rotation);
      for (int row = 0; row < insert.rows; ++row) {
        for (int column = 0; column < insert.columns; ++column) {
          Spend(&insert);
          const double dx = column * insert.columnSpacing, dy = row * insert.rowSpacing;
          const Point3 at{insert.at.x + dx * c - dy * s, insert.at.y + dx * s + dy * c, insert.at.z};
          const BlockPlacement own =
              BlockPlacement::Of(block->second.base, at, insert.sx, insert.sy, insert.sz, insert.rotation);
          Place(block->second.items, depth == 0 ? own : outer.After(own), &effective, depth + 1);
        }
      }
      onStack_.erase(block->first);
    }
    for (const Entity& attribute : insert.attributes) {
      Spend(&insert);
      Entity placed = depth == 0 ? attribute : PlacedByBlock(attribute, outer);
      if (!Finite(placed))
        Broken(insert.line, u"ブロックの図形の座標が大きすぎます", u"a block places an entity too far away");
      if (owner && placed.layer == u"0") placed.layer = owner->layer;
      content_.entities.push_back(std::move(placed));
    }
  }

  const std::map<std::u16string, Block>& blocks_;
  DxfContent& content_;
  std::set<std::u16string> onStack_;
  PlacedCount spent_;
};

// Reads the entities of the ENTITIES section or of one block, record by record: polylines collect
// their vertices and references their attributes until the SEQEND that closes them.
class EntityCollector {
 public:
  EntityCollector(const std::vector<Group>& groups, const Decoder& decode)
      : groups_(groups), decode_(decode) {}

  void Start(std::vector<Item>* items, bool modelSpaceOnly) {
    Finish();
    items_ = items;
    modelSpaceOnly_ = modelSpaceOnly;
  }

  void Finish() {
    if (polyline_) items_->push_back(std::move(*polyline_));
    if (insert_ && !skip_) items_->push_back(std::move(*insert_));
    polyline_.reset();
    insert_.reset();
    polylineSkipped_ = false;
  }

  void Read(const Record& r) {
    const std::string_view type = r.type();
    if (type == "VERTEX") {
      if (!polyline_ && !polylineSkipped_)
        Broken(r.line(), u"POLYLINE のない VERTEX です", u"a VERTEX without its POLYLINE");
      if (polyline_ && (r.Int(70) & 16) == 0) {  // spline frame points are not vertices
        Point3 at = r.Point(10);
        const bool threeD = polyline_->kind == EntityKind::Polyline3d;
        if (!threeD) at.z = polyline_->elevation;
        polyline_->vertices.push_back({at, threeD ? 0 : r.Real(42)});
      }
      return;
    }
    if (type == "ATTRIB") {
      if (!insert_) Broken(r.line(), u"INSERT のない ATTRIB です", u"an ATTRIB without its INSERT");
      if ((r.Int(70) & 1) == 0) insert_->attributes.push_back(*ReadSimpleEntity(r));  // 1: invisible
      return;
    }
    Finish();
    skip_ = modelSpaceOnly_ && r.Int(67) == 1;         // paper space
    if (type == "SEQEND" || type == "ATTDEF") return;  // an attribute's definition draws nothing of its own
    if (type == "POLYLINE") {
      const int flags = r.Int(70);
      if (flags & (16 | 64)) {  // polygon and polyface meshes
        polylineSkipped_ = true;
        if (!skip_) items_->push_back(Skipped{u"POLYLINE"});
        return;
      }
      Entity e = (flags & 8) ? Entity::Polyline3d({}, (flags & 1) != 0)
                             : Entity::Polyline2d({}, (flags & 1) != 0, u"0", r.Real(30));
      ReadCommon(r, e);
      if (skip_) {
        polylineSkipped_ = true;
      } else {
        polyline_ = std::move(e);
      }
      return;
    }
    if (type == "INSERT") {
      Insert insert = ReadInsert(r);
      if (r.Int(66) == 1) {
        insert_ = std::move(insert);  // of paper space: collects its attributes only to drop them
      } else if (!skip_) {
        items_->push_back(std::move(insert));
      }
      return;
    }
    if (skip_) return;
    if (type == "LWPOLYLINE") {
      items_->push_back(ReadLwPolyline(groups_, r));
    } else if (type == "MTEXT") {
      items_->push_back(ReadMText(groups_, r, decode_));
    } else if (auto e = ReadSimpleEntity(r)) {
      items_->push_back(std::move(*e));
    } else {
      items_->push_back(Skipped{Latin(type.substr(0, 40))});
    }
  }

 private:
  const std::vector<Group>& groups_;
  const Decoder& decode_;
  std::vector<Item>* items_ = nullptr;
  bool modelSpaceOnly_ = true;
  bool skip_ = false;
  std::optional<Entity> polyline_;  // an old-style polyline collecting its vertices
  bool polylineSkipped_ = false;    // a mesh, or one of paper space, read past
  std::optional<Insert> insert_;    // a reference collecting its attributes
};

}  // namespace

int DxfContent::SkippedCount() const {
  int count = 0;
  for (const auto& [type, n] : skipped) count += n;
  return count;
}

DxfContent ReadDxf(std::string_view bytes) {
  const std::vector<Group> groups = SplitGroups(bytes);
  const Decoder decode = ChooseDecoder(groups);
  std::vector<size_t> starts;
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].code == 0) starts.push_back(i);
  if (starts.empty() || starts.front() != 0)
    Broken(groups.front().line - 1, u"グループ 0 で始まっていません", u"it does not begin with group 0");

  DxfContent content;
  LayerNames layerNames;
  std::map<std::u16string, Block> blocks;  // by upper-case name
  std::vector<Item> modelSpace;
  modelSpace.reserve(starts.size());
  std::vector<Item> unused;  // what lies outside a block in the BLOCKS section
  EntityCollector collector(groups, decode);
  collector.Start(&unused, false);
  std::string_view section;
  bool inBlock = false;
  bool sawEnd = false;

  for (size_t s = 0; s < starts.size() && !sawEnd; ++s) {
    const Record r(groups, starts[s], s + 1 < starts.size() ? starts[s + 1] : groups.size(), decode,
                   layerNames);
    const std::string_view type = r.type();
    if (type == "EOF") {
      if (!section.empty())
        Broken(r.line(), u"セクション " + Latin(section) + u" が閉じていません",
               u"the section " + Latin(section) + u" is not closed");
      sawEnd = true;
      break;
    }
    if (type == "SECTION") {
      if (!section.empty()) Broken(r.line(), u"セクションが閉じていません", u"a section is not closed");
      const Group* name = r.Find(2);
      if (!name) Broken(r.line(), u"セクション名がありません", u"a section has no name");
      section = TrimAscii(name->value);
      if (section == "HEADER") {
        for (size_t i = r.begin() + 1; i + 1 < r.end(); ++i) {
          if (groups[i].code != 9) continue;
          const std::string_view var = TrimAscii(groups[i].value);
          size_t next = i + 1;
          while (next < r.end() && groups[next].code != 9) ++next;
          const Record value(groups, i, next, decode, layerNames);
          if (var == "$INSBASE") content.base = value.Point(10);
          if (var == "$DIMSCALE" && value.Find(40)) content.dimscale = value.Real(40);
        }
      }
      if (section == "ENTITIES") collector.Start(&modelSpace, true);
      continue;
    }
    if (type == "ENDSEC") {
      if (section.empty())
        Broken(r.line(), u"ENDSEC に対応するセクションがありません", u"an ENDSEC without its section");
      collector.Start(&unused, false);
      section = {};
      inBlock = false;
      continue;
    }
    if (section.empty())
      Broken(r.line(), u"セクションの外にあります: " + Latin(type.substr(0, 40)),
             u"outside any section: " + Latin(type.substr(0, 40)));
    if (section == "TABLES") {
      if (type == "LAYER") {
        const std::u16string name = r.Text(2);
        if (!name.empty() && !content.layerColors.contains(name)) {
          content.layers.push_back(name);
          content.layerColors[name] = r.Int(62, 7);
        }
      }
      continue;
    }
    if (section == "BLOCKS") {
      if (type == "BLOCK") {
        Block& block = blocks[UpperAscii(r.Text(2))];
        block = Block{r.Point(10), {}};
        collector.Start(&block.items, false);
        inBlock = true;
      } else if (type == "ENDBLK") {
        collector.Start(&unused, false);
        inBlock = false;
      } else if (inBlock) {
        collector.Read(r);
      }
      continue;
    }
    if (section == "ENTITIES") collector.Read(r);
  }
  if (!sawEnd)
    Broken(groups.back().line, u"ファイルの終わり (EOF) がありません",
           u"the end of the file (EOF) is missing");
  collector.Finish();
  PlacementCounter(blocks).CheckDrawing(modelSpace);
  Placer(blocks, content).PlaceDrawing(modelSpace);
  return content;
}

DxfContent ReadDxfFile(const std::u16string& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) throw FileError(u"ファイルが見つかりません: " + path, u"cannot find the file " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw FileError(u"ファイルを読めません: " + path, u"cannot read the file " + path);
  return ReadDxf(bytes.str());
}

}  // namespace kelvo::standin
