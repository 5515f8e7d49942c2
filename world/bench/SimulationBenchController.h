#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include "radio/model/ChannelTypeTable.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Simulation::VHF {
class VHFDevice;
}

namespace Simulation {

namespace GPS {
    class GPSDevice;
}
class BaseStationNPC;
class CoastalStation;
class StationBoat;

// Sets the sea scene up the way the simulation's scene controller does, as soon as the scene is
// built: the radio gets the yacht's MMSI and antenna height and is initialised (it starts switched
// off), the scene's texts take the trainee's language, the yacht learns the scene origin, and
// every ship under "NPC" gets the route hook, which serves the routes in a random order (never the
// last of the list) before any ship starts. The stations go on the air: every call the radio sends
// reaches the coast station and then each ship, and what they send reaches the radio, which is fed
// the yacht's position, heading and speed every physics step.
class SimulationBenchController final : public Engine::Component {
public:
    std::string typeName() const override { return "SimulationBenchController"; }
    void describe(Engine::Description& out) const override;

    Engine::WeakRef<VHF::VHFDevice> radio;
    Engine::WeakRef<Engine::GameObject> yatch1;
    std::string mmsi { "224000001" };
    float antennaHeigth { 6 };
    float centerLatitude { 15 };
    float centerLongitude { -75 };
    std::vector<Engine::WeakRef<Engine::GameObject>> routes;
    // Whether the stations answer calls by themselves (the running exercise's choice).
    bool npcAutoResponse { true };

    // The route for a ship that asks: a random one of all but the last; none without routes.
    Engine::GameObject* onGetRoute();
    // The yacht's motion and the other ships' route following on or off, wakes with them.
    void setNavigationStatus(bool status);

    CoastalStation* coastalStation() const { return m_coastalStation; }
    std::vector<BaseStationNPC*> const& ships() const { return m_ships; }

protected:
    void onCreate() override;
    void onFixedUpdate() override;

private:
    void setUpStations(VHF::VHFDevice* device);

    std::unique_ptr<ChannelsTables::ChannelTypeTable> m_stationChannels;
    StationBoat* m_ownStation { nullptr };
    GPS::GPSDevice* m_gps { nullptr };
    CoastalStation* m_coastalStation { nullptr };
    std::vector<BaseStationNPC*> m_ships;
    std::mt19937 m_rndGenerator;
    int m_routesServed { 0 };
};

}
