/*
 * Drives the plotter of the shipped scene through its keys and state events, and checks its power
 * states, its screens and what it reports to connected radios. The fixture connects a recording
 * listener beside the bridge radio, so a test can compare the exact order of reports. Time passes
 * only in fixed steps, which lets the tests look just before and just after a five second limit.
 * Most cases begin with the switch-on helper, which also empties the record. The text formats are
 * checked on their own, without a scene.
 */
#include "SimulationSceneFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"
#include "world/gps/GPSDevice.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Simulation;
using namespace Simulation::GPS;

namespace {

// A radio stand-in that notes every report of the plotter, in order.
struct FeedLog final : IGPSConnected {
    std::vector<std::string> calls;
    void GPSState(bool state) override { calls.push_back(state ? "state on" : "state off"); }
    void GPSUpdatePosition(Decimal, Decimal) override { calls.push_back("position"); }
    void GPSUpdateSpeed(int) override { calls.push_back("speed"); }
    void GPSUpdateHeading(int) override { calls.push_back("heading"); }
    void GPSUpdateDateTime(Engine::DateTime) override { calls.push_back("time"); }
    void GPSResetValues() override { calls.push_back("reset"); }
};

class GPSPlotter : public SimulationSceneFixture {
protected:
    GPSPlotter()
    {
        gps = runtime.findObjectOfType<GPSDevice>(true);
        gps->addDevice(&feed);
    }
    // Rounds to whole steps of 0.02 s, since a plain cast could lose one to floating point: 5.02 s
    // gives 251 steps.
    void seconds(double s) { steps(static_cast<int>(std::lround(s / 0.02))); }
    std::string state() const { return std::string(gps->currentState()->className()); }
    // Runs one step past the five second start-up and clears the log, so a test sees only the
    // reports made after it. A failed ASSERT here leaves this helper but not the calling test.
    void switchOn()
    {
        gps->powerOnOffClickDown();
        gps->powerOnOffClickUP();
        seconds(5.02);
        ASSERT_EQ(state(), "GPSPowerOnState");
        feed.calls.clear();
    }
    // A panel counts as shown only if its parents are active too; a null panel counts as hidden.
    bool shown(Engine::GameObject* o) const { return o && o->activeInHierarchy(); }

    GPSDevice* gps { nullptr };
    FeedLog feed;
};

}

TEST_F(GPSPlotter, ATapOnPowerStartsItFiveSecondsAfterTheReleaseAndFeedsTheRadios)
{
    ASSERT_NE(gps, nullptr);
    auto* radio = runtime.findObjectOfType<VHF::VHFDevice>(true);
    radio->changeState(VHF::VHFStateEvents::VHFONEVENT);
    EXPECT_EQ(state(), "GPSPowerOffState");
    EXPECT_EQ(gps->connectedCount(), 2); // the bridge radio and the stand-in
    gps->powerOnOffClickDown();
    EXPECT_EQ(state(), "GPSInitializingState");
    seconds(1);
    gps->powerOnOffClickUP(); // the start-up begins again here
    // 5.9 s after the press but only 4.9 s after the release, so a count running from the press
    // would already have ended.
    seconds(4.9);
    EXPECT_EQ(state(), "GPSInitializingState");
    EXPECT_TRUE(feed.calls.empty());
    seconds(0.12);
    EXPECT_EQ(state(), "GPSPowerOnState");
    std::vector<std::string> once { "state on", "time", "heading", "speed", "position" };
    EXPECT_EQ(feed.calls, once);
    seconds(0.5);
    // One further round of five within half a second makes 5 + 5 = 10; only the number is checked
    // here.
    EXPECT_EQ(feed.calls.size(), 10u);
    // The bridge radio has the yacht's fix.
    EXPECT_TRUE(radio->GPSPowerOn());
    EXPECT_NEAR(radio->GPSPosTimeData().position()->latitude().toDouble(), 15, 1e-4);
    EXPECT_TRUE(shown(gps->screens().mapDataPanelGO.get()));
}

TEST_F(GPSPlotter, PowerHeldWhileOnCountsDownAndSwitchesOffFiveSecondsAfterThePress)
{
    switchOn();
    gps->powerOnOffClickDown();
    std::vector<std::string> counted;
    for (int i = 0; i < 5; ++i) {
        // Read before the second passes, so the first entry is the text at the press itself and
        // the fifth is the one at 4 s.
        counted.push_back(gps->screens().poweringOffTextGO->text);
        seconds(1);
    }
    EXPECT_EQ(counted, (std::vector<std::string> { "Powering Off \n 5", "Powering Off \n 4", "Powering Off \n 3", "Powering Off \n 2", "Powering Off \n 1" }));
    EXPECT_EQ(state(), "GPSPowerOffState");
    // The feed ran until the end; the last reports are the reset and the power.
    ASSERT_GE(feed.calls.size(), 2u);
    EXPECT_EQ(feed.calls[feed.calls.size() - 2], "reset");
    EXPECT_EQ(feed.calls.back(), "state off");
    auto* radio = runtime.findObjectOfType<VHF::VHFDevice>(true);
    EXPECT_FALSE(radio->GPSPowerOn());

    // Released after 3 s, it stays on with the data page hidden.
    switchOn();
    gps->powerOnOffClickDown();
    seconds(3);
    gps->powerOnOffClickUP();
    // 3 + 3 = 6 s after the press, past the point where a countdown still running would have
    // switched it off.
    seconds(3);
    EXPECT_EQ(state(), "GPSPowerOnState");
    EXPECT_FALSE(shown(&gps->screens().gpsDataPanelGO->gameObject()));
}

TEST_F(GPSPlotter, BrokenPlotterResetsTheRadiosOnceAndIgnoresThePowerKey)
{
    switchOn();
    gps->changeState(GPSEventsState::GPSBROKEEVENT);
    // No step runs between the event and this check, so both reports come from the state change
    // itself.
    EXPECT_EQ(feed.calls, (std::vector<std::string> { "reset", "state off" }));
    gps->powerOnOffClickDown();
    gps->powerOnOffClickUP();
    // Longer than a whole start-up, so a key press that had been accepted would show.
    seconds(6);
    EXPECT_EQ(state(), "GPSBrokeState");
    EXPECT_EQ(feed.calls.size(), 2u);
}

TEST_F(GPSPlotter, NothingOfAStartUpOrCountdownOutlivesThePower)
{
    // Switched off mid start-up: no data strip appears on the dead screen later.
    gps->powerOnOffClickDown();
    gps->powerOnOffClickUP();
    seconds(2);
    gps->changeState(GPSEventsState::GPSOFFEVENT);
    // 2 + 4 = 6 s after the release, when the abandoned start-up would have been over.
    seconds(4);
    EXPECT_EQ(state(), "GPSPowerOffState");
    EXPECT_FALSE(shown(gps->screens().mapDataPanelGO.get()));

    // A countdown cut short by a switch-off does not switch a later start-up off.
    switchOn();
    gps->powerOnOffClickDown();
    seconds(1);
    gps->changeState(GPSEventsState::GPSOFFEVENT);
    gps->changeState(GPSEventsState::GPSINITIALIZEDEVENT);
    // The old countdown had 4 s left, so it would have struck within this wait, before the new
    // start-up ended.
    seconds(5.1);
    EXPECT_EQ(state(), "GPSPowerOnState");

    // Two start-ups never run at once: the second one's 5 s count.
    gps->changeState(GPSEventsState::GPSOFFEVENT);
    gps->changeState(GPSEventsState::GPSINITIALIZEDEVENT);
    seconds(2);
    gps->changeState(GPSEventsState::GPSINITIALIZEDEVENT);
    // 6 s after the first start-up began but 4 s after the second; the next 1.1 s takes the second
    // past its five.
    seconds(4);
    EXPECT_EQ(state(), "GPSInitializingState");
    seconds(1.1);
    EXPECT_EQ(state(), "GPSPowerOnState");
}

TEST_F(GPSPlotter, DimmerCyclesTheScreenAndTheDataPage)
{
    switchOn();
    auto screen = gps->displayMaterial();
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(screen->getFloat("_EmissiveIntensity"), 0.1f);
    std::vector<float> expectScreen { 0.2f, 0.3f, 0.4f, 0.1f, 0.2f };
    // The page follows the screen as (screen - 0.1) * 1.25: a screen at 0.3 puts the page at 0.25,
    // and the lowest step puts it at 0.
    std::vector<float> expectPage { 0.125f, 0.25f, 0.375f, 0.0f, 0.125f };
    for (std::size_t i = 0; i < expectScreen.size(); ++i) {
        gps->DimmerClick();
        EXPECT_NEAR(screen->getFloat("_EmissiveIntensity"), expectScreen[i], 1e-5) << i;
        EXPECT_NEAR(gps->dataPageMaterial()->getFloat("_EmissiveIntensity"), expectPage[i], 1e-5) << i;
    }
    // A level set off the steps (by an exercise) wraps once it reaches the top instead of climbing.
    screen->setFloat("_EmissiveIntensity", 0.35f);
    gps->DimmerClick(); // 0.45
    gps->DimmerClick();
    EXPECT_FLOAT_EQ(screen->getFloat("_EmissiveIntensity"), 0.1f);
    // Off, the dimmer key does nothing.
    gps->changeState(GPSEventsState::GPSOFFEVENT);
    gps->DimmerClick();
    EXPECT_FLOAT_EQ(screen->getFloat("_EmissiveIntensity"), 0.1f);
}

TEST(GPSReadouts, Texts)
{
    Engine::DateTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 17;
    t.hour = 14;
    t.minute = 5;
    t.second = 9;
    // The language code decides whether the day or the month comes first.
    EXPECT_EQ(GPSDevice::dateTimeText(t, "ES"), "17/12/2026 14:05:09");
    EXPECT_EQ(GPSDevice::dateTimeText(t, "EN"), "12/17/2026 14:05:09");
    EXPECT_EQ(GPSDevice::courseText(5), "005\u00BA");
    EXPECT_EQ(GPSDevice::courseText(275), "275\u00BA");
    // The sign is dropped and the number padded to three digits.
    EXPECT_EQ(GPSDevice::speedText(-3), "003kt");
    EXPECT_EQ(GPSDevice::speedText(25), "025kt");
    // The fraction of a degree becomes minutes: 0.0754 * 60 = 4.524. The sign becomes the letter,
    // and longitude degrees are padded to three digits where latitude has two.
    Position p(Decimal::fromDouble(15.0754), Decimal::fromDouble(-75.5));
    EXPECT_EQ(p.latitudeToString(), "15°04.524'N");
    EXPECT_EQ(p.longitudeToString(), "075°30.000'W");
}

TEST_F(GPSPlotter, DataKeysSwapStripAndPageAndFollowToggles)
{
    switchOn();
    gps->languageCode = "EN";
    EXPECT_TRUE(shown(gps->screens().mapDataPanelGO.get()));
    gps->GPSDataClick();
    EXPECT_TRUE(gps->screens().gpsDataShowing);
    EXPECT_TRUE(shown(gps->screens().GPSDataGO.get()));
    EXPECT_FALSE(shown(gps->screens().mapDataPanelGO.get()));
    seconds(0.52);
    EXPECT_EQ(gps->screens().GPSLatitudeTextGO->text, "15°00.000'N");
    EXPECT_EQ(gps->screens().GPSCogTextGO->text, "000\u00BA");
    gps->GPSDataClick();
    EXPECT_TRUE(shown(gps->screens().mapDataPanelGO.get()));
    // Hides the strip that the click before had just brought back.
    gps->ShowDataClick();
    EXPECT_FALSE(shown(gps->screens().mapDataPanelGO.get()));
    gps->FollowShipClick();
    EXPECT_TRUE(gps->followingShip);
    gps->changeState(GPSEventsState::GPSOFFEVENT);
    EXPECT_FALSE(gps->followingShip);
}

TEST_F(GPSPlotter, TheDataPageShowsTheMessagePictureWhileCountingDownAndTheDataPictureOtherwise)
{
    switchOn();
    auto* page = gps->screens().gpsDataPanelGO.get();
    // With both pictures empty the comparisons below would pass without showing anything.
    ASSERT_FALSE(gps->screens().gpsOnOffBackground.empty());
    ASSERT_FALSE(gps->screens().gpsDataBackground.empty());
    EXPECT_EQ(page->sprite, gps->screens().gpsDataBackground);
    gps->powerOnOffClickDown();
    EXPECT_EQ(page->sprite, gps->screens().gpsOnOffBackground);
    // Well short of the five seconds, so the release finds the plotter still on.
    seconds(2);
    gps->powerOnOffClickUP();
    EXPECT_EQ(page->sprite, gps->screens().gpsDataBackground);
}
