#pragma once

#include "radio/model/MenuItem.h"
#include "radio/model/VHFMessageContainer.h"
#include "radio/screens/Display.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation::DSCMessages {
class DSCMessage;
class DistressMessage;
}

namespace Simulation::VHF {

// Base of the two log message screens (sent and received): one entry of a list shown with its call
// type, sender, addressee, category or nature, working channel, time and position, its place in the
// list ("2/5") and a mark while it is unread. Captions (LabelSet..., labelSet...) are shown and hidden
// with their values; a view shows every label it fills, since labels keep their visibility between
// entries. The log state sets currentIndex and calls a load operation again for each entry.
class DisplayDSCLogMessage : public Display {
public:
    using MessageList = std::vector<VHFMessageContainer>;
    using ItemList = std::vector<std::shared_ptr<MenuItem>>;

    // index ("2/5"), callType, channel, unread.
    void describe(Engine::Description& out) const override;

    // Option 1 and the list's first entry, each time the screen is shown.
    void initDisplay() override;

    // The name of the first address-book entry with this MMSI; empty when there is none.
    static std::string findName(ItemList const& menuItems, std::string const& mmsi);
    // Whether the entry at currentIndex is still the call shown (a list may change under an open
    // screen: a scenario clears it, or entries before it are deleted).
    bool showsEntryOf(MessageList const& list) const;

    LabelRef LabelCallType;
    LabelRef LabelIdShip;
    LabelRef LabelTo;
    LabelRef labelSetTo;
    LabelRef labelSetIdShipDistress;
    LabelRef labelIDShipDistress;
    LabelRef LabelCategory;
    LabelRef LabelSetCategory;
    LabelRef LabelSetTimePos;
    LabelRef LabelTimePos;
    LabelRef LabelChTraffic;
    LabelRef labelSetChTraffic;
    LabelRef LabelSetLatitude;
    LabelRef LabelLatitude;
    LabelRef LabelSetLongitude;
    LabelRef LabelLongitude;
    LabelRef labelMessageNumber;
    LabelRef labelNewMessage;
    int currentIndex { 0 };

protected:
    static void showPair(LabelRef const& caption, LabelRef const& value, bool shown);
    void showAddressee(bool shown) { showPair(labelSetTo, LabelTo, shown); }
    void showShipInDistress(bool shown) { showPair(labelSetIdShipDistress, labelIDShipDistress, shown); }
    void showCategory(bool shown) { showPair(LabelSetCategory, LabelCategory, shown); }
    void showChannel(bool shown) { showPair(labelSetChTraffic, LabelChTraffic, shown); }
    void showTime(bool shown) { showPair(LabelSetTimePos, LabelTimePos, shown); }
    void showPosition(bool shown);
    // "nature:" over the distress family's nature, "category:" otherwise.
    void setCategoryCaption(bool nature);
    // Nature, time, working channel and position of a distress-family call, all shown.
    void fillDistress(DSCMessages::DistressMessage const& message);
    // A call filed in a distress list that is no distress alert (a scenario may file any call): its
    // working channel and category shown, no time or position.
    void showAsOrdinaryCall(DSCMessages::DSCMessage const& message);
    // The entry's place in the list and its unread mark.
    void commonEnding(MessageList const& list);
    // The entry at currentIndex, now the call shown; null when currentIndex names none.
    std::shared_ptr<DSCMessages::DSCMessage> shownMessage(MessageList const& list);

private:
    bool indexInRange(MessageList const& list) const { return currentIndex >= 0 && currentIndex < static_cast<int>(list.size()); }

    std::weak_ptr<DSCMessages::DSCMessage> m_shown;
};

}
