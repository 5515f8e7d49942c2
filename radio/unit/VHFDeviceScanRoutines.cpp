// The routines that step the tuned channel on their own: normal scan, priority scan and dual watch.
// Each reads the tagged list afresh at every step, because a scenario may clear or shorten it while
// the radio scans.

#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

Engine::Routine VHFDevice::normalScanCR()
{
    while (true) {
        int count = taggedChannelListSize();
        if (_taggedChanneListlIndex >= 0 && _taggedChanneListlIndex < count) {
            auto channel = (*_currentTaggedList)[static_cast<std::size_t>(_taggedChanneListlIndex)];
            setChannel(channel->channelNumber());
            updateChannelInterface();
            ++_taggedChanneListlIndex;
            co_await Engine::seconds(0.3);
        } else {
            // Past the end (or an empty list): start over, and look again next frame.
            _taggedChanneListlIndex = 0;
            co_await Engine::nextFrame();
        }
    }
}

Engine::Routine VHFDevice::priorityScanCR()
{
    while (true) {
        int count = taggedChannelListSize();
        // A negative index can only come from outside; it would read before the list.
        if (_taggedChanneListlIndex >= count || _taggedChanneListlIndex < 0) {
            _taggedChanneListlIndex = 0;
            co_await Engine::nextFrame();
            continue;
        }
        auto channel = (*_currentTaggedList)[static_cast<std::size_t>(_taggedChanneListlIndex)];
        setChannel(channel->channelNumber());
        updateChannelInterface();
        co_await Engine::seconds(0.3);
        setChannel16();
        ++_taggedChanneListlIndex;
        co_await Engine::seconds(0.3);
    }
}

Engine::Routine VHFDevice::DualWatchCR()
{
    while (true) {
        if (_currentChannel && _currentChannel->channelNumber() == "16") {
            // A watch begun on 16 before any working channel was watched has nothing to alternate with.
            if (!_watchChannel.empty()) {
                setChannel(_watchChannel);
                updateChannelInterface();
            }
        } else {
            setChannel16();
        }
        co_await Engine::seconds(0.3);
    }
}

}
