/*
 * Walks the chunks of a RIFF WAVE byte span, keeps the fields of the format chunk, and at the
 * first data chunk converts the samples to interleaved floats and returns. The format chunk has to
 * come before the data chunk; other chunks are stepped over by their stated size. Header fields
 * and integer samples are put together byte by byte, lowest first, so they do not depend on the
 * host's byte order.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine {

namespace {

    std::uint32_t u32(std::uint8_t const* p)
    {
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }

    std::uint16_t u16(std::uint8_t const* p)
    {
        return static_cast<std::uint16_t>(p[0] | p[1] << 8);
    }

    constexpr std::uint16_t kFormatPcm = 1;
    constexpr std::uint16_t kFormatFloat = 3;
    constexpr std::uint16_t kFormatExtensible = 0xFFFE;

    float sampleAt(std::uint8_t const* p, std::uint16_t format, int bits)
    {
        if (format == kFormatFloat) {
            float f;
            std::memcpy(&f, p, sizeof f);
            // A damaged float file must not push NaN or huge values into the mix.
            return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        }
        switch (bits) {
        case 8:
            // Eight-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(u16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of a 32-bit word so that shifting back down by 8
            // carries the sign along: FF FF FF becomes FFFFFF00, then -1.
            std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]) << 16 | static_cast<std::uint32_t>(p[2]) << 24) >> 8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:
            // A float cannot hold every 32-bit integer, so the division is done in double and
            // rounding happens once, at the end.
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u32(p))) / 2147483648.0);
        }
    }

}

DecodedAudio decodeWav(std::span<std::uint8_t const> bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw WavFormatError("not a RIFF WAVE file");

    bool haveFormat = false;
    std::uint16_t format = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    std::size_t at = 12;
    // Eight bytes are needed for a chunk's name and size; this test also keeps `available` from
    // going below zero.
    while (at + 8 <= bytes.size()) {
        std::uint8_t const* chunk = bytes.data() + at;
        std::size_t size = u32(chunk + 4);
        std::size_t body = at + 8;
        std::size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Sixteen bytes reach just past the last field read here, the bit depth at offset 14.
            if (size < 16 || size > available)
                throw WavFormatError("format chunk is truncated");
            std::uint8_t const* f = bytes.data() + body;
            format = u16(f);
            channels = u16(f + 2);
            frequency = static_cast<int>(u32(f + 4));
            bits = u16(f + 14);
            if (format == kFormatExtensible) {
                if (size < 40)
                    throw WavFormatError("extensible format chunk is truncated");
                format = u16(f + 24); // the sub-format GUID starts with the plain format code
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                throw WavFormatError("data chunk before the format chunk");
            bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool flt = format == kFormatFloat && bits == 32;
            if (!pcm && !flt)
                throw WavFormatError("unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
            if (channels < 1 || channels > 8)
                throw WavFormatError("unsupported channel count " + std::to_string(channels));
            // A stored rate too large for int has turned negative in the cast, so the lower bound
            // rejects it as well.
            if (frequency < 1 || frequency > 384000)
                throw WavFormatError("unsupported sample rate " + std::to_string(frequency));
            std::size_t frameBytes = static_cast<std::size_t>(bits / 8) * static_cast<std::size_t>(channels);
            // Only whole frames count: 16-bit stereo has 4 bytes a frame, so 1003 available bytes
            // give 250 frames and the last 3 are dropped. The checks above keep the divisor at 1
            // or more.
            std::size_t frames = std::min(size, available) / frameBytes;
            if (frames == 0)
                throw WavFormatError("no samples");
            DecodedAudio out;
            out.channels = channels;
            out.frequency = frequency;
            out.samples.resize(frames * static_cast<std::size_t>(channels));
            std::uint8_t const* p = bytes.data() + body;
            for (float& s : out.samples) {
                s = sampleAt(p, format, bits);
                p += bits / 8;
            }
            return out;
        }
        // Chunks are padded to an even length.
        std::size_t next = body + size + (size & 1);
        // Where size_t has 32 bits, a huge chunk size can wrap the sum round to an earlier offset;
        // stopping then keeps the walk from looping.
        if (next <= at)
            break;
        at = next;
    }
    throw WavFormatError(haveFormat ? "no data chunk" : "no format chunk");
}

}
