/*
 * Sends one prepared DSC call to the radio as if from a named station. The coroutine looks up the
 * station, waits a random delay, stamps the station's data on the call, then hands it to the
 * radio's reception. The outcome is recorded with the manager whether or not the radio was
 * listening.
 */
#include "scenario/actions/TransmitDSCMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "radio/model/DistressMessage.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "scenario/ScenarioManager.h"
#include "world/RadioStations.h"

namespace Simulation::Scenario {

Engine::Routine TransmitDSCMessage::executeAction(ScenarioManager& manager)
{
    BaseStationNPC* found = manager.findStation(stationName);
    if (!found) {
        Engine::Log::warning("TransmitDSCMessage: no station named '" + stationName + "' in the scene; its call is skipped");
        co_return;
    }
    if (!DSCTransmission) {
        Engine::Log::warning("TransmitDSCMessage: the call of " + stationName + " has no transmission; nothing is sent");
        co_return;
    }
    // Held weakly across the wait, because the station may be gone when the coroutine resumes;
    // both it and the radio are checked again then.
    Engine::WeakRef<BaseStationNPC> station = found->refAs<BaseStationNPC>();
    int const delay = Engine::Random::range(1, 5);
    co_await Engine::seconds(delay);

    BaseStationNPC* sender = station.get();
    VHF::VHFDevice* radio = manager._VHFDevice.get();
    if (!sender || !radio)
        co_return;
    // A reference, so the stamped values stay in the action's own transmission and are overwritten
    // on a later run.
    VHF::VHFDSCTransmission& tx = *DSCTransmission;
    tx.antennaHeight(sender->AntennaHeigth());
    tx.sourcePosition(Position(sender->position().latitude(), sender->position().longitude()));
    tx.issuerID(sender->mmsi());
    // A distress alert (or relay, acknowledgement, cancel) that the document sent without a
    // position is sent from where the station is; the position is kept for a later re-send.
    if (tx.message && DSCMessages::DistressMessage::isDistressFamily(*tx.message)) {
        auto& distress = static_cast<DSCMessages::DistressMessage&>(*tx.message);
        if (!distress.distressPosition() || distress.distressPosition()->isUnknown())
            distress.distressPosition(std::make_shared<Position>(sender->position().latitude(), sender->position().longitude()));
    }
    // Without an active state the call is not delivered, but the record below still notes it,
    // marked "(radio off)".
    VHF::VHFBaseState* state = radio->currentVHFState();
    bool const listening = state && state->isActiveState();
    if (listening)
        radio->reception().RXTransmission(tx);
    manager.recordTransmission("dsc " + stationName + " " + std::string(tx.message ? tx.message->className() : "no call") + " after "
        + std::to_string(delay) + " s" + (listening ? "" : " (radio off)"));
}

}
