#pragma once
// The " 面積 " tab: the parcel area of the point list as a coordinate area table would show it
// (each point's difference and product, then the double area, area and registered area), the
// land category, a warning line and the button that draws the table; above them the lots of the
// last SIMA file read, one of which may be shown instead of the list, and the button that makes
// the plot range a lot. It only shows what it is given; TForm1 computes (TForm1_area.cpp).

#include <QWidget>
#include <memory>
#include <vector>

#include "area/parcel_area.h"
#include "area/registered_area.h"
#include "sima/sima_lots.h"

class QComboBox;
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
  QComboBox* LotCombo = nullptr;  // "座標リスト", then one item per lot; an incomplete lot in red
  QPushButton* AddLotButton = nullptr;

  LandCategory category() const;
  // The lots to choose from, the point list chosen: a new file's lot at the place of the one
  // chosen before is another lot.
  void ShowLots(const std::vector<SimaLot>& lots);
  // The lot chosen, by its place among the lots; -1 for the point list.
  int chosenLot() const;
  void ChooseLot(int lot);
  // The chosen lot's text in red while it is incomplete.
  void MarkChosenLot(bool incomplete);
  // The computed area, or no area and the reason (an empty reason clears everything).
  void Show(const ParcelArea& area);
  void ShowNoArea(const std::u16string& reason);

 private:
  AreaRowsModel* rows_ = nullptr;
};

}  // namespace kelvo
