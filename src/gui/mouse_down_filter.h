#pragma once
// Reports every mouse button pressed on the widgets it watches, and lets the press go on to them
// (a press on a button still clicks it).

#include <QObject>

namespace kelvo {

class MouseDownFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  void Watch(QObject* widget) { widget->installEventFilter(this); }

 signals:
  void mouseDown(QObject* widget, Qt::MouseButton button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelvo
