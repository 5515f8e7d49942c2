/*
 * Runs scenario actions one by one against a loaded scene and checks what each leaves behind in
 * the radio, the plotter, the yacht and the controller. A typical test builds an action, fills its
 * public fields as a scenario document would, and hands it to `run`, which starts the action's
 * routine on the controller and steps the frame clock until the routine ends. Tests that look at a
 * state midway start the routine themselves and advance the clock by hand. Within a test the radio
 * and scene keep what earlier actions did, so the order of the calls is part of what is tested.
 */
#include "tests/scenario/rules/ScenarioSceneFixture.h"

#include "dsc/VHFWaitingACKState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/MenuItem.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/KnobDragController.h"
#include "scenario/actions/ActionWait.h"
#include "scenario/actions/ApprovalAction.h"
#include "scenario/actions/ClearRxMemory.h"
#include "scenario/actions/ClearScene.h"
#include "scenario/actions/ClearTaggedChannelsList.h"
#include "scenario/actions/ClearTxMemory.h"
#include "scenario/actions/DeleteAgendaItem.h"
#include "scenario/actions/DisableWheel.h"
#include "scenario/actions/EvaluateOption.h"
#include "scenario/actions/ResetNavigation.h"
#include "scenario/actions/SetAgendaItem.h"
#include "scenario/actions/SetCameraPosition.h"
#include "scenario/actions/SetChannel.h"
#include "scenario/actions/SetDualWatchChannel.h"
#include "scenario/actions/SetDualWatchState.h"
#include "scenario/actions/SetGPSBrokeState.h"
#include "scenario/actions/SetGPSDimmerLevel.h"
#include "scenario/actions/SetGPSPowerState.h"
#include "scenario/actions/SetNavigationStatus.h"
#include "scenario/actions/SetPlayerPosition.h"
#include "scenario/actions/SetRxMessage.h"
#include "scenario/actions/SetSQLLevel.h"
#include "scenario/actions/SetSQLNullLevel.h"
#include "scenario/actions/SetSkyBox.h"
#include "scenario/actions/SetTxMessage.h"
#include "scenario/actions/SetVHFDimmerLevel.h"
#include "scenario/actions/SetVHFPowerState.h"
#include "scenario/actions/SetVolumeLevel.h"
#include "scenario/actions/SetWaterTrails.h"
#include "scenario/actions/ShowQuestion.h"
#include "scenario/actions/ShowTxLabel.h"
#include "scenario/actions/TurnOffVHFAlarm.h"
#include "scenario/actions/VHFAction.h"
#include "scenario/actions/WaitingDistressACK.h"
#include "world/CameraViewController.h"
#include "world/ChangeSkybox.h"
#include "world/Navigation.h"
#include "world/ShipWheelController.h"
#include "world/TrailsController.h"

#include <functional>

using namespace Simulation;
using namespace Simulation::Scenario;
using namespace Simulation::DSCMessages;
using VHF::VHFStateEvents;

namespace {

// Adds the running of actions and a few short readings of the radio to the scene fixture.
// GoogleTest builds a new fixture object for each test, so member values don't pass from one test
// to the next.
class Actions : public ScenarioSceneFixture {
public:
    // Starts the action's routine as a step would and says when it ended, in seconds after its start.
    double run(Action& action, double limit = 30)
    {
        double start = Engine::Time::time();
        Engine::RoutineHandle handle = manager->startRoutine(action.executeAction(*manager));
        // Time here is engine time, which moves as the runner steps. A routine still running after
        // `limit` seconds is left and the elapsed time is returned with no failure, so a test that
        // cares about the end has to check the returned value.
        while (handle.running() && Engine::Time::time() - start < limit)
            runner.step();
        return Engine::Time::time() - start;
    }
    // States are compared by class name, so most tests need no header or cast for the state they
    // expect.
    std::string state() const { return std::string(radio->currentState()->className()); }
    std::vector<std::string> bookMMSIs() const
    {
        // Keeps the book's order and its duplicates, so the size of the result counts entries and
        // not distinct numbers.
        std::vector<std::string> out;
        for (auto const& entry : radio->MMSIAgenda().getAgenda())
            out.push_back(entry->mmsi());
        return out;
    }
    bool txLit() const { return VHF::isLabelActive(radio->screens().displayMainFixed->VHFTXLabel); }
};

// The name comes first and the MMSI second, both plain text, so swapped arguments would still
// compile.
std::shared_ptr<VHF::MenuItem> entry(char const* name, char const* mmsi) { return std::make_shared<VHF::MenuItem>(name, mmsi); }

}

// An action with nothing to wait for still costs one frame: its handle reports running after
// `startRoutine` and ends on the first step, so `run` returns one frame delta and not zero.
TEST_F(Actions, EveryActionDoneAtOnceTakesOneFrame)
{
    // The actions keep their default fields, as only their timing matters here. A plain array is
    // used because `unique_ptr` can't be copied out of the initializer list a vector would take.
    std::unique_ptr<Action> actions[] = { std::make_unique<VHFAction>(), std::make_unique<SetChannel>(), std::make_unique<ClearTxMemory>(), std::make_unique<EvaluateOption>(),
        std::make_unique<SetGPSPowerState>(), std::make_unique<SetPlayerPosition>(), std::make_unique<ClearScene>() };
    for (auto& action : actions) {
        SCOPED_TRACE(std::string(action->className()));
        EXPECT_NEAR(run(*action), runner.frameDelta(), 1e-9);
    }
}

TEST_F(Actions, RadioSettersDriveTheRadio)
{
    // Each row builds its action through a function, so the action is created only when its turn
    // comes, and its check receives the fixture to read the radio.
    struct Case {
        char const* name;
        std::function<std::unique_ptr<Action>()> make;
        std::function<void(Actions&)> check;
    };
    // The rows are one sequence on one radio, each starting from what the row before left. Power
    // on has to come first, and power off has to stand just before the last row, which shows that
    // dual watch off leads to VHFMainMenuState from VHFOffState as well. The squelch row also
    // shows a scale: a knob at 0.3 gives a level of 3.0, while a volume of 0.8 stays 0.8.
    Case const cases[] = {
        { "power on", [] { auto a = std::make_unique<SetVHFPowerState>(); a->_powerOn = true; return a; },
            [](Actions& t) { EXPECT_EQ(t.state(), "VHFMainMenuState"); } },
        { "channel 72", [] { auto a = std::make_unique<SetChannel>(); a->channelNumber = "72"; return a; },
            [](Actions& t) { EXPECT_EQ(t.radio->channels().currentChannel()->channelNumber(), "72"); } },
        { "dual-watch channel without a change of state", [] { auto a = std::make_unique<SetDualWatchChannel>(); a->watchChannel = "9"; return a; },
            [](Actions& t) { EXPECT_EQ(t.radio->scan()._watchChannel, "9"); EXPECT_EQ(t.state(), "VHFMainMenuState"); } },
        { "dual watch on", [] { auto a = std::make_unique<SetDualWatchState>(); a->dwOn = true; return a; },
            [](Actions& t) { EXPECT_EQ(t.state(), "VHFDualWatchState"); } },
        { "dual watch off: plain operation", [] { return std::make_unique<SetDualWatchState>(); },
            [](Actions& t) { EXPECT_EQ(t.state(), "VHFMainMenuState"); } },
        { "squelch with its knob", [] { auto a = std::make_unique<SetSQLLevel>(); a->_sqlLevel = 0.3f; return a; },
            [](Actions& t) { EXPECT_FLOAT_EQ(t.radio->reception().SQLLevel(), 3.0f); EXPECT_NEAR(t.radio->sqlDragController->knobLevel(), 0.3f, 0.01f); } },
        { "volume with its knob", [] { auto a = std::make_unique<SetVolumeLevel>(); a->volumeLevel = 0.8f; return a; },
            [](Actions& t) { EXPECT_FLOAT_EQ(t.radio->reception().volumeLevel(), 0.8f); EXPECT_NEAR(t.radio->volumeDragController->knobLevel(), 0.8f, 0.01f); } },
        { "dimmer level 1", [] { auto a = std::make_unique<SetVHFDimmerLevel>(); a->dimmerLevel = 1; return a; },
            [](Actions& t) { EXPECT_EQ(t.radio->display().dimmerLevel(), 1); EXPECT_EQ(t.radio->displayVHF->color, t.radio->dimmerColors[1]); } },
        { "untag every plan", [] { return std::make_unique<ClearTaggedChannelsList>(); },
            [](Actions& t) { EXPECT_EQ(t.radio->channels().taggedChannelListSize(), 0); EXPECT_TRUE(t.radio->channels()._taggedChannelsListUSA.empty()); } },
        { "power off", [] { return std::make_unique<SetVHFPowerState>(); },
            [](Actions& t) { EXPECT_EQ(t.state(), "VHFOffState"); } },
        { "dual watch off from off: plain operation too", [] { return std::make_unique<SetDualWatchState>(); },
            [](Actions& t) { EXPECT_EQ(t.state(), "VHFMainMenuState"); } },
    };
    radio->channels().setChannel("16");
    radio->channels().setTag(false);
    // Put in by hand so that the row that untags every plan has an entry to remove from this list.
    // Without it the check for an empty list could pass with nothing done.
    radio->channels()._taggedChannelsListUSA.push_back(radio->channels().currentChannel());
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // The local keeps the action alive until `run` has returned, because its routine may use
        // the action's fields up to the end.
        auto action = c.make();
        run(*action);
        c.check(*this);
    }
}

// A level outside the table is moved to the nearest valid index. With a table of four colours, 8
// would become 3 and -2 would become 0.
TEST_F(Actions, DimmerLevelOffTheColourTableIsBroughtToItsEndAndLogged)
{
    // The size is cast before the subtraction, so an empty table gives -1 and stops at the
    // assertion instead of wrapping round. The assertion also requires two colours, or both ends
    // would be the same index.
    int last = static_cast<int>(radio->dimmerColors.size()) - 1;
    ASSERT_GT(last, 0);
    for (int level : { last + 5, -2 }) {
        SCOPED_TRACE(level);
        // Emptied for each level, so a message logged for the first can't satisfy the check for
        // the second.
        logged.clear();
        SetVHFDimmerLevel dimmer;
        dimmer.dimmerLevel = level;
        run(dimmer);
        int expected = level < 0 ? 0 : last;
        EXPECT_EQ(radio->display().dimmerLevel(), expected);
        EXPECT_EQ(radio->displayVHF->color, radio->dimmerColors[expected]);
        // The log has to name the level that was asked for, not the one used in its place.
        EXPECT_TRUE(loggedContaining("SetVHFDimmerLevel: level " + std::to_string(level)));
    }
}

TEST_F(Actions, AddressBookAndLogsFilledAndCleared)
{
    // The scene's book may already hold entries, so later sizes are compared with this one and not
    // with fixed numbers.
    auto before = bookMMSIs();
    SetAgendaItem add;
    add.item = entry("Gaviota", "224654321");
    run(add);
    run(add);
    EXPECT_EQ(bookMMSIs().size(), before.size() + 2) << "no duplicate check";
    // Comparing shared pointers compares addresses: the book and the action hold the same object,
    // so a change made through one is seen through the other.
    EXPECT_EQ(radio->MMSIAgenda().getAgenda().back(), add.item) << "the document's entry itself";
    DeleteAgendaItem remove;
    // The name is left empty on purpose: the entry added as Gaviota is still found, so the MMSI
    // alone selects what is removed.
    remove.item = entry("", "224654321");
    run(remove);
    EXPECT_EQ(bookMMSIs().size(), before.size() + 1) << "only the first of two";
    remove.item = entry("", "111111111");
    run(remove);
    EXPECT_EQ(bookMMSIs().size(), before.size() + 1) << "an MMSI not in the book changes nothing";

    // A plain message, not a distress one, so both actions put it in the logs for other messages.
    auto message = std::make_shared<DSCMessage>();
    SetRxMessage rx;
    rx.message = message;
    SetTxMessage tx;
    tx.message = message;
    run(rx);
    run(tx);
    // Sent twice but received once, so the two logs have different sizes and a mix-up between them
    // would show.
    run(tx);
    ASSERT_EQ(radio->logs().rxMemoryOthersMessages.size(), 1u);
    EXPECT_EQ(radio->logs().rxMemoryOthersMessages[0].message(), message);
    EXPECT_FALSE(radio->logs().rxMemoryOthersMessages[0].isRead());
    EXPECT_EQ(radio->logs().txMemoryOthersMessages.size(), 2u) << "the same message logged twice";
    // The distress logs are filled directly, since the actions above left them alone. If they were
    // empty, the checks after clearing would prove nothing about them.
    radio->logs().rxMemoryDistressMessages.emplace_back(std::make_shared<DistressMessage>());
    radio->logs().txMemoryDistressMessages.emplace_back(std::make_shared<DistressMessage>());
    ClearRxMemory clearRx;
    run(clearRx);
    EXPECT_TRUE(radio->logs().rxMemoryOthersMessages.empty());
    EXPECT_TRUE(radio->logs().rxMemoryDistressMessages.empty());
    // Has to be checked before the transmitted log is cleared: it shows that clearing the received
    // log leaves the other one as it was.
    EXPECT_EQ(radio->logs().txMemoryOthersMessages.size(), 2u);
    ClearTxMemory clearTx;
    run(clearTx);
    EXPECT_TRUE(radio->logs().txMemoryOthersMessages.empty());
    EXPECT_TRUE(radio->logs().txMemoryDistressMessages.empty());
}

// Opens the second received message, clears the log behind the open view and then makes a choice
// there. The radio has to fall back to the received-log screen and not work on an entry that is
// gone.
TEST_F(Actions, LogsClearedUnderAnOpenViewLeaveTheRadioOnAValidScreen)
{
    powerOn();
    auto message = std::make_shared<DSCMessage>();
    // Addressed to this radio's own MMSI, as an individual call meant for it.
    message->addressee(Addressees::Addressee(radio->mmsi(), Addressees::AddresseeType::INDIVIDUAL));
    message->mmsiEmitter("224123450");
    SetRxMessage received;
    received.message = message;
    run(received);
    // The second run gives the list the second entry that is opened below.
    run(received);
    // Presses and releases a key with no frame between, so each tap is complete before the next
    // one.
    auto tap = [this](VHF::VHFButtonIDEnum key) {
        radio->keyDown(key);
        radio->keyUp(key);
    };
    // Moves the selection straight to an option and confirms it with ENT, in place of stepping
    // there with the arrow keys.
    auto choose = [&](int option) {
        radio->display().currentDisplay->currentOption(option);
        tap(VHF::VHFButtonIDEnum::ENT);
    };
    tap(VHF::VHFButtonIDEnum::DSCMENU);
    choose(6); // the received log
    choose(2); // its list
    choose(2); // the second entry
    // An assertion and not an expectation: if the menus did not lead to the message view, the
    // steps after it would test something else.
    ASSERT_EQ(radio->display().currentDisplayName(), "DisplayDSCRxMessage");
    ClearRxMemory clear;
    run(clear);
    // Made on the view that was open when the log was emptied, before any frame has passed to
    // close or refresh it by hand.
    choose(2);
    EXPECT_EQ(radio->display().currentDisplayName(), "DisplayDSCRxMemory");
    EXPECT_TRUE(radio->logs().rxMemoryOthersMessages.empty());
}

// The label is lit at 1.9 s and dark at 2.1 s, so it goes out at about 2 s. The second after that
// brings the whole action to 3 s.
TEST_F(Actions, ShowTxLabelLightsTxForItsTimeThenWaitsASecond)
{
    powerOn();
    // With a frame of 0.05 s, the tolerance of 0.06 below allows one frame and a little rounding.
    runner.setFrameDelta(0.05);
    ShowTxLabel tx;
    double start = Engine::Time::time();
    Engine::RoutineHandle handle = manager->startRoutine(tx.executeAction(*manager));
    // No frame has been stepped yet: the routine does its first part inside `startRoutine`.
    EXPECT_TRUE(txLit());
    runner.advance(1.9);
    EXPECT_TRUE(txLit());
    runner.advance(0.2);
    EXPECT_FALSE(txLit());
    while (handle.running())
        runner.step();
    EXPECT_NEAR(Engine::Time::time() - start, 3.0, 0.06);
}

TEST_F(Actions, WaitsLastTheirTime)
{
    runner.setFrameDelta(0.05);
    ActionWait wait;
    wait.WaitingTime(5);
    EXPECT_NEAR(run(wait), 5.0, 0.06);
    ApprovalAction approval;
    // `run` can't be used for this action, because the approval has to be caught while its routine
    // is under way.
    double start = Engine::Time::time();
    Engine::RoutineHandle handle = manager->startRoutine(approval.executeAction(*manager));
    // The count is read at 3.9 s and again at 4.1 s, which places the approval between them.
    runner.advance(3.9);
    EXPECT_EQ(approvals(), 0);
    runner.advance(0.2);
    EXPECT_EQ(approvals(), 1);
    EXPECT_EQ(manager->status(), ScenarioManager::Status::Approved);
    while (handle.running())
        runner.step();
    // Accepts 3.94 to 4.16 s: the wait of about four seconds and the few frames of 0.05 s the
    // routine may need to finish.
    EXPECT_NEAR(Engine::Time::time() - start, 4.05, 0.11);
}

TEST_F(Actions, WaitingDistressACKPutsTheRadioInTheWaitOfASentAlert)
{
    powerOn();
    auto message = std::make_shared<DistressMessage>();
    message->category(DSCMessageCategory::DISTRESS);
    message->natureType(DistressNatureType::FLOODING);
    WaitingDistressACK waiting;
    waiting.message = message;
    run(waiting);
    EXPECT_EQ(state(), "VHFWaitingACKState");
    // Both sides point to one position object, so a later change of the radio's position is also
    // seen in the message.
    EXPECT_EQ(message->distressPosition(), radio->currentPosTimeData().position()) << "the record's own position, not a copy";
    ASSERT_EQ(radio->logs().txMemoryDistressMessages.size(), 1u);
    EXPECT_EQ(radio->logs().txMemoryDistressMessages[0].message(), message);
    // The cast is not checked at run time; it relies on the state name compared above.
    auto* wait = static_cast<VHF::VHFWaitingACKState*>(radio->currentState());
    EXPECT_TRUE(wait->isAckDistress);
    EXPECT_EQ(wait->distressMessage, message);
    EXPECT_EQ(radio->display().currentDisplayName(), "DisplayMain");
    std::vector<std::shared_ptr<VHF::RadioTransmission>> sent;
    // The earlier handler is kept and called from the new one, so the test counts transmissions
    // while they still reach their usual receiver.
    auto relay = radio->onSendMessage;
    radio->onSendMessage = [&](std::shared_ptr<VHF::RadioTransmission> t) {
        sent.push_back(t);
        relay(t);
    };
    // Time for the waiting state to start its alarm and transmit. Exactly one transmission is
    // expected by then, not a repeated one.
    runner.advance(1.6);
    EXPECT_TRUE(radio->audioSourceDSCDistress->isPlaying()) << "the distress circuit sounds the alarm";
    EXPECT_EQ(sent.size(), 1u) << "and puts the alert on the air";

    // No acknowledgement arrives in this test, so its alarm is started by hand to give the action
    // something to stop.
    radio->audioSourceDSCACKDistressReceived->play();
    TurnOffVHFAlarm silence;
    run(silence);
    EXPECT_FALSE(radio->audioSourceDSCACKDistressReceived->isPlaying());
}

TEST_F(Actions, PlotterActions)
{
    // The same power action is used at both ends of the test: first to switch on, which leads
    // through the initializing state, and last to switch off from the broken state.
    SetGPSPowerState power;
    power.powerOn = true;
    run(power);
    EXPECT_EQ(gps->currentState()->className(), "GPSInitializingState") << "switched on through its start-up";
    SetGPSDimmerLevel dimmer;
    dimmer.dimmerLevel = 0.35f;
    run(dimmer);
    // The glow has to reach both materials, the display's and the data page's, or the plotter's
    // pages would differ in brightness.
    EXPECT_FLOAT_EQ(gps->displayMaterial()->getFloat("_EmissiveIntensity"), 0.35f);
    EXPECT_FLOAT_EQ(gps->dataPageMaterial()->getFloat("_EmissiveIntensity"), 0.35f);
    SetGPSBrokeState broke;
    run(broke);
    EXPECT_EQ(gps->currentState()->className(), "GPSBrokeState");
    power.powerOn = false;
    run(power);
    EXPECT_EQ(gps->currentState()->className(), "GPSPowerOffState");
}

TEST_F(Actions, PlayerPlacedAtTheDocumentsPositionReportsIt)
{
    // The scene's origin is 15, -75, with x to the east and z to the north. A hundredth of a
    // degree is 0.6 minutes, and 0.6 x 1852 m gives 1111.2 m, so 14.98 lies at -2222.4. Longitude
    // uses the same scale, with no narrowing for the latitude.
    struct Case {
        double latitude, longitude;
        glm::vec3 place;
    } const cases[] = {
        { 15.01, -75, { 0, 0, 1111.2f } },
        { 14.98, -74.99, { 1111.2f, 0, -2222.4f } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.latitude);
        SetPlayerPosition place;
        place._pos = Position(Decimal::fromDouble(c.latitude), Decimal::fromDouble(c.longitude));
        // The offsets carry the origin that is taken away from the position to get metres in the
        // scene.
        place._pos.OffsetLat(15);
        place._pos.OffsetLon(-75);
        auto* transform = &manager->yatch1->transform();
        // Read before the action runs, because placing the yacht may change x and z but must leave
        // its height alone.
        float height = transform->localPosition().y;
        run(place);
        glm::vec3 at = transform->localPosition();
        // Metres in single precision from degrees in single precision: within half a metre.
        EXPECT_NEAR(at.x, c.place.x, 0.5f);
        EXPECT_FLOAT_EQ(at.y, height);
        EXPECT_NEAR(at.z, c.place.z, 0.5f);
        // One frame lets the ship's reported position follow the moved transform. The tolerance of
        // 1e-5 degrees is about 1.1 m, wide enough for the half metre allowed above.
        runner.step();
        EXPECT_NEAR(own->position().latitude().toDouble(), c.latitude, 1e-5);
        EXPECT_NEAR(own->position().longitude().toDouble(), c.longitude, 1e-5);
    }
}

TEST_F(Actions, YachtAndWheel)
{
    auto* navigation = manager->yatch1->getComponent<Navigation>();
    // Status is false by default, so the first run stops the navigation and the second, with true,
    // starts it again.
    SetNavigationStatus motion;
    run(motion);
    EXPECT_FALSE(navigation->enabled());
    motion.status = true;
    run(motion);
    EXPECT_TRUE(navigation->enabled());

    SetWaterTrails trails;
    run(trails);
    auto* wake = manager->yatch1->getComponent<TrailsControllerPlayer>();
    EXPECT_FALSE(wake->trailsEmitting());

    // Gives the yacht a speed first, so that the reset has something to bring back to zero.
    navigation->ChangeSpeed(1.0f);
    ResetNavigation reset;
    run(reset);
    // Only the target is checked. The current speed is printed on a failure, as it may still be on
    // its way to the target.
    EXPECT_FLOAT_EQ(navigation->targetSpeed, 0.0f) << navigation->currentSpeed;
    EXPECT_FLOAT_EQ(navigation->targetSteer, 0.0f);

    DisableWheel wheel;
    wheel.disable = true;
    run(wheel);
    // Two wheels are linked here, and disabling has to reach both, or the yacht could still be
    // steered from the other one.
    auto* bridge = navigation->wheel.get();
    EXPECT_FALSE(bridge->isResponding);
    EXPECT_FALSE(bridge->otherWheel->isResponding);
    wheel.disable = false;
    run(wheel);
    EXPECT_TRUE(bridge->isResponding);
}

TEST_F(Actions, QuestionAndSceneActionsGoThroughTheController)
{
    ShowQuestion question;
    question.idSimulationQuestion = 7;
    // Stands for an answer left from an earlier question. It has to be reset, or a condition
    // waiting on the new question would accept the old answer.
    manager->panels().hasAnswered = true;
    EXPECT_NEAR(run(question), runner.frameDelta(), 1e-9) << "it does not wait for the answer";
    EXPECT_FALSE(manager->panels().hasAnswered) << "a new question waits for its answer";
    ClearScene clear;
    run(clear);
    EXPECT_EQ(failures(), 0) << "no container is no error";
}

TEST_F(Actions, SkyAndCameraViewsChangeInTheSeaScene)
{
    // The sea scene keeps its sky changer on an object of its own, and the controller's camera
    // object carries the four views: both actions reach them, not a warning.
    auto* sky = runtime.findObjectOfType<ChangeSkybox>();
    ASSERT_NE(sky, nullptr);
    // Read at run time, so the test doesn't depend on which look the scene starts with. The six
    // looks form a ring: after index 5 the next is (5 + 1) % 6 = 0.
    int const day = sky->dayIndex();
    SetSkyBox night;
    night.isNight = true;
    EXPECT_NEAR(run(night), runner.frameDelta(), 1e-9);
    EXPECT_TRUE(sky->night());
    EXPECT_EQ(sky->dayIndex(), day) << "night keeps the day cycle where it was";
    // Night is off by default, so this one asks for day.
    SetSkyBox morning;
    run(morning);
    EXPECT_FALSE(sky->night());
    EXPECT_EQ(sky->dayIndex(), (day + 1) % 6) << "day again is the next look";

    auto* views = manager->camera->getComponent<CameraViewController>();
    ASSERT_NE(views, nullptr);
    ASSERT_EQ(views->CurrentView(), 3) << "the chase view at start";
    SetCameraPosition view;
    // Each view in turn; a number that names no view leaves the last one.
    for (auto [asked, shown] : { std::pair { 0, 0 }, { 2, 2 }, { 7, 2 }, { 1, 1 }, { 3, 3 } }) {
        SCOPED_TRACE(asked);
        // The 7 comes after 2, so an unknown number that fell back to view 0 or to the starting
        // view 3 would show. The list ends on 3 to reach that view by request too.
        view._cameraPosition = asked;
        EXPECT_NEAR(run(view), runner.frameDelta(), 1e-9);
        EXPECT_EQ(views->CurrentView(), shown);
    }
    EXPECT_FALSE(loggedContaining("SetSkyBox")) << "nothing is only logged";
    EXPECT_FALSE(loggedContaining("SetCameraPosition"));
}
