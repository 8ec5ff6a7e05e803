#pragma once
// A pair of arrow buttons with a position in a range, as the window's column, row and decimals
// pickers have them. Its buddy edit shows the position as decimal text.

#include <QWidget>

class QLineEdit;

namespace kelvo {

class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(Qt::Orientation orientation, int minimum, int maximum, int position, QWidget* parent = nullptr);

  int position() const { return position_; }
  // Clamped to the range; updates the buddy; emits nothing.
  void setPosition(int position);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void setBuddy(QLineEdit* buddy);

  // What a click on an arrow does: the position moves one step (within the range), then clicked().
  void Step(bool up);

 signals:
  void clicked(bool up);

 private:
  int minimum_, maximum_, position_;
  QLineEdit* buddy_ = nullptr;
};

}  // namespace kelvo
