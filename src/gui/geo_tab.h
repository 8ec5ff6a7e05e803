#pragma once
// The " 緯度経度 " tab: the zone and the north column, the point list in latitude and longitude
// (度分秒 and degrees), 真北方向角 and 縮尺係数 row by row, the buttons that save the list as KML
// and GeoJSON, and a box for a pasted list of latitudes and longitudes to turn into the point
// list. It only shows what it is given; TForm1 converts (TForm1_geo.cpp).

#include <QWidget>
#include <string>
#include <vector>

#include "geodesy/geo_list.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kelvo {

class GeoRowsModel;

class GeoTab : public QWidget {
  Q_OBJECT

 public:
  explicit GeoTab(QWidget* parent = nullptr);
  ~GeoTab() override;

  QComboBox* ZoneCombo = nullptr;  // item 0: none chosen, item n: zone n
  QRadioButton *NorthXRadio = nullptr, *NorthYRadio = nullptr;
  QTableView* GeoGrid = nullptr;
  QPushButton *KmlButton = nullptr, *GeoJsonButton = nullptr;
  QLabel* NoteLabel = nullptr;  // why the grid is empty, or how many rows were refused
  QPlainTextEdit* LatLonEdit = nullptr;
  QPushButton* ToListButton = nullptr;

  // Geo.North as stored: "X" or "Y" once the user has chosen a radio button, empty before, while
  // the north column follows "X-Y 反転".
  std::u16string northChosen;

  int zone() const;  // 0 when none is chosen
  void setZone(int zone);
  NorthColumn north() const;
  void setNorth(NorthColumn north);

  void Show(std::vector<GeoRow> rows);
  void ShowNothing(const QString& note);

 private:
  GeoRowsModel* rows_ = nullptr;
};

}  // namespace kelvo
