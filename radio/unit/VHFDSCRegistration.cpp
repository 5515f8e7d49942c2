/*
 * Keeps one program-wide table, built on first use, so calls made during static initialisation
 * work too.
 */
#include "radio/unit/VHFDSCRegistration.h"

namespace Simulation::VHF {

namespace {
    VHFDSCRegistration& installed()
    {
        static VHFDSCRegistration table;
        return table;
    }
}

void installVHFDSC(VHFDSCRegistration const& registration) { installed() = registration; }

VHFDSCRegistration const& installedVHFDSC() { return installed(); }

}
