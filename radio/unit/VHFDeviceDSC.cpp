// The radio unit's DSC entry: which received calls it takes, the processor table, and the logs.

#include "engine/core/Log.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

using DSCMessages::Addressees::AddresseeType;

void VHFDevice::onDSCMessageRx(MessagePtr message)
{
    if (!message)
        return;
    auto const& to = message->addressee();
    bool forMe = to.addressee() == _mmsi;
    bool allShipsFromOthers = to.addresseeType() == AddresseeType::ALLSHIPS && message->mmsiEmitter() != _mmsi;
    bool myGroup = false;
    if (to.addresseeType() == AddresseeType::GROUP && _MMSIAgenda) {
        for (auto const& item : _MMSIAgenda->getAgenda())
            if (item && item->mmsi() == to.addressee())
                myGroup = true;
    }
    if (!forMe && !allShipsFromOthers && !myGroup)
        return;

    auto processor = DSCMessageProcessors.find(message->getKeyForTable());
    if (processor != DSCMessageProcessors.end() && processor->second)
        processor->second(message);

    // Filed after the processor, so a processor does not yet find the call in the log.
    bool distressFamily = message->isDistress() || message->isDistressRelay() || message->isDistressACK() || message->isDistressCancel();
    (distressFamily ? rxMemoryDistressMessages : rxMemoryOthersMessages).emplace_back(message);
}

// Work in progress: what the radio shows and answers for each kind of received call comes with DSC
// calling; until then a received call is only logged and filed.
void VHFDevice::ableMessagesProcessor(MessagePtr message) { Engine::Log::info("DSC call to answer from " + message->mmsiEmitter()); }
void VHFDevice::ackMessagesProcessor(MessagePtr message) { Engine::Log::info("DSC distress relay from " + message->mmsiEmitter()); }
void VHFDevice::trafficMessagesProcessor(MessagePtr message) { Engine::Log::info("DSC all-ships call from " + message->mmsiEmitter()); }
void VHFDevice::automaticACKMessagesProcessor(MessagePtr message) { Engine::Log::info("DSC test or position call from " + message->mmsiEmitter()); }
void VHFDevice::individualACKMessagesProcessor(MessagePtr message) { Engine::Log::info("DSC acknowledgement from " + message->mmsiEmitter()); }
void VHFDevice::distressACKMessagesProcessor(MessagePtr message) { Engine::Log::info("DSC distress acknowledgement from " + message->mmsiEmitter()); }

}
