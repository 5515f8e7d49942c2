#pragma once

#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The status strip that stays lit beside whichever screen is shown while the radio is on: receive,
// transmit, tag, power, position source and no-GPS indicators.
class DisplayMainFixed final : public Display {
public:
    std::string typeName() const override { return "DisplayMainFixed"; }
    void describe(Engine::Description& out) const override;

    void setRXLabel(bool state) { setLabelActive(VHFRXLabel, state); }
    void setTXLabel(bool state) { setLabelActive(VHFTXLabel, state); }
    void setTaggedLabel(bool tagged) { setLabelActive(VHFIsTaggedLabel, tagged); }
    // The high-power label only.
    void setFullPower(bool fullPower) { setLabelActive(VHFHiPowerLabel, fullPower); }
    void setManualLabel(bool state) { setLabelActive(VHFManualPosLabel, state); }
    void setGPSLabel(bool state) { setLabelActive(VHFGPSPosLabel, state); }
    void setNoGPSLabel(bool state) { setLabelActive(VHFNoGPSLabel, state); }
    // High power shown and low hidden when true, the reverse when false.
    void setPowerLabel(bool fullPower);
    // Hides power and tag indicators while a DSC screen has the display.
    void hideChannelLabels();

    LabelRef VHFRXLabel;
    LabelRef VHFTXLabel;
    LabelRef VHFIsTaggedLabel;
    LabelRef VHFHiPowerLabel;
    LabelRef VHFLoPowerLabel;
    LabelRef VHFManualPosLabel;
    LabelRef VHFGPSPosLabel;
    LabelRef VHFNoGPSLabel;
};

}
