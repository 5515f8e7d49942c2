#pragma once

#include "radio/states/VHFBaseState.h"

#include <functional>
#include <map>

namespace Simulation::VHF {

// Base of every powered state of the radio: the common behaviour of POWER, DIMM, DISTRESS and PTT, and
// the table of long-press handlers that a held key's reports are dispatched through.
class VHFActiveState : public VHFBaseState {
public:
    using ButtonPressedDLG = std::function<void(float elapsedTime)>;

    // Hold thresholds in whole seconds.
    static constexpr int BUTTONPRESSEDPOWEROFF = 3;
    static constexpr int BUTTONPRESSEDTAG = 3;
    static constexpr int BUTTONPRESSEDUP = 1;
    static constexpr int BUTTONPRESSEDDOWN = 1;
    static constexpr int BUTTONPRESSEDCH16 = 2;
    static constexpr int BUTTONPRESSEDSCAN = 2;
    static constexpr int BUTTONPRESSEDDW = 2;
    static constexpr int BUTTONPRESSEDMENUDSC = 2;
    static constexpr int BUTTONPRESSEDDISTRESS = 5;
    static constexpr int BUTTONPRESSEDENT = 2;
    static constexpr int BUTTONPRESSEDCLR = 2;

    // The table starts with POWERONOFF → ButtonOffPressed; subclasses add theirs in their constructors.
    explicit VHFActiveState(BaseDevice& aDevice);

    bool isActiveState() const override { return true; }

    // POWER pressed: the power-off countdown screen and hold reporting.
    void powerOnOffClickDown() override;
    // POWER released before the radio turned off: back to the normal channel state.
    void powerOnOffClickUp() override;
    void DimmerClick() override;
    // Opens the distress alert, unless its screen is already shown.
    void DistressClickDown() override;
    void DistressClickUp() override { }
    void PTTClickDown() override;
    void PTTClickUp() override;
    // Runs the long-press handler of the key when the table has one.
    void buttonPressed(VHFButtonIDEnum buttonID, float elapsedTime) override;
    void GPSState(bool state) override;
    void playSQL() override;

    // POWER held: off at 3 s.
    void ButtonOffPressed(float elapsedTime);

    std::map<VHFButtonIDEnum, ButtonPressedDLG> buttonsDelegates;
};

}
