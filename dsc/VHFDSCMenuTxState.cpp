/*
 * Composes an outgoing DSC call, from the choice of addressee or nature of distress up to the
 * confirmation. The message member is the call in progress: a generate method creates it, and the
 * ENT handler of each screen adds an addressee, channel, nature, position or time. nextDisplay
 * moves the ordinary calls forward, while the distress screens advance in their own handlers. When
 * the call is complete, handOverToConfirmation passes the message to the resume-call state. Manual
 * MMSI entry and position editing are separate states that return here, so the message has to
 * outlive those detours.
 */
#include "dsc/VHFDSCMenuTxState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/VHFDSCResumeCallState.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/TestMessage.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

using DSCMessages::DSCMessage;
using DSCMessages::DSCMessageCategory;
using DSCMessages::Addressees::AddresseeType;

namespace {
    // The options of the screens whose numbering never changes.
    enum MMSIOption { MMSI_NEXT = 1,
        MMSI_MODIFY = 2,
        MMSI_PREV = 3,
        MMSI_EXIT = 4 };
    enum AllShipsOption { ALLSHIPS_SAFETY = 1,
        ALLSHIPS_URGENCY = 2,
        ALLSHIPS_PREV = 3,
        ALLSHIPS_EXIT = 4 };
    enum PosTimeOption { POSTIME_CONFIRM = 1,
        POSTIME_EDIT = 2,
        POSTIME_PREV = 3,
        POSTIME_EXIT = 4 };
    // Options 1 to 12 are natures of distress; previous and exit follow them.
    constexpr int kNatureFirst = 1;
    constexpr int kNatureLast = 12;
    constexpr int kNaturePrev = 13;
    constexpr int kNatureExit = 14;
    constexpr int kDSCMenuDistress = 4;
    // These numbers hold for a full page, where options 2 to 4 are names. On a short page more,
    // previous and exit move up, and only manual entry keeps its number.
    constexpr int kAgendaManual = 1;
    constexpr int kAgendaMore = 5;
    constexpr int kAgendaPrev = 6;
    constexpr int kAgendaExit = 7;
    // On a full page options 1 to 8 are channels.
    constexpr int kChannelMore = 9;
    constexpr int kChannelPrev = 10;
    constexpr int kChannelExit = 11;
}

VHFDSCMenuTxState::VHFDSCMenuTxState(BaseDevice& aDevice)
    : VHFDSCMenuBaseState(aDevice)
{
    buttonsDelegates[VHFButtonIDEnum::DSCMENU] = [this](float t) { ButtonMenuDSCPressed(t); };
}

// The shown screen tells how the state was entered. The nature screen starts an alert to be filled
// in step by step; the distress call screen means an alert sent without those steps, so position
// and time are taken from the radio's record at once. Any other screen leaves the message
// untouched, which lets the manual entry and position editing states return without losing the
// call.
void VHFDSCMenuTxState::initState()
{
    VHFDSCMenuBaseState::initState();
    VHFDevice& vhf = *_device();
    std::string const shown = vhf.display().currentDisplayName();
    if (shown == "DisplayDSCNatureOfDistress") {
        generateDistressMessage();
    } else if (shown == "DisplayDSCDistressCall") {
        generateDistressMessage();
        setPosTime();
        if (vhf.screens().displayDistressCall)
            vhf.screens().displayDistressCall->loadDistressCallInfo(message);
        // Kept last because it changes state again from within initState.
        handOverToConfirmation();
    }
}

// Keys.

void VHFDSCMenuTxState::MenuDSCClickDown() { _device()->startButtonPressed(VHFButtonIDEnum::DSCMENU); }

// Holding the key only ends the reporting once the limit is reached; the menu is left on release,
// in MenuDSCClickUp.
void VHFDSCMenuTxState::ButtonMenuDSCPressed(float elapsedTime)
{
    if (elapsedTime >= BUTTONPRESSEDMENUDSC)
        _device()->stopButtonPressed();
}

void VHFDSCMenuTxState::MenuDSCClickUp()
{
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    DSCMenuSteps::leaveByDSCKey(vhf);
}

// Each screen of the composing path has its own handler, chosen by name. ENT does nothing on the
// others, such as the call summary, which is shown just before the confirmation state takes over.
void VHFDSCMenuTxState::EntClickDown()
{
    std::string const shown = _device()->display().currentDisplayName();
    if (shown == "DisplayDSCAgenda")
        onAgendaEnt();
    else if (shown == "DisplayDSCMMSI")
        onMMSIEnt();
    else if (shown == "DisplayDSCTrafficFreq")
        onTrafficFreqEnt();
    else if (shown == "DisplayDSCAllShips")
        onAllShipsEnt();
    else if (shown == "DisplayDSCNatureOfDistress")
        onNatureOfDistressEnt();
    else if (shown == "DisplayDSCPosTime")
        onPosTimeEnt();
}

void VHFDSCMenuTxState::onAgendaEnt()
{
    VHFDevice& vhf = *_device();
    DisplayDSCAgenda& agenda = *vhf.screens().displayAgenda;
    int const option = agenda.currentOption();
    enum { PICK,
        MANUAL,
        MORE,
        PREV,
        EXIT } action
        = PICK;
    // Tested first because manual entry is option 1 on full and short pages alike.
    if (option == kAgendaManual) {
        action = MANUAL;
    } else if (agenda.regularTags()) {
        action = option == kAgendaMore ? MORE : option == kAgendaPrev ? PREV
            : option == kAgendaExit                                   ? EXIT
                                                                      : PICK;
    } else {
        // A short page: more, previous and exit follow its last name.
        int const last = agenda.numberOfOptions();
        // Counted back from the end: with two names the options are manual 1, names 2 and 3, more
        // 4, previous 5 and exit 6, so last is 6 and more is last - 2.
        action = option == last ? EXIT : option == last - 1 ? PREV
            : option == last - 2                            ? MORE
                                                            : PICK;
    }
    switch (action) {
    case PICK:
        // The addressee is set before moving on, because nextDisplay reads it from the message to
        // fill the MMSI screen.
        setMessageAdressee(getSelectedAgendaItem());
        nextDisplay();
        break;
    case MANUAL:
        // The placeholder number tells nextDisplay to open the MMSI screen for keying, with the
        // options hidden. The entry state follows only then, since its initState sets the cursor
        // on the screen being shown.
        setMessageAdressee(std::string(kManualMMSI));
        nextDisplay();
        vhf.changeState(VHFStateEvents::VHFMENUDSCMANUALSETEVENT);
        break;
    case MORE:
        // The page is turned over the same list that the selected index is later looked up in.
        agenda.onMore(currentAgendaItemsList);
        vhf.display().checkPointer(agenda.currentOption());
        break;
    case PREV:
        onPrevPageClick(vhf.screens().displayDSCMenu.display());
        vhf.changeState(VHFStateEvents::VHFMENUDSCEVENT);
        break;
    case EXIT:
        onExitClick();
        break;
    }
}

void VHFDSCMenuTxState::onMMSIEnt()
{
    VHFDevice& vhf = *_device();
    DisplayDSCMMSI& mmsi = *vhf.screens().displayMMSI;
    if (!isLabelActive(mmsi.pointer)) {
        // Still in digit entry: ENT ends it and brings the options back.
        mmsi.setActiveLabels();
        vhf.display().checkPointer(mmsi.currentOption());
        return;
    }
    switch (mmsi.currentOption()) {
    case MMSI_NEXT:
        // A test call has no channel to choose, so it goes straight to the summary and the
        // confirmation.
        if (isTestMessage()) {
            nextDisplay();
            handOverToConfirmation();
        } else {
            // The table of channels is prepared for this message first, because nextDisplay fills
            // the channel screen from it.
            vhf.dsc().setAuxTable(message);
            nextDisplay();
        }
        break;
    case MMSI_MODIFY:
        // The state change comes before the blink, as the entry state's initState puts the cursor
        // back on the ninth digit.
        vhf.changeState(VHFStateEvents::VHFMENUDSCMANUALSETEVENT);
        mmsi.setBlinkPointer();
        break;
    case MMSI_PREV:
        onPrevPageClick(vhf.screens().displayAgenda.display());
        break;
    case MMSI_EXIT:
        onExitClick();
        break;
    default:
        break;
    }
}

void VHFDSCMenuTxState::onTrafficFreqEnt()
{
    VHFDevice& vhf = *_device();
    DisplayDSCTrafficFreq& channels = *vhf.screens().displayTrafficFreq;
    int const option = channels.currentOption();
    // On a short page of k channels more, previous and exit are k + 1, k + 2 and k + 3.
    int const more = channels.regularTags() ? kChannelMore : channels.numberOfOptions() - 2;
    // On a full page 1 to 8 pick a channel and more is 9. On a short page of three channels there
    // are six options, so more is 4, previous 5 and exit 6.
    if (option >= 1 && option < more) {
        setSubSequentChannel(getSelectedChannel());
        nextDisplay();
        handOverToConfirmation();
    } else if (option == more) {
        channels.onMore(vhf.channels().auxTable);
        vhf.display().checkPointer(channels.currentOption());
    } else if (option == more + 1) {
        // All-ships calls never pass through the MMSI screen, so going back has to return to the
        // screen they came from.
        bool allShips = message && message->addressee().addresseeType() == AddresseeType::ALLSHIPS;
        onPrevPageClick(allShips ? vhf.screens().displayAllShips.display() : vhf.screens().displayMMSI.display());
    } else if (option == more + 2) {
        onExitClick();
    }
}

void VHFDSCMenuTxState::onAllShipsEnt()
{
    VHFDevice& vhf = *_device();
    switch (vhf.screens().displayAllShips.display()->currentOption()) {
    case ALLSHIPS_SAFETY:
        // The message is created only now, as the choice fixes its category. It must exist before
        // setAuxTable, and the table before nextDisplay loads the channels.
        generateAllShipsSafetyMessage();
        vhf.dsc().setAuxTable(message);
        nextDisplay();
        break;
    case ALLSHIPS_URGENCY:
        generateAllShipsUrgencyMessage();
        vhf.dsc().setAuxTable(message);
        nextDisplay();
        break;
    case ALLSHIPS_PREV:
        onPrevPageClick(vhf.screens().displayDSCMenu.display());
        vhf.changeState(VHFStateEvents::VHFMENUDSCEVENT);
        break;
    case ALLSHIPS_EXIT:
        onExitClick();
        break;
    default:
        break;
    }
}

// The call.

void VHFDSCMenuTxState::newMessage(MessagePtr aMessage, DSCMessageCategory category, AddresseeType type)
{
    // Fills in what all calls share, then replaces the call in progress. The addressee starts with
    // an empty number, but its type is already set, and that type later selects the pick list and
    // the MMSI check. Without a channel plan the transmit channel is left as the message was
    // constructed.
    VHFDevice& vhf = *_device();
    aMessage->category(category);
    aMessage->addressee(DSCMessages::Addressees::Addressee(std::string(), type));
    aMessage->mmsiEmitter(vhf.mmsi());
    // Calls go out on the plan's DSC channel (70), which is not among the channels a trainee tunes.
    if (auto* plan = vhf.channels().currentChannelsTable())
        aMessage->txChannel(plan->getDSCChannel());
    message = std::move(aMessage);
}

void VHFDSCMenuTxState::generateIndividualRoutineMessage()
{
    newMessage(std::make_shared<DSCMessage>(), DSCMessageCategory::ROUTINE, AddresseeType::INDIVIDUAL);
}

void VHFDSCMenuTxState::generateGroupMessage()
{
    newMessage(std::make_shared<DSCMessage>(), DSCMessageCategory::ROUTINE, AddresseeType::GROUP);
}

void VHFDSCMenuTxState::generateAllShipsSafetyMessage()
{
    newMessage(std::make_shared<DSCMessage>(), DSCMessageCategory::SAFETY, AddresseeType::ALLSHIPS);
}

void VHFDSCMenuTxState::generateAllShipsUrgencyMessage()
{
    newMessage(std::make_shared<DSCMessage>(), DSCMessageCategory::URGENCY, AddresseeType::ALLSHIPS);
}

// The TestMessage class is what sets this call apart later, in isTestMessage; its addressee type
// is the same as that of an individual call.
void VHFDSCMenuTxState::generateTestMessage()
{
    newMessage(std::make_shared<DSCMessages::TestMessage>(), DSCMessageCategory::SAFETY, AddresseeType::INDIVIDUAL);
}

void VHFDSCMenuTxState::generateDistressMessage()
{
    newMessage(std::make_shared<DSCMessages::DistressMessage>(), DSCMessageCategory::DISTRESS, AddresseeType::ALLSHIPS);
    // A distress alert offers no choice of channel: the traffic that follows is set to channel 16,
    // provided there is a channel plan.
    if (auto* plan = _device()->channels().currentChannelsTable())
        message->subSequentChannel(plan->getChannel("16"));
}

// Used when the alert skips the position screen. The cast fails for a missing message or another
// kind of call, and nothing is changed then.
void VHFDSCMenuTxState::setPosTime()
{
    auto* alert = dynamic_cast<DSCMessages::DistressMessage*>(message.get());
    if (!alert)
        return;
    SimPosTimeData& record = _device()->currentPosTimeData();
    if (record.position())
        newPos = record.position()->Clone();
    // The alert gets its own copy of the position, so later changes to the record or to newPos do
    // not alter it.
    alert->distressPosition(std::make_shared<Position>(newPos));
    if (record.isTimeUnknown()) {
        alert->distressTime(SimPosTimeData::getTimeUnknown());
    } else {
        newTime = record.time().format("HH:mm");
        alert->distressTime(newTime);
    }
}

void VHFDSCMenuTxState::setMessageAdressee(std::string const& mmsi)
{
    if (message)
        message->addressee().addressee(mmsi);
}

// The index counts from 0 in the list last built by getIndividualItems or getGroupItems. An index
// outside it, or an empty entry, leaves the addressee as it was.
void VHFDSCMenuTxState::setMessageAdressee(int index)
{
    if (index < 0 || index >= static_cast<int>(currentAgendaItemsList.size()) || !currentAgendaItemsList[static_cast<std::size_t>(index)])
        return;
    setMessageAdressee(currentAgendaItemsList[static_cast<std::size_t>(index)]->mmsi());
}

// Rebuilds the shared list in the order of the book and returns a reference to it, so the next
// call of this method or of getGroupItems changes what an earlier caller holds.
VHFDSCMenuTxState::ItemList const& VHFDSCMenuTxState::getIndividualItems()
{
    currentAgendaItemsList.clear();
    for (auto const& item : _device()->MMSIAgenda().getAgenda())
        if (item && item->type() != "Group")
            currentAgendaItemsList.push_back(item);
    return currentAgendaItemsList;
}

VHFDSCMenuTxState::ItemList const& VHFDSCMenuTxState::getGroupItems()
{
    currentAgendaItemsList.clear();
    for (auto const& item : _device()->MMSIAgenda().getAgenda())
        if (item && item->type() == "Group")
            currentAgendaItemsList.push_back(item);
    return currentAgendaItemsList;
}

bool VHFDSCMenuTxState::isGroupMessage() const { return message && message->addressee().addresseeType() == AddresseeType::GROUP; }

// Decided by the class name as text, so it depends on TestMessage reporting exactly this name.
bool VHFDSCMenuTxState::isTestMessage() const { return message && message->className() == "TestMessage"; }

int VHFDSCMenuTxState::getSelectedAgendaItem() const
{
    DisplayDSCAgenda const& agenda = *_device()->screens().displayAgenda;
    // Turns the option and page into an index from 0. With three rows and pages counted from 1,
    // option 2 on page 1 gives 2 + 3 - 5 = 0, and option 3 on page 2 gives 3 + 6 - 5 = 4, the
    // fifth entry. The 5 makes up for the page starting at 1 and the names starting at option 2.
    return agenda.currentOption() + DisplayDSCAgenda::kRows * agenda._currentPage - 5;
}

int VHFDSCMenuTxState::getSelectedChannel() const
{
    DisplayDSCTrafficFreq const& channels = *_device()->screens().displayTrafficFreq;
    // Same reckoning, but the channels start at option 1. With eight rows and pages counted from
    // 1, option 1 on page 1 gives 1 + 8 - 9 = 0, and option 1 on page 2 gives 8, the ninth
    // channel.
    return channels.currentOption() + DisplayDSCTrafficFreq::kRows * channels._currentPage - 9;
}

// The index refers to the auxiliary table that filled the screen, so that table must not be
// rebuilt between showing the channels and picking one. An index outside it leaves the message
// unchanged.
void VHFDSCMenuTxState::setSubSequentChannel(int index)
{
    auto const& channels = _device()->channels().auxTable;
    if (!message || index < 0 || index >= static_cast<int>(channels.size()))
        return;
    message->subSequentChannel(channels[static_cast<std::size_t>(index)]);
}

void VHFDSCMenuTxState::loadAgenda()
{
    DisplayDSCAgenda& agenda = *_device()->screens().displayAgenda;
    agenda.loadLabels();
    // Filling from getIndividualItems also makes that list the one a later pick is resolved
    // against.
    agenda.fillAgenda(getIndividualItems());
}

void VHFDSCMenuTxState::loadChannels()
{
    VHFDevice& vhf = *_device();
    DisplayDSCTrafficFreq& channels = *vhf.screens().displayTrafficFreq;
    channels.loadLabels();
    channels.fillChannels(vhf.channels().auxTable);
}

std::string VHFDSCMenuTxState::addresseeName() const
{
    if (!message)
        return {};
    return VHFDeviceDSC::findName(_device()->MMSIAgenda().getAgenda(), message->addressee().addressee());
}

// Moves one step along the ordinary path: pick list, MMSI, channel, call summary. A test call goes
// from MMSI straight to the summary, and an all-ships call joins at the channels. The shown screen
// alone decides the step, so callers must update the message first, and on other screens nothing
// happens.
void VHFDSCMenuTxState::nextDisplay()
{
    VHFDevice& vhf = *_device();
    std::string const shown = vhf.display().currentDisplayName();
    if (shown == "DisplayDSCAgenda") {
        DisplayDSCMMSI& mmsi = *vhf.screens().displayMMSI;
        vhf.display().setDisplay(&mmsi);
        std::string const addressee = message ? message->addressee().addressee() : std::string();
        mmsi.setMMSILabel(addressee);
        // With the placeholder the digits are still to be keyed, so the options are hidden and the
        // cursor blinks. With a picked entry the pointer goes to the options at once.
        if (addressee == kManualMMSI) {
            mmsi.hideLabels();
            mmsi.setBlinkPointer();
        } else {
            vhf.display().checkPointer(mmsi.currentOption());
        }
    } else if (shown == "DisplayDSCMMSI") {
        if (isTestMessage()) {
            vhf.display().show(vhf.screens().displayCall);
            vhf.screens().displayCall->loadCallInfo(message, addresseeName());
        } else {
            vhf.display().show(vhf.screens().displayTrafficFreq);
            loadChannels();
        }
    } else if (shown == "DisplayDSCAllShips") {
        vhf.display().show(vhf.screens().displayTrafficFreq);
        loadChannels();
    } else if (shown == "DisplayDSCTrafficFreq") {
        vhf.display().show(vhf.screens().displayCall);
        vhf.screens().displayCall->loadCallInfo(message, addresseeName());
    }
}

// The confirmation state receives the same message object, not a copy, and its pressed flag is
// cleared. Both are done before the state change, so that it starts with this call and no ENT left
// over. If that state is not available, the composer stays in charge.
void VHFDSCMenuTxState::handOverToConfirmation()
{
    VHFDevice& vhf = *_device();
    auto* confirmation = dynamic_cast<VHFDSCResumeCallState*>(vhf.getState(VHFStateEvents::VHFDSCRESUMECALLEVENT));
    if (!confirmation)
        return;
    confirmation->message(message);
    confirmation->buttonEnttResumeCallStatePressed = false;
    vhf.changeState(VHFStateEvents::VHFDSCRESUMECALLEVENT);
}

void VHFDSCMenuTxState::onNatureOfDistressEnt()
{
    VHFDevice& vhf = *_device();
    int const option = vhf.screens().displayNatureOfDistress.display()->currentOption();
    if (option >= kNatureFirst && option <= kNatureLast) {
        // The options count from 1 and the nature values from 0, so option 1 gives value 0 and
        // option 12 gives 11.
        if (auto* alert = dynamic_cast<DSCMessages::DistressMessage*>(message.get()))
            alert->natureType(static_cast<DSCMessages::DistressNatureType>(option - 1));
        loadPosTime();
    } else if (option == kNaturePrev) {
        vhf.changeState(VHFStateEvents::VHFMENUDSCEVENT);
        onPrevPageClick(vhf.screens().displayDSCMenu.display());
        // Set after the menu is shown, so the pointer ends on the distress option, the one the
        // trainee came from.
        vhf.screens().displayDSCMenu.display()->currentOption(kDSCMenuDistress);
        vhf.display().checkPointer(kDSCMenuDistress);
    } else if (option == kNatureExit) {
        onExitClick();
    }
}

void VHFDSCMenuTxState::loadPosTime()
{
    VHFDevice& vhf = *_device();
    vhf.display().show(vhf.screens().displayPosTime);
    SimPosTimeData& record = vhf.currentPosTimeData();
    // Position and time are seeded from the record, so confirming without editing sends the values
    // shown. The position is a copy, and a record without one gives a default Position.
    newPos = record.position() ? record.position()->Clone() : Position {};
    newTime = record.isTimeUnknown() ? SimPosTimeData::getTimeUnknown() : record.time().format("HH:mm");
    vhf.screens().displayPosTime->loadDisplay(record);
    vhf.dsc()._isLongDistressGeneration = true;
}

void VHFDSCMenuTxState::onPosTimeEnt()
{
    VHFDevice& vhf = *_device();
    switch (vhf.screens().displayPosTime.display()->currentOption()) {
    case POSTIME_CONFIRM: {
        auto* alert = dynamic_cast<DSCMessages::DistressMessage*>(message.get());
        if (!alert)
            return;
        // The alert takes a separate copy, so editing newPos for a later alert cannot change this
        // one.
        alert->distressPosition(std::make_shared<Position>(newPos));
        // Only "88:88" stands for an unknown time: a time of exactly 00:00 is sent as it is.
        alert->distressTime(newTime);
        vhf.display().show(vhf.screens().displayDistressCall);
        vhf.screens().displayDistressCall->loadDistressCallInfo(message);
        handOverToConfirmation();
        break;
    }
    case POSTIME_EDIT:
        // The editor returns to this state on the same screen after overwriting newPos and
        // newTime, so confirming then sends the keyed values.
        vhf.changeState(VHFStateEvents::VHFMENUDSCTXPOSTIMEEDITEVENT);
        break;
    case POSTIME_PREV:
        // The nature screen is served by this state too, so only the screen changes. The alert is
        // kept, and picking another nature overwrites the first.
        onPrevPageClick(vhf.screens().displayNatureOfDistress.display());
        break;
    case POSTIME_EXIT:
        onExitClick();
        break;
    default:
        break;
    }
}

}
