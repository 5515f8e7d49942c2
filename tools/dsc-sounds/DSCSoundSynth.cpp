// Synthesises the radio's DSC sounds as 16-bit mono WAV files: the two-tone warbles and beeps a
// fixed-mount DSC set makes when a call arrives, while ENT counts a call down, when the call goes
// out, and the distress alarms. Usage: vhf-dsc-sounds OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

// A piece of a sound: a tone (or silence, at 0 Hz) of some length.
struct Tone {
    double hz;
    double seconds;
};

class Synth {
public:
    // Appends a tone, keeping the phase continuous so tone changes do not click.
    void tone(double hz, double seconds, double level)
    {
        auto count = static_cast<std::size_t>(seconds * kRate);
        std::size_t ramp = std::min<std::size_t>(count / 4, kRate / 500); // 2 ms edges on beeps
        for (std::size_t i = 0; i < count; ++i) {
            double gain = level;
            if (hz <= 0)
                gain = 0;
            else if (m_edges) {
                if (i < ramp)
                    gain *= static_cast<double>(i) / static_cast<double>(ramp);
                else if (count - i <= ramp)
                    gain *= static_cast<double>(count - i) / static_cast<double>(ramp);
            }
            m_samples.push_back(gain * std::sin(m_phase));
            m_phase += 2 * std::numbers::pi * hz / kRate;
            if (m_phase > 2 * std::numbers::pi)
                m_phase -= 2 * std::numbers::pi;
        }
    }
    void sequence(std::vector<Tone> const& tones, double level)
    {
        for (auto const& t : tones)
            tone(t.hz, t.seconds, level);
    }
    // Soft edges for separate beeps; off for a warble whose tones follow each other without a gap.
    void edges(bool on) { m_edges = on; }

    bool write(std::string const& path) const
    {
        std::ofstream out(path, std::ios::binary);
        if (!out)
            return false;
        auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto put16 = [&](std::uint16_t v) {
            out.put(static_cast<char>(v & 0xFF));
            out.put(static_cast<char>((v >> 8) & 0xFF));
        };
        auto dataBytes = static_cast<std::uint32_t>(m_samples.size() * 2);
        out.write("RIFF", 4);
        put32(36 + dataBytes);
        out.write("WAVE", 4);
        out.write("fmt ", 4);
        put32(16);
        put16(1); // integer PCM
        put16(1); // mono
        put32(kRate);
        put32(kRate * 2);
        put16(2);
        put16(16);
        out.write("data", 4);
        put32(dataBytes);
        for (double s : m_samples) {
            double clamped = std::fmax(-1.0, std::fmin(1.0, s));
            put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))));
        }
        return static_cast<bool>(out);
    }

private:
    std::vector<double> m_samples;
    double m_phase { 0 };
    bool m_edges { true };
};

// The DSC tones: the two frequencies of the DSC signal itself, and the alarm pair.
constexpr double kMark = 1300;
constexpr double kSpace = 2100;
constexpr double kAlarmHigh = 2200;
constexpr double kAlarmLow = 1300;

// A routine or urgency call arrived: two quick warbling bursts, then quiet until the next ring (the
// radio rings it once a second).
Synth callAlarm()
{
    Synth s;
    s.edges(false);
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < 6; ++i)
            s.sequence({ { kSpace, 0.025 }, { kMark, 0.025 } }, 0.55);
        s.tone(0, 0.08, 0);
    }
    return s;
}

// One tick of the send countdown: a short, clean beep.
Synth countdownBeep()
{
    Synth s;
    s.tone(1000, 0.12, 0.5);
    return s;
}

// The call going out: the fast mark/space chatter of a DSC burst, about half a second.
Synth sending()
{
    Synth s;
    s.edges(false);
    // A fixed pattern, not random, so every build makes the same file.
    unsigned pattern = 0xB5A3C6E1u;
    for (int bit = 0; bit < 60; ++bit) {
        bool one = (pattern >> (bit % 32)) & 1u;
        s.tone(one ? kMark : kSpace, 1.0 / 120.0, 0.45);
        if (bit % 32 == 31)
            pattern = pattern * 1103515245u + 12345u;
    }
    return s;
}

// Distress alarm, played in a loop while the alert repeats: a loud two-tone alternation.
Synth distressAlarm()
{
    Synth s;
    s.edges(false);
    for (int i = 0; i < 4; ++i)
        s.sequence({ { kAlarmHigh, 0.25 }, { kAlarmLow, 0.25 } }, 0.6);
    return s;
}

// A distress alert was acknowledged: steady triple beeps, looped until CLR.
Synth distressACKAlarm()
{
    Synth s;
    for (int i = 0; i < 3; ++i) {
        s.tone(kAlarmHigh, 0.12, 0.55);
        s.tone(0, 0.08, 0);
    }
    s.tone(0, 0.4, 0);
    return s;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vhf-dsc-sounds OUTPUT_FOLDER\n";
        return 2;
    }
    std::string folder = argv[1];
    struct Output {
        char const* file;
        Synth synth;
    };
    Output outputs[] = {
        { "DSCCallAlarm.wav", callAlarm() },
        { "DSCCountdownBeep.wav", countdownBeep() },
        { "DSCSending.wav", sending() },
        { "DSCDistressAlarm.wav", distressAlarm() },
        { "DSCDistressACKAlarm.wav", distressACKAlarm() },
    };
    for (auto const& o : outputs) {
        std::string path = folder + "/" + o.file;
        if (!o.synth.write(path)) {
            std::cerr << "vhf-dsc-sounds: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
