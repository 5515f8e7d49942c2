#include "dsc/screens/DisplayDSCTrafficFreq.h"

#include "dsc/screens/ScreenPaging.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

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
        bool none = !channel || channel->channelNumber() == "none";
        return screenLabel("DSCChannellbl") + " " + (none ? screenLabel("DSCNoChannellbl") : channel->channelNumber());
    }
}

DisplayDSCTrafficFreq::DisplayDSCTrafficFreq() { _numberOfOptions = Constants::OPTIONS_DISPLAY_TRAFFIC_FREQ; }

void DisplayDSCTrafficFreq::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("page", std::to_string(_currentPage));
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
    bool const full = ScreenPaging::fillPage(labels, kRows, static_cast<int>(channelsTable.size()), _currentIndex, _tagsOffset,
        [&](int index) { return channelRow(channelsTable[static_cast<std::size_t>(index)]); });
    if (!full)
        changeAllShipsTags();
}

void DisplayDSCTrafficFreq::onMore(ChannelList const& channelsTable)
{
    // The channel list stops at its last page.
    if (_currentIndex >= static_cast<int>(channelsTable.size()))
        return;
    _tagsOffset = 0;
    ScreenPaging::hideRows(labels);
    fillChannels(channelsTable);
    _currentOption = optionTag(labelMore);
    ++_currentPage;
}

bool DisplayDSCTrafficFreq::regularTags() const { return labelExit && labelExit->tag() == "11"; }

void DisplayDSCTrafficFreq::changeAllShipsTags()
{
    _numberOfOptions = ScreenPaging::numberOptions(labelMore, labelPrev, labelExit, _tagsOffset + 1);
}

void DisplayDSCTrafficFreq::resetTags()
{
    _numberOfOptions = ScreenPaging::numberOptions(labelMore, labelPrev, labelExit, kRows + 1);
}

void DisplayDSCTrafficFreq::resetCurrentOption()
{
    _currentOption = 1;
    resetTags();
    _currentIndex = 0;
    _currentPage = 1;
    _tagsOffset = 0;
}

}
