// The scenario controller on the shipped sea scene: the relay, routes and stations, the voices and
// DSC calls of the stations, the database texts and the resolved mark, and what is left when the
// scene ends.
#include "tests/support/AppTestSupport.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SeaScene.h"

#include "app/SaveFailedNotice.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/VHFChannel.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFButtonIDEnum.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"
#include "scenario/ScenarioDocuments.h"
#include "scenario/ScenarioManager.h"
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/Timer.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"
#include "scenario/conditions/CurrentChannelCondition.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"
#include "scenario/conditions/PTTPressedCondition.h"
#include "world/RadioStations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Simulation;
using namespace Simulation::Scenario;

namespace {

// The runner's fixture scenarios are read in place of the shipped ones from before the scene is
// built until after it ends.
struct RunnerScenarioFiles {
    RunnerScenarioFiles() { useScenarioDocumentFiles(VHF_SCENARIO_FIXTURES "/RunnerScenarios.xml", {}); }
    // The choice of files is not held by this object, so it is undone here, or scenes built later
    // in the same process would go on reading the fixtures.
    ~RunnerScenarioFiles() { useScenarioDocumentFiles({}, {}); }
};

// The shipped "Simulation" scene on a manual clock at 1/60 s a frame, on the fixture scenarios.
class ScenarioScene : public ::testing::Test, private RunnerScenarioFiles, protected TestSupport::SeaScene {
protected:
    // Base classes are built in the order they are listed and destroyed in reverse, so
    // RunnerScenarioFiles has to stay ahead of SeaScene: the fixture files are then chosen before
    // the scene can read any scenario, and are dropped only once the scene is gone.
    ScenarioScene()
    {
        // A second, nearly empty scene, so that a test can end the sea scene by loading another
        // one.
        runtime.scenes().registerScene("Harbour", [](Engine::Runtime& r) { r.createObject("Quay"); });
        runner.step();
        manager = runtime.find("ScenarioManager")->getComponent<ScenarioManager>();
        radio = manager->_VHFDevice.get();
        timer = manager->timer.get();
    }

    // The event goes straight to the radio's state machine rather than through a key. Tests that
    // need a tuned radio advance the clock afterwards.
    void switchRadioOn() { radio->changeState(VHF::VHFStateEvents::VHFONEVENT); }
    // A voice of Coast Radio on channel 16 run by the controller as a step would run it.
    Engine::RoutineHandle speak(TransmitComunication& voice, std::string clip, bool blocking)
    {
        // The voice remains the caller's object, passed by reference, so each test keeps it in a
        // local that stays alive while the frames run.
        voice.fileName = std::move(clip);
        voice.stationName = "Coast Radio";
        // Frequencies are in hertz: 156800000 is 156.8 MHz, the frequency of channel 16.
        voice.frequency = 156800000;
        voice.txPower = 44;
        voice.isBlockCom = blocking;
        // The returned handle lets a test ask whether the voice is still going right after its
        // start, before a frame has run.
        return manager->startAndRegister(voice.executeAction(*manager));
    }

    // Adds a last step that never holds (the radio on 06, which no test tunes) and starts `built`
    // as exercise 5.
    void runEndingOnAStepThatNeverHolds(std::unique_ptr<Simulation::Scenario::Scenario> built)
    {
        // Without this extra step the scenario could be over as soon as the steps under test had
        // held. With it, stepIndex can still be read and the status stays Running unless something
        // fails.
        auto channel = std::make_unique<CurrentChannelCondition>();
        channel->channelNumber = "06";
        built->scenarioSteps.emplace_back(std::make_unique<ScenarioStep>())->_approvalConditions.push_back(std::move(channel));
        built->idScenario(5);
        // The controller takes the scenario over here, so `built` is empty from now on and tests
        // reach the steps through manager->scenario.
        manager->runScenario(std::move(built));
        manager->scenarioStart();
    }

    // These are plain pointers to objects the scene owns. They hold only while the sea scene is
    // loaded, so a test that loads another scene must look things up through the runtime
    // afterwards.
    ScenarioManager* manager { nullptr };
    VHF::VHFDevice* radio { nullptr };
    Timer* timer { nullptr };
};

}

TEST_F(ScenarioScene, ACallFromTheRadioReachesTheCoastStationFirstThenTheShipsInListOrder)
{
    std::vector<std::string> heard;
    std::vector<BaseStationNPC*> all { manager->coastalStation.get() };
    for (auto const& ship : manager->stations)
        all.push_back(ship.get());
    for (BaseStationNPC* station : all) {
        auto& rx = station->vhfRX;
        // Assigning the handler puts a recorder on each station, and each recorder appends to the
        // same list. The list therefore shows the order of delivery, not the order in which the
        // recorders were set.
        rx.onDSCMessageReception = [&heard, station](std::shared_ptr<DSCMessages::DSCMessage>) { heard.push_back(station->stationName()); };
    }
    switchRadioOn();
    runner.advance(0.1);
    auto call = std::make_shared<DSCMessages::DSCMessage>();
    // The call is addressed to all ships, so the address singles out no station and the whole
    // order can be seen.
    call->addressee(DSCMessages::Addressees::Addressee("", DSCMessages::Addressees::AddresseeType::ALLSHIPS));
    call->txChannel(radio->channels().currentChannelsTable()->getDSCChannel());
    radio->dsc().sendMessage(call);
    // No frame runs between sending and this check, so the stations must be reached within
    // sendMessage itself.
    EXPECT_EQ(heard, (std::vector<std::string> { "Coast Radio", "Sirena", "Nordic Star", "Albatros" }));
}

TEST_F(ScenarioScene, StationsAreFoundByTheirExactNameAndRoutesNeverIncludeTheLast)
{
    EXPECT_EQ(manager->findStation("Coast Radio"), manager->coastalStation.get());
    EXPECT_EQ(manager->findStation("Nordic Star"), manager->stations[1].get());
    // The match is case-sensitive, and an empty name finds no station rather than the first one.
    EXPECT_EQ(manager->findStation("nordic star"), nullptr);
    EXPECT_EQ(manager->findStation(""), nullptr);

    Engine::GameObject* last = manager->routes.back().get();
    // One draw could miss the last route by luck. Among ten equally likely routes, 200 draws would
    // all miss it with a chance of 0.9 to the power 200, less than one in a billion.
    for (int i = 0; i < 200; ++i)
        ASSERT_NE(manager->onGetRoute(), last);
    // A lone route is both the first and the last, and here it is returned all the same. Only an
    // empty list gives null.
    manager->routes.resize(1);
    EXPECT_EQ(manager->onGetRoute(), manager->routes[0].get());
    manager->routes.clear();
    EXPECT_EQ(manager->onGetRoute(), nullptr);
}

TEST_F(ScenarioScene, AVoiceIsCutIntoChunksOfThreeThousandSamplesWithTheLastPaddedWithSilence)
{
    struct Case {
        char const* clip;
        std::vector<std::string> chunks;
    };
    // 6001 samples make 3000 + 3000 + 1, so the third chunk carries 2999 silent ones, while 6000
    // divide evenly and must not bring an empty third chunk. The times fall on whole frames: 22/60
    // is 0.37 s and 44/60 is 0.73 s, the first frames at or past 0.36 s and 0.72 s.
    Case const cases[] = {
        { "Fixture6001", { "3000 samples + 0 silent at 0.00 s", "3000 samples + 0 silent at 0.37 s", "1 sample + 2999 silent at 0.73 s" } },
        { "Fixture6000", { "3000 samples + 0 silent at 0.00 s", "3000 samples + 0 silent at 0.37 s" } },
        { "Fixture2999", { "2999 samples + 1 silent at 0.00 s" } },
    };
    switchRadioOn();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.clip);
        // The log keeps growing from case to case, so only the lines added after this count belong
        // to the current clip.
        std::size_t before = manager->transmissionLog().size();
        TransmitComunication voice;
        speak(voice, c.clip, true);
        // Two seconds leave room for the longest clip here, whose third chunk goes at 0.73 s.
        runner.advance(2);
        std::vector<std::string> got;
        for (std::size_t i = before; i < manager->transmissionLog().size(); ++i) {
            std::string const& line = manager->transmissionLog()[i];
            // Each log line has a lead-in that ends with a colon and a space; the text after it is
            // what the cases list.
            got.push_back(line.substr(line.find(": ") + 2));
        }
        EXPECT_EQ(got, c.chunks);
        // The radio's clip holds the voice's last chunk: its samples, then silence.
        auto const voiceClip = Engine::Resources::loadClip(TransmitComunication::clipFolder("EN") + "/" + c.clip);
        ASSERT_TRUE(voiceClip);
        std::vector<float> const& heard = radio->reception().ac->data();
        // Where the last chunk begins in the recording: for 6001 samples, (3 - 1) * 3000 = 6000,
        // which leaves a count of 1. For 2999 samples it begins at 0 and the count is 2999.
        std::size_t const from = (c.chunks.size() - 1) * 3000;
        std::size_t const count = voiceClip->data().size() - from;
        // The size is asserted before the ranges are compared, because the comparisons below would
        // otherwise read past the end of a shorter buffer.
        ASSERT_EQ(heard.size(), 3000u);
        EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(count), voiceClip->data().begin() + static_cast<std::ptrdiff_t>(from)));
        // For a clip that fills its last chunk this range is empty, and all_of is true for an
        // empty range.
        EXPECT_TRUE(std::all_of(heard.begin() + static_cast<std::ptrdiff_t>(count), heard.end(), [](float s) { return s == 0.0f; }));
    }
}

TEST_F(ScenarioScene, AVoiceWhoseConditionFailsEndsTheScenarioAtTheThirdChunkOnly)
{
    struct Case {
        char const* clip;
        ScenarioManager::Status after;
    };
    Case const cases[] = {
        { "Fixture6000", ScenarioManager::Status::Running },
        { "Fixture6001", ScenarioManager::Status::Failed },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.clip);
        // The scenario is loaded afresh for each clip, so both cases start from a running
        // exercise.
        manager->loadScenario(5);
        manager->scenarioStart();
        TransmitComunication voice;
        bool never = false;
        struct Never final : ApprovalCondition {
            explicit Never(bool const& f)
                : flag(f)
            {
            }
            // The condition keeps a reference, not a copy, so the flag has to live as long as the
            // voice is run.
            bool const& flag;
            std::string_view className() const override { return "Never"; }
            bool evaluateCondition(ScenarioManager&) override { return flag; }
            void initCondition(ScenarioManager&) override { }
        };
        voice.comunicationConditions.push_back(std::make_unique<Never>(never));
        speak(voice, c.clip, true);
        // At 0.7 s the chunks of 0.00 s and 0.37 s are out and the third, due at 0.73 s, is not.
        runner.advance(0.7);
        EXPECT_EQ(manager->status(), ScenarioManager::Status::Running) << "two chunks are sent before any look";
        // Now 2.2 s have passed. The 6001-sample clip has come to its third chunk, where the
        // condition is looked at, while the 6000-sample clip ended without having one.
        runner.advance(1.5);
        EXPECT_EQ(manager->status(), c.after);
    }
}

// The station stops speaking before its recording ends (the pause a voice ends with): a press
// begun once its words are over is the trainee's answer, never talking over the message, however
// quick; a press while the words go fails the exercise.
TEST_F(ScenarioScene, APressAfterTheStationsWordsAnswersItAndAPressDuringThemTalksOverIt)
{
    // FixtureTail: words to 1.95 s, silence to 4 s; its chunks go every 0.36 s, the last at 3.60 s,
    // and the message ends at 3.96 s.
    struct Case {
        char const* name;
        double pressAt;
        double holdFor;
        ScenarioManager::Status status;
        int step;
    };
    // A press lasts from pressAt to pressAt + holdFor. The failing one runs from 0.8 to 2.3 s,
    // well inside the words. The one from 1.85 to 2.05 s straddles their end at 1.95 s and neither
    // fails nor answers. The three that answer begin after 1.95 s and are still held at or after
    // the message's end at 3.96 s, for example from 2.3 to 4.8 s. Step 1 means still waiting, step
    // 2 means answered.
    Case const cases[] = {
        { "tapped as the station begins", 0.0, 0.3, ScenarioManager::Status::Running, 1 },
        { "pressed while it speaks", 0.8, 1.5, ScenarioManager::Status::Failed, 1 },
        { "pressed on its last words, let go", 1.85, 0.2, ScenarioManager::Status::Running, 1 },
        { "pressed just after its words", 2.3, 2.5, ScenarioManager::Status::Running, 2 },
        { "pressed just before the message ends", 3.7, 1.0, ScenarioManager::Status::Running, 2 },
        { "pressed after the message", 4.5, 1.0, ScenarioManager::Status::Running, 2 },
    };
    switchRadioOn();
    runner.advance(5);
    // The voices are sent on 156800000, so the cases mean something only if the radio is listening
    // there.
    ASSERT_EQ(radio->channels().currentChannel()->rxFreq(), 156800000);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Start, then a step waiting for the voice and the answer by PTT, then one that never holds.
        auto built = std::make_unique<Simulation::Scenario::Scenario>();
        // Ninety seconds are far more than a case takes, so a failure here cannot come from the
        // countdown.
        built->timeLeft = 90;
        // This text is looked for on the failure panel below, which tells a talk-over from a
        // failure of another kind.
        built->failureTexts["talkover"] = "Talked over.";
        built->scenarioSteps.emplace_back(std::make_unique<ScenarioStep>())->_approvalConditions.push_back(std::make_unique<ButtonStartPressedCondition>());
        auto& reply = *built->scenarioSteps.emplace_back(std::make_unique<ScenarioStep>());
        // Both conditions sit in one step: the step goes on only when the message has ended and
        // the trainee has pressed to talk.
        reply._approvalConditions.push_back(std::make_unique<FinishedCommunicationCondition>());
        reply._approvalConditions.push_back(std::make_unique<PTTPressedCondition>());
        runEndingOnAStepThatNeverHolds(std::move(built));
        // Stepping stops on the frame where step 0 gives way, at most 300 frames on, so the press
        // times of the case are counted from the start of the voice in step 1.
        for (int frame = 0; frame < 60 * 5 && manager->scenario->stepIndex == 0; ++frame)
            runner.step();
        ASSERT_EQ(manager->scenario->stepIndex, 1);

        TransmitComunication voice;
        speak(voice, "FixtureTail", false);
        runner.advance(c.pressAt);
        radio->keyDown(VHF::VHFButtonIDEnum::PTT);
        // Makes sure the key press was taken; otherwise a case expecting no failure could pass
        // without a press.
        ASSERT_TRUE(radio->_isPTTPressed);
        runner.advance(c.holdFor);
        radio->keyUp(VHF::VHFButtonIDEnum::PTT);
        // Six more seconds carry even the earliest case, released at 0.3 s, past the end of the
        // message at 3.96 s.
        runner.advance(6);
        EXPECT_EQ(manager->status(), c.status);
        EXPECT_EQ(manager->scenario->stepIndex, c.step);
        if (c.status == ScenarioManager::Status::Failed) {
            EXPECT_EQ(manager->panels().panelScenarioFailed->findChild("Message")->getComponent<Engine::Text>()->text, "Talked over.");
            // The next case needs a radio that is on and tuned, so after a failure it is switched
            // on again and given the same five seconds as at the beginning.
            switchRadioOn();
            runner.advance(5);
        }
    }
}

TEST_F(ScenarioScene, ACountdownStoppedByAVoiceResumesWithTheTimeItHadAtItsLastTick)
{
    // Scenario 5: once started, step 1 waits for the end of a communication.
    manager->loadScenario(5);
    manager->scenarioStart();
    runner.advance(3.2);
    ASSERT_EQ(manager->scenario->stepIndex, 1);
    // The countdown moves in ticks of a second: 3.2 s after the start three ticks have gone, 90 -
    // 3 = 87, and the remaining 0.2 s is not taken off when the voice stops it.
    float const leftAtStop = timer->secondsLeft; // as at the tick of 3.0 s
    EXPECT_NEAR(leftAtStop, 87.0f, 0.05);
    TransmitComunication voice;
    speak(voice, "CoastRadioRadioCheck", false);
    // Checked before a frame runs: starting the voice stops the countdown at once.
    EXPECT_FALSE(timer->running());
    // The voice lasts about 7 s; the countdown waits, then the step's next poll resumes it.
    int frames = 0;
    // The limit of 1200 frames, 20 s, keeps the test from hanging if the countdown never comes
    // back.
    while (!timer->running() && frames < 60 * 20) {
        runner.step();
        ++frames;
    }
    ASSERT_TRUE(timer->running());
    // More than 360 frames means the countdown waited for the voice and was not resumed by an
    // early poll.
    EXPECT_GT(frames, 60 * 6);
    EXPECT_FLOAT_EQ(timer->secondsLeft, leftAtStop) << "the voice's time does not count";
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
    runner.advance(1.1);
    EXPECT_NEAR(timer->secondsLeft, leftAtStop - 1.0f, 0.05);
}

TEST_F(ScenarioScene, InFreePracticeAVoiceThatDoesNotHoldItsDialogEndsWithoutAStepToTell)
{
    // With no scenario there is no current step, so the end of the voice has nobody to report to
    // and must cope with that.
    ASSERT_FALSE(manager->runsScenario());
    TransmitComunication voice;
    speak(voice, "Fixture6001", false);
    runner.advance(2);
    EXPECT_EQ(manager->transmissionLog().size(), 3u);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Free);
    EXPECT_FALSE(timer->running()) << "no countdown runs in free practice";
}

TEST_F(ScenarioScene, AMissingClipOrStationEndsOnlyThatVoiceAndTheCountdownRunsOn)
{
    manager->loadScenario(5);
    manager->scenarioStart();
    TransmitComunication missingClip;
    auto handle = speak(missingClip, "NoSuchClip", true);
    // No frame has run since the start, so the voice ended within startAndRegister, and the
    // countdown was left running.
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(timer->running());
    // This voice names an existing clip, so the unknown station alone is what ends it.
    TransmitComunication nobody;
    nobody.stationName = "Flying Dutchman";
    nobody.fileName = "Fixture6001";
    handle = manager->startAndRegister(nobody.executeAction(*manager));
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(timer->running());
    EXPECT_TRUE(manager->transmissionLog().empty());
    // A clip name is a file name, never a path.
    TransmitComunication climbing;
    handle = speak(climbing, "../../Common/Querys", true);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(manager->transmissionLog().empty());
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
}

TEST_F(ScenarioScene, AMissingClipThatDoesNotHoldItsStepStillLetsTheNextStepGoOn)
{
    // The shape of every shipped voice: the voice ends its step, the next step waits for its end.
    // A clip that is not there ends at once, before its own step has handed over: the step after
    // it hears of the end all the same, and the exercise goes on with the countdown running.
    auto built = std::make_unique<Simulation::Scenario::Scenario>();
    built->timeLeft = 90;
    auto& first = *built->scenarioSteps.emplace_back(std::make_unique<ScenarioStep>());
    first._approvalConditions.push_back(std::make_unique<ButtonStartPressedCondition>());
    auto voice = std::make_unique<TransmitComunication>();
    voice->fileName = "NoSuchClip";
    voice->stationName = "Coast Radio";
    voice->frequency = 156800000;
    voice->txPower = 44;
    // Not blocking, so the step does not wait for the voice; the next step does, through its
    // FinishedCommunicationCondition.
    voice->isBlockCom = false;
    first._actions.push_back(std::move(voice));
    built->scenarioSteps.emplace_back(std::make_unique<ScenarioStep>())->_approvalConditions.push_back(std::make_unique<FinishedCommunicationCondition>());
    runEndingOnAStepThatNeverHolds(std::move(built));
    runner.advance(4);
    // Index 0 is the step with the voice, 1 the one waiting for its end, 2 the added step that
    // never holds. Reaching 2 shows the end was not lost although it came first.
    EXPECT_EQ(manager->scenario->stepIndex, 2) << "the step waiting for the voice went on";
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Running);
}

TEST_F(ScenarioScene, ACallOrVoiceDueAfterTheSceneEndedDeliversNothingAndLeavesNoRoutine)
{
    switchRadioOn();
    manager->loadScenario(9); // its step 0 sends a DSC call from Sirena 1 to 4 s after the start
    manager->scenarioStart();
    TransmitComunication voice;
    speak(voice, "CoastRadioRadioCheck", false);
    // At 0.6 s the DSC call, due after 1 s at the earliest, is still to come and the voice of
    // about 7 s is still going, so both are pending when the scene ends.
    runner.advance(0.6);
    ASSERT_GT(runtime.scheduler().runningCount(), 0u);
    runtime.scenes().loadScene("Harbour");
    runner.step();
    // Ten seconds pass the latest time of the call, 4 s, and the length of the voice, so anything
    // left behind would have come due.
    runner.advance(10);
    EXPECT_EQ(runtime.find("ScenarioManager", true), nullptr);
    EXPECT_EQ(runtime.scheduler().runningCount(), 0u);
}

TEST_F(ScenarioScene, TheScenarioTextsComeFromTheDatabaseAndApprovalMarksItResolved)
{
    AppTest::TempFolder data;
    // The database has to exist before loadScenario, which fetches the texts. The rows changed
    // below are those of language 1, the language the user is set to.
    GameDBM& db = GameDBM::createInstance(AppTest::setupFor(data.path()));
    AppTest::exec(db.dbPath(), "UPDATE User SET Language = 1");
    AppTest::exec(db.dbPath(), "UPDATE ScenarioTexts SET Title = 'Radio check', TxtInitial = 'Call Coast Radio on channel 16.', "
                               "TxtOK = 'Well done.', TxtError = 'Not this time.' WHERE IdScenario = 5 AND IdLanguage = 1");
    switchRadioOn();
    manager->loadScenario(5);
    EXPECT_EQ(manager->scenario->title, "Radio check");
    EXPECT_EQ(manager->scenario->txtInitial, "Call Coast Radio on channel 16.");
    EXPECT_EQ(runtime.findWithTag("IntroTitle")->getComponent<Engine::Text>()->text, "Radio check");
    EXPECT_EQ(runtime.findWithTag("IntroText")->getComponent<Engine::Text>()->text, "Call Coast Radio on channel 16.");
    manager->scenarioStart();
    runner.advance(1);
    // Approval is called directly, so the test does not depend on how the steps of scenario 5 are
    // met.
    manager->scenarioApproved();
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Approved);
    EXPECT_EQ(AppTest::queryInt(db.dbPath(), "SELECT Resolved FROM Scenarios WHERE IdScenario = 5"), 1);
    // Together with the line above, a count of one shows that scenario 5 was marked and no other.
    EXPECT_EQ(AppTest::queryInt(db.dbPath(), "SELECT COUNT(*) FROM Scenarios WHERE Resolved = 1"), 1);
    Engine::GameObject* panel = manager->panels().panelScenarioApproved.get();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->findChild("Message")->getComponent<Engine::Text>()->text, "Well done.");
    EXPECT_FALSE(radio->currentVHFState()->isActiveState()) << "the radio is switched off at the end";
    EXPECT_FALSE(timer->running());
    EXPECT_TRUE(manager->routines.empty());
    // The database lies in the temporary folder, so the instance is dropped before that folder
    // goes away at the end of the test.
    GameDBM::resetInstance();
}

TEST_F(ScenarioScene, APassThatCannotBeStoredIsShownAsPassedAndSaysItWasNotSaved)
{
    AppTest::TempFolder data;
    GameDBM& db = GameDBM::createInstance(AppTest::setupFor(data.path()));
    TestSupport::FullDisk disk;
    switchRadioOn();
    manager->loadScenario(5);
    manager->scenarioStart();
    runner.advance(1);
    // The disk is full only during the approval, so loading before it and the query after it work
    // normally.
    TestSupport::FullDisk::full = true;
    manager->scenarioApproved();
    TestSupport::FullDisk::full = false;
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Approved);
    // A failed save does not take the pass away on screen; only the stored mark is absent, and the
    // notice says so.
    EXPECT_TRUE(manager->panels().panelScenarioApproved->activeSelf());
    EXPECT_EQ(AppTest::queryInt(db.dbPath(), "SELECT COUNT(*) FROM Scenarios WHERE Resolved = 1"), 0);
    Engine::GameObject* notice = runtime.find(SaveFailedNotice::kObjectName);
    ASSERT_NE(notice, nullptr) << "the trainee is told the pass was not stored";
    EXPECT_EQ(notice->getComponent<SaveFailedNotice>()->text,
        "Your pass was not saved: the disk is full. Free some space on it and play the exercise again.");
    GameDBM::resetInstance();
}
