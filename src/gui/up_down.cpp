/*
 * Builds two arrow buttons whose clicks go through Step to setPosition, the one place that clamps
 * the position and writes the buddy's text.
 */
#include "gui/up_down.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace kelvo {

// A maximum below the minimum is raised to it, since std::clamp needs an ordered range: 5 to 3
// becomes 5 to 5.
UpDown::UpDown(Qt::Orientation orientation, int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(std::max(minimum, maximum)), position_(minimum) {
  const bool vertical = orientation == Qt::Vertical;
  auto* layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Vertical: the upper arrow counts up. Horizontal: the right arrow does.
  auto* down = new QToolButton(this);
  auto* up = new QToolButton(this);
  down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
  up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
  for (QToolButton* b : {up, down}) {
    // An arrow held down keeps emitting clicked, so Step runs again and again.
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  up->setObjectName(QStringLiteral("up"));
  down->setObjectName(QStringLiteral("down"));
  if (vertical) {
    layout->addWidget(up);
    layout->addWidget(down);
  } else {
    layout->addWidget(down);
    layout->addWidget(up);
  }
  connect(up, &QToolButton::clicked, this, [this] { Step(true); });
  connect(down, &QToolButton::clicked, this, [this] { Step(false); });
  setPosition(position);
}

void UpDown::setPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  if (buddy_) buddy_->setText(QString::number(position_));
}

void UpDown::setBuddy(QLineEdit* buddy) {
  buddy_ = buddy;
  // Setting the same position again fills the new buddy at once.
  setPosition(position_);
}

void UpDown::Step(bool up) {
  setPosition(position_ + (up ? 1 : -1));
  // Sent after the move, so a receiver reads the new position; at a limit it is sent although the
  // position stays.
  emit clicked(up);
}

}  // namespace kelvo
