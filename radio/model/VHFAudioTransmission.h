#pragma once

#include "radio/model/RadioTransmission.h"

#include <vector>

namespace Simulation::VHF {

// One chunk of a voice clip on the air, issued under the speaking station's name.
class VHFAudioTransmission final : public RadioTransmission {
public:
    VHFAudioTransmission() { isAudio = true; }
    explicit VHFAudioTransmission(std::string txID)
        : RadioTransmission(std::move(txID))
    {
        isAudio = true;
    }

    std::string_view className() const override { return "VHFAudioTransmission"; }

    // Mono samples of the chunk.
    std::vector<float> audioData;
};

}
