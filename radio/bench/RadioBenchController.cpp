/*
 * Configures a radio for the bench and keeps what it emits in two containers, which the describe
 * step turns into name and value text. Setup runs on creation; hook recording starts only once
 * watchHooks is called. Both do nothing when no radio is set, and the description then reports
 * zero transmissions.
 */
#include "radio/bench/RadioBenchController.h"

#include "radio/model/DSCMessage.h"
#include "radio/model/RadioTransmission.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void RadioBenchController::onCreate()
{
    if (!radio)
        return;
    radio->mmsi(mmsi);
    radio->antennaHeigth = antennaHeigth;
    radio->initializeDevice();
    // The callback holds a plain pointer to this controller, so the controller must still exist
    // whenever the radio sends.
    radio->onSendMessage = [this](std::shared_ptr<RadioTransmission> transmission) { transmissions.push_back(std::move(transmission)); };
    radio->addElementToAgenda("Vigo Radio", "002241022");
    radio->addElementToAgenda("Sirena", "224123456");
    radio->addElementToAgenda("Gaviota", "224654321");
    radio->addElementToAgenda("Flota", "022400001");
    if (switchOn) {
        radio->keyDown(VHFButtonIDEnum::POWERONOFF);
        radio->keyUp(VHFButtonIDEnum::POWERONOFF);
    }
}

void RadioBenchController::watchHooks()
{
    if (!radio)
        return;
    auto record = [this](char const* name) {
        // Creates the entry up front, so a hook that never fires is still listed; calling again
        // keeps earlier reports.
        hookReports[name];
        return [this, name](bool value) { hookReports[name].push_back(value ? "true" : "false"); };
    };
    radio->selfTestDLG = record("selfTestDLG");
    radio->displayTestDLG = record("displayTestDLG");
    radio->alarmAudioTestDLG = record("alarmAudioTestDLG");
    radio->loopbackTestDLG = record("loopbackTestDLG");
    radio->distressCancelDLG = record("distressCancelDLG");
}

void RadioBenchController::describe(Engine::Description& out) const
{
    for (auto const& [hook, reports] : hookReports) {
        std::string line;
        // Reports are joined by single spaces: true, then false gives "true false".
        for (auto const& r : reports)
            line += (line.empty() ? "" : " ") + r;
        out.emplace_back(hook, line.empty() ? "(none)" : line);
    }
    out.emplace_back("transmissions", std::to_string(transmissions.size()));
    // Stops here because back() needs a non-empty vector; the "last" entries are then absent, not
    // blank.
    if (transmissions.empty())
        return;
    auto const& last = *transmissions.back();
    auto message = last.carriedMessage();
    // A transmission may carry no message: its class, key, sender and addressee are then empty
    // strings.
    out.emplace_back("lastClass", message ? std::string(message->className()) : std::string());
    out.emplace_back("lastKey", message ? message->getKeyForTable() : std::string());
    out.emplace_back("lastFrequency", std::to_string(last.frequency()));
    out.emplace_back("lastPower", std::to_string(static_cast<int>(last.txPower())));
    out.emplace_back("lastIssuer", last.issuerID());
    out.emplace_back("lastFrom", message ? message->mmsiEmitter() : std::string());
    out.emplace_back("lastTo", message ? message->addressee().addressee() : std::string());
    out.emplace_back("lastLatitude", last.sourcePosition().latitudeForDisplay());
    out.emplace_back("lastLongitude", last.sourcePosition().longitudeForDisplay());
}

}
