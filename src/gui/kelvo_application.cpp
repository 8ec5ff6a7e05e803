/*
 * Guards Qt's delivery of events: an exception that leaves a handler becomes text for showMessage,
 * and OperationOf names the operation when memory ran out.
 */
#include "gui/kelvo_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>
#include <exception>
#include <new>

#include "base/errors.h"
#include "base/out_of_memory.h"

namespace kelvo {

KelvoApplication::KelvoApplication(int& argc, char** argv) : QApplication(argc, argv) {
  showMessage = [](const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
  };
}

bool KelvoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    // Taken before the text is built, since building it allocates as well.
    const size_t bytes = LastFailedAllocationBytes();
    showMessage(QString::fromStdU16String(OutOfMemoryMessage(OperationOf(receiver).toStdU16String(), bytes)));
  } catch (const KelvoError& e) {
    showMessage(QString::fromStdU16String(e.message()));
  } catch (const std::exception& e) {
    showMessage(QString::fromUtf8(e.what()));
  }
  // After an error the event counts as handled.
  return true;
}

QString OperationOf(const QObject* receiver) {
  QString text;
  // Menus and buttons are widgets too, so the general case comes last. A menu without an active
  // action gives its window's title.
  if (const auto* menu = qobject_cast<const QMenu*>(receiver); menu && menu->activeAction())
    text = menu->activeAction()->text();
  else if (const auto* button = qobject_cast<const QAbstractButton*>(receiver))
    text = button->text();
  else if (const auto* widget = qobject_cast<const QWidget*>(receiver))
    text = widget->window()->windowTitle();
  // Drops the shortcut marks: "保存(&S)" becomes "保存(S)".
  text.remove(u'&');
  return text.isEmpty() ? QStringLiteral("操作") : text;
}

}  // namespace kelvo
