#pragma once

#include "radio/model/ChannelsTable.h"

namespace Simulation::ChannelsTables {

// The "USA" plan: 47 channels; duplex 20, 24 to 28 and 84 to 86; 20 and 20A both exist.
class ChannelsTableUSA final : public ChannelsTable {
public:
    ChannelsTableUSA();
};

}
