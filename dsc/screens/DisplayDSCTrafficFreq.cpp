#include "dsc/screens/DisplayDSCTrafficFreq.h"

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

    int tagNumber(LabelRef const& label)
    {
        if (!label)
            return 0;
        try {
            return std::stoi(label->tag());
        } catch (...) {
            return 0;
        }
    }

    void setTag(LabelRef const& label, int number)
    {
        if (label)
            label->setTag(std::to_string(number));
    }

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
    bool store = labels.empty();
    for (int row = 0; row < kRows; ++row) {
        std::string name = row == 0 ? std::string("LabelManualSet") : "LabelItem" + std::to_string(row);
        Engine::GameObject* object = screenObject(gameObject(), name);
        if (!object)
            continue;
        if (store)
            labels.push_back(object->ref());
        object->setActive(false);
    }
}

void DisplayDSCTrafficFreq::fillChannels(ChannelList const& channelsTable)
{
    for (int row = 0; row < kRows; ++row) {
        if (_currentIndex >= static_cast<int>(channelsTable.size())) {
            changeAllShipsTags();
            return;
        }
        if (row < static_cast<int>(labels.size())) {
            setLabelText(labels[row], channelRow(channelsTable[_currentIndex]));
            setLabelActive(labels[row], true);
        }
        ++_currentIndex;
        ++_tagsOffset;
    }
}

void DisplayDSCTrafficFreq::onMore(ChannelList const& channelsTable)
{
    // The channel list stops at its last page.
    if (_currentIndex >= static_cast<int>(channelsTable.size()))
        return;
    _tagsOffset = 0;
    for (auto const& row : labels)
        setLabelActive(row, false);
    fillChannels(channelsTable);
    _currentOption = tagNumber(labelMore);
    ++_currentPage;
}

bool DisplayDSCTrafficFreq::regularTags() const { return labelExit && labelExit->tag() == "11"; }

void DisplayDSCTrafficFreq::changeAllShipsTags()
{
    setTag(labelMore, _tagsOffset + 1);
    setTag(labelPrev, _tagsOffset + 2);
    setTag(labelExit, _tagsOffset + 3);
    _numberOfOptions = _tagsOffset + 3;
}

void DisplayDSCTrafficFreq::resetTags()
{
    setTag(labelMore, 9);
    setTag(labelPrev, 10);
    setTag(labelExit, 11);
    _numberOfOptions = Constants::OPTIONS_DISPLAY_TRAFFIC_FREQ;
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
