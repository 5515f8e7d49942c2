#pragma once

#include "radio/model/DSCMessage.h"
#include "radio/model/Position.h"
#include "radio/states/VHFActiveState.h"

#include <memory>

namespace Simulation::VHF {

// A position request the trainee answers by hand (position replies set to manual): the radio enters it
// with the request (message) and a copy of the position when it arrived (position). The reply carries
// the position of the moment the trainee answers, not that copy.
class VHFManualPosRequestState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFManualPosRequestState"; }
    void initState() override { }

    void MenuDSCClickUp() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    std::shared_ptr<DSCMessages::DSCMessage> message;
    Position position;
};

}
