/*
 * Pages through the working channels eight rows at a time. After showing the screen, the caller
 * runs loadLabels, then fillChannels for the first page and onMore for later ones; _currentIndex
 * carries the place in the list between them, so the same list must be passed each time.
 */
#include "dsc/screens/DisplayDSCTrafficFreq.h"

#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "Title", "DSCTrafficTitlelbl" },
        { "LabelMore", "DSCMorelbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };

    // "channel 06"; the none channel, and a list entry with no channel at all, read "channel none".
    std::string channelRow(DisplayDSCTrafficFreq::ChannelPtr const& channel)
    {
        // The null test comes first, so an empty entry is never dereferenced.
        bool none = !channel || channel->channelNumber() == "none";
        return screenLabel("DSCChannellbl") + " " + (none ? screenLabel("DSCNoChannellbl") : channel->channelNumber());
    }
}

DisplayDSCTrafficFreq::DisplayDSCTrafficFreq()
    : DisplayDSCPickList(kRows, 1)
{
}

void DisplayDSCTrafficFreq::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCTrafficFreq::loadLabels()
{
    std::vector<std::string> names { "LabelManualSet" };
    for (int row = 1; row < kRows; ++row)
        names.push_back("LabelItem" + std::to_string(row));
    ScreenPaging::loadRows(*this, labels, names);
}

void DisplayDSCTrafficFreq::fillChannels(ChannelList const& channelsTable)
{
    fillRows(static_cast<int>(channelsTable.size()), [&](int index) { return channelRow(channelsTable[static_cast<std::size_t>(index)]); });
}

// With 10 channels the first page shows entries 0 to 7 and leaves the index at 8; the second shows
// 8 and 9, and at 10 the option does nothing.
void DisplayDSCTrafficFreq::onMore(ChannelList const& channelsTable)
{
    // The channel list stops at its last page.
    if (_currentIndex >= static_cast<int>(channelsTable.size()))
        return;
    _tagsOffset = 0;
    // A short page lights only its own rows, so the old ones must be hidden first.
    ScreenPaging::hideRows(labels);
    fillChannels(channelsTable);
    // Read after the fill, which may have renumbered the option.
    _currentOption = optionTag(labelMore);
    ++_currentPage;
}

}
