/*
 * Exercises the three ways the radio changes channel by itself: the normal scan over the tagged
 * channels, the priority scan that returns to 16 between them, and dual watch between 16 and a
 * working channel. Keys start and end each mode, and the tests sample the tuned channel at fixed
 * intervals. A received signal holds the radio where it is, and stepping resumes about four
 * seconds after the last chunk.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "engine/core/Time.h"
#include "radio/states/VHFScanState.h"

namespace RadioTest {
namespace {

    using Key = VHFButtonIDEnum;
    using Strings = std::vector<std::string>;

    // Tags 06 and 72 of the Int plan, squelch closed (5), on channel 16.
    class Scan : public RadioPanelFixture {
    protected:
        // The squelch is closed before power-on because an open one counts as a signal and would
        // hold the scans. Ending on 16, which is not tagged, makes the first step of a scan
        // visible.
        Scan()
        {
            vhf->reception().setSQLLevel(0.5f);
            powerOn();
            tagChannels({ "06", "72" });
            vhf->channels().setChannel16();
        }
    };

    TEST_F(Scan, AShortScanPressVisitsTheTaggedChannelsInTurnAndTheNextEndsIt)
    {
        tap(Key::SCAN);
        EXPECT_EQ(state(), "VHFScanState");
        // Samples fall in the middle of the 0.3 s visits: 0.15 s is on 06, 0.45 s on 72, 0.75 s on
        // 06 again.
        EXPECT_EQ(channelsOver(0.15, 0.3, 5), (Strings { "06", "72", "06", "72", "06" }));
        tap(Key::SCAN);
        EXPECT_EQ(state(), "VHFMainMenuState");
        EXPECT_FALSE(shown(main->VHFScanLabel));
        // 2.5 s is longer than the two-second hold, so a hold left running by the last tap would
        // have started the priority scan by now.
        runner.advance(2.5);
        EXPECT_EQ(state(), "VHFMainMenuState");
    }

    TEST_F(Scan, TheScanIndicatorBlinksWhileScanning)
    {
        tap(Key::SCAN);
        int lit = 0;
        int dark = 0;
        // Over sixty frames a steady label would leave one of the two counts at zero; a blinking
        // one puts more than 15 in both.
        for (int i = 0; i < 60; ++i) {
            runner.step();
            (shown(main->VHFScanLabel) ? lit : dark)++;
        }
        EXPECT_GT(lit, 15);
        EXPECT_GT(dark, 15);
    }

    TEST_F(Scan, ScanHeldTwoSecondsVisitsSixteenBetweenTheTaggedChannels)
    {
        hold(Key::SCAN, 2.05);
        EXPECT_EQ(state(), "VHFScanStatePriority");
        EXPECT_EQ(channelsOver(0.15, 0.3, 6), (Strings { "06", "16", "72", "16", "06", "16" }));
        tap(Key::SCAN);
        EXPECT_EQ(state(), "VHFMainMenuState");
        EXPECT_FALSE(shown(main->VHFScanLabel));
    }

    TEST_F(Scan, WithOneTagOnlyTheLongPressScans)
    {
        vhf->channels().setChannel("06");
        // The fixture has already tagged 06, so this tap takes the tag off.
        tap(Key::TAG); // untagged: 72 alone is left
        ASSERT_EQ(vhf->channels().taggedChannelListSize(), 1);
        vhf->channels().setChannel16();
        tap(Key::SCAN);
        EXPECT_EQ(state(), "VHFMainMenuState");
        runner.advance(1);
        EXPECT_EQ(channel(), "16");
        hold(Key::SCAN, 2.05);
        EXPECT_EQ(state(), "VHFScanStatePriority");
    }

    TEST_F(Scan, WithTheSquelchOpenNeitherScanSteps)
    {
        // Knob 0.02 is squelch 0.2, which is open. Both scans can still be entered, but the signal
        // keeps them on 16.
        vhf->reception().setSQLLevel(0.02f);
        ASSERT_TRUE(vhf->reception().isReceivingSignal());
        tap(Key::SCAN);
        EXPECT_EQ(state(), "VHFScanState");
        EXPECT_EQ(channelsOver(0.1, 0.3, 4), (Strings { "16", "16", "16", "16" }));
        tap(Key::SCAN);
        hold(Key::SCAN, 2.05);
        EXPECT_EQ(state(), "VHFScanStatePriority");
        EXPECT_EQ(channelsOver(0.1, 0.3, 4), (Strings { "16", "16", "16", "16" }));
    }

    TEST_F(Scan, AVoiceHaltsTheScanWhichResumesAfterTheSignalWithTheNextChannel)
    {
        tap(Key::SCAN);
        runner.advance(0.45);
        ASSERT_EQ(channel(), "72");
        transmitter->transmitVoice(station("Sirena", rxFreq("72")), 10);
        // Each chunk heard stamps lastRX; the scan is running again from the frame the signal ends.
        double lastChunk = vhf->reception().lastRX;
        double resumed = -1;
        bool steady = true;
        // The limit of 600 frames makes a scan that stays halted fail instead of hanging: resumed
        // would still be -1 and the lower bound below would not hold.
        for (int frame = 0; frame < 60 * 10 && resumed < 0; ++frame) {
            runner.step();
            lastChunk = vhf->reception().lastRX;
            if (vhf->scan()._normalScanCRRunning)
                resumed = Engine::Time::realtimeSinceStartup();
            else
                steady = steady && shown(main->VHFScanLabel) && channel() == "72";
        }
        EXPECT_TRUE(steady) << "held on 72 with the indicator lit, not blinking";
        EXPECT_GE(resumed - lastChunk, 4.0);
        EXPECT_LE(resumed - lastChunk, 4.5 + runner.frameDelta());
        // The flag turns true when the scan takes over again; the move from 72 to the next tagged
        // channel is seen one frame later.
        runner.step();
        EXPECT_EQ(channel(), "06");
        EXPECT_EQ(state(), "VHFScanState");
    }

    TEST_F(Scan, ATrainerAnsweringOnPttDoesNotLeaveTheScanHaltedForGood)
    {
        // Held on simplex 72 by a station; the trainee answers on PTT and the station says no more.
        tap(Key::SCAN);
        runner.advance(0.45);
        ASSERT_EQ(channel(), "72");
        transmitter->transmitVoice(station("Sirena", rxFreq("72")), 3);
        // The first chunk goes out at once and the other two follow at the chunk pace, so this
        // ends 0.1 s after the last one, with the scan still halted.
        runner.advance(2 * RadioTransmitter::kChunkPace + 0.1);
        ASSERT_FALSE(vhf->scan()._normalScanCRRunning);
        hold(Key::PTT, 2.0);
        ASSERT_EQ(state(), "VHFScanState");
        runner.advance(4.5);
        EXPECT_TRUE(vhf->scan()._normalScanCRRunning) << "the channel has been quiet for over 4 s";
        EXPECT_EQ(channel(), "06");
    }

    TEST_F(Scan, DualWatchAlternatesSixteenWithTheWorkingChannel)
    {
        tap(Key::DW);
        EXPECT_EQ(state(), "VHFMainMenuState") << "not on 16";
        vhf->channels().setChannel("72");
        tap(Key::DW);
        EXPECT_EQ(state(), "VHFDualWatchState");
        EXPECT_EQ(channel(), "16") << "16 at once";
        EXPECT_EQ(channelsOver(0.15, 0.3, 4), (Strings { "16", "72", "16", "72" }));
        tap(Key::DW);
        EXPECT_EQ(state(), "VHFMainMenuState");
        EXPECT_EQ(channel(), "16") << "the channel tuned last";
        EXPECT_FALSE(shown(main->VHFDWLabel));
    }

    TEST_F(Scan, DualWatchHeldOnItsWorkingChannelResumesWithSixteen)
    {
        vhf->channels().setChannel("72");
        tap(Key::DW);
        runner.advance(0.45);
        ASSERT_EQ(channel(), "72");
        transmitter->transmitVoice(station("Sirena", rxFreq("72")), 3);
        // Two paces bring the last chunk, and 3.9 s after it is just short of the four quiet
        // seconds that release the watch. The loop below allows up to sixty more frames for that.
        runner.advance(2 * RadioTransmitter::kChunkPace + 3.9);
        EXPECT_EQ(channel(), "72");
        EXPECT_TRUE(shown(main->VHFDWLabel));
        for (int i = 0; i < 60 && channel() == "72"; ++i)
            runner.step();
        EXPECT_EQ(channel(), "16") << "16 first";
        EXPECT_EQ(vhf->scan()._watchChannel, "72");
        EXPECT_EQ(channelsOver(0.15, 0.3, 2), (Strings { "16", "72" }));
    }

    TEST_F(Scan, AScanVisitBegunDuringASignalStillEndsOnARelease)
    {
        // An earlier visit ended by a long press, into priority scan and out again.
        tap(Key::SCAN);
        hold(Key::SCAN, 2.05);
        ASSERT_EQ(state(), "VHFScanStatePriority");
        tap(Key::SCAN);
        ASSERT_EQ(state(), "VHFMainMenuState");
        // A visit that begins with a signal present.
        vhf->reception().setSQLLevel(0.02f);
        tap(Key::SCAN);
        ASSERT_EQ(state(), "VHFScanState");
        tap(Key::SCAN);
        EXPECT_EQ(state(), "VHFMainMenuState");
        // The release must have ended the hold as well; otherwise the priority scan would begin
        // during these 2.5 s.
        runner.advance(2.5);
        EXPECT_EQ(state(), "VHFMainMenuState");
    }

    TEST_F(Scan, AnEmptiedTaggedListLeavesTheRadioWhereItWas)
    {
        tap(Key::SCAN);
        runner.advance(0.45);
        ASSERT_EQ(channel(), "72");
        vhf->channels().taggedList("Int").clear();
        EXPECT_EQ(channelsOver(0.3, 0.3, 3), (Strings { "72", "72", "72" }));
        // A scenario tags again while the radio scans.
        vhf->channels().taggedList("Int").push_back(vhf->channels().currentChannelsTable()->getChannel("06"));
        vhf->channels().taggedList("Int").push_back(vhf->channels().currentChannelsTable()->getChannel("17"));
        EXPECT_EQ(channelsOver(0.2, 0.3, 3), (Strings { "06", "17", "06" }));
    }

}
}
