#include "dxf/dxf_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <numbers>
#include <set>
#include <variant>

#include "base/errors.h"
#include "base/numbers.h"
#include "dxf/dxf_error.h"
#include "dxf/dxf_record.h"
#include "dxf/mtext_plain.h"

namespace kelvo {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr size_t kMostPlacedEntities = 2'000'000;
constexpr size_t kMostPlacedVertices = 5'000'000;
constexpr int kDeepestNesting = 32;

// Block names compare in upper case, ASCII letters only.
std::u16string UpperAscii(std::u16string_view name) {
  std::u16string folded(name);
  for (auto& c : folded)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return folded;
}

void ReadCommon(const DxfRecord& r, DxfEntity& e) {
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
  DxfPoint at;
  double sx = 1, sy = 1, sz = 1, rotation = 0;  // rotation in radians
  int columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
  std::vector<DxfEntity> attributes;
  size_t line = 0;
};
// An entity of a kind the drawing does not hold, counted where it would have been placed.
struct Skipped {
  std::u16string type;
};
using Item = std::variant<DxfEntity, Insert, Skipped>;

struct Block {
  DxfPoint base;
  std::vector<Item> items;
};

// The entity of a record of one of the simple kinds, before its common groups.
std::optional<DxfEntity> SimpleEntityOf(const DxfRecord& r) {
  const std::string_view type = r.type();
  if (type == "LINE") return DxfEntity::Line(r.Point(10), r.Point(11));
  if (type == "POINT") return DxfEntity::Point(r.Point(10));
  if (type == "CIRCLE") return DxfEntity::Circle(r.Point(10), r.Real(40));
  if (type == "ARC")
    return DxfEntity::Arc(r.Point(10), r.Real(40), r.Real(50) * kRadiansPerDegree,
                          r.Real(51) * kRadiansPerDegree);
  if (type == "ELLIPSE") {
    DxfEntity e = DxfEntity::Ellipse(r.Point(10), r.Point(11), r.Real(40, 1));
    e.startAngle = r.Real(41, 0);
    e.endAngle = r.Real(42, 2 * std::numbers::pi);
    return e;
  }
  const bool text = type == "TEXT";
  if (!text && type != "ATTRIB") return std::nullopt;
  // An attribute's vertical alignment is group 74; its 73 is a field length.
  DxfEntity e = DxfEntity::AlignedText(r.Text(1), r.Point(10), r.Point(11), r.Real(40, 2.5), r.Int(72),
                                       r.Int(text ? 73 : 74));
  e.widthFactor = r.Real(41, 1);
  e.rotation = r.Real(50) * kRadiansPerDegree;
  return e;
}

std::optional<DxfEntity> ReadSimpleEntity(const DxfRecord& r) {
  std::optional<DxfEntity> e = SimpleEntityOf(r);
  if (e) ReadCommon(r, *e);
  return e;
}

DxfEntity ReadLwPolyline(const DxfRecord& r) {
  DxfEntity e = DxfEntity::LwPolyline({}, (r.Int(70) & 1) != 0, r.Real(38));
  ReadCommon(r, e);
  for (size_t i = 1; i < r.size(); ++i) {
    const DxfTag& g = r.tag(i);
    if (g.code == 10) e.vertices.push_back({{r.RealAt(i), 0, e.elevation}, 0});
    if (e.vertices.empty()) continue;
    if (g.code == 20) e.vertices.back().at.y = r.RealAt(i);
    if (g.code == 42) e.vertices.back().bulge = r.RealAt(i);
  }
  return e;
}

DxfEntity ReadMText(const DxfRecord& r) {
  std::string bytes;
  for (size_t i = 1; i < r.size(); ++i)
    if (r.tag(i).code == 3 || r.tag(i).code == 1) bytes += r.tag(i).value;
  DxfEntity e = DxfEntity::MText(MTextPlain(r.Decode(bytes)), r.Point(10), r.Real(40, 2.5));
  // The direction of its x axis, where given, wins over the rotation.
  const DxfPoint direction = r.Point(11);
  e.rotation = r.Find(11) && (direction.x != 0 || direction.y != 0) ? std::atan2(direction.y, direction.x)
                                                                    : r.Real(50) * kRadiansPerDegree;
  ReadCommon(r, e);
  return e;
}

Insert ReadInsert(const DxfRecord& r) {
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

[[noreturn]] void Refuse(size_t line, const PlacedCount& count) {
  const bool vertices = count.vertices > kMostPlacedVertices;
  const size_t asked = vertices ? count.vertices : count.entities;
  const std::u16string many = asked >= PlacedCount::kSaturated
                                  ? u"数えきれないほど"
                                  : FormatInt(static_cast<int64_t>(asked)) + u" 個";
  const std::u16string countEnglish =
      asked >= PlacedCount::kSaturated ? u"beyond counting" : FormatInt(static_cast<int64_t>(asked));
  const std::u16string most =
      FormatInt(static_cast<int64_t>(vertices ? kMostPlacedVertices : kMostPlacedEntities));
  RefuseDxf(line,
            (vertices ? u"ブロックが置く頂点が多すぎます (" : u"ブロックの図形が多すぎます (") + many +
                u"、上限 " + most + u" 個)",
            (vertices ? u"the blocks place too many vertices (" : u"the blocks place too many entities (") +
                countEnglish + u", at most " + most + u")");
}

// Counts what placing the drawing's items would place, by the rules of Placer (unresolvable,
// too deep and self-referring references place nothing), each block counted once per depth.
class PlacementCounter {
 public:
  explicit PlacementCounter(const std::map<std::u16string, Block>& blocks) : blocks_(blocks) {}

  // Adds the next item of the drawing; refuses the file at the item whose placement passes the
  // budget, naming the line of that reference.
  void CountDrawingItem(const Item& item) {
    total_ += Count(item, 0);
    if (total_.WithinBudget()) return;
    const Insert* insert = std::get_if<Insert>(&item);
    Refuse(insert ? insert->line : 1, total_);
  }

 private:
  PlacedCount Count(const Item& item, int depth) {
    if (const DxfEntity* e = std::get_if<DxfEntity>(&item)) return {1, e->vertices.size()};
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
  PlacedCount total_;
};

// Places the items of the drawing and of the blocks they refer to, handing every entity to the
// receiver.
class Placer {
 public:
  Placer(const std::map<std::u16string, Block>& blocks, DxfFileSummary& summary, DxfEntityReceiver& receiver)
      : blocks_(blocks), summary_(summary), receiver_(receiver) {}

  // The drawing's own entities stay where they are: moved, not copied.
  void PlaceDrawingItem(Item&& item) {
    DxfEntity* e = std::get_if<DxfEntity>(&item);
    Spend(nullptr, e ? e->vertices.size() : 0);
    if (e) {
      receiver_.Add(std::move(*e));
    } else if (const Skipped* skipped = std::get_if<Skipped>(&item)) {
      ++summary_.skipped[skipped->type];
    } else {
      PlaceInsert(std::get<Insert>(item), nullptr, 0);
    }
  }

 private:
  void Place(const std::vector<Item>& items, const Insert* owner, int depth) {
    for (const Item& item : items) {
      const DxfEntity* e = std::get_if<DxfEntity>(&item);
      Spend(owner, e ? e->vertices.size() : 0);
      if (e) {
        // Layer "0" and the colour "by block" follow the reference.
        const bool byReference = owner && e->layer == u"0";
        const int color = owner && e->color == 0 ? owner->color : e->color;
        if (!receiver_.AddPlaced(*e, byReference ? owner->layer : e->layer, color))
          RefuseDxf(owner ? owner->line : 1, u"ブロックの図形の座標が大きすぎます",
                    u"a block places an entity too far away");
      } else if (const Skipped* s = std::get_if<Skipped>(&item)) {
        ++summary_.skipped[s->type];
      } else {
        PlaceInsert(std::get<Insert>(item), owner, depth);
      }
    }
  }

  // The count before placing holds the budget; this holds it where that count could not see ahead
  // (blocks that refer to each other).
  void Spend(const Insert* owner, size_t vertices = 0) {
    spent_ += PlacedCount{1, vertices};
    if (!spent_.WithinBudget()) Refuse(owner ? owner->line : 1, spent_);
  }

  void PlaceInsert(const Insert& insert, const Insert* owner, int depth) {
    Insert effective = insert;
    if (owner && effective.layer == u"0") effective.layer = owner->layer;
    if (owner && effective.color == 0) effective.color = owner->color;
    const auto block = blocks_.find(UpperAscii(insert.block));
    if (block == blocks_.end() || depth >= kDeepestNesting || onStack_.contains(block->first)) {
      ++summary_.skipped[u"INSERT"];
    } else {
      onStack_.insert(block->first);
      const double c = std::cos(insert.rotation), s = std::sin(insert.rotation);
      for (int row = 0; row < insert.rows; ++row) {
        for (int column = 0; column < insert.columns; ++column) {
          Spend(&insert);
          const double dx = column * insert.columnSpacing, dy = row * insert.rowSpacing;
          const DxfPoint at{insert.at.x + dx * c - dy * s, insert.at.y + dx * s + dy * c, insert.at.z};
          receiver_.Enter({block->second.base, at, insert.sx, insert.sy, insert.sz, insert.rotation});
          Place(block->second.items, &effective, depth + 1);
          receiver_.Leave();
        }
      }
      onStack_.erase(block->first);
    }
    for (const DxfEntity& attribute : insert.attributes) {
      Spend(&insert);
      if (!receiver_.AddPlaced(attribute, owner && attribute.layer == u"0" ? owner->layer : attribute.layer,
                               attribute.color))
        RefuseDxf(insert.line, u"ブロックの図形の座標が大きすぎます",
                  u"a block places an entity too far away");
    }
  }

  const std::map<std::u16string, Block>& blocks_;
  DxfFileSummary& summary_;
  DxfEntityReceiver& receiver_;
  std::set<std::u16string> onStack_;
  PlacedCount spent_;
};

// Where the items that the collector completes go.
class ItemSink {
 public:
  virtual ~ItemSink() = default;
  virtual void Take(Item&& item) = 0;
};

class ItemList final : public ItemSink {
 public:
  void Take(Item&& item) override { items->push_back(std::move(item)); }
  std::vector<Item>* items = nullptr;
};

// What lies outside a block in the BLOCKS section, or outside any section: read, and dropped.
class DroppedItems final : public ItemSink {
 public:
  void Take(Item&&) override {}
};

// The drawing's own items, counted and placed as they come; or, from the first block reference on,
// held until the end where blocks may yet be defined after it: the rest of the file holds the word
// BLOCKS. Counting and placing keep the order of a count of every item before any is placed: a
// file refused by its count is refused so, even where placing an earlier item failed first, and a
// broken record anywhere is what the reader says first of all.
class DrawingItems final : public ItemSink {
 public:
  DrawingItems(const std::map<std::u16string, Block>& blocks, DxfFileSummary& summary,
               DxfEntityReceiver& receiver, DxfTagReader& file)
      : counter_(blocks), placer_(blocks, summary, receiver), file_(file) {}

  void Take(Item&& item) override {
    if (!looked_ && std::holds_alternative<Insert>(item)) {
      looked_ = true;
      hold_ = file_.RestHolds("BLOCKS");
    }
    if (hold_) {
      held_.push_back(std::move(item));
    } else {
      CountAndPlace(std::move(item));
    }
  }

  // Places what was held; throws the first reason to refuse the file.
  void Finish() {
    for (Item& item : held_) CountAndPlace(std::move(item));
    held_.clear();
    if (refused_) std::rethrow_exception(refused_);
    if (placingFailed_) std::rethrow_exception(placingFailed_);
  }

 private:
  void CountAndPlace(Item&& item) {
    if (refused_) return;
    try {
      counter_.CountDrawingItem(item);
    } catch (const FileError&) {
      refused_ = std::current_exception();
      return;
    }
    if (placingFailed_) return;
    try {
      placer_.PlaceDrawingItem(std::move(item));
    } catch (const FileError&) {
      placingFailed_ = std::current_exception();
    }
  }

  PlacementCounter counter_;
  Placer placer_;
  DxfTagReader& file_;
  bool looked_ = false;  // for blocks after the first reference
  bool hold_ = false;
  std::vector<Item> held_;
  std::exception_ptr refused_;
  std::exception_ptr placingFailed_;
};

// Reads the entities of the ENTITIES section or of one block, record by record: polylines collect
// their vertices and references their attributes until the SEQEND that closes them.
class EntityCollector {
 public:
  void Start(ItemSink* items, bool modelSpaceOnly) {
    Finish();
    items_ = items;
    modelSpaceOnly_ = modelSpaceOnly;
  }

  void Finish() {
    if (polyline_) items_->Take(std::move(*polyline_));
    if (insert_ && !skip_) items_->Take(std::move(*insert_));
    polyline_.reset();
    insert_.reset();
    polylineSkipped_ = false;
  }

  void Read(const DxfRecord& r) {
    const std::string_view type = r.type();
    if (type == "VERTEX") {
      if (!polyline_ && !polylineSkipped_)
        RefuseDxf(r.line(), u"POLYLINE のない VERTEX です", u"a VERTEX without its POLYLINE");
      if (polyline_ && (r.Int(70) & 16) == 0) {  // spline frame points are not vertices
        DxfPoint at = r.Point(10);
        const bool threeD = polyline_->type == DxfEntityType::Polyline3d;
        if (!threeD) at.z = polyline_->elevation;
        polyline_->vertices.push_back({at, threeD ? 0 : r.Real(42)});
      }
      return;
    }
    if (type == "ATTRIB") {
      if (!insert_) RefuseDxf(r.line(), u"INSERT のない ATTRIB です", u"an ATTRIB without its INSERT");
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
        if (!skip_) items_->Take(Skipped{u"POLYLINE"});
        return;
      }
      DxfEntity e = (flags & 8) ? DxfEntity::Polyline3d({}, (flags & 1) != 0)
                                : DxfEntity::Polyline2d({}, (flags & 1) != 0, r.Real(30));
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
        items_->Take(std::move(insert));
      }
      return;
    }
    if (skip_) return;
    if (type == "LWPOLYLINE") {
      items_->Take(ReadLwPolyline(r));
    } else if (type == "MTEXT") {
      items_->Take(ReadMText(r));
    } else if (auto e = ReadSimpleEntity(r)) {
      items_->Take(std::move(*e));
    } else {
      items_->Take(Skipped{LatinOf(type.substr(0, 40))});
    }
  }

 private:
  ItemSink* items_ = nullptr;
  bool modelSpaceOnly_ = true;
  bool skip_ = false;
  std::optional<DxfEntity> polyline_;  // an old-style polyline collecting its vertices
  bool polylineSkipped_ = false;       // a mesh, or one of paper space, read past
  std::optional<Insert> insert_;       // a reference collecting its attributes
};

// The code page of the file follows from the groups before the first section's end.
DxfCodePage CodePageOf(DxfTagReader& file) {
  std::string version, codePage;
  DxfTag tags[2];
  for (size_t count = 0; file.Next(tags[count % 2]); ++count) {
    if (count == 0) continue;
    // The group before this one, with this one as its value, where the header names a variable.
    const DxfTag& before = tags[(count + 1) % 2];
    const DxfTag& tag = tags[count % 2];
    if (before.code == 0 && TrimDxf(before.value) == "ENDSEC") break;
    if (before.code != 9) continue;
    const std::string_view name = TrimDxf(before.value);
    if (name == "$ACADVER") version = TrimDxf(tag.value);
    if (name == "$DWGCODEPAGE") {
      codePage = TrimDxf(tag.value);
      for (auto& c : codePage) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  file.Rewind();
  return DxfCodePageOf(version, codePage);
}

// The records of the file one after the other, each valid until the next.
class RecordReader {
 public:
  explicit RecordReader(DxfTagReader& file) : file_(file) {}

  bool Next() {
    if (!next_) {
      if (started_) return false;
      started_ = true;
      tags_.resize(1);
      if (!file_.Next(tags_[0])) return false;
      if (tags_[0].code != 0)
        RefuseDxf(1, u"グループ 0 で始まっていません", u"it does not begin with group 0");
      nextLine_ = file_.valueLine();
    } else {
      std::swap(tags_[0], tags_[count_]);
    }
    line_ = nextLine_;
    count_ = 1;
    next_ = false;
    while (true) {
      if (tags_.size() <= count_) tags_.resize(count_ + 1);
      if (!file_.Next(tags_[count_])) break;
      if (tags_[count_].code == 0) {
        next_ = true;
        nextLine_ = file_.valueLine();
        break;
      }
      ++count_;
    }
    return true;
  }

  DxfRecord record(DxfCodePage codePage, DxfLayerNames& layers) const {
    return DxfRecord(std::span<const DxfTag>(tags_.data(), count_), line_, codePage, layers);
  }
  // The line of the last value in the file, once every record is read.
  size_t lastLine() const { return file_.valueLine(); }

 private:
  DxfTagReader& file_;
  std::vector<DxfTag> tags_;  // the record's groups, then the next record's group 0
  size_t count_ = 0;
  size_t line_ = 0;
  size_t nextLine_ = 0;
  bool next_ = false;
  bool started_ = false;
};

// The records of the file, read once.
DxfFileSummary ReadRecords(DxfTagReader& file, DxfEntityReceiver& entities, DxfCodePage codePage) {
  DxfFileSummary summary;
  DxfLayerNames layerNames;
  std::map<std::u16string, Block> blocks;  // by upper-case name
  DrawingItems drawing(blocks, summary, entities, file);
  ItemList block;
  DroppedItems dropped;
  EntityCollector collector;
  collector.Start(&dropped, false);
  std::string section;  // its name: empty outside a section
  enum class Known { Header, Tables, Blocks, Entities, Other } known = Known::Other;
  bool inBlock = false;
  bool sawEnd = false;

  RecordReader records(file);
  while (records.Next()) {
    const DxfRecord r = records.record(codePage, layerNames);
    const std::string_view type = r.type();
    if (type == "EOF") {
      if (!section.empty())
        RefuseDxf(r.line(), u"セクション " + LatinOf(section) + u" が閉じていません",
                  u"the section " + LatinOf(section) + u" is not closed");
      sawEnd = true;
      break;
    }
    if (type == "SECTION") {
      if (!section.empty()) RefuseDxf(r.line(), u"セクションが閉じていません", u"a section is not closed");
      const DxfTag* name = r.Find(2);
      if (!name) RefuseDxf(r.line(), u"セクション名がありません", u"a section has no name");
      section = TrimDxf(name->value);
      known = section == "HEADER"     ? Known::Header
              : section == "TABLES"   ? Known::Tables
              : section == "BLOCKS"   ? Known::Blocks
              : section == "ENTITIES" ? Known::Entities
                                      : Known::Other;
      if (known == Known::Header) {
        for (size_t i = 1; i + 1 < r.size(); ++i) {
          if (r.tag(i).code != 9) continue;
          const std::string_view var = TrimDxf(r.tag(i).value);
          size_t next = i + 1;
          while (next < r.size() && r.tag(next).code != 9) ++next;
          const DxfRecord value = r.Slice(i, next);
          if (var == "$INSBASE") summary.base = value.Point(10);
          if (var == "$DIMSCALE" && value.Find(40)) summary.dimscale = value.Real(40);
        }
      }
      if (known == Known::Entities) collector.Start(&drawing, true);
      continue;
    }
    if (type == "ENDSEC") {
      if (section.empty())
        RefuseDxf(r.line(), u"ENDSEC に対応するセクションがありません", u"an ENDSEC without its section");
      collector.Start(&dropped, false);
      section.clear();
      known = Known::Other;
      inBlock = false;
      continue;
    }
    if (section.empty())
      RefuseDxf(r.line(), u"セクションの外にあります: " + LatinOf(type.substr(0, 40)),
                u"outside any section: " + LatinOf(type.substr(0, 40)));
    if (known == Known::Tables) {
      if (type == "LAYER") {
        const std::u16string name = r.Text(2);
        if (!name.empty() && !summary.layerColors.contains(name)) {
          summary.layers.push_back(name);
          summary.layerColors[name] = r.Int(62, 7);
        }
      }
      continue;
    }
    if (known == Known::Blocks) {
      if (type == "BLOCK") {
        Block& defined = blocks[UpperAscii(r.Text(2))];
        defined = Block{r.Point(10), {}};
        // What the collector holds goes where it was going, a block of the same name included.
        collector.Finish();
        block.items = &defined.items;
        collector.Start(&block, false);
        inBlock = true;
      } else if (type == "ENDBLK") {
        collector.Start(&dropped, false);
        inBlock = false;
      } else if (inBlock) {
        collector.Read(r);
      }
      continue;
    }
    if (known == Known::Entities) collector.Read(r);
  }
  if (!sawEnd)
    RefuseDxf(records.lastLine(), u"ファイルの終わり (EOF) がありません",
              u"the end of the file (EOF) is missing");
  // What follows the end is not read, but a group there that cannot be read refuses the file.
  for (DxfTag after; file.Next(after);) {
  }
  collector.Finish();
  drawing.Finish();
  return summary;
}

}  // namespace

int DxfFileSummary::SkippedCount() const {
  int count = 0;
  for (const auto& [type, n] : skipped) count += n;
  return count;
}

DxfFileSummary ReadDxf(DxfTagReader& file, DxfEntityReceiver& entities) {
  if (file.Empty()) RefuseDxf(1, u"ファイルが空です", u"the file is empty");
  const DxfCodePage codePage = CodePageOf(file);
  try {
    return ReadRecords(file, entities, codePage);
  } catch (const FileError&) {
    // A group that cannot be read refuses the file before any other reason does: the rest of the
    // file is read for one.
    if (!file.broken()) {
      DxfTag tag;
      while (file.Next(tag)) {
      }
    }
    throw;
  }
}

}  // namespace kelvo
