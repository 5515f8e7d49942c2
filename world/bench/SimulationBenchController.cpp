/*
 * Connects the radio, the yacht, the coast station and the other ships at creation, then passes
 * the yacht's motion on at each physics step. Calls travel through two callbacks, one on the radio
 * and one on each station, and each hands the transmission straight to the receiving side. The
 * callbacks hold plain pointers to this component and the radio, so both must live as long as
 * calls can be sent. An object that is absent from the scene is skipped and the rest is still set
 * up.
 */
#include "world/bench/SimulationBenchController.h"

#include "app/GameManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Labels.h"
#include "radio/unit/VHFDevice.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"
#include "world/RadioStations.h"
#include "world/TrailsController.h"
#include "world/gps/GPSDevice.h"

namespace Simulation {

void SimulationBenchController::onCreate()
{
    // The MMSI and antenna height are set first, so that they are in place when initializeDevice()
    // runs.
    if (VHF::VHFDevice* device = radio.get()) {
        device->mmsi(mmsi);
        device->antennaHeigth = antennaHeigth;
        device->initializeDevice();
    }
    if (Engine::GameObject* yacht = yatch1.get())
        if (auto* navigation = yacht->getComponent<Navigation>())
            navigation->setSceneOrigin(centerLatitude, centerLongitude);
    // This runs without a radio too: the stations still get their origin and channels, and only
    // the links to the radio are left out.
    setUpStations(radio.get());
    // The warnings read in the trainee's language when the application state is there (it is not
    // when the scene is opened on its own, which keeps the English of the scene file).
    if (GameManager* gm = GameManager::instance())
        Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
    // Before any ship starts, so that each finds its first route through the hook.
    if (Engine::GameObject* npc = gameObject().runtime().find("NPC", true))
        for (auto* ship : npc->getComponentsInChildren<NPCNavigation>(true))
            ship->onGetNewRoute = [this] { return onGetRoute(); };
}

void SimulationBenchController::setUpStations(VHF::VHFDevice* device)
{
    auto& runtime = gameObject().runtime();
    // One table serves all the stations. They receive a plain pointer while this component owns
    // it, so it must outlast their use of it.
    m_stationChannels = std::make_unique<ChannelsTables::ChannelTypeTable>();
    auto giveOrigin = [this](BaseStation& station) {
        station.position().OffsetLat(centerLatitude);
        station.position().OffsetLon(centerLongitude);
    };
    if (Engine::GameObject* yacht = yatch1.get())
        if ((m_ownStation = yacht->getComponent<StationBoat>())) {
            // The origin is given before the position is refreshed; wire() below keeps the same
            // order.
            giveOrigin(*m_ownStation);
            m_ownStation->refresh();
        }
    auto wire = [this, device, &giveOrigin](BaseStationNPC& station) {
        giveOrigin(station);
        station.onSendMessageDSC = [device](std::shared_ptr<VHF::RadioTransmission> tx) {
            if (device && tx)
                device->RXTransmission(*tx);
        };
        // The flag is read each time a station asks, so a change to npcAutoResponse takes effect
        // during the run.
        station.isAllowedToReponse = [this] { return npcAutoResponse; };
        station.Channels(m_stationChannels.get());
        station.init();
        station.refreshPosition();
        if (device)
            device->addElementToAgenda(station.stationName(), station.mmsi());
    };
    // Wired ahead of the ships, so the coast station is also added to the radio's agenda first.
    if (Engine::GameObject* coast = runtime.find("CoastStation", true))
        if ((m_coastalStation = coast->getComponent<CoastalStation>()))
            wire(*m_coastalStation);
    // Emptied first so that a repeated set-up does not list a ship twice and deliver each call to
    // it twice.
    m_ships.clear();
    if (Engine::GameObject* npc = runtime.find("NPC", true))
        for (auto* ship : npc->getComponentsInChildren<StationBoatNPC>(true)) {
            wire(*ship);
            m_ships.push_back(ship);
        }
    m_gps = runtime.findObjectOfType<GPS::GPSDevice>(true);
    if (device)
        device->onSendMessage = [this](std::shared_ptr<VHF::RadioTransmission> tx) {
            if (!tx)
                return;
            if (m_coastalStation)
                m_coastalStation->rxTransmission(*tx);
            for (auto* ship : m_ships)
                ship->rxTransmission(*tx);
        };
}

void SimulationBenchController::onFixedUpdate()
{
    // The radio's and the plotter's true position, heading and speed are the yacht's.
    if (!m_ownStation)
        return;
    Position const& p = m_ownStation->position();
    // The casts drop the fraction rather than round: a speed of 7.9 is passed on as 7 and a
    // heading of 359.6 as 359.
    int speed = static_cast<int>(m_ownStation->speed);
    int heading = static_cast<int>(m_ownStation->heading);
    // The clock is read once, so the radio and the plotter get the same time.
    Engine::DateTime now = Engine::Time::now();
    if (VHF::VHFDevice* device = radio.get())
        device->updateSimPosTimeData(p.latitude(), p.longitude(), speed, heading, now, 0);
    if (m_gps)
        m_gps->updateSimPosTimeData(p.latitude(), p.longitude(), speed, heading, now, 0);
}

Engine::GameObject* SimulationBenchController::onGetRoute()
{
    if (routes.empty())
        return nullptr;
    int count = static_cast<int>(routes.size());
    int index = 0;
    // Both bounds are included, so four routes give an index from 0 to 2, and two routes always
    // give 0. A single route skips the draw and is served although it is also the last.
    if (count > 1)
        index = std::uniform_int_distribution<int>(0, count - 2)(m_rndGenerator);
    // Counts requests answered from a non-empty list, even if the chosen object is gone and null
    // is returned.
    ++m_routesServed;
    return routes[static_cast<std::size_t>(index)].get();
}

void SimulationBenchController::setNavigationStatus(bool status)
{
    if (Engine::GameObject* yacht = yatch1.get())
        if (auto* navigation = yacht->getComponent<Navigation>()) {
            // The yacht's trails need a call of their own besides enabling; the other ships get
            // only setEnabled.
            navigation->setEnabled(status);
            navigation->setTrailsStatus(status);
        }
    if (Engine::GameObject* npc = gameObject().runtime().find("NPC", true))
        for (auto* ship : npc->getComponentsInChildren<NPCNavigation>(true))
            ship->setEnabled(status);
}

void SimulationBenchController::describe(Engine::Description& out) const
{
    // Counts the list's entries, including those whose object no longer exists.
    out.emplace_back("routes", std::to_string(routes.size()));
    out.emplace_back("routesServed", std::to_string(m_routesServed));
    out.emplace_back("npcAutoResponse", npcAutoResponse ? "true" : "false");
}

}
