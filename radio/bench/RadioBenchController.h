#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Simulation::VHF {

class RadioTransmission;
class VHFDevice;

// Sets up the radio, as soon as the bench scene is built, the way the simulation's scene controller
// does: own MMSI, antenna height, initialisation, itself as the send hook, then the address book (the
// coast station "Vigo Radio", the ships "Sirena" and "Gaviota", the group "Flota"). There is no
// plotter and no station on the air: what the radio sends is recorded here and goes nowhere else.
class RadioBenchController final : public Engine::Component {
public:
    std::string typeName() const override { return "RadioBenchController"; }
    // transmissions, and the last one's class, key, frequency, power, issuer, addressee and position.
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<VHFDevice> radio;
    std::string mmsi { "224000001" };
    float antennaHeigth { 6 };
    // Switches the radio on once it is set up, as a trainee pressing POWER would (for showing the set).
    bool switchOn { false };

    // Sets the radio's five test and cancel hooks, as a scenario's conditions do, to record what they
    // report; `inspect` then lists each hook's reports.
    void watchHooks();

    // Every transmission the radio handed to its send hook, in order.
    std::vector<std::shared_ptr<RadioTransmission>> transmissions;
    // The reports of each watched hook, by hook name, in order ("true" or "false").
    std::map<std::string, std::vector<std::string>> hookReports;

protected:
    void onCreate() override;
};

}
