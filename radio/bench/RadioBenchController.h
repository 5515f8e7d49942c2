#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace Simulation::VHF {

class VHFDevice;

// Sets up the radio, as soon as the bench scene is built, the way the simulation's scene controller does (own MMSI,
// antenna height, initialisation, a coast station and a ship in the address book), with no plotter
// and no stations on the air.
class RadioBenchController final : public Engine::Component {
public:
    std::string typeName() const override { return "RadioBenchController"; }

    Engine::WeakRef<VHFDevice> radio;
    std::string mmsi { "224000001" };
    float antennaHeigth { 6 };
    // Switches the radio on once it is set up, as a trainee pressing POWER would (for showing the set).
    bool switchOn { false };

protected:
    void onCreate() override;
};

}
