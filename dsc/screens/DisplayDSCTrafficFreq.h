#pragma once

#include "radio/model/VHFChannel.h"
#include "radio/screens/Display.h"

#include <memory>
#include <vector>

namespace Simulation::VHF {

// The working-channel pick list of a call being composed: eight channel rows a page, then more,
// previous and exit. On a short page the last three options are renumbered to follow the last row.
// The picked channel is entry 8 x (_currentPage - 1) + (option - 1) of the list shown.
class DisplayDSCTrafficFreq : public Display {
public:
    using ChannelPtr = std::shared_ptr<ChannelsTables::VHFChannel>;
    using ChannelList = std::vector<ChannelPtr>;
    static constexpr int kRows = 8;

    DisplayDSCTrafficFreq();
    std::string typeName() const override { return "DisplayDSCTrafficFreq"; }
    void describe(Engine::Description& out) const override;

    // Finds the rows "LabelManualSet" and "LabelItem1" to "LabelItem7" (stored once, in that order) and
    // hides them. Called right after the screen is shown.
    void loadLabels();
    // Shows the next page of the list from where the last page ended.
    void fillChannels(ChannelList const& channelsTable);
    // The option more: the next page, the pointer staying on more; nothing on the last page.
    void onMore(ChannelList const& channelsTable);
    // True while the options are numbered as on a full page (exit is option 11).
    bool regularTags() const;
    // Renumbers more, previous and exit to follow the rows of a short page.
    void changeAllShipsTags();
    // More 9, previous 10, exit 11.
    void resetTags();
    // Option 1, full-page numbering, back to the list's first page.
    void resetCurrentOption() override;

    int currentIndex() const { return _currentIndex; }
    int tagsOffset() const { return _tagsOffset; }

    std::vector<LabelRef> labels;
    int _currentPage { 1 };
    LabelRef labelMore;
    LabelRef labelPrev;
    LabelRef labelExit;

protected:
    void onEnable() override;

private:
    int _currentIndex { 0 };
    int _tagsOffset { 0 };
};

}
