// The controller of the "Simulation" scene, in sections marked "// ---" in this order:
//   Set-up                       the scene wired at creation (radio, yacht, stations, ships), the start
//   Relay and stations           calls between the radio and the stations, the ships' routes
//   Routines                     the routines a run starts and stops together
//   Free practice                the NPC dialogs played when no scenario runs
//   Loading and running          a scenario read, its texts, its steps polled
//   The start button             the intro panel's start
//   The end of a run             approval, failure, the results, trying again
//   Small operations             what actions ask of the scene (navigation, ships, containers)
//   Inspect                      the transmissions recorded and what `inspect` prints

#include "scenario/ScenarioManager.h"

#include "app/GameManager.h"
#include "app/SaveFailedNotice.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFile.h"
#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"
#include "engine/services/QualitySettings.h"
#include "engine/ui/Labels.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"
#include "scenario/ScenarioDocuments.h"
#include "scenario/Timer.h"
#include "world/ChangeSkybox.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"
#include "world/RadioStations.h"
#include "world/gps/GPSDevice.h"

#include <exception>
#include <sstream>

namespace Simulation::Scenario {

namespace {
    constexpr char const* kSimulationScene = "Simulation";

    void playSoundOf(Engine::Runtime& runtime, char const* objectName)
    {
        if (Engine::GameObject* object = runtime.find(objectName, true))
            if (auto* source = object->getComponent<Engine::AudioSource>())
                source->play();
    }

    void logAnalytics(std::string_view event, Engine::AnalyticsResult result)
    {
        Engine::Log::debug("ScenarioManager: analytics \"" + std::string(event) + "\": " + std::string(Engine::Analytics::resultName(result)));
    }
}

ScenarioManager::ScenarioManager()
    : scenario(std::make_unique<Scenario>())
    , m_panels(*this)
{
}

ScenarioManager::~ScenarioManager() = default;

char const* ScenarioManager::statusName(Status status)
{
    switch (status) {
    case Status::Free:
        return "free";
    case Status::Intro:
        return "intro";
    case Status::Running:
        return "running";
    case Status::Approved:
        return "approved";
    case Status::Failed:
        return "failed";
    }
    return "free";
}

// --- Set-up

void ScenarioManager::onCreate()
{
    Engine::QualitySettings::setVSyncCount(0);
    // Before any ship starts, so that each finds its first route through the hook.
    for (auto const& ship : stations)
        if (StationBoatNPC* station = ship.get())
            if (auto* follower = station->gameObject().getComponentInParent<NPCNavigation>())
                follower->onGetNewRoute = [this] { return onGetRoute(); };
    if (Engine::GameObject* npc = gameObject().runtime().find("NPC", true))
        for (auto* follower : npc->getComponentsInChildren<NPCNavigation>(true))
            follower->onGetNewRoute = [this] { return onGetRoute(); };

    // The yacht, the radio and the stations are wired before anything else of the scene starts,
    // so that the first frame already has the radio initialised and every station on the air.
    scenarioStarted = false;
    if (Engine::GameObject* yacht = yatch1.get()) {
        player = yacht->getComponent<StationBoat>();
        if (auto* navigation = yacht->getComponent<Navigation>())
            navigation->setSceneOrigin(centerLatitude, centerLongitude);
    }
    if (player) {
        player->position().OffsetLat(centerLatitude);
        player->position().OffsetLon(centerLongitude);
        player->refresh();
    }
    VHF::VHFDevice* radio = _VHFDevice.get();
    if (radio) {
        if (player) {
            radio->mmsi(player->mmsi());
            radio->antennaHeigth = player->AntennaHeigth();
        }
        radio->initializeDevice();
        radio->onSendMessage = [this](std::shared_ptr<VHF::RadioTransmission> tx) {
            if (tx)
                onSendMessage(*tx);
        };
    }
    channels = std::make_unique<ChannelsTables::ChannelTypeTable>();
    auto wire = [this](BaseStationNPC& station) {
        station.onSendMessageDSC = [this](std::shared_ptr<VHF::RadioTransmission> tx) {
            if (tx)
                onSendMessageFromNPC(*tx);
        };
        station.isAllowedToReponse = [this] { return isAllowedToAutoResponse(); };
        station.Channels(channels.get());
        station.init();
        station.refreshPosition();
    };
    if (CoastalStation* coast = coastalStation.get()) {
        coast->position().OffsetLat(centerLatitude);
        coast->position().OffsetLon(centerLongitude);
        wire(*coast);
        if (radio)
            radio->addElementToAgenda(coast->stationName(), coast->mmsi());
    }
    for (auto const& ship : stations)
        if (StationBoatNPC* station = ship.get()) {
            if (radio)
                radio->addElementToAgenda(station->stationName(), station->mmsi());
            station->position().OffsetLon(centerLongitude);
            station->position().OffsetLat(centerLatitude);
            wire(*station);
        }
    if (Timer* countdown = timer.get(); countdown && !countdown->scenarioManager)
        countdown->scenarioManager = refAs<ScenarioManager>();
    m_panels.bindButtons();
    // The scene's own texts (warnings, panels) read in the trainee's language when the
    // application state is there; a scene opened on its own keeps the texts of its file.
    if (GameManager* gm = GameManager::instance())
        Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
}

void ScenarioManager::onStart()
{
    m_panels.measureObjectivesPanel();

    GameManager* gm = GameManager::instance();
    int chosen = gm ? gm->scenarioid : -1;
    if (chosen == -1) {
        m_status = Status::Free;
        startAndRegister(ExecuteNPCDialogs());
    } else {
        // The choice is used up: any later load of the scene that is not a retry runs free practice.
        gm->scenarioid = -1;
        loadScenario(chosen);
    }
    Engine::Log::debug("ScenarioManager: fetching a rewarded advertisement");
    Engine::Advertising::fetchRewarded();
}

void ScenarioManager::onFixedUpdate()
{
    // The only way the yacht's position reaches the devices: the plotter first, then the radio.
    if (!player)
        return;
    Position const& p = player->position();
    int speed = static_cast<int>(player->speed);
    int heading = static_cast<int>(player->heading);
    // The scene's clock, which reads night when a scenario brings the night on.
    if (!m_skyLooked) {
        m_skyLooked = true;
        if (auto* sky = gameObject().runtime().findObjectOfType<ChangeSkybox>())
            m_sky = sky->refAs<ChangeSkybox>();
    }
    Engine::DateTime now = ChangeSkybox::sceneTime(m_sky.get());
    auto step = static_cast<float>(Engine::Time::fixedDeltaTime());
    if (GPS::GPSDevice* gps = _GPSDevice.get())
        gps->updateSimPosTimeData(p.latitude(), p.longitude(), speed, heading, now, step);
    if (VHF::VHFDevice* radio = _VHFDevice.get())
        radio->updateSimPosTimeData(p.latitude(), p.longitude(), speed, heading, now, step);
}

// --- Relay and stations

void ScenarioManager::onSendMessage(VHF::RadioTransmission const& transmission)
{
    if (CoastalStation* coast = coastalStation.get())
        coast->rxTransmission(transmission);
    for (auto const& ship : stations)
        if (StationBoatNPC* station = ship.get())
            station->rxTransmission(transmission);
}

void ScenarioManager::onSendMessageFromNPC(VHF::RadioTransmission const& transmission)
{
    if (VHF::VHFDevice* radio = _VHFDevice.get())
        radio->reception().RXTransmission(transmission);
}

bool ScenarioManager::isAllowedToAutoResponse() const { return scenario->NPCAutoResponse(); }

Engine::GameObject* ScenarioManager::onGetRoute()
{
    if (routes.empty()) {
        Engine::Log::warning("ScenarioManager: a ship asked for a route and the scene has none");
        return nullptr;
    }
    int count = static_cast<int>(routes.size());
    // The last route of the list is never handed out; with one route the first is.
    int index = count > 1 ? std::uniform_int_distribution<int>(0, count - 2)(rndGenerator) : 0;
    ++m_routesServed;
    return routes[static_cast<std::size_t>(index)].get();
}

BaseStationNPC* ScenarioManager::findStation(std::string const& stationName) const
{
    if (CoastalStation* coast = coastalStation.get())
        if (coast->stationName() == stationName)
            return coast;
    for (auto const& ship : stations)
        if (StationBoatNPC* station = ship.get())
            if (station->stationName() == stationName)
                return station;
    return nullptr;
}

// --- Routines

void ScenarioManager::addRoutine(Engine::RoutineHandle routine)
{
    if (!routine.valid())
        return;
    for (auto const& r : routines)
        if (r == routine)
            return;
    routines.push_back(routine);
}

Engine::RoutineHandle ScenarioManager::startAndRegister(Engine::Routine routine)
{
    if (!routine.valid())
        return {};
    Engine::RoutineHandle handle = startRoutine(std::move(routine));
    addRoutine(handle);
    return handle;
}

void ScenarioManager::stopRoutines()
{
    stopRoutine(kStepChecker);
    for (auto const& r : routines)
        stopRoutine(r);
    routines.clear();
}

void ScenarioManager::stopSounds()
{
    allAudioSources = gameObject().runtime().findObjectsOfType<Engine::AudioSource>(true);
    for (auto* source : allAudioSources)
        source->stop();
}

// --- Free practice

Engine::Routine ScenarioManager::ExecuteNPCDialogs()
{
    while (true) {
        int minutes = Engine::Random::range(3, 10);
        m_dialogWaitMinutes = minutes;
        co_await Engine::seconds(60.0 * minutes);
        int dialogId = Engine::Random::range(1, 6);
        ++m_dialogsStarted;
        m_lastDialog = dialogId;
        DocumentRead<NPCDialog> read = readNPCDialogResource(dialogId);
        for (auto const& message : read.messages)
            Engine::Log::write(message.isError() ? Engine::LogLevel::Error : Engine::LogLevel::Warning, message.text());
        if (!read.object) {
            Engine::Log::error("ScenarioManager: NPC dialog " + std::to_string(dialogId) + " could not be read; free practice goes on without it");
            continue;
        }
        if (read.object->_actions.empty()) {
            Engine::Log::info("ScenarioManager: NPC dialog " + std::to_string(dialogId) + " has no actions");
            continue;
        }
        m_playedDialogs.push_back(std::move(read.object));
        Engine::RoutineHandle handle = startAndRegister(m_playedDialogs.back()->executeAction(*this));
        co_await handle;
        ++m_dialogsPlayed;
    }
}

// --- Loading and running a scenario

void ScenarioManager::loadScenario(int id)
{
    logAnalytics("Start Scenario", Engine::Analytics::customEvent("Start Scenario", { { "Scenario Index", static_cast<long long>(id) } }));

    DocumentRead<Scenario> read = readScenarioResource(id);
    for (auto const& message : read.messages)
        Engine::Log::write(message.isError() ? Engine::LogLevel::Error : Engine::LogLevel::Warning, message.text());
    if (!read.object || read.object->scenarioSteps.empty()) {
        std::string why = "the exercise has no steps";
        for (auto const& message : read.messages)
            if (message.isError()) {
                why = message.message;
                break;
            }
        showLoadError(id, why);
        return;
    }
    read.object->idScenario(id);
    runScenario(std::move(read.object));
}

void ScenarioManager::runScenario(std::unique_ptr<Scenario> loaded)
{
    if (!loaded)
        return;
    // Whatever ran before (free practice's radio traffic, an earlier run) gives way to the exercise.
    stopRoutines();
    scenario = std::move(loaded);
    m_runsScenario = true;
    m_loadError.clear();
    loadScenarioTexts(*scenario, scenario->idScenario(), "QuerySceneTexts");
    scenario->initialize(*this);
    startRoutine(kStepChecker, stepChecker());
    buttonPressed = false;
    m_status = Status::Intro;
    m_panels.scenarioIntro();
}

void ScenarioManager::showLoadError(int id, std::string const& why)
{
    // The trainee chose an exercise that cannot be run: say so, and let them sail in free
    // practice instead of sitting in front of a scene that waits for nothing.
    m_loadError = "Exercise " + std::to_string(id) + " cannot be run: " + why;
    Engine::Log::error("ScenarioManager: " + m_loadError);
    m_runsScenario = false;
    m_status = Status::Free;
    m_panels.showLoadError(m_loadError);
    startAndRegister(ExecuteNPCDialogs());
}

void ScenarioManager::loadScenarioTexts(Scenario& target, int id, std::string const& queryId)
{
    try {
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query(queryId, { { "IDSCENARIO", id } });
        while (rows.read()) {
            target.txtInitial = rows.getString(0);
            target.txtOK = rows.getString(1);
            target.txtError = rows.getString(2);
            target.title = rows.getString(3);
        }
        DBReader& causes = session.query("QuerySceneFailTexts", { { "IDSCENARIO", id } });
        while (causes.read())
            target.failureTexts[causes.getString(0)] = causes.getString(1);
    } catch (std::exception const& e) {
        Engine::Log::error("ScenarioManager: the texts of scenario " + std::to_string(id) + " could not be read: " + e.what());
    }
}

void ScenarioManager::setScenariotAsResolved(int id)
{
    try {
        DBSession session(GameDBM::Instance());
        session.execute("QuerySceneResolved", { { "IDSCENARIO", id } });
    } catch (std::exception const& e) {
        // The result panel says the exercise was passed: the trainee must also read that the pass
        // is not stored, or they would believe it counted.
        Engine::Log::error("ScenarioManager: scenario " + std::to_string(id) + " could not be marked resolved: " + e.what());
        SaveFailedNotice::tell(e, SaveFailedNotice::Subject::ExercisePass);
    }
}

Engine::Routine ScenarioManager::stepChecker()
{
    // Each step in turn, however its conditions stood when it became current: a trainee who did
    // the next thing early (the PTT already held, the squelch set before switching on) completes
    // that step at its first poll.
    while (scenario->hasPendingSteps()) {
        Engine::RoutineHandle step = startAndRegister(scenario->evaluateStep(*this));
        co_await step;
    }
}

// --- The start button

void ScenarioManager::scenarioStart()
{
    m_panels.openObjectivesPanel(scenario->idScenario(), scenario->stepIndex);
    if (m_runsScenario)
        m_status = Status::Running;
    // A countdown of no time fails the run at once, and the failure stands.
    if (Timer* countdown = timer.get())
        countdown->startTimer(scenario->timeLeft);
    buttonPressed = true;
    scenarioStarted = true;
    m_panels.showLoadingPanel();
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
    m_panels.refreshStep();
}

// --- The end of a run

void ScenarioManager::endRun(Engine::WeakRef<Engine::GameObject> const& panel, std::string const& text, char const* soundObject)
{
    stopRoutines();
    stopSounds();
    if (Timer* countdown = timer.get())
        countdown->stopTimer();
    // A run that ends during its first step (a voice failing at the start) would leave the intro
    // and loading panels over the result and its buttons.
    m_panels.closeStartWindow();
    m_panels.showResult(panel, text);
    playSoundOf(gameObject().runtime(), soundObject);
    if (VHF::VHFDevice* radio = _VHFDevice.get())
        radio->changeState(VHF::VHFStateEvents::VHFOFFEVENT);
}

void ScenarioManager::scenarioApproved()
{
    logAnalytics("Scenario Approved", Engine::Analytics::customEvent("Scenario Approved", { { "Scenario", static_cast<long long>(scenario->idScenario()) } }));
    scenarioStarted = false;
    buttonPressed = false;
    if (GameManager* gm = GameManager::instance())
        gm->playerHasApproved = true;
    setScenariotAsResolved(scenario->idScenario());
    m_status = Status::Approved;
    endRun(m_panels.panelScenarioApproved, scenario->txtOK, "AudioSourceScenarioApproved");
}

void ScenarioManager::scenarioFailed(std::string_view cause)
{
    // A second report (two conditions of one poll, a voice after its condition) keeps the text of
    // what went wrong first.
    if (m_status != Status::Failed) {
        auto own = scenario->failureTexts.find(cause);
        m_failureText = own != scenario->failureTexts.end() && !own->second.empty() ? own->second : scenario->txtError;
    }
    logAnalytics("Scenario Failed", Engine::Analytics::customEvent("Scenario Failed", { { "Scenario", static_cast<long long>(scenario->idScenario()) } }));
    scenarioStarted = false;
    buttonPressed = false;
    m_status = Status::Failed;
    endRun(m_panels.panelScenarioFailed, m_failureText, "AudioSourceScenarioFailed");
}

void ScenarioManager::endScenario()
{
    stopRoutines();
    Engine::Log::debug("ScenarioManager: an advertisement occasion");
    if (GameManager* gm = GameManager::instance()) {
        int count = gm->adsShowed();
        if (count % 3 != 0) {
            Engine::Advertising::showInterstitial();
            Engine::Log::debug("ScenarioManager: interstitial advertisement shown");
        } else if (Engine::Advertising::isRewardedReady()) {
            Engine::Advertising::showRewarded();
            Engine::Log::debug("ScenarioManager: rewarded advertisement shown");
        }
    }
    gameObject().runtime().scenes().loadScene(kSimulationScene);
}

void ScenarioManager::tryAgainScenario()
{
    if (GameManager* gm = GameManager::instance())
        gm->scenarioid = gm->currentScenario;
    gameObject().runtime().scenes().loadScene(kSimulationScene);
}

// --- Small operations

void ScenarioManager::setNavigationStatus(bool status)
{
    if (Engine::GameObject* yacht = yatch1.get())
        if (auto* navigation = yacht->getComponent<Navigation>()) {
            navigation->setEnabled(status);
            navigation->setTrailsStatus(status);
        }
    if (Engine::GameObject* npc = gameObject().runtime().find("NPC", true))
        for (auto* follower : npc->getComponentsInChildren<NPCNavigation>(true))
            follower->setEnabled(status);
}

void ScenarioManager::AddSimulationShip()
{
    if (simulationShip.empty()) {
        Engine::Log::warning("ScenarioManager: no simulation ship to add");
        return;
    }
    try {
        Engine::instantiatePrefab(gameObject().runtime(), simulationShip);
    } catch (std::exception const& e) {
        Engine::Log::error("ScenarioManager: the simulation ship could not be added: " + std::string(e.what()));
    }
}

void ScenarioManager::addContainer()
{
    if (container.empty()) {
        Engine::Log::warning("ScenarioManager: no container to add");
        return;
    }
    try {
        Engine::instantiatePrefab(gameObject().runtime(), container);
    } catch (std::exception const& e) {
        Engine::Log::error("ScenarioManager: the container could not be added: " + std::string(e.what()));
    }
}

void ScenarioManager::destroyObject(Engine::GameObject& go) { gameObject().runtime().destroy(go); }

std::string ScenarioManager::UTF8ByteArrayToString(std::vector<unsigned char> const& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// --- Inspect

void ScenarioManager::recordTransmission(std::string line, Engine::LogLevel level)
{
    Engine::Log::write(level, "ScenarioManager: " + line);
    if (m_transmissions.size() == 32)
        m_transmissions.erase(m_transmissions.begin());
    m_transmissions.push_back(std::move(line));
}

void ScenarioManager::describe(Engine::Description& out) const
{
    out.emplace_back("scenario", std::to_string(m_runsScenario ? scenario->idScenario() : -1));
    out.emplace_back("step", std::to_string(scenario->stepIndex));
    if (m_runsScenario && scenario->currentStep)
        for (auto const& condition : scenario->currentStep->_approvalConditions)
            out.emplace_back("condition", std::string(condition->className()) + " " + (condition->check() ? "true" : "false"));
    std::ostringstream left;
    left.precision(1);
    left << std::fixed << (timer ? timer->secondsLeft : 0.0f);
    out.emplace_back("timeLeft", left.str());
    out.emplace_back("status", statusName(m_status));
    out.emplace_back("buttonPressed", buttonPressed ? "true" : "false");
    out.emplace_back("panels", m_panels.shownPanels());
    out.emplace_back("objectivesPanel", m_panels.showingObjectivesInfo ? "open" : "away");
    out.emplace_back("routines", std::to_string(routines.size()));
    out.emplace_back("routesServed", std::to_string(m_routesServed));
    if (!m_runsScenario) {
        out.emplace_back("dialogWait", std::to_string(m_dialogWaitMinutes) + " min");
        out.emplace_back("dialogsStarted", std::to_string(m_dialogsStarted));
        out.emplace_back("dialogsPlayed", std::to_string(m_dialogsPlayed));
        if (m_dialogsStarted)
            out.emplace_back("lastDialog", std::to_string(m_lastDialog));
    }
    if (!m_loadError.empty())
        out.emplace_back("error", m_loadError);
    for (auto const& line : m_transmissions)
        out.emplace_back("sent", line);
}

}
