#include "AudioFixture.h"

#include "engine/audio/AudioRingBuffer.h"
#include "engine/audio/AudioScriptCommands.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/script/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <tuple>

using namespace Engine;

namespace {

// Output frames that a clip of `frames` at `frequency` lasts at 48 kHz.
int outputFrames(int frames, int frequency)
{
    return static_cast<int>(std::ceil(static_cast<double>(frames) * AudioMixer::kDefaultRate / frequency));
}

}

class AudioMixerTest : public AudioFixture { };
class AudioSourceTest : public AudioFixture { };
class AudioListenerTest : public AudioFixture { };
class NullAudioOutputTest : public AudioFixture { };

TEST_F(AudioMixerTest, MixesStreamedNoiseWithResampledVoice)
{
    // The squelch noise: a looping streamed 8 kHz mono clip; here its callback gives a constant so
    // the sum can be checked exactly, and counts what it was asked for.
    long long streamed = 0;
    auto noise = AudioClip::create("SQLSound", 4000, 1, 8000, true, [&](float* data, int count) {
        std::fill(data, data + count, 0.5f);
        streamed += count;
    });
    auto& noiseSource = makeSource("Noise");
    noiseSource.clip = noise;
    noiseSource.loop = true;
    noiseSource.setVolume(0.5f);
    noiseSource.play();

    // One received voice chunk: 3000 samples at 8 kHz mono, a tenth of a second at 48 kHz is 600.
    auto voice = constantClip("RXRadio", 3000, 1, 8000, 0.25f);
    auto& voiceSource = makeSource("Audio: Coast");
    voiceSource.playOneShot(voice, 1.0f);

    int const voiceFrames = outputFrames(3000, 8000); // 18000
    auto out = mix(voiceFrames + 4800);

    // Both channels carry the mono sum while the voice lasts, then the noise alone.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 9000], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * (voiceFrames - 6) + 1], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * (voiceFrames + 10)], 0.25f);
    EXPECT_FLOAT_EQ(out.back(), 0.25f);

    EXPECT_FALSE(voiceSource.isPlaying());
    EXPECT_TRUE(noiseSource.isPlaying());
    // The stream was read as it was heard: the frames played (22800 at 8/48 = 3800) plus at most
    // one chunk ahead, never the whole clip length at a time.
    EXPECT_GE(streamed, 3800);
    EXPECT_LE(streamed, 3800 + 1024 + 1);

    auto const* voicePlay = mixer().lastPlayOf("RXRadio");
    ASSERT_NE(voicePlay, nullptr);
    EXPECT_FALSE(voicePlay->playing());
    EXPECT_EQ(voicePlay->source, "Audio: Coast");
    EXPECT_FLOAT_EQ(voicePlay->volume, 1.0f);
    EXPECT_FLOAT_EQ(voicePlay->peak, 0.25f);
    EXPECT_NEAR(voicePlay->framesMixed, voiceFrames, 1);
    EXPECT_TRUE(mixer().isClipPlaying("SQLSound"));
    EXPECT_FLOAT_EQ(mixer().lastPlayOf("SQLSound")->peak, 0.25f);
}

TEST_F(AudioMixerTest, ResamplesByLinearInterpolation)
{
    // A ramp at 8 kHz: output frame n lies at clip position n / 6.
    auto ramp = AudioClip::create("ramp", 100, 1, 8000);
    std::vector<float> data(100);
    for (int i = 0; i < 100; ++i)
        data[static_cast<std::size_t>(i)] = static_cast<float>(i) / 100.0f;
    ramp->setData(data);
    auto& source = makeSource("Ramp");
    source.clip = ramp;
    source.play();
    // Two frames more than the clip lasts: its end is noticed at the start of a frame.
    auto out = mix(602);
    for (int n : { 0, 1, 3, 6, 7, 59, 300, 593 }) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(out[static_cast<std::size_t>(2 * n)], (n / 6.0) / 100.0, 1e-6);
    }
    // Past its last sample a clip that does not loop fades to silence, not back to its start.
    EXPECT_NEAR(out[2 * 597], (99.0 / 100.0) * (1.0 - 3.0 / 6.0), 1e-6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixerTest, StereoClipKeepsItsChannelsAndMonoOutputAveragesThem)
{
    auto clip = AudioClip::create("stereo", 441, 2, 44100);
    std::vector<float> data;
    for (int i = 0; i < 441; ++i) {
        data.push_back(0.2f);
        data.push_back(-0.6f);
    }
    clip->setData(data);
    auto& source = makeSource("Stereo");
    source.clip = clip;
    source.play();
    auto out = mix(482); // 441 frames at 44.1 kHz last 480 at 48 kHz
    EXPECT_FLOAT_EQ(out[2 * 100], 0.2f);
    EXPECT_FLOAT_EQ(out[2 * 100 + 1], -0.6f);
    EXPECT_FALSE(source.isPlaying());

    mixer().configure(48000, 1);
    source.play();
    auto mono = mix(100);
    EXPECT_FLOAT_EQ(mono[50], -0.2f);
}

TEST_F(AudioSourceTest, VolumeIsClampedEverywhere)
{
    struct Case {
        float asked;
        float kept;
    };
    Case const cases[] = { { 0.3f, 0.3f }, { 1.02f, 1.0f }, { -0.5f, 0.0f }, { 0.0f, 0.0f }, { 1.0f, 1.0f } };
    auto& source = makeSource("Knob");
    for (auto const& c : cases) {
        SCOPED_TRACE(c.asked);
        source.setVolume(c.asked);
        EXPECT_FLOAT_EQ(source.volume(), c.kept);
    }

    // A one-shot scale above 1 plays at full, and two loud sources add up to no more than full.
    auto loud = constantClip("loud", 800, 1, 8000, 0.8f);
    source.setVolume(1.02f);
    source.playOneShot(loud, 1.5f);
    makeSource("Second").playOneShot(loud, 1.0f);
    auto out = mix(100);
    EXPECT_FLOAT_EQ(mixer().lastPlayOf("loud")->volume, 1.0f);
    EXPECT_FLOAT_EQ(out[10], 1.0f);
    EXPECT_FLOAT_EQ(mixer().history()[0].peak, 0.8f);

    mixer().setGroupVolume("Radio", 3.0f);
    EXPECT_FLOAT_EQ(mixer().groupVolume("Radio"), 1.0f);
    AudioListener::setVolume(-1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioMixerTest, GainsMultiplyAndMuteSilencesWithoutStopping)
{
    auto clip = constantClip("tone", 8000, 1, 8000, 0.8f);
    auto& source = makeSource("Voice");
    source.clip = clip;
    source.loop = true;
    source.outputAudioMixerGroup = "Radio";
    source.setVolume(0.5f);
    mixer().setGroupVolume("Radio", 0.5f);
    AudioListener::setVolume(0.5f);
    source.play();
    EXPECT_FLOAT_EQ(mix(10)[4], 0.1f);

    source.mute = true;
    EXPECT_FLOAT_EQ(mix(10)[4], 0.0f);
    EXPECT_TRUE(source.isPlaying());
    source.play();
    EXPECT_FLOAT_EQ(mixer().lastPlayOf("tone")->volume, 0.0f);
    EXPECT_EQ(mixer().lastPlayOf("tone")->group, "Radio");
}

TEST_F(AudioSourceTest, PitchChangesSpeedAndLoopingWraps)
{
    auto clip = constantClip("beep", 800, 1, 8000, 0.5f); // 4800 output frames at pitch 1
    auto& source = makeSource("Alarm");
    source.clip = clip;
    source.pitch = 2.0f;
    source.play();
    mix(2399);
    EXPECT_TRUE(source.isPlaying());
    mix(2);
    EXPECT_FALSE(source.isPlaying());

    source.pitch = 1.0f;
    source.loop = true;
    source.play();
    auto out = mix(3 * 4800);
    EXPECT_FLOAT_EQ(out[2 * (2 * 4800 + 7)], 0.5f);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(mixer().isClipPlaying("beep"));
    EXPECT_FLOAT_EQ(mix(4)[0], 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButLeavesOneShots)
{
    auto clip = constantClip("call", 8000, 1, 8000, 0.25f);
    auto& source = makeSource("DSC");
    source.clip = clip;
    source.play();
    source.playOneShot(clip, 1.0f);
    mix(1000);
    source.play();
    EXPECT_EQ(mixer().history().size(), 3u);
    EXPECT_FALSE(mixer().history()[0].playing());
    EXPECT_TRUE(mixer().history()[1].playing()); // the one-shot goes on
    EXPECT_FLOAT_EQ(mix(10)[0], 0.5f);
}

TEST_F(AudioSourceTest, ReplacingSamplesOfAPlayingClipIsHeardAtOnce)
{
    // Every station's voice source shares the one chunk clip; a new chunk overwrites it.
    auto chunk = constantClip("RXRadio", 3000, 1, 8000, 0.1f);
    auto& source = makeSource("Audio: 224000001");
    source.playOneShot(chunk, 1.0f);
    EXPECT_FLOAT_EQ(mix(10)[0], 0.1f);
    std::vector<float> next(3000, 0.3f);
    chunk->setData(next);
    EXPECT_FLOAT_EQ(mix(10)[0], 0.3f);
}

TEST_F(AudioSourceTest, InactiveOrDestroyedSourcesAreSilent)
{
    auto clip = constantClip("hiss", 8000, 1, 8000, 0.5f);
    auto& object = runtime.createObject("Speaker");
    auto& source = object.addComponent<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.play();
    object.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(mix(10)[0], 0.0f);

    source.play(); // refused while inactive
    EXPECT_FALSE(source.isPlaying());

    object.setActive(true);
    source.play();
    runtime.destroy(object);
    runner.step();
    EXPECT_FLOAT_EQ(mix(10)[0], 0.0f);
    EXPECT_FALSE(mixer().isClipPlaying("hiss"));
}

TEST_F(AudioListenerTest, PausedListenerHoldsEverySource)
{
    auto clip = constantClip("short", 80, 1, 8000, 0.5f); // 480 output frames
    auto& source = makeSource("Tap");
    source.clip = clip;
    source.play();
    AudioListener::setPause(true);
    EXPECT_FLOAT_EQ(mix(1000)[0], 0.0f);
    EXPECT_TRUE(source.isPlaying());
    AudioListener::setPause(false);
    EXPECT_FLOAT_EQ(mix(10)[0], 0.5f);
}

TEST_F(NullAudioOutputTest, PullsTheMixerEveryFrame)
{
    NullAudioOutput output(mixer());
    output.attach(runtime);
    auto noise = AudioClip::create("SQLSound", 4000, 1, 8000, true, [](float* data, int count) {
        for (int i = 0; i < count; ++i)
            data[i] = (i % 2) ? 0.4f : -0.4f;
    });
    auto& source = makeSource("SQL");
    source.clip = noise;
    source.loop = true;
    source.play();

    runner.advance(1.0);
    EXPECT_NEAR(static_cast<double>(output.framesRendered()), 48000.0, 48000.0 / 60.0);
    EXPECT_NEAR(output.outputPeak(), 0.4f, 1e-6);
    auto const* play = mixer().lastPlayOf("SQLSound");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->playing());
    EXPECT_EQ(play->source, "SQL");
    EXPECT_EQ(play->framesMixed, output.framesRendered());

    source.stop();
    runner.step();
    EXPECT_FALSE(mixer().isClipPlaying("SQLSound"));
    EXPECT_GT(mixer().lastPlayOf("SQLSound")->endTime, play->startTime);
}

TEST_F(AudioMixerTest, RenderToTopsUpTheDeviceRingBuffer)
{
    // The desktop loop keeps the device's queue at a target each frame; the device drains it.
    AudioRingBuffer ring(8192);
    auto clip = constantClip("tone", 8000, 1, 8000, 0.5f);
    auto& source = makeSource("Tone");
    source.clip = clip;
    source.loop = true;
    source.play();

    EXPECT_EQ(mixer().renderTo(ring, 1024), 1024);
    EXPECT_EQ(ring.readAvailable(), 2048u);
    EXPECT_EQ(mixer().renderTo(ring, 1024), 0); // already at the target
    float drained[600];
    ring.read(drained, 600);
    EXPECT_FLOAT_EQ(drained[599], 0.5f);
    EXPECT_EQ(mixer().renderTo(ring, 1024), 300);
    EXPECT_EQ(mixer().renderTo(ring, 100000), 4096 - 1024); // never more than fits
}

TEST_F(AudioMixerTest, ScriptCommandListsWhatPlays)
{
    std::ostringstream printed;
    ScriptDriver driver(runner, printed);
    addAudioCommands(driver);
    driver.runLine("audio");
    EXPECT_EQ(printed.str(), "no sound playing\n");

    auto& noise = makeSource("Radio");
    noise.clip = constantClip("SQLSound", 4000, 1, 8000, 0.5f);
    noise.loop = true;
    noise.setVolume(0.5f);
    noise.play();
    makeSource("Audio: Coast").playOneShot(constantClip("RXRadio", 80, 1, 8000, 0.5f), 1.0f);
    mix(1000);
    printed.str("");
    driver.runLine("audio");
    EXPECT_EQ(printed.str(), "SQLSound on Radio: volume 0.50, peak 0.25\n");
    printed.str("");
    driver.runLine("audio all");
    EXPECT_EQ(printed.str(), "SQLSound on Radio: volume 0.50, peak 0.25\nRXRadio on Audio: Coast: volume 1.00, peak 0.50, ended\n");
    EXPECT_THROW(driver.runLine("audio now"), ScriptError);
}

// An hour at sea: the squelch's noise plays from the start while thousands of beeps come and go.
// The record keeps the noise (and a long voice that outlasts later beeps) with its peak still
// followed, only the latest ended plays, and the report lists them by start.
TEST_F(AudioMixerTest, LongRunKeepsWhatPlaysAndOnlyTheLatestEnded)
{
    auto& noise = makeSource("Radio");
    noise.clip = constantClip("SQLSound", 4000, 1, 8000, 0.5f);
    noise.loop = true;
    noise.setVolume(0.5f);
    noise.play();
    auto& voice = makeSource("Audio: Coast");
    voice.playOneShot(constantClip("RXRadio", 8000 * 600, 1, 8000, 0.5f), 0.5f);
    auto& keys = makeSource("Keys");
    auto beep = constantClip("Beep", 8, 1, 8000, 0.1f);
    std::size_t const beeps = AudioMixer::kHistoryLimit + 50;
    for (std::size_t i = 0; i < beeps; ++i) {
        keys.playOneShot(beep, 1.0f);
        mix(48);
    }
    voice.stop();
    noise.setVolume(1.0f);
    mix(48);

    auto const plays = mixer().history();
    ASSERT_EQ(plays.size(), AudioMixer::kHistoryLimit + 1);
    EXPECT_EQ(plays[0].clip, "SQLSound");
    EXPECT_TRUE(plays[0].playing());
    EXPECT_FLOAT_EQ(plays[0].peak, 0.5f); // raised after all those plays
    EXPECT_EQ(plays[0].framesMixed, static_cast<long long>(48 * (beeps + 1)));
    EXPECT_EQ(plays[1].clip, "RXRadio"); // ended last, listed where it started
    EXPECT_FALSE(plays[1].playing());
    EXPECT_FLOAT_EQ(plays[1].peak, 0.25f);
    for (std::size_t i = 2; i < plays.size(); ++i) {
        ASSERT_EQ(plays[i].clip, "Beep");
        ASSERT_LT(plays[i - 1].id, plays[i].id);
    }
    EXPECT_EQ(plays.back().id, mixer().lastPlayOf("Beep")->id);
    EXPECT_TRUE(mixer().isClipPlaying("SQLSound"));
    EXPECT_FALSE(mixer().isClipPlaying("RXRadio"));

    std::ostringstream printed;
    ScriptDriver driver(runner, printed);
    addAudioCommands(driver);
    driver.runLine("audio");
    EXPECT_EQ(printed.str(), "SQLSound on Radio: volume 0.50, peak 0.50\n");
    printed.str("");
    driver.runLine("audio all");
    std::string const all = printed.str();
    EXPECT_EQ(all.substr(0, all.find('\n', all.find('\n') + 1) + 1),
        "SQLSound on Radio: volume 0.50, peak 0.50\nRXRadio on Audio: Coast: volume 0.50, peak 0.25, ended\n");
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), static_cast<std::ptrdiff_t>(AudioMixer::kHistoryLimit + 1));

    // Forgetting what ended leaves the noise, whose record still follows it.
    mixer().clearHistory();
    mix(48);
    ASSERT_EQ(mixer().history().size(), 1u);
    EXPECT_EQ(mixer().history()[0].framesMixed, static_cast<long long>(48 * (beeps + 2)));
}

// A run where nobody listens keeps the record the `audio` command reports as a listened one
// does: frames mixed, peaks, and the end of a clip that does not loop, through a volume change.
TEST_F(NullAudioOutputTest, RecordingOnlyKeepsTheSameRecord)
{
    struct Run {
        long long noiseFrames { 0 };
        float noisePeak { 0 };
        long long voiceFrames { 0 };
        float voicePeak { 0 };
        bool voiceEnded { false };
    };
    auto play = [&](NullAudioOutput::Output kind) {
        mixer().clearHistory();
        NullAudioOutput output(mixer(), kind);
        output.attach(runtime);
        auto noise = AudioClip::create("SQLSound", 4000, 1, 8000, true, [](float* data, int count) {
            for (int i = 0; i < count; ++i)
                data[i] = (i % 2) ? 0.4f : -0.4f;
        });
        auto& noiseSource = makeSource("SQL");
        noiseSource.clip = noise;
        noiseSource.loop = true;
        noiseSource.setVolume(0.5f);
        noiseSource.play();
        auto& voiceSource = makeSource("Voice");
        voiceSource.playOneShot(constantClip("RXRadio", 24000, 1, 8000, 0.25f), 1.0f);
        runner.advance(2.0);
        // Louder after the noise has played round: the peak follows.
        noiseSource.setVolume(1.0f);
        runner.advance(2.0);
        Run run;
        auto const* n = mixer().lastPlayOf("SQLSound");
        auto const* v = mixer().lastPlayOf("RXRadio");
        run.noiseFrames = n->framesMixed;
        run.noisePeak = n->peak;
        run.voiceFrames = v->framesMixed;
        run.voicePeak = v->peak;
        run.voiceEnded = !v->playing();
        noiseSource.stop();
        output.detach();
        return run;
    };
    Run heard = play(NullAudioOutput::Output::Samples);
    Run recorded = play(NullAudioOutput::Output::RecordOnly);
    EXPECT_EQ(recorded.noiseFrames, heard.noiseFrames);
    EXPECT_FLOAT_EQ(recorded.noisePeak, heard.noisePeak);
    EXPECT_FLOAT_EQ(heard.noisePeak, 0.4f);
    EXPECT_EQ(recorded.voiceFrames, heard.voiceFrames);
    EXPECT_FLOAT_EQ(recorded.voicePeak, heard.voicePeak);
    EXPECT_TRUE(heard.voiceEnded);
    EXPECT_TRUE(recorded.voiceEnded);
}

// The call alarm ringing with nobody listening: the same clip played again and again, which the
// mixer takes from the clip's table of peaks instead of mixing it. Every play's record is the
// one a heard play gets, frame for frame and peak for peak, also when the play is made louder,
// has its samples replaced or is started again part-way, after which it is mixed as heard.
TEST_F(AudioMixerTest, AnUnheardRepeatedPlayKeepsTheRecordOfAHeardOne)
{
    struct Case {
        char const* name;
        std::function<void(AudioSource&, AudioClip&, int round)> midway;
    } cases[] = {
        { "played through each time", [](AudioSource&, AudioClip&, int) {} },
        { "made louder part-way", [](AudioSource& s, AudioClip&, int round) { s.setVolume(round == 3 ? 0.9f : 0.6f); } },
        { "its samples replaced part-way",
            [](AudioSource&, AudioClip& c, int round) {
                if (round == 3)
                    c.setData(std::vector<float>(600, -0.7f), 100);
            } },
        { "started again part-way",
            [](AudioSource& s, AudioClip&, int round) {
                if (round % 2)
                    s.play();
            } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto play = [&](bool heard) {
            mixer().clearHistory();
            // 22,050 Hz against the mixer's 48 kHz, loudest two thirds of the way in.
            std::vector<float> ramp(16752);
            for (std::size_t i = 0; i < ramp.size(); ++i)
                ramp[i] = static_cast<float>(i % 11200) / 11200.0f;
            auto alarm = AudioClip::fromSamples("DSCCallAlarm", ramp, 1, 22050);
            auto& source = makeSource(heard ? "Heard" : "Unheard");
            source.clip = alarm;
            source.setVolume(0.6f);
            // In chunks of a frame's worth and odd ones, so that plays end inside a chunk and on its edge.
            auto run = [&](int frames) {
                for (int done = 0, chunk = 800; done < frames; done += chunk, chunk = chunk == 800 ? 797 : 800) {
                    int const n = std::min(chunk, frames - done);
                    if (heard)
                        mix(n);
                    else
                        mixer().advance(n);
                }
            };
            std::vector<std::tuple<long long, float, bool>> seen;
            for (int round = 0; round < 6; ++round) {
                source.play();
                run(14400);
                auto const* half = mixer().lastPlayOf("DSCCallAlarm"); // still rising
                seen.emplace_back(half->framesMixed, half->peak, half->playing());
                c.midway(source, *alarm, round);
                run(33600);
                auto const* r = mixer().lastPlayOf("DSCCallAlarm");
                seen.emplace_back(r->framesMixed, r->peak, r->playing());
            }
            source.stop();
            return seen;
        };
        auto const heard = play(true);
        auto const unheard = play(false);
        EXPECT_EQ(unheard, heard);
        EXPECT_GT(std::get<1>(heard.back()), 0.3f);
    }
}
