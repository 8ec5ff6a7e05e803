// Latitude and longitude: the tab follows the point list, the zone and the north column as they
// change; its buttons save the map files and turn a pasted list into the point list.

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "geodesy/geo_operations.h"
#include "geodesy/plane_zones.h"
#include "gui/TForm1.h"
#include "gui/area_tab.h"
#include "gui/geo_tab.h"
#include "gui/handler_guard.h"
#include "settings/geo_settings.h"
#include "settings/settings.h"

namespace kelvo {

// Has to run before ConnectGeoHandlers and before any settings are applied or collected, since
// those use TabSheet8 unchecked.
void TForm1::BuildGeoTab() {
  // Created without a parent; addTab hands it to the tab widget, which then owns and deletes it.
  TabSheet8 = new GeoTab;
  PageControl1->addTab(TabSheet8, QStringLiteral(" 緯度経度 "));
}

void TForm1::ConnectGeoHandlers() {
  // One slot serves every source of change. ShowGeoRows itself returns at once when the tab is not
  // in front, so the frequent list changes cost little.
  const auto show = [this] { RunHandler(ui(), [this] { ShowGeoRows(); }); };
  ConnectToPointListChanges(show);
  connect(PageControl1, &QTabWidget::currentChanged, this, show);
  connect(TabSheet8->ZoneCombo, &QComboBox::currentIndexChanged, this, show);
  // Watching X alone is enough while the two radios exclude each other: choosing Y unchecks X,
  // which toggles it as well.
  connect(TabSheet8->NorthXRadio, &QRadioButton::toggled, this, show);
  // A click is the user's choice; until then the north column follows "X-Y 反転".
  connect(TabSheet8->NorthXRadio, &QRadioButton::clicked, this, [this] { TabSheet8->northChosen = u"X"; });
  connect(TabSheet8->NorthYRadio, &QRadioButton::clicked, this, [this] { TabSheet8->northChosen = u"Y"; });
  // toggled also fires when the program sets the box, so a stored state moves the north column
  // too. Once northChosen holds X or Y, this box no longer has a say.
  connect(CheckBox15, &QCheckBox::toggled, this, [this] {
    if (TabSheet8->northChosen.empty())
      TabSheet8->setNorth(CheckBox15->isChecked() ? NorthColumn::Y : NorthColumn::X);
  });
  connect(TabSheet8->KmlButton, &QPushButton::clicked, this,
          [this] { RunHandler(ui(), [this] { MapButtonClick(MapFormat::Kml); }); });
  connect(TabSheet8->GeoJsonButton, &QPushButton::clicked, this,
          [this] { RunHandler(ui(), [this] { MapButtonClick(MapFormat::GeoJson); }); });
  connect(TabSheet8->ToListButton, &QPushButton::clicked, this,
          [this] { RunHandler(ui(), [this] { ToListButtonClick(); }); });
}

// ApplySettings calls this after its loop over the controls, so the north column set here replaces
// whatever CheckBox15 caused on the way.
void TForm1::ApplyGeoSettings(const Settings& s) {
  TabSheet8->setZone(s.GeoZone);
  TabSheet8->northChosen = s.GeoNorth;
  TabSheet8->setNorth(NorthColumnOf(s));
}

void TForm1::CollectGeoSettings(Settings& s) const {
  s.GeoZone = TabSheet8->zone();
  // The choice is stored, not the column shown: an empty value has to stay empty, or the next
  // start would take a derived column for the user's own choice.
  s.GeoNorth = TabSheet8->northChosen;
}

void TForm1::ShowGeoRows() {
  // As the area: converted only where it is seen, and anew each time its tab comes up.
  if (PageControl1->currentWidget() != TabSheet8) return;
  // A null zone means that none is chosen. Here the tab only shows a hint, because this runs on
  // its own; the buttons answer with a message box.
  const PlaneZone* zone = PlaneZoneByNumber(TabSheet8->zone());
  if (!zone) {
    TabSheet8->ShowNothing(QStringLiteral("系を選んでください"));
    return;
  }
  TabSheet8->Show(ListToGeographic(StringGrid1->table(), *zone, TabSheet8->north()));
}

void TForm1::MapButtonClick(MapFormat format) {
  if (!PlaneZoneByNumber(TabSheet8->zone())) {
    ui().ShowMessage(u"系を選んでください.");
    return;
  }
  // The export takes the same Edit31 range as the plot, and the category from the area tab.
  GeoExportOptions options;
  options.zone = TabSheet8->zone();
  options.north = TabSheet8->north();
  options.range = Edit31->text().toStdU16String();
  options.category = TabSheet7->category();
  const std::optional<std::u16string> saved =
      SaveMapFile(ExportOf(StringGrid1->table(), options), format, ui());
  // Without a saved path the status bar keeps its text.
  if (saved)
    StatusBar1->setText(QStringLiteral(" 保存しました: ") +
                        QFileInfo(QString::fromStdU16String(*saved)).fileName());
}

void TForm1::ToListButtonClick() {
  const PlaneZone* zone = PlaneZoneByNumber(TabSheet8->zone());
  if (!zone) {
    ui().ShowMessage(u"系を選んでください.");
    return;
  }
  // The grid is redrawn only when the pasted text has filled the list.
  if (FillPointListFromLatLon(TabSheet8->LatLonEdit->toPlainText().toStdU16String(), *zone,
                              TabSheet8->north(), StringGrid1->table(), ui()))
    StringGrid1->Refresh();
}

}  // namespace kelvo
