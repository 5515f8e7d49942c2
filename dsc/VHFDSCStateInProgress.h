#pragma once

#include "radio/states/VHFActiveState.h"

#include <string>

namespace Simulation::VHF {

// Work in progress: the DSC menu, composition, reception and answer states are registered under their
// events with their own class names, so that the radio can enter them (DSC/MENU, DISTRESS) and leave
// them with POWER; their own keys and screens come with DSC calling. Until then each behaves as a plain
// powered state.
class VHFDSCStateInProgress final : public VHFActiveState {
public:
    VHFDSCStateInProgress(BaseDevice& aDevice, std::string name)
        : VHFActiveState(aDevice)
        , m_className(std::move(name))
    {
    }
    std::string_view className() const override { return m_className; }
    void initState() override { }

private:
    std::string m_className;
};

}
