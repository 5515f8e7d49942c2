#pragma once

#include "radio/model/ChannelsTable.h"

namespace Simulation::ChannelsTables {

// The "Int" plan: 56 channels; duplex 01 to 05, 07, 18 to 28, 60 to 66 and 78 to 86.
class ChannelsTableINT final : public ChannelsTable {
public:
    ChannelsTableINT();
};

}
