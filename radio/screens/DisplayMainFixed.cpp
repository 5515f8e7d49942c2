/*
 * Switches the status strip's indicators and reports the lit ones as text, keeping no state beyond
 * the labels themselves.
 */
#include "radio/screens/DisplayMainFixed.h"

namespace Simulation::VHF {

void DisplayMainFixed::describe(Engine::Description& out) const
{
    std::string shown;
    for (LabelRef const* label : { &VHFRXLabel, &VHFTXLabel, &VHFIsTaggedLabel, &VHFHiPowerLabel, &VHFLoPowerLabel, &VHFManualPosLabel,
             &VHFGPSPosLabel, &VHFNoGPSLabel }) {
        if (isLabelActive(*label)) {
            // The space goes before every name but the first, so with no label lit the result is
            // an empty string.
            if (!shown.empty())
                shown += ' ';
            shown += (*label)->name();
        }
    }
    out.emplace_back("shown", shown);
}

void DisplayMainFixed::setPowerLabel(bool fullPower)
{
    setLabelActive(VHFHiPowerLabel, fullPower);
    setLabelActive(VHFLoPowerLabel, !fullPower);
}

void DisplayMainFixed::hideChannelLabels()
{
    // Both power labels go dark here, which setPowerLabel cannot do.
    setLabelActive(VHFHiPowerLabel, false);
    setLabelActive(VHFLoPowerLabel, false);
    setLabelActive(VHFIsTaggedLabel, false);
}

}
