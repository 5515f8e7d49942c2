#pragma once

#include "radio/model/ChannelsTable.h"

namespace Simulation::ChannelsTables {

// The "CAN" plan: 56 channels; duplex 20, 23 to 28, 60, 64 and 84 to 86; 01 to 03 are simplex here.
class ChannelsTableCAN final : public ChannelsTable {
public:
    ChannelsTableCAN();
};

}
