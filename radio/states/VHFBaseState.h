#pragma once

#include "radio/unit/BaseDeviceState.h"
#include "radio/unit/VHFButtonIDEnum.h"

namespace Simulation::VHF {

class VHFDevice;

// Base of every state of the radio unit. Every key and radio event has an empty body here, so a state
// reacts only to what it overrides.
class VHFBaseState : public BaseDeviceState {
public:
    explicit VHFBaseState(BaseDevice& aDevice);

    // The state's device as a radio unit; null when the device is not one.
    VHFDevice* _device() const { return m_vhf; }

    void endState() override { }

    virtual void powerOnOffClickUp() { }
    virtual void powerOnOffClickDown() { }
    virtual void DimmerClick() { }
    virtual void DistressClickDown() { }
    virtual void DistressClickUp() { }
    virtual void MenuDSCClickDown() { }
    virtual void MenuDSCClickUp() { }
    virtual void EntClickDown() { }
    virtual void EntClickUp() { }
    virtual void ClrClick() { }
    virtual void ClrClickDown() { }
    virtual void ClrClickUp() { }
    virtual void DWClickDown() { }
    virtual void DWClickUp() { }
    virtual void CH16ClickDown() { }
    virtual void Ch16ClickUp() { }
    virtual void ScanClickDown() { }
    virtual void ScanClickUp() { }
    virtual void UpClickDown() { }
    virtual void UpClickUp() { }
    virtual void DownClickDown() { }
    virtual void DownClickUp() { }
    virtual void HiLoClick() { }
    virtual void GroupChClick() { }
    virtual void TagClickDown() { }
    virtual void TagClickUp() { }
    virtual void PTTClickDown() { }
    virtual void PTTClickUp() { }
    virtual void DistressEnter() { }

    // A held key's report: at once, then every 0.5 s, with the seconds it has been held.
    virtual void buttonPressed(VHFButtonIDEnum buttonID, float elapsedTime)
    {
        (void)buttonID;
        (void)elapsedTime;
    }
    // The plotter's power report, passed on by the radio.
    virtual void GPSState(bool state) { (void)state; }
    // Re-evaluates the squelch noise after the squelch level changed.
    virtual void playSQL() { }
    // Never invoked by the radio; kept for the slot order.
    virtual void nextOption() { }
    virtual void previousOption() { }
    virtual void checkRX() { }
    // A received signal (or open squelch noise) begins / has been absent for over 4 s.
    virtual void receivingRX() { }
    virtual void notReceivingRX() { }

private:
    VHFDevice* m_vhf;
};

}
