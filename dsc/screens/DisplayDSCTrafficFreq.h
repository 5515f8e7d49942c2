#pragma once

#include "dsc/screens/DisplayDSCPagedList.h"
#include "radio/model/VHFChannel.h"

#include <memory>
#include <vector>

namespace Simulation::VHF {

// The working-channel pick list of a call being composed: eight channel rows a page, then more,
// previous and exit (9, 10 and 11 on a full page). On a short page the last three options are renumbered to follow the last row.
// The picked channel is entry 8 x (_currentPage - 1) + (option - 1) of the list shown.
class DisplayDSCTrafficFreq : public DisplayDSCPickList {
public:
    using ChannelPtr = std::shared_ptr<ChannelsTables::VHFChannel>;
    using ChannelList = std::vector<ChannelPtr>;
    static constexpr int kRows = 8;

    DisplayDSCTrafficFreq();
    std::string typeName() const override { return "DisplayDSCTrafficFreq"; }

    // Finds the rows "LabelManualSet" and "LabelItem1" to "LabelItem7" (stored once, in that order) and
    // hides them. Called right after the screen is shown.
    void loadLabels();
    // Shows the next page of the list from where the last page ended.
    void fillChannels(ChannelList const& channelsTable);
    // The option more: the next page, the pointer staying on more; nothing on the last page.
    void onMore(ChannelList const& channelsTable);

protected:
    void onEnable() override;
};

}
