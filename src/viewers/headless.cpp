#include "viewers/headless.h"

#include <QGuiApplication>

namespace kelvo::standin {

bool IsHeadlessPlatform() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace kelvo::standin
