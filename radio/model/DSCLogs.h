#pragma once

#include "radio/model/VHFMessageContainer.h"

#include <vector>

namespace Simulation::VHF {

// The radio's four DSC logs: calls sent and calls received, each filed as distress or as any other
// call. Every entry carries its own read mark (VHFMessageContainer).
struct DSCLogs {
    using Log = std::vector<VHFMessageContainer>;

    Log txMemoryDistressMessages;
    Log rxMemoryDistressMessages;
    Log txMemoryOthersMessages;
    Log rxMemoryOthersMessages;

    // Empties all four logs.
    void clear()
    {
        txMemoryDistressMessages.clear();
        rxMemoryDistressMessages.clear();
        txMemoryOthersMessages.clear();
        rxMemoryOthersMessages.clear();
    }
};

}
