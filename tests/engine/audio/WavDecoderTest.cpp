/*
 * Builds small wave files in memory and checks what decodeWav makes of them: float samples from -1
 * to 1, or a WavFormatError whose text gives the reason. The helpers nest, from single numbers
 * through chunk bodies and chunks up to a whole RIFF file. They check nothing they are given, so
 * the same helpers also make the malformed files that the refusal test needs.
 */
#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF stores its numbers: 0x1234 becomes 0x34, 0x12. Higher bits are dropped
// by the casts.
void put16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// A claimedSize of 0 means the real size, so a false claim has to be nonzero. The id must have at
// least four characters, as exactly four are copied.
void chunk(Bytes& b, char const* id, Bytes const& body, std::uint32_t claimedSize = 0)
{
    b.insert(b.end(), id, id + 4);
    put32(b, claimedSize ? claimedSize : static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // The padding byte is not counted in the size: the five-byte LIST body is announced as 5 but
    // takes up 6.
    if (body.size() % 2)
        b.push_back(0);
}

Bytes format(unsigned code, unsigned channels, std::uint32_t rate, unsigned bits, bool extensible = false)
{
    Bytes f;
    put16(f, extensible ? 0xFFFE : code);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * channels * bits / 8);
    put16(f, channels * bits / 8);
    put16(f, bits);
    if (extensible) {
        // The extension's length counts what follows it: 2 + 4 + 2 + 14 = 22 bytes.
        put16(f, 22);
        put16(f, bits);
        put32(f, 0);
        put16(f, code); // the sub-format GUID begins with the plain code
        f.insert(f.end(), 14, 0);
    }
    return f;
}

// claimedDataSize takes effect only when the data follows the format; with dataFirst it is
// ignored.
Bytes wav(Bytes const& fmt, Bytes const& data, std::uint32_t claimedDataSize = 0, bool dataFirst = false)
{
    Bytes body { 'W', 'A', 'V', 'E' };
    chunk(body, "LIST", { 'I', 'N', 'F', 'O', 'x' }); // an odd-sized chunk to skip
    if (dataFirst)
        chunk(body, "data", data);
    chunk(body, "fmt ", fmt);
    if (!dataFirst)
        chunk(body, "data", data, claimedDataSize);
    Bytes file;
    chunk(file, "RIFF", body);
    return file;
}

Bytes pcm16(std::vector<int> values)
{
    Bytes b;
    // Going through the 16-bit types keeps the two's complement pattern: -32768 becomes 0x8000,
    // written as 0x00, 0x80.
    for (int v : values)
        put16(b, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    return b;
}

}

TEST(WavDecoder, Decodes16BitMonoVoice)
{
    // Samples are divided by 32768, so 16384 gives 0.5 and 32767 falls just short of 1, hence the
    // looser check on the last one.
    auto audio = decodeWav(wav(format(1, 1, 8000, 16), pcm16({ 0, 16384, -32768, 32767 })));
    EXPECT_EQ(audio.channels, 1);
    EXPECT_EQ(audio.frequency, 8000);
    ASSERT_EQ(audio.samples.size(), 4u);
    EXPECT_FLOAT_EQ(audio.samples[1], 0.5f);
    EXPECT_FLOAT_EQ(audio.samples[2], -1.0f);
    EXPECT_NEAR(audio.samples[3], 1.0f, 1e-4);
}

TEST(WavDecoder, DecodesFloatStereoAndOtherIntegerWidths)
{
    Bytes floats;
    for (float f : { 0.25f, -0.75f, 2.0f, 0.5f }) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        put32(floats, bits);
    }
    auto stereo = decodeWav(wav(format(3, 2, 48000, 32), floats));
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.samples, (std::vector<float> { 0.25f, -0.75f, 1.0f, 0.5f })); // out of range clamped

    // Eight-bit samples are unsigned with silence at 128: (192 - 128) / 128 = 0.5, and 0 gives -1.
    auto eight = decodeWav(wav(format(1, 1, 22050, 8), { 128, 192, 0 }));
    EXPECT_FLOAT_EQ(eight.samples[1], 0.5f);
    EXPECT_FLOAT_EQ(eight.samples[2], -1.0f);

    auto extensible = decodeWav(wav(format(1, 1, 8000, 16, true), pcm16({ -16384 })));
    EXPECT_FLOAT_EQ(extensible.samples[0], -0.5f);

    // A streaming writer's "unknown" data size: read up to the end of the file.
    auto streamed = decodeWav(wav(format(1, 1, 8000, 16), pcm16({ 1, 2, 3 }), 0xFFFFFFFFu));
    EXPECT_EQ(streamed.samples.size(), 3u);
}

TEST(WavDecoder, RefusesWhatItCannotPlay)
{
    struct Case {
        char const* what;
        Bytes file;
        char const* message;
    };
    Bytes notRiff { 'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E' };
    Bytes noFormat { 'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E' };
    Case const cases[] = {
        { "not a wave file", notRiff, "not a RIFF WAVE" },
        { "no chunks", noFormat, "no format chunk" },
        { "data before format", wav(format(1, 1, 8000, 16), pcm16({ 1 }), 0, true), "before the format" },
        { "ADPCM", wav(format(2, 1, 8000, 4), pcm16({ 1 })), "unsupported sample format" },
        { "12-bit", wav(format(1, 1, 8000, 12), pcm16({ 1 })), "unsupported sample format" },
        { "no channels", wav(format(1, 0, 8000, 16), pcm16({ 1 })), "channel count" },
        { "zero rate", wav(format(1, 1, 0, 16), pcm16({ 1 })), "sample rate" },
        { "empty data", wav(format(1, 1, 8000, 16), {}), "no samples" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodeWav(c.file);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "decoded";
        } catch (WavFormatError const& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
