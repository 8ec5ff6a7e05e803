/*
 * Emits mouseDown for presses and for double-clicks, which Qt sends in place of the second press,
 * and consumes neither.
 */
#include "gui/mouse_down_filter.h"

#include <QMouseEvent>

namespace kelvo {

bool MouseDownFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    emit mouseDown(watched, static_cast<QMouseEvent*>(event)->button());
  return false;
}

}  // namespace kelvo
