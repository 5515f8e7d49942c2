#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Engine {

// Samples of a decoded sound file, interleaved, as floats in [-1, 1].
struct DecodedAudio {
    std::vector<float> samples;
    int channels { 0 };
    int frequency { 0 };
};

class WavFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits or 32-bit float, one to eight
// channels, plain or extensible format header. A data chunk that claims more bytes than the file
// holds (as written by tools that stream to a pipe) is read up to the file's end.
// Throws WavFormatError saying what is wrong.
DecodedAudio decodeWav(std::span<std::uint8_t const> bytes);

}
