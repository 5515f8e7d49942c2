/*
 * Checks what the radio lets through to the loudspeaker: squelch noise, voice chunks from
 * stations, and DSC calls. A test sets the squelch knob, sends chunks on a channel's receive
 * frequency and looks at the audio sources and the RX and TX labels. Some effects are immediate
 * and others wait for a watcher that runs over time, so the runner is advanced before those are
 * checked. Most tests close the squelch first, because an open one plays noise and counts as a
 * received signal by itself.
 */
#include "tests/radio/common/RadioPanelFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "radio/model/VHFAudioTransmission.h"

#include <algorithm>

namespace RadioTest {
namespace {

    using Key = VHFButtonIDEnum;
    using Reception = RadioPanelFixture;

    TEST_F(Reception, TheNoisePlaysWhileTheSquelchIsAtOrBelowItsThreshold)
    {
        struct Row {
            float knob;
            bool noise;
        } const rows[] = {
            { 0.02f, true }, // the knob's low end
            { 100.0f / 250.0f, true }, // 100 degrees: squelch 4.0, the threshold itself
            { 101.0f / 250.0f, false }, // 101 degrees: squelch 4.04
            { 0.5f, false },
        };
        // Ten times the knob's value is the squelch, so 0.5 means 5, and noise plays up to and
        // including 4. The radio is switched off after each row so that the next one starts
        // silent.
        for (auto const& row : rows) {
            SCOPED_TRACE(row.knob);
            vhf->reception().setSQLLevel(row.knob); // stored while off
            powerOn();
            EXPECT_EQ(noisePlaying(), row.noise);
            EXPECT_EQ(shown(fixed->VHFRXLabel), row.noise);
            EXPECT_EQ(vhf->reception().isReceivingSignal(), row.noise);
            if (row.noise) {
                ASSERT_TRUE(noise->clip);
                EXPECT_EQ(noise->clip->name(), "SQLSound");
                // 4000 samples at 8000 a second make half a second of noise, which has to loop to
                // sound continuous.
                EXPECT_EQ(noise->clip->samples(), 4000);
                EXPECT_EQ(noise->clip->frequency(), 8000);
                EXPECT_TRUE(noise->clip->isStreamed());
                EXPECT_TRUE(noise->loop);
            }
            powerOff();
            EXPECT_FALSE(noisePlaying());
            EXPECT_FALSE(vhf->reception().isReceivingSignal());
        }
    }

    TEST_F(Reception, TurningTheSquelchClosedStopsTheNoiseAndOpenBringsItBack)
    {
        powerOn();
        ASSERT_TRUE(noisePlaying());
        // Closing, from 0 to 5, silences the noise within the call, with no frame run in between.
        // Opening again to 2 needs the watcher, hence the 0.6 s advance before that check.
        vhf->reception().setSQLLevel(0.5f);
        EXPECT_FALSE(noisePlaying());
        EXPECT_TRUE(vhf->reception().isReceivingSignal()) << "the signal ends with the watcher, not with the noise";
        vhf->reception().setSQLLevel(0.2f);
        runner.advance(0.6);
        EXPECT_TRUE(noisePlaying()) << "the watcher re-evaluates the squelch once it sees a pause";
    }

    TEST_F(Reception, VoiceIsHeardOnTheTunedChannelAboveTheSquelchAndDscAnywhere)
    {
        // The two thresholds are 28 dB apart for four squelch steps, 7 dB a step. The station's
        // signal lies between them, so it passes at 5 and is cut at 9. The radio stays on 16
        // throughout; channelOf sets the frequency the station sends on.
        struct Row {
            char const* name;
            float squelchKnob;
            char const* channelOf;
            bool heard;
        } const rows[] = {
            { "squelch 5, threshold -111 dBm", 0.5f, "16", true },
            { "squelch 9, threshold -83 dBm", 0.9f, "16", false },
            { "another channel", 0.5f, "06", false },
        };
        powerOn();
        int n = 0;
        for (auto const& row : rows) {
            SCOPED_TRACE(row.name);
            vhf->reception().setSQLLevel(row.squelchKnob);
            // A new name for each row gives each its own source, so a voice still sounding from an
            // earlier row cannot pass for this one.
            std::string id = "Station" + std::to_string(n++);
            transmitter->transmitVoice(station(id, rxFreq(row.channelOf)), 1);
            EXPECT_EQ(voicePlaying(id), row.heard);
        }
        EXPECT_TRUE(transmitter->transmitDSC(station("224123456", 156525000)));
        EXPECT_TRUE(transmitter->transmitDSC(station("224123457", 161000000))) << "DSC passes on any frequency";

        // No frame has run since the first row, so its chunk is still sounding and power-off has
        // something to silence.
        ASSERT_TRUE(voicePlaying("Station0"));
        powerOff();
        EXPECT_FALSE(voicePlaying("Station0")) << "switching off silences a chunk still sounding";
        transmitter->transmitVoice(station("Off", rxFreq("16")), 1);
        // The radio that is off does not even create a source for the new station, unlike the rows
        // above where a silent voice is enough.
        EXPECT_EQ(voiceOf("Off"), nullptr);
        EXPECT_FALSE(transmitter->transmitDSC(station("224123458", 156525000)));
    }

    TEST_F(Reception, TenChunksLightRxUntilJustAfterTheLastOne)
    {
        vhf->reception().setSQLLevel(0.5f);
        powerOn();
        transmitter->transmitVoice(station("Sirena", rxFreq("16")), 10);
        EXPECT_TRUE(shown(fixed->VHFRXLabel)) << "with the first chunk";
        // Each chunk heard stamps lastRX (the squelch is closed, so nothing else does).
        int chunks = 1;
        double lastChunk = vhf->reception().lastRX;
        double rxOff = -1;
        // 360 frames are about six seconds, enough for the remaining nine chunks and for the label
        // to go out.
        for (int frame = 0; frame < 60 * 6; ++frame) {
            runner.step();
            if (vhf->reception().lastRX != lastChunk) {
                ++chunks;
                lastChunk = vhf->reception().lastRX;
                // A later chunk cancels a recorded switch-off, so rxOff ends up holding the time
                // the label went dark after the last chunk, not a gap between two.
                rxOff = -1;
            } else if (rxOff < 0 && !shown(fixed->VHFRXLabel)) {
                rxOff = Engine::Time::realtimeSinceStartup();
            }
        }
        EXPECT_EQ(chunks, 10);
        // The label must outlast the last chunk by at least 0.35 s and be dark by 0.85 s, with one
        // frame allowed because the loop samples once a frame.
        EXPECT_GE(rxOff - lastChunk, 0.35);
        EXPECT_LE(rxOff - lastChunk, 0.85 + runner.frameDelta());
        EXPECT_FALSE(vhf->reception().isReceivingSignal());
        EXPECT_FALSE(shown(fixed->VHFRXLabel));
    }

    TEST_F(Reception, EachStationSpeaksThroughItsOwnSourceUnderTheNoiseSource)
    {
        vhf->reception().setSQLLevel(0.5f);
        powerOn();
        transmitter->transmitVoice(station("Sirena", rxFreq("16")), 1);
        transmitter->transmitVoice(station("Vigo Radio", rxFreq("16")), 1);
        transmitter->transmitVoice(station("Sirena", rxFreq("16")), 1);
        // Three transmissions from two stations leave two sources: the second one from Sirena
        // reuses the first one's.
        EXPECT_EQ(vhf->reception().audios.size(), 2u);
        for (char const* id : { "Sirena", "Vigo Radio" }) {
            SCOPED_TRACE(id);
            Engine::AudioSource* source = voiceOf(id);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->gameObject().name(), std::string("Audio: ") + id);
            EXPECT_EQ(source->gameObject().parent(), &noise->gameObject());
            EXPECT_EQ(source->outputAudioMixerGroup, "Radio");
            EXPECT_FALSE(source->loop);
            EXPECT_EQ(source->clip, vhf->reception().ac) << "all stations share the one clip";
        }
        EXPECT_EQ(noise->gameObject().children().size(), 2u);
    }

    TEST_F(Reception, AChunkIsCopiedIntoTheClipUpToItsLength)
    {
        vhf->reception().setSQLLevel(0.5f);
        powerOn();
        // The same chunk object is refilled and passed straight to RXTransmission four times, so
        // each write has to deal with what the one before left in the clip.
        auto chunk = std::static_pointer_cast<VHFAudioTransmission>(transmitter->voiceChunk(station("Sirena", rxFreq("16"))));
        std::vector<float> clip(3000);

        // A longer chunk written whole would wrap round over the clip's start.
        chunk->audioData.assign(5000, 0.75f);
        // Samples 0 to 2999 hold 0.25 and the 2000 after them 0.75. If the write wrapped, the
        // clip's first 2000 samples would read 0.75.
        std::fill_n(chunk->audioData.begin(), 3000, 0.25f);
        vhf->reception().RXTransmission(*chunk);
        ASSERT_TRUE(vhf->reception().ac->getData(clip));
        EXPECT_TRUE(std::all_of(clip.begin(), clip.end(), [](float s) { return s == 0.25f; }));

        // A shorter one leaves silence after it, not the end of the chunk before.
        chunk->audioData.assign(1000, 0.5f);
        vhf->reception().RXTransmission(*chunk);
        ASSERT_TRUE(vhf->reception().ac->getData(clip));
        EXPECT_TRUE(std::all_of(clip.begin(), clip.begin() + 1000, [](float s) { return s == 0.5f; }));
        EXPECT_TRUE(std::all_of(clip.begin() + 1000, clip.end(), [](float s) { return s == 0.0f; }));

        // One of just the clip's length fills it; an empty one after it leaves nothing of it.
        chunk->audioData.assign(3000, -0.5f);
        vhf->reception().RXTransmission(*chunk);
        ASSERT_TRUE(vhf->reception().ac->getData(clip));
        EXPECT_TRUE(std::all_of(clip.begin(), clip.end(), [](float s) { return s == -0.5f; }));
        chunk->audioData.clear();
        vhf->reception().RXTransmission(*chunk);
        ASSERT_TRUE(vhf->reception().ac->getData(clip));
        EXPECT_TRUE(std::all_of(clip.begin(), clip.end(), [](float s) { return s == 0.0f; }));
        EXPECT_EQ(vhf->reception().ac->name(), "RXRadio");
        EXPECT_EQ(vhf->reception().ac->samples(), 3000);
        EXPECT_EQ(vhf->reception().ac->frequency(), 8000);
    }

    TEST_F(Reception, PttOnASimplexChannelMutesReceptionUntilReleased)
    {
        powerOn(); // squelch open: noise
        vhf->channels().setChannel("06");
        vhf->keyDown(Key::PTT);
        EXPECT_TRUE(shown(fixed->VHFTXLabel));
        EXPECT_TRUE(vhf->_isPTTPressed);
        EXPECT_FALSE(noisePlaying());
        EXPECT_FALSE(shown(fixed->VHFRXLabel));
        // The station sends on the tuned channel's own frequency and the squelch is open, so the
        // PTT mute is what keeps it out.
        transmitter->transmitVoice(station("Sirena", rxFreq("06")), 1);
        EXPECT_FALSE(voicePlaying("Sirena"));
        vhf->keyUp(Key::PTT);
        EXPECT_FALSE(shown(fixed->VHFTXLabel));
        EXPECT_TRUE(noisePlaying()) << "the squelch is evaluated again";
        EXPECT_TRUE(vhf->reception().canRecieveRx);
    }

    TEST_F(Reception, PttOnADuplexChannelOrADscScreenLeavesReceptionAlone)
    {
        vhf->reception().setSQLLevel(0.5f);
        powerOn();
        vhf->channels().setChannel("01");
        ASSERT_TRUE(vhf->channels().currentChannel()->isDuplex());
        vhf->keyDown(Key::PTT);
        EXPECT_TRUE(shown(fixed->VHFTXLabel));
        EXPECT_TRUE(vhf->_isPTTPressed);
        // Sent while PTT is still down: duplex reception goes on during the transmission.
        transmitter->transmitVoice(station("Vigo Radio", rxFreq("01")), 1);
        EXPECT_TRUE(voicePlaying("Vigo Radio"));
        vhf->keyUp(Key::PTT);

        // Back on a simplex channel, where PTT would mute, so it is the DSC screen that makes the
        // key do nothing.
        vhf->channels().setChannel("06");
        tap(Key::DSCMENU);
        ASSERT_NE(screenName(), "DisplayMain");
        vhf->keyDown(Key::PTT);
        EXPECT_FALSE(vhf->_isPTTPressed);
        EXPECT_FALSE(shown(fixed->VHFTXLabel));
        EXPECT_TRUE(vhf->reception().canRecieveRx);
        vhf->keyUp(Key::PTT);
    }

    TEST_F(Reception, PttReleasedAfterTheChannelChangedUnderItStillEndsTheMute)
    {
        // Dual watch on duplex 01: PTT goes down on simplex 16 and comes up on 01.
        vhf->reception().setSQLLevel(0.5f);
        powerOn();
        vhf->channels().setChannel("01");
        tap(Key::DW);
        ASSERT_EQ(channel(), "16");
        vhf->keyDown(Key::PTT);
        ASSERT_FALSE(vhf->reception().canRecieveRx);
        // Within 0.35 s the watch has moved from 16 to 01 while the key is down. A release that
        // looked at the channel now tuned would find a duplex one and leave the mute on.
        runner.advance(0.35);
        ASSERT_EQ(channel(), "01");
        vhf->keyUp(Key::PTT);
        EXPECT_FALSE(vhf->_isPTTPressed);
        EXPECT_FALSE(shown(fixed->VHFTXLabel));
        EXPECT_TRUE(vhf->reception().canRecieveRx) << "the radio must not stay deaf";
        transmitter->transmitVoice(station("Vigo Radio", rxFreq("01")), 1);
        EXPECT_TRUE(voicePlaying("Vigo Radio"));
    }

    TEST_F(Reception, AChannelWithItsOwnThresholdOpensUpToItWhileTuned)
    {
        vhf->reception().setSQLLevel(0.6f); // squelch 6: closed at the usual threshold of 4
        powerOn();
        ASSERT_FALSE(noisePlaying());
        // Gives channel 16 a threshold of 8 and applies it at once, since 16 is tuned: squelch 6
        // now counts as open.
        vhf->reception().setSQLNullLevel(8, "16");
        EXPECT_FLOAT_EQ(vhf->reception().SQLnullLevel, 8);
        EXPECT_TRUE(noisePlaying());
        vhf->reception().setSQLLevel(0.8f);
        EXPECT_TRUE(noisePlaying()) << "open up to 8";
        // Squelch 8.1 is just above the channel's threshold of 8, so the noise stops.
        vhf->reception().setSQLLevel(0.81f);
        EXPECT_FALSE(noisePlaying());
        vhf->reception().setSQLLevel(0.6f);
        runner.advance(0.5);
        EXPECT_TRUE(noisePlaying());
        // Channel 17 has no threshold of its own and falls back to 4, which closes squelch 6.
        // Returning to 16 brings 8 back.
        tap(Key::UP); // 17
        runner.advance(0.5);
        EXPECT_FLOAT_EQ(vhf->reception().SQLnullLevel, 4);
        EXPECT_FALSE(noisePlaying());
        vhf->channels().setChannel16();
        runner.advance(0.5);
        EXPECT_FLOAT_EQ(vhf->reception().SQLnullLevel, 8);
        powerOff();
        EXPECT_FLOAT_EQ(vhf->reception().SQLnullLevel, 8) << "kept over power-off";
    }

    TEST_F(Reception, TheNoiseIsUniformFromMinusOneToOne)
    {
        std::vector<float> samples(20000);
        vhf->reception().callBackSQL(samples.data(), static_cast<int>(samples.size()));
        auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GE(*low, -1.0f);
        EXPECT_LT(*high, 1.0f);
        // About 100 of 20000 uniform samples fall within 0.01 of each end, so missing either end
        // would mean the range is too narrow.
        EXPECT_LT(*low, -0.99f);
        EXPECT_GT(*high, 0.99f);
        double mean = 0;
        for (float s : samples)
            mean += s;
        // The mean of that many uniform samples strays by about 0.004, so 0.03 leaves ample room
        // for chance.
        EXPECT_NEAR(mean / samples.size(), 0.0, 0.03);
    }

    TEST_F(Reception, VoicePlaysAtTheVolumeSetAndAtFullBeyondIt)
    {
        vhf->reception().setSQLLevel(0.5f);
        powerOn();
        // The second value lies beyond full: the radio reports 1.02 as set, while the noise and
        // voice sources stop at 1.
        for (float volume : { 0.3f, 1.02f }) {
            SCOPED_TRACE(volume);
            vhf->reception().setVolumeLevel(volume);
            EXPECT_FLOAT_EQ(vhf->reception().volumeLevel(), volume);
            EXPECT_FLOAT_EQ(noise->volume(), std::min(volume, 1.0f));
            transmitter->transmitVoice(station("Sirena", rxFreq("16")), 1);
            ASSERT_NE(voiceOf("Sirena"), nullptr);
            EXPECT_FLOAT_EQ(voiceOf("Sirena")->volume(), std::min(volume, 1.0f));
        }
    }

}
}
