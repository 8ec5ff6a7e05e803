#include "reading/harvest.h"

#include <string_view>

#include "base/errors.h"
#include "base/numbers.h"
#include "cadlink/command_line_channel.h"
#include "reading/cad_opening.h"

namespace kelvo {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
const TAcadPoint kUnitZ{0, 0, 1};

int16_t Low16(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

// Upper bound of the "Coordinates" array (-1 when empty): the vertex count is derived from it.
int CoordinatesUpperBound(CadEntity& entity) {
  return static_cast<int>(entity.Get(u"Coordinates").AsArray().size()) - 1;
}

Variant VertexCoordinate(CadEntity& entity, int k) {
  return entity.object()->Get(u"Coordinate", {Variant::Int(k)});
}

void ReadLine(CadEntity& e, HarvestedEntities& lists) {
  TAcadLineBlk line;
  line.st = e.GetPoint(u"StartPoint");
  line.ed = e.GetPoint(u"EndPoint");
  line.atsumi = e.GetReal(u"Thickness");
  line.code210 = e.GetPoint(u"Normal");
  lists.HarvestedLines.push_back(line);
}

void ReadCircle(CadEntity& e, HarvestedEntities& lists) {
  TCircleBlk circle;
  circle.center = e.GetPoint(u"Center");
  circle.hankei = e.GetReal(u"Radius");
  circle.atsumi = e.GetReal(u"Thickness");
  circle.code210 = e.GetPoint(u"Normal");
  lists.HarvestedCircles.push_back(circle);
}

void ReadArc(CadEntity& e, HarvestedEntities& lists) {
  TArcBlk arc;
  arc.center = e.GetPoint(u"Center");
  arc.hankei = e.GetReal(u"Radius");
  arc.atsumi = e.GetReal(u"Thickness");
  arc.code210 = e.GetPoint(u"Normal");
  arc.stdeg = e.GetReal(u"StartAngle") * kDegreesPerRadian;
  arc.eddeg = e.GetReal(u"EndAngle") * kDegreesPerRadian;
  lists.HarvestedArcs.push_back(arc);
}

void ReadEllipse(CadEntity& e, HarvestedEntities& lists) {
  TEllipseBlk ellipse;
  ellipse.center = e.GetPoint(u"Center");
  ellipse.henpei = e.GetReal(u"RadiusRatio");
  ellipse.endpoint = e.GetPoint(u"MajorAxis");
  ellipse.code210 = e.GetPoint(u"Normal");
  ellipse.kaisi = e.GetReal(u"StartAngle") * kDegreesPerRadian;
  ellipse.owari = e.GetReal(u"EndAngle") * kDegreesPerRadian;
  lists.HarvestedEllipses.push_back(ellipse);
}

enum class PolylineKind { Lightweight, TwoD, ThreeD };

void ReadPolyline(CadEntity& e, PolylineKind kind, HarvestedEntities& lists) {
  TLwpBlk header;
  const int upperBound = CoordinatesUpperBound(e);
  switch (kind) {
    case PolylineKind::Lightweight:
      header.code210 = e.GetPoint(u"Normal");
      header.hand = e.Handle();
      header.code38 = e.GetReal(u"Elevation");
      header.code39 = e.GetReal(u"Thickness");
      header.code70 = e.Get(u"Closed").AsBool() ? 1 : 0;
      break;
    case PolylineKind::TwoD:
      header.hand = e.Handle();
      header.code210 = e.GetPoint(u"Normal");
      header.code70 = e.Get(u"Closed").AsBool() ? 1 : 0;
      header.code38 = e.GetReal(u"Elevation");
      header.code39 = e.GetReal(u"Thickness");
      break;
    case PolylineKind::ThreeD:
      header.hand = e.Handle();
      header.code210 = kUnitZ;
      header.code70 = e.Get(u"Closed").AsBool() ? 1 : 0;
      break;
  }
  lists.HarvestedPolylines.push_back(header);

  const int realsPerVertex = kind == PolylineKind::Lightweight ? 2 : 3;
  const int vertexCount = (upperBound + 1) / realsPerVertex;
  for (int k = 0; k < vertexCount; ++k) {
    TLwpEle vertex;
    vertex.hand = header.hand;
    const Variant coordinate = VertexCoordinate(e, k);
    const auto& items = coordinate.AsArray();
    const size_t needed = kind == PolylineKind::ThreeD ? 3 : 2;
    if (items.size() < needed) throw AutomationError(u"頂点の座標がありません");
    vertex.code10.x = items[0].AsReal();
    vertex.code10.y = items[1].AsReal();
    if (kind == PolylineKind::ThreeD) {
      vertex.code10.z = items[2].AsReal();
    } else {
      vertex.code10.z = header.code38;
      vertex.code42 = e.Call(u"GetBulge", {Variant::Int(k)}).AsReal();
    }
    lists.HarvestedVertices.push_back(std::move(vertex));
  }
}

void ReadText(CadEntity& e, HarvestedEntities& lists) {
  TTextBlk text;
  text.pt10 = e.GetPoint(u"InsertionPoint");
  text.pt11 = e.GetPoint(u"TextAlignmentPoint");
  text.layer = e.Layer();
  text.str = e.Get(u"TextString").AsText();
  text.color = Low16(e.Get(u"Color").AsInt());
  text.code40 = e.GetReal(u"Height");
  text.code41 = e.GetReal(u"ScaleFactor");
  text.code50 = e.GetReal(u"Rotation");
  text.code72 = Low16(e.Get(u"HorizontalAlignment").AsInt());
  text.code73 = Low16(e.Get(u"VerticalAlignment").AsInt());
  text.code210 = kUnitZ;
  lists.HarvestedTexts.push_back(std::move(text));
}

void ReadPoint(CadEntity& e, HarvestedEntities& lists) {
  TPointEnt point;
  point.pt = e.GetPoint(u"Coordinates");
  point.layer = e.Layer();
  lists.HarvestedPoints.push_back(std::move(point));
}

constexpr char16_t kMText[] = u"AcDbMText";

// Reads one entity into its list; an entity of any other class is skipped.
void ReadEntity(CadEntity& entity, const std::u16string& name, HarvestedEntities& lists) {
  if (name == u"AcDbLine") {
    ReadLine(entity, lists);
  } else if (name == u"AcDbCircle") {
    ReadCircle(entity, lists);
  } else if (name == u"AcDbArc") {
    ReadArc(entity, lists);
  } else if (name == u"AcDbEllipse") {
    ReadEllipse(entity, lists);
  } else if (name == u"AcDbPolyline") {
    ReadPolyline(entity, PolylineKind::Lightweight, lists);
  } else if (name == u"AcDb2dPolyline") {
    ReadPolyline(entity, PolylineKind::TwoD, lists);
  } else if (name == u"AcDb3dPolyline") {
    ReadPolyline(entity, PolylineKind::ThreeD, lists);
  } else if (name == u"AcDbText") {
    ReadText(entity, lists);
  } else if (name == u"AcDbPoint") {
    ReadPoint(entity, lists);
  }
}

}  // namespace

CadSelectionSet PrepareSelectionSet(CadDocument& document) {
  const int count = document.SelectionSetCount();
  for (int i = 0; i < count; ++i) {
    CadSelectionSet set = document.SelectionSetItem(i);
    if (set.Name() == kHarvestSelectionSetName) {
      set.Clear();
      return set;
    }
  }
  return document.AddSelectionSet(kHarvestSelectionSetName);
}

int HarvestEntities(CadSelectionSet& set, int mode, ProgressBarId bar, HarvestedEntities& lists, UiHost& ui) {
  int passedOverMText = 0;
  lists.ClearAll();
  const int count = set.Count();
  ui.SetProgress(bar, 0, count);
  for (int i = 0; i < count; ++i) {
    if (mode == 1) ui.SetStatusText(FormatInt(i + 1) + u" / " + FormatInt(set.Count()));
    ui.SetProgress(bar, i + 1, count);
    ui.ProcessMessages();
    CadEntity entity = set.Item(i);
    const std::u16string name = entity.ObjectName();
    if (name == kMText) ++passedOverMText;
    ReadEntity(entity, name, lists);
  }
  ui.SetProgress(bar, 0, count);
  return passedOverMText;
}

std::u16string PassedOverNote(const HarvestOutcome& outcome) {
  if (outcome.passedOverMText == 0) return {};
  return u"MTEXT " + FormatInt(outcome.passedOverMText) + u" 個は読み取りません（測点名は TEXT から）";
}

namespace {

// Esc at the CAD's "select objects" may end the selection call with an error instead of an empty
// set: that is the user's cancel, not a failed harvest.
template <typename Select>
bool SelectedOnScreen(Select select) {
  try {
    select();
    return true;
  } catch (const AutomationError&) {
    return false;
  }
}

}  // namespace

HarvestOutcome RunHarvest(const HarvestRunOptions& options, HarvestedEntities& lists, CadSession& cad,
                          const HarvestHooks& hooks) {
  const bool pointList = options.target == HarvestTarget::PointList;
  HarvestOutcome outcome;
  lists.UcsXAxis = {1, 0, 0};
  lists.UcsYAxis = {0, 1, 0};
  lists.UcsOrigin = {0, 0, 0};

  const bool cadInFront = cad.channel.BringCadToFront();
  if (!cadInFront && IsCadRunningOrSay(cad.automation, cad.ui)) cad.ui.SetStatusText(kCadWindowMissingStatus);
  if (!cadInFront && !pointList) return outcome;
  if (cadInFront && IsCadRunningOrSay(cad.automation, cad.ui)) {
    CadApplication app = CancelCommandAndAttach(cad);
    CadDocument document = app.ActiveDocument();
    if (options.ucs) {
      lists.UcsXAxis = VariantToPoint(document.GetVariable(u"UCSXDIR"));
      lists.UcsYAxis = VariantToPoint(document.GetVariable(u"UCSYDIR"));
      lists.UcsOrigin = VariantToPoint(document.GetVariable(u"UCSORG"));
    }
    MinimisedWindow minimised(cad.ui);
    cad.ui.Sleep(100);
    CadSelectionSet set = PrepareSelectionSet(document);
    outcome.reachedCad = true;
    try {
      bool selected = false;
      if (pointList) {
        selected = SelectedOnScreen([&] { set.SelectOnScreen(); });
        cad.channel.SendToCommandLine(kEscape);
        cad.ui.RestoreMainWindow();
      } else {
        selected = SelectedOnScreen([&] { set.SelectOnScreen({0}, {Variant::Text(u"TEXT")}); });
        cad.ui.RestoreMainWindow();
        cad.channel.SendToCommandLine(kEscape);
      }
      if (selected && set.Count() > 0) {
        outcome.passedOverMText = HarvestEntities(
            set, pointList ? 1 : 2, pointList ? ProgressBarId::Main : ProgressBarId::Text, lists, cad.ui);
        outcome.harvested = true;
        if (hooks.buildList) hooks.buildList();
      }
    } catch (const std::exception&) {
      if (pointList) outcome.failed = true;
    }
    set.Delete();
    cad.ui.RestoreMainWindow();
    if (pointList && hooks.setListGroupEnabled) hooks.setListGroupEnabled(!outcome.failed);
  }
  cad.ui.RestoreMainWindow();
  if (pointList) {
    cad.ui.ForegroundMainWindow();
    if (outcome.failed && hooks.showRowIndicator) hooks.showRowIndicator();
    if (outcome.failed) cad.ui.ShowMessage(u"取得失敗");
  }
  return outcome;
}

}  // namespace kelvo
