#include "plotting/dxf_entities.h"

#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsForbiddenInLayerName(char16_t c) {
  return std::u16string_view(u"<>/\\\":;?*|=`").find(c) != std::u16string_view::npos;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Most texts are clean: they are passed through without a copy.
void Text(DxfTagSink& dxf, int code, std::u16string_view text) {
  for (char16_t c : text) {
    if (IsControl(c)) {
      dxf.Group(code, DxfText(text));
      return;
    }
  }
  dxf.Group(code, text);
}

void Layer(DxfTagSink& dxf, const DxfLayer& layer) {
  dxf.Group(8, layer.name());
}

void Xyz(DxfTagSink& dxf, const DxfCoords& at) {
  dxf.Group(10, at.x);
  dxf.Group(20, at.y);
  dxf.Group(30, at.z);
}

}  // namespace

DxfLayer::DxfLayer(std::u16string_view typed) {
  for (size_t i = 0; i < typed.size(); ++i) {
    const char16_t c = typed[i];
    if (IsControl(c)) {
      name_ += u' ';
    } else if (IsForbiddenInLayerName(c)) {
      name_ += u'_';
    } else if (c < 0x80) {
      name_ += c;
    } else {
      const size_t length =
          IsHighSurrogate(c) && i + 1 < typed.size() && IsLowSurrogate(typed[i + 1]) ? 2 : 1;
      const std::u16string_view character = typed.substr(i, length);
      // The code page writes "?" for what it cannot hold, and "?" is no layer name character.
      name_ += EncodeAnsi(character) == "?" ? std::u16string(u"_") : std::u16string(character);
      i += length - 1;
    }
  }
  if (name_.empty()) name_ = u"0";
}

std::u16string DxfText(std::u16string_view text) {
  std::u16string line(text);
  for (char16_t& c : line)
    if (IsControl(c)) c = u' ';
  return line;
}

void AppendDxfText(std::string& out, std::u16string_view text) {
  for (char16_t c : text) {
    if (IsControl(c)) {
      AppendDxfValue(out, DxfText(text));
      return;
    }
  }
  AppendDxfValue(out, text);
}

DxfCoords::DxfCoords(const TAcadPoint& p) : x(FormatF8(p.x)), y(FormatF8(p.y)), z(FormatF8(p.z)) {}

DxfReal::DxfReal(double value) : text(FormatF8(value)) {}

DxfSize::DxfSize(double value) : text(FormatG(value)) {}

void AddDxfPrologue(DxfTagSink& dxf) {
  dxf.Group(0, u"SECTION");
  dxf.Group(2, u"HEADER");
  dxf.Group(9, u"$ACADVER");
  dxf.Group(1, u"AC1009");
  dxf.Group(0, u"ENDSEC");
  dxf.Group(0, u"SECTION");
  dxf.Group(2, u"TABLES");
  dxf.Group(0, u"TABLE");
  dxf.Group(2, u"LTYPE");
  dxf.Group(70, u"  1");
  dxf.Group(0, u"LTYPE");
  dxf.Group(2, u"CONTINUOUS");
  dxf.Group(70, u"  0");
  dxf.Group(3, u"Solid line");
  dxf.Group(72, u" 65");
  dxf.Group(73, u"  0");
  dxf.Group(40, u"0.0");
  dxf.Group(0, u"ENDTAB");
  dxf.Group(0, u"ENDSEC");
}

void AddEntitiesOpener(DxfTagSink& dxf) {
  dxf.Group(0, u"SECTION");
  dxf.Group(2, u"ENTITIES");
}

void AddDxfEpilogue(DxfTagSink& dxf) {
  dxf.Group(0, u"ENDSEC");
  dxf.Group(0, u"EOF");
}

void AddPolylineHeader(DxfTagSink& dxf, const DxfLayer& layer, int flag) {
  dxf.Group(0, u"POLYLINE");
  Layer(dxf, layer);
  dxf.Group(66, u"     1");
  dxf.Group(10, u"0.0");
  dxf.Group(20, u"0.0");
  dxf.Group(30, u"0.0");
  dxf.Group(70, u"     " + FormatInt(flag));
}

void AddVertex(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at) {
  dxf.Group(0, u"VERTEX");
  Layer(dxf, layer);
  Xyz(dxf, at);
}

void AddSequenceEnd(DxfTagSink& dxf) {
  dxf.Group(0, u"SEQEND");
}

void AddPoint(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at) {
  dxf.Group(0, u"POINT");
  Layer(dxf, layer);
  Xyz(dxf, at);
}

void AddCircle(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& centre, const DxfSize& radius) {
  dxf.Group(0, u"CIRCLE");
  Layer(dxf, layer);
  Xyz(dxf, centre);
  dxf.Group(40, radius.text);
}

void AddLabelText(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at, const DxfSize& height,
                  std::u16string_view text) {
  dxf.Group(0, u"TEXT");
  Layer(dxf, layer);
  Xyz(dxf, at);
  dxf.Group(40, height.text);
  Text(dxf, 1, text);
  dxf.Group(41, u"1.0");
}

void AddCoordinateText(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at, const DxfSize& height,
                       std::u16string_view text) {
  dxf.Group(0, u"TEXT");
  Layer(dxf, layer);
  dxf.Group(72, u"0");
  dxf.Group(73, u"3");
  Xyz(dxf, at);
  dxf.Group(11, at.x);
  dxf.Group(21, at.y);
  dxf.Group(31, at.z);
  dxf.Group(40, height.text);
  Text(dxf, 1, text);
  dxf.Group(41, u"0.8");
}

void AddTableHorizontalLine(DxfTagSink& dxf, const DxfLayer& layer, const DxfReal& y, const DxfReal& xEnd) {
  dxf.Group(0, u"LINE");
  Layer(dxf, layer);
  dxf.Group(10, u"0.0");
  dxf.Group(20, y.text);
  dxf.Group(11, xEnd.text);
  dxf.Group(21, y.text);
}

void AddTableVerticalLine(DxfTagSink& dxf, const DxfLayer& layer, const DxfReal& x, const DxfReal& yEnd) {
  dxf.Group(0, u"LINE");
  Layer(dxf, layer);
  dxf.Group(10, x.text);
  dxf.Group(20, u"0.0");
  dxf.Group(11, x.text);
  dxf.Group(21, yEnd.text);
}

void AddTableText(DxfTagSink& dxf, const DxfLayer& layer, TableTextKind kind, const DxfReal& x,
                  const DxfReal& y, const DxfSize& height, std::u16string_view text) {
  dxf.Group(0, u"TEXT");
  Layer(dxf, layer);
  dxf.Group(72, kind == TableTextKind::Heading ? u"1" : kind == TableTextKind::Name ? u"0" : u"2");
  dxf.Group(73, u"2");
  dxf.Group(10, x.text);
  dxf.Group(20, y.text);
  dxf.Group(11, x.text);
  dxf.Group(21, y.text);
  dxf.Group(40, height.text);
  Text(dxf, 1, text);
  dxf.Group(41, kind == TableTextKind::Heading ? u"1.0" : u"0.8");
}

}  // namespace kelvo
