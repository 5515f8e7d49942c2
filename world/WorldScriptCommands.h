#pragma once

namespace Engine {
class ScriptDriver;
}

namespace Simulation {

// Adds the sea scene's script commands:
//   send CLASS [to=MMSI|group:MMSI|all] [category=NAME] [channel=N|none] [nature=NAME] [lat=DEG] [lon=DEG] [utc=HH:mm] ...
//       the radio sends a DSC call of that class from its own MMSI, as its send key would: on the air
//       to the coast station and every ship (the keys are those of `call`).
//   autoresponse on|off
//       whether the stations answer calls by themselves, as an exercise sets it.
void addWorldCommands(Engine::ScriptDriver& driver);

}
