// The radio unit's panel: the display backlight and the menu pointer.

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "radio/screens/Display.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void VHFDevice::applyDimmerColor()
{
    // A level beyond the colour table (a scenario may set any) takes the table's last colour.
    m_displayColor = dimmerColor(_dimmerLevel);
}

void VHFDevice::checkPointer(int currentOption)
{
    (void)currentOption;
}

}
