#include "app/standins_startup.h"

namespace kelvo {

void StartStandins(standin::StandinWindowSystem&, standin::StandinAutomation&) {
  // The stand-ins start here once they exist; until then neither program runs.
}

}  // namespace kelvo
