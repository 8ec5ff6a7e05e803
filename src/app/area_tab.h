#pragma once
// The " 面積 " tab: the parcel area of the point list as a coordinate area table would show it
// (each point's difference and product, then the double area, area and registered area), the
// land category, a warning line and the button that draws the table. It only shows what it is
// given; TForm1 computes (TForm1_area.cpp).

#include <QWidget>
#include <memory>

#include "area/parcel_area.h"
#include "area/registered_area.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kelvo {

class AreaRowsModel;

class AreaTab : public QWidget {
  Q_OBJECT

 public:
  explicit AreaTab(QWidget* parent = nullptr);
  ~AreaTab() override;

  QTableView* AreaGrid = nullptr;  // the rows of the table, read-only
  QLineEdit *DoubleAreaEdit = nullptr, *AreaEdit = nullptr, *RegisteredAreaEdit = nullptr;
  QRadioButton *ResidentialRadio = nullptr, *OtherLandRadio = nullptr;
  QLabel* WarningLabel = nullptr;
  QPushButton* AreaTableButton = nullptr;

  LandCategory category() const;
  // The computed area, or no area and the reason (an empty reason clears everything).
  void Show(const ParcelArea& area);
  void ShowNoArea(const std::u16string& reason);

 private:
  AreaRowsModel* rows_ = nullptr;
};

}  // namespace kelvo
