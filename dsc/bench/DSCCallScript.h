#pragma once

#include "radio/model/ChannelsTable.h"
#include "radio/model/DSCMessage.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation::VHF {

// Reads the script driver's `call CLASS FROM [key=value ...]` into a received DSC call, as a
// station would have sent it. CLASS is a message class name of the model and FROM the sender's
// MMSI. Keys: to= MMSI | group:MMSI | all (default the radio's own MMSI); category= ROUTINE,
// SAFETY, URGENCY or DISTRESS (default ROUTINE, DISTRESS for the distress family); channel= a
// channel number of the given plan or none (default none: no working channel); mode= the traffic
// mode (DATA, J3E, F1B, F3EG3); able=true|false and reason=NAME for acknowledgements; nature=NAME,
// lat=, lon= (decimal degrees) and utc=HH:mm for the distress family (lat and lon also for a
// position reply); ship=MMSI, the ship in distress of a relay. Throws Engine::ScriptError naming
// what is wrong.
class DSCCallScript {
public:
    static constexpr char const* kUsage = "usage: call CLASS FROM [to=MMSI|group:MMSI|all] [category=NAME] [channel=N|none] "
                                          "[mode=NAME] [able=true|false] [reason=NAME] [nature=NAME] [lat=DEG] [lon=DEG] "
                                          "[utc=HH:mm] [ship=MMSI]";

    static std::shared_ptr<DSCMessages::DSCMessage> parse(std::vector<std::string> const& args, std::string const& ownMMSI,
        ChannelsTables::ChannelsTable const& plan);

    // Nine decimal digits.
    static bool isMMSI(std::string const& text);
};

}
