#pragma once

namespace Engine {
class ScriptDriver;
}

namespace Simulation::VHF {

// Adds the radio's script commands:
//   transmit voice|dsc STATION DISTANCE_NM POWER_DBM FREQ_HZ HEIGHT_M [CHUNKS]
//       a station DISTANCE_NM due north of the radio in the scene sends CHUNKS voice chunks (1 by
//       default; the first at once, then one every 0.36 s of game time) or one individual DSC call
//       to the radio's MMSI; for DSC it prints whether the radio filed the call.
void addRadioCommands(Engine::ScriptDriver& driver);

}
