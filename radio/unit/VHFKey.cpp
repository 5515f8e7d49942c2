#include "radio/unit/VHFKey.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void VHFKey::describe(Engine::Description& out) const
{
    out.emplace_back("key", std::string(buttonName(key)));
    out.emplace_back("down", m_down ? "true" : "false");
}

void VHFKey::press()
{
    m_down = true;
    if (device)
        device->keyDown(key);
}

void VHFKey::release()
{
    m_down = false;
    if (device)
        device->keyUp(key);
}

void VHFKey::click()
{
    if (device)
        device->keyClick(key);
}

}
