#include "standin/windows/standin_program.h"

#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace kelvo::standin::windows {

QString OptionValue(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == name && i + 1 < arguments.size()) return arguments[i + 1];
    if (arguments[i].startsWith(name + u'=')) return arguments[i].mid(name.size() + 1);
  }
  return {};
}

void Complain(const QString& text) {
  std::fputs(text.toUtf8().constData(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  OutputDebugStringW(reinterpret_cast<const wchar_t*>(text.utf16()));
}

PublishedApplication::PublishedApplication(Automation& standins, const std::u16string& progId,
                                           DispatchBridge::CallListener listener)
    : bridge_(DispatchBridge::Wrap(standins.GetActiveObject(progId), std::move(listener))),
      running_(std::make_unique<RunningObject>(bridge_, progId)) {}

PublishedApplication::~PublishedApplication() {
  running_.reset();
  // Callers may still hold the object: their calls then fail as those of a closed program.
  bridge_->Release();
}

void PlaceWindow(HWND window, const QStringList& arguments) {
  const QString geometry = OptionValue(arguments, QStringLiteral("--geometry"));
  if (geometry.isEmpty()) return;
  const QStringList parts = geometry.split(u',');
  int v[4] = {};
  bool ok = parts.size() == 4;
  for (int i = 0; ok && i < 4; ++i) v[i] = parts[i].trimmed().toInt(&ok);
  if (!ok || v[2] <= 0 || v[3] <= 0) {
    Complain(QStringLiteral("--geometry は X,Y,幅,高さ で指定してください: ") + geometry);
    return;
  }
  MoveWindow(window, v[0], v[1], v[2], v[3], TRUE);
}

void HostViewer(QWidget& viewer, NativeDesktop& desktop, HWND host) {
  viewer.setWindowFlags(Qt::FramelessWindowHint);
  viewer.winId();  // the viewer's own native window, which is put into the host
  viewer.windowHandle()->setParent(QWindow::fromWinId(reinterpret_cast<WId>(host)));
  viewer.show();
  desktop.Host(host, reinterpret_cast<HWND>(viewer.winId()));
}

}  // namespace kelvo::standin::windows
