#include "dsc/screens/BannerBlink.h"

namespace Simulation::VHF {

Engine::Routine blinkBanner(LabelRef banner, int steps, double step)
{
    bool shown = true;
    for (int i = 0; i < steps; ++i) {
        setLabelActive(banner, shown);
        co_await Engine::seconds(step);
        shown = !shown;
    }
    setLabelActive(banner, false);
}

}
