#pragma once

namespace Simulation::VHF {

class VHFDevice;

// Registers the 16 DSC menu, call, reception and answer states on a radio under their events.
void registerDSCStates(VHFDevice& radio);

}
