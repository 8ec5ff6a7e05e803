#include "reading/point_picking.h"

#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "cadlink/command_line_channel.h"
#include "plotting/entity_sizes.h"
#include "reading/cad_opening.h"
#include "reading/name_search.h"

namespace kelvo {
namespace {

bool IsAsciiDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The running number is kept as its decimal digits, so that a name with a long run of digits
// counts on instead of overflowing.
std::u16string RunningNumber(std::u16string_view digits) {
  const size_t first = digits.find_first_not_of(u'0');
  return first == std::u16string_view::npos ? u"0" : std::u16string(digits.substr(first));
}

void Increment(std::u16string& number) {
  for (size_t i = number.size(); i-- > 0;) {
    if (number[i] != u'9') {
      ++number[i];
      return;
    }
    number[i] = u'0';
  }
  number.insert(number.begin(), u'1');
}

// One pass: starts the ID command and waits for the CAD to become idle again. Gives the point the
// CAD reports when it moved more than 1.0 unit in plan since `before`; nothing when it did not,
// when the user did not answer in time (the prompt is then cancelled), or on any error.
std::optional<Variant> AwaitPickedPoint(CadApplication& app, CadDocument& document, const TAcadPoint& before,
                                        bool intersection, CadSession& cad) {
  try {
    cad.channel.SendToCommandLine(u"\x1bID\r");
    if (intersection) cad.channel.SendToCommandLine(u"_int\r");
    cad.ui.Sleep(100);
    for (int polls = 1;; ++polls) {
      if (app.IsQuiescent()) {
        Variant last = document.GetVariable(u"LASTPOINT");
        if (PointDistance2D(before, VariantToPoint(last)) > 1.0L) return last;
        return std::nullopt;
      }
      if (polls >= kPickAnswerPollLimit) {
        cad.channel.SendToCommandLine(kEscape);
        return std::nullopt;
      }
      cad.ui.Sleep(100);
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void WriteNameText(CadDocument& document, const std::u16string& name, const Variant& at, double height,
                   const std::u16string& layer) {
  try {
    CadEntity text = document.AddText(name, at, height);
    text.SetLayer(layer);
    text.Update();
  } catch (const std::exception&) {
    // The row counts more than its label: a label the CAD refuses is left out.
  }
}

}  // namespace

PointName SplitPointName(std::u16string_view name) {
  name = TrimBlanks(name);
  size_t end = name.size();
  while (end > 0 && !IsAsciiDigit(name[end - 1])) --end;
  if (end == 0) return {{}, {}, std::u16string(name)};
  size_t start = end;
  while (start > 0 && IsAsciiDigit(name[start - 1])) --start;
  return {std::u16string(name.substr(0, start)), std::u16string(name.substr(start, end - start)),
          std::u16string(name.substr(end))};
}

void EnsureLayer(CadDocument& document, const std::u16string& name) {
  const int count = document.LayerCount();
  for (int i = 0; i < count; ++i)
    if (SameLayerName(document.LayerName(i), name)) return;
  document.AddLayer(name);
}

void PickPoints(GridTable& grid, const PointPickOptions& options, CadSession& cad,
                const std::function<void(const std::u16string& nextName)>& pointAdded) {
  if (!IsCadRunningOrSay(cad.automation, cad.ui)) return;
  CadApplication app = CancelCommandAndAttach(cad);
  CadDocument document = app.ActiveDocument();
  const bool intersection = options.intersection;
  const int decimals = std::clamp(options.decimals, 0, 8);

  double height = 0;
  if (options.plotNames) {
    const double scale = options.heightByDimscale ? document.GetVariable(u"DIMSCALE").AsReal() : 1;
    const auto setting = static_cast<double>(ParseReal(options.textHeight).value_or(2.5L));
    CheckEntitySize(u"ID の測点名の文字高さ (IDOPTION.Edt34)", setting, scale);
    height = setting * scale;
  }

  int last = 0;
  for (int r = grid.RowCount() - 1; r >= 1; --r) {
    if (!grid.Cell(r, 1).empty()) {
      last = r;
      break;
    }
  }
  int row = 0;
  if (last >= 1) {
    const Answer answer = cad.ui.ShowMessage(kPickQuestion, Buttons::YesNoCancel, u"Kelvo");
    if (answer == Answer::Yes) {
      row = last;
    } else if (answer != Answer::No) {
      return;
    }
  }

  MinimisedWindow minimised(cad.ui);
  cad.ui.Sleep(100);
  cad.windows.SetForeground(app.Hwnd());

  const PointName name = SplitPointName(options.firstName);
  std::u16string number = RunningNumber(name.digits);
  // A layer without a name cannot exist; the labels then stay on the CAD's current layer.
  if (!options.nameLayer.empty()) EnsureLayer(document, options.nameLayer);

  for (;;) {
    const TAcadPoint before = VariantToPoint(document.GetVariable(u"LASTPOINT"));
    const std::optional<Variant> picked = AwaitPickedPoint(app, document, before, intersection, cad);
    if (!picked) break;

    ++row;
    if (grid.RowCount() <= row) grid.SetRowCount(row + 1);
    const std::u16string pointName = name.prefix + number + name.suffix;
    const TAcadPoint p = VariantToPoint(*picked);
    grid.SetCell(row, 0, pointName);
    grid.SetCell(row, 1, FormatFixed(p.x, decimals));
    grid.SetCell(row, 2, FormatFixed(p.y, decimals));
    grid.SetCell(row, 3, FormatFixed(p.z, decimals));
    grid.SetCell(row, 4, FormatInt(row));
    if (options.plotNames) WriteNameText(document, pointName, *picked, height, options.nameLayer);
    Increment(number);
    if (pointAdded) pointAdded(name.prefix + number + name.suffix);
  }

  cad.ui.Sleep(100);
  cad.ui.RestoreMainWindow();
  cad.ui.ForegroundMainWindow();
  if (row == 0) {
    grid.SetRowCount(2);
    for (int c = 0; c < 5; ++c) grid.SetCell(1, c, {});
  } else {
    grid.SetRowCount(row + 1);
    for (int r = 1; r <= row; ++r) grid.SetCell(r, 4, FormatInt(r));
  }
}

}  // namespace kelvo
