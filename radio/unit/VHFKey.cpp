/*
 * Sorts pointer events on a panel key into press, release and click, and hands each to the radio
 * with the key's id. Press and release also keep the down mark that describe reports, and both
 * make the same animation call. Without a radio or an animation controller, just that part is
 * skipped.
 */
#include "radio/unit/VHFKey.h"

#include "radio/unit/DevicesAnimationController.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void VHFKey::describe(Engine::Description& out) const
{
    out.emplace_back("key", std::string(buttonName(key)));
    out.emplace_back("down", m_down ? "true" : "false");
}

bool VHFKey::handlesPointerEvent(Engine::PointerEventType type) const
{
    // These types match the cases in onPointerEvent; a new one belongs in both places.
    return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Up || type == Engine::PointerEventType::Click;
}

void VHFKey::onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data)
{
    (void)data;
    switch (type) {
    case Engine::PointerEventType::Down:
        press();
        break;
    case Engine::PointerEventType::Up:
        release();
        break;
    case Engine::PointerEventType::Click:
        click();
        break;
    default:
        break;
    }
}

void VHFKey::press()
{
    m_down = true;
    if (animations)
        animations->ButtonPressed(gameObject());
    if (device)
        device->keyDown(key);
}

void VHFKey::release()
{
    m_down = false;
    if (animations)
        animations->ButtonPressed(gameObject());
    if (device)
        device->keyUp(key);
}

void VHFKey::click()
{
    if (device)
        device->keyClick(key);
}

}
