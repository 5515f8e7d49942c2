#pragma once

#include "dsc/VHFDSCMenuBaseState.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/MenuItem.h"
#include "radio/model/Position.h"

#include <memory>
#include <string>
#include <vector>

namespace Simulation::VHF {

// The composer of outgoing calls: it builds the call screen by screen (addressee from the address
// book or keyed, working channel, category) and hands it to the call summary, which sends it. ENT acts
// by the screen shown; DSC/MENU leaves for the main channel screen when it is released.
class VHFDSCMenuTxState final : public VHFDSCMenuBaseState {
public:
    using MessagePtr = std::shared_ptr<DSCMessages::DSCMessage>;
    using ItemList = std::vector<std::shared_ptr<MenuItem>>;

    // The MMSI written into the digits when the trainee chooses to key one.
    static constexpr char const* kManualMMSI = "999999999";

    explicit VHFDSCMenuTxState(BaseDevice& aDevice);
    std::string_view className() const override { return "VHFDSCMenuTxState"; }

    // Places the pointer; on the distress-call screen (DISTRESS pressed anywhere) builds the quick
    // alert and hands it to the summary at once, so that the same press, held, sends it; on the
    // nature-of-distress screen starts a fresh alert.
    void initState() override;
    void MenuDSCClickDown() override;
    void MenuDSCClickUp() override;
    void EntClickDown() override;
    void DistressEnter() override { }

    // The call builders: each replaces `message` with a new call from the own MMSI on the plan's DSC
    // channel.
    void generateIndividualRoutineMessage();
    void generateGroupMessage();
    void generateAllShipsSafetyMessage();
    void generateAllShipsUrgencyMessage();
    void generateTestMessage();
    void generateDistressMessage();

    void setMessageAdressee(std::string const& mmsi);
    // The MMSI of that entry of the pick list's list; an index outside it changes nothing.
    void setMessageAdressee(int index);
    // The address book's entries other than groups / its groups, in book order, into
    // currentAgendaItemsList (the book's own entries, not copies).
    ItemList const& getIndividualItems();
    ItemList const& getGroupItems();
    bool isGroupMessage() const;
    bool isTestMessage() const;
    // The pick-list entry and working channel under the pointer, from the screens' option and page.
    int getSelectedAgendaItem() const;
    int getSelectedChannel() const;
    // The working channel of the call := that entry of the radio's working-channel list; an index
    // outside it changes nothing.
    void setSubSequentChannel(int index);
    // The pick list filled with the address book's entries other than groups.
    void loadAgenda();
    // The working-channel list from its first channel.
    void loadChannels();
    // The next screen of the call being composed.
    void nextDisplay();
    // The quick alert's position and time: the current position/time record's.
    void setPosTime();
    // The position/time screen for the alert being composed, loaded with the current record.
    void loadPosTime();

    MessagePtr const& getMessage() const { return message; }

    void ButtonMenuDSCPressed(float elapsedTime);

    MessagePtr message;
    ItemList currentAgendaItemsList;
    Position newPos;
    std::string newTime;

private:
    void newMessage(MessagePtr aMessage, DSCMessages::DSCMessageCategory category, DSCMessages::Addressees::AddresseeType type);
    // The summary takes the call; the release of the ENT that got here is not its own.
    void handOverToConfirmation();
    std::string addresseeName() const;

    void onAgendaEnt();
    void onMMSIEnt();
    void onTrafficFreqEnt();
    void onAllShipsEnt();
    void onNatureOfDistressEnt();
    void onPosTimeEnt();
};

}
