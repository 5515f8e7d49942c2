#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"
#include "radio/model/ChannelTypeTable.h"
#include "radio/model/RadioTransmission.h"
#include "scenario/NPCDialog.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioPanels.h"

#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Simulation {
namespace GPS {
    class GPSDevice;
}
namespace VHF {
    class VHFDevice;
}
class BaseStationNPC;
class ChangeSkybox;
class CoastalStation;
class StationBoat;
class StationBoatNPC;
}

namespace Simulation::Scenario {

class Timer;

// The controller of the sea scene "Simulation": it wires the trainee's radio, the plotter, the coast
// station and the other ships together, feeds the yacht's position to both devices every physics
// step, relays every call the radio sends to the stations (the coast station first, then the ships in
// list order), and either runs free practice (radio traffic from NPC dialogs every 3 to 9 minutes) or
// loads the guided scenario the trainee chose and runs it step by step until it is approved or failed.
//
// Scenario conditions and actions reach the scene through this object: the radio (`_VHFDevice`), the
// plotter (`_GPSDevice`), the yacht (`yatch1`), the camera rig (`camera`), the countdown (`timer`),
// the start button flag, `scenario` with its current step, and the screen's panels (`panels()`)
// with the question's answer.
class ScenarioManager final : public Engine::Component {
public:
    ScenarioManager();
    ~ScenarioManager() override;

    std::string typeName() const override { return "ScenarioManager"; }
    // scenario (id, -1 in free practice), step, one condition line per condition of the step,
    // timeLeft and status (free, intro, running, approved, failed).
    void describe(Engine::Description& out) const override;

    // --- What the run is in, for the screen, the script driver and the tests.
    enum class Status { Free,
        Intro,
        Running,
        Approved,
        Failed };
    Status status() const { return m_status; }
    static char const* statusName(Status status);
    // True while a guided scenario (not free practice) is loaded.
    bool runsScenario() const { return m_runsScenario; }

    // --- Fields, in the order the scene and the rest of the trainer know them.

    // The running scenario; an empty one (no steps, stations answering by themselves) in free
    // practice. Never null.
    std::unique_ptr<Scenario> scenario;
    // Scene-set: the trainee's radio and the plotter.
    Engine::WeakRef<VHF::VHFDevice> _VHFDevice;
    Engine::WeakRef<GPS::GPSDevice> _GPSDevice;
    // Scene-set: the own yacht (StationBoat, Navigation); a second yacht object the scene may hold.
    Engine::WeakRef<Engine::GameObject> yatch1;
    Engine::WeakRef<Engine::GameObject> yatch1000;
    // Scene-set: the object carrying the camera views.
    Engine::WeakRef<Engine::GameObject> camera;
    // Scene-set: the prefabs copied into the scene by AddSimulationShip and addContainer.
    std::string simulationShip;
    std::string container;
    // Set at start: the own yacht's station.
    StationBoat* player { nullptr };
    // Set at start: one set of channel plans shared by all stations.
    std::unique_ptr<ChannelsTables::ChannelTypeTable> channels;
    // The scene origin every station's position is measured from.
    float centerLatitude { 15 };
    float centerLongitude { -75 };
    // Used for the route choice only.
    std::mt19937 rndGenerator;
    // Scene-set: the coast station and the other ships, in relay order.
    Engine::WeakRef<CoastalStation> coastalStation;
    std::vector<Engine::WeakRef<StationBoatNPC>> stations;
    // Scene-set: route objects (each with a Route) handed to the ships that ask.
    std::vector<Engine::WeakRef<Engine::GameObject>> routes;
    // Scene-set: the countdown bar.
    Engine::WeakRef<Timer> timer;
    // From the start button to the end of the run.
    bool scenarioStarted { false };
    // Every timed routine that must stop when the scenario ends.
    std::vector<Engine::RoutineHandle> routines;
    // The sources found by the last stopSounds.
    std::vector<Engine::AudioSource*> allAudioSources;
    // The start button was pressed and the scenario runs.
    bool buttonPressed { false };

    // The intro, objectives, question, loading, result and leave panels on the screen, with the
    // trainee's answer to the question panel. The scene sets the panels as this object's fields.
    ScenarioPanels& panels() { return m_panels; }
    ScenarioPanels const& panels() const { return m_panels; }

    // --- Called by conditions, actions and the countdown.

    // The scenario ends failed: routines, sounds and the countdown stop, the failure panel shows the
    // failure text of `cause` (its own text when the scenario has one, else its general failure
    // text) and the radio is switched off. Safe to call more than once: the first cause's text stays.
    void scenarioFailed(std::string_view cause = {});
    // The scenario ends approved and is marked resolved in the database; otherwise as above.
    void scenarioApproved();
    // The coast station when its name is `stationName` (exact), else the first ship of that name;
    // null when no station has it.
    BaseStationNPC* findStation(std::string const& stationName) const;
    // Registers a started routine so that approval, failure and leaving stop it (once only).
    void addRoutine(Engine::RoutineHandle routine);
    // Starts a routine owned by the controller and registers it.
    Engine::RoutineHandle startAndRegister(Engine::Routine routine);
    // Copies the container template into the scene.
    void addContainer();
    // Copies the simulation ship template into the scene.
    void AddSimulationShip();
    // Removes a scene object (at the end of the frame).
    void destroyObject(Engine::GameObject& go);
    // Decodes UTF-8 bytes to text.
    static std::string UTF8ByteArrayToString(std::vector<unsigned char> const& bytes);

    // --- Bound to the screen's buttons.

    // The intro panel's start button: objectives shown, countdown started, loading panel shown.
    void scenarioStart();
    // Leaves the scenario (an advertisement occasion) and reloads the scene in free practice.
    void endScenario();
    // Reloads the scene with the same scenario, from its intro.
    void tryAgainScenario();
    // The yacht's motion, its wakes and the other ships' route following on or off.
    void setNavigationStatus(bool status);

    // --- Hooks installed on the radio and the stations.

    // A call the radio sent: the coast station hears it first, then each ship in list order.
    void onSendMessage(VHF::RadioTransmission const& transmission);
    // A station's call reaches the radio.
    void onSendMessageFromNPC(VHF::RadioTransmission const& transmission);
    // Whether the stations answer DSC calls by themselves (the scenario's choice; true in free practice).
    bool isAllowedToAutoResponse() const;
    // A route for a ship that asks: a random one of all but the last; null without routes.
    Engine::GameObject* onGetRoute();

    // --- The run.

    // Loads scenario `id` and opens its intro; an id with no readable document shows the error and
    // goes on in free practice.
    void loadScenario(int id);
    // Runs a scenario already read (loadScenario's second half): texts from the database, the
    // first step current, the runner loop started and the intro open.
    void runScenario(std::unique_ptr<Scenario> loaded);
    // Fills the scenario's title and texts from the database.
    void loadScenarioTexts(Scenario& target, int id, std::string const& queryId);
    // Marks scenario `id` resolved in the database.
    void setScenariotAsResolved(int id);
    // Stops the runner loop and every registered routine, and empties the registry.
    void stopRoutines();
    // Stops every audio source in the scene.
    void stopSounds();

    // What the stations sent to the radio from scenario actions, newest last (at most the last 32
    // lines): each voice chunk and each DSC call, for the instructor's inspect. The line goes to the
    // log at `level`: a voice message's chunks, a score of lines each, at debug.
    void recordTransmission(std::string line, Engine::LogLevel level = Engine::LogLevel::Info);
    std::vector<std::string> const& transmissionLog() const { return m_transmissions; }

    // The routines of the run, by the names they are known by.
    static constexpr char const* kStepChecker = "stepChecker";
    static constexpr char const* kNPCDialogs = "ExecuteNPCDialogs";

protected:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

private:
    Engine::Routine stepChecker();
    Engine::Routine ExecuteNPCDialogs();
    // Shows a result panel with its text and plays its sound; the shared end of a run.
    void endRun(Engine::WeakRef<Engine::GameObject> const& panel, std::string const& text, char const* soundObject);
    void showLoadError(int id, std::string const& why);

    ScenarioPanels m_panels;

    Status m_status { Status::Free };
    bool m_runsScenario { false };
    std::string m_loadError;
    // The failure text shown, chosen by the first report of a failure.
    std::string m_failureText;
    // The sky changer whose clock the devices read, found at the first physics step.
    Engine::WeakRef<ChangeSkybox> m_sky;
    bool m_skyLooked { false };
    int m_dialogsPlayed { 0 };
    int m_dialogsStarted { 0 };
    int m_dialogWaitMinutes { 0 };
    int m_routesServed { 0 };
    // Dialogs played in free practice, kept for the scene's life: a voice that does not hold its
    // dialog may still be speaking when the dialog's last action has ended.
    std::vector<std::unique_ptr<NPCDialog>> m_playedDialogs;
    std::vector<std::string> m_transmissions;
    int m_lastDialog { 0 };
};

}
