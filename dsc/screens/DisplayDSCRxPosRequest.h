#pragma once

#include "radio/screens/Display.h"

#include <memory>
#include <string>

namespace Simulation {
class SimPosTimeData;
namespace DSCMessages {
    class DSCMessage;
}
}

namespace Simulation::VHF {

// A received position request, answered by hand: who asks, and the position and time a reply would
// carry. Options: 1 send the position, 2 do not reply.
class DisplayDSCRxPosRequest final : public Display {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;

    DisplayDSCRxPosRequest();
    std::string typeName() const override { return "DisplayDSCRxPosRequest"; }

    // `currentSimPos` is the radio's own position and time record; `name` the requester's
    // address-book name.
    void loadDisplay(MessagePtr const& message, SimPosTimeData const& currentSimPos, std::string const& name);

    LabelRef labelCallType;
    LabelRef labelIdShip;
    LabelRef labelTimePos;
    LabelRef labelLatitude;
    LabelRef labelLongitude;

protected:
    void onEnable() override;
};

}
