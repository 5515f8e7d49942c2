/*
 * Runs the menus and message screens of the sent and received call logs. ENT is dispatched on the
 * name of the display in view: a log menu opens one of its two lists and sets showDistressMsg, and
 * the message screen later uses that flag to find the same list again. The position in the list
 * lives in the screen's currentIndex, not here, so the handlers first ask showsEntryOf() whether
 * an entry is still there. Next, previous, delete and exit share runListOption(), while
 * acknowledging passes a copied reply to VHFDSCMenuLogRxACKState.
 */
#include "dsc/VHFDSCMenuLogState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/VHFDSCMenuLogRxACKState.h"
#include "dsc/screens/DSCScreens.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

#include <algorithm>

namespace Simulation::VHF {

namespace {
    // Both enumerations start at 1 to match the numbers currentOption() gives. For a received call
    // that can be acknowledged, the message numbers are shifted first in
    // analizeDisplayDSCRxMessage().
    enum MemoryOption { MemoryDistress = 1,
        MemoryOthers,
        MemoryPrevious,
        MemoryExit };
    enum MessageOption { MessageNext = 1,
        MessagePrevious,
        MessageDelete,
        MessageExit };
}

int VHFDSCMenuLogState::getNewMessages(MessageList const& list)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](VHFMessageContainer const& entry) { return !entry.isRead(); }));
}

// Returns the device's own vector, so erasing an entry through this reference changes the log
// itself.
VHFDSCMenuLogState::MessageList& VHFDSCMenuLogState::rxList() const
{
    VHFDevice& vhf = *_device();
    return showDistressMsg ? vhf.logs().rxMemoryDistressMessages : vhf.logs().rxMemoryOthersMessages;
}

VHFDSCMenuLogState::MessageList& VHFDSCMenuLogState::txList() const
{
    VHFDevice& vhf = *_device();
    return showDistressMsg ? vhf.logs().txMemoryDistressMessages : vhf.logs().txMemoryOthersMessages;
}

void VHFDSCMenuLogState::MenuDSCClickDown() { DSCMenuSteps::leaveByDSCKey(*_device()); }

void VHFDSCMenuLogState::UpClickDown() { DSCMenuSteps::pointerBack(*_device()); }

void VHFDSCMenuLogState::DownClickDown() { DSCMenuSteps::pointerForward(*_device()); }

void VHFDSCMenuLogState::EntClickDown()
{
    std::string const shown = _device()->display().currentDisplayName();
    // The state keeps no record of which screen is up, so these strings must match the names the
    // displays report. With another name ENT does nothing.
    if (shown == "DisplayDSCTxMemory")
        analizeDisplayDSCTxMemory();
    else if (shown == "DisplayDSCTxMessage")
        analizeDisplayDSCTxMessage();
    else if (shown == "DisplayDSCRxMemory")
        analizeDisplayDSCRxMemory();
    else if (shown == "DisplayDSCRxMessage")
        analizeDisplayDSCRxMessage();
}

// Fills a log menu with the sizes and the unread counts of its two lists.
template <class Screen>
void VHFDSCMenuLogState::loadMemory(Screen* screen, MessageList const& others, MessageList const& distress)
{
    if (screen)
        screen->loadDisplay(static_cast<int>(others.size()), static_cast<int>(distress.size()), getNewMessages(others), getNewMessages(distress));
}

void VHFDSCMenuLogState::loadTxMemory()
{
    VHFDevice& vhf = *_device();
    loadMemory(vhf.screens().displayTxMemory.get(), vhf.logs().txMemoryOthersMessages, vhf.logs().txMemoryDistressMessages);
}

void VHFDSCMenuLogState::loadRxMemory()
{
    VHFDevice& vhf = *_device();
    loadMemory(vhf.screens().displayRxMemory.get(), vhf.logs().rxMemoryOthersMessages, vhf.logs().rxMemoryDistressMessages);
}

void VHFDSCMenuLogState::showTxMemory()
{
    VHFDevice& vhf = *_device();
    vhf.display().show(vhf.screens().displayTxMemory);
    loadTxMemory();
}

void VHFDSCMenuLogState::showRxMemory()
{
    VHFDevice& vhf = *_device();
    vhf.display().show(vhf.screens().displayRxMemory);
    loadRxMemory();
}

void VHFDSCMenuLogState::onPrevPageClick(Display* previousPage) { DSCMenuSteps::toPreviousScreen(*_device(), previousPage); }

void VHFDSCMenuLogState::onExitClick() { DSCMenuSteps::toMainScreen(*_device()); }

void VHFDSCMenuLogState::step(int& index, int size, Step direction)
{
    if (size <= 0) {
        index = 0;
        return;
    }
    // Wraps at both ends: with three entries, next from 2 gives 0 and previous from 0 gives 2. The
    // comparisons also bring an index past the end back to 0 on next, and a negative one to the
    // last entry on previous.
    if (direction == Step::Next)
        index = index + 1 >= size ? 0 : index + 1;
    else
        index = index <= 0 ? size - 1 : index - 1;
}

// The index must be inside the list on entry, since erase() does not test it; the message handlers
// make sure with showsEntryOf(). When the result is false the index is left unchanged.
bool VHFDSCMenuLogState::removeShown(MessageList& list, int& index)
{
    bool const first = index == 0;
    list.erase(list.begin() + index);
    if (list.empty())
        return false;
    // The entry before the deleted one is shown next: deleting index 2 of four gives 1. Deleting
    // index 0 keeps 0, which is now the entry that followed.
    index = first || list.size() == 1 ? 0 : index - 1;
    return true;
}

// The index is the screen's own currentIndex, passed by reference, so it has to be moved before
// reload() redraws from it.
template <class Reload, class Leave>
void VHFDSCMenuLogState::runListOption(int option, int& index, MessageList& list, Reload&& reload, Leave&& leave)
{
    switch (option) {
    case MessageNext:
        step(index, static_cast<int>(list.size()), Step::Next);
        reload();
        break;
    case MessagePrevious:
        step(index, static_cast<int>(list.size()), Step::Previous);
        reload();
        break;
    case MessageDelete:
        // After the last entry is deleted there is nothing left to draw, so the way out is taken
        // instead of reload().
        if (removeShown(list, index))
            reload();
        else
            leave();
        break;
    case MessageExit:
        leave();
        break;
    default:
        break;
    }
}

// Fills a message screen (sent or received) with the distress list or the other calls.
template <class Screen>
void VHFDSCMenuLogState::loadList(Screen& screen, MessageList const& list) const
{
    VHFDevice& vhf = *_device();
    if (showDistressMsg)
        screen.loadDisplayDistress(list, vhf.MMSIAgenda().getAgenda());
    else
        screen.loadDisplayOthers(list, vhf.MMSIAgenda().getAgenda());
}

template <class Screen>
bool VHFDSCMenuLogState::openList(Screen* screen, MessageList& list, bool distress)
{
    if (list.empty() || !screen)
        return false;
    // Set before filling, because loadList() reads the flag to choose the layout. An empty list
    // has already returned, leaving the flag and the screen as they were.
    showDistressMsg = distress;
    _device()->display().setDisplay(screen);
    loadList(*screen, list);
    return true;
}

void VHFDSCMenuLogState::leaveMemory(int option)
{
    VHFDevice& vhf = *_device();
    if (option == MemoryPrevious) {
        // The DSC menu's screen and its state are restored together, so that the next key is
        // handled by the state that belongs to that screen.
        onPrevPageClick(vhf.screens().displayDSCMenu.display());
        vhf.changeState(VHFStateEvents::VHFMENUDSCEVENT);
    } else if (option == MemoryExit) {
        onExitClick();
    }
}

void VHFDSCMenuLogState::analizeDisplayDSCTxMemory()
{
    VHFDevice& vhf = *_device();
    int const option = vhf.screens().displayTxMemory.display()->currentOption();
    if (option == MemoryDistress)
        openList(vhf.screens().displayTxMessage.get(), vhf.logs().txMemoryDistressMessages, true);
    else if (option == MemoryOthers)
        openList(vhf.screens().displayTxMessage.get(), vhf.logs().txMemoryOthersMessages, false);
    else
        leaveMemory(option);
}

void VHFDSCMenuLogState::analizeDisplayDSCRxMemory()
{
    VHFDevice& vhf = *_device();
    int const option = vhf.screens().displayRxMemory.display()->currentOption();
    // Stays false for an empty list and for previous or exit. The message screen has not been
    // opened then, and the pointer must not be set from its option.
    bool opened = false;
    if (option == MemoryDistress)
        opened = openList(vhf.screens().displayRxMessage.get(), vhf.logs().rxMemoryDistressMessages, true);
    else if (option == MemoryOthers)
        opened = openList(vhf.screens().displayRxMessage.get(), vhf.logs().rxMemoryOthersMessages, false);
    else
        leaveMemory(option);
    // Filling moved the option tags.
    if (opened)
        vhf.display().checkPointer(vhf.screens().displayRxMessage->currentOption());
}

void VHFDSCMenuLogState::analizeDisplayDSCTxMessage()
{
    VHFDevice& vhf = *_device();
    DisplayDSCTxMessage* screen = vhf.screens().displayTxMessage.get();
    if (!screen)
        return;
    MessageList& list = txList();
    // The entry shown may be gone (the log cleared meanwhile): back to the log menu.
    if (!screen->showsEntryOf(list)) {
        showTxMemory();
        return;
    }
    // Marked before the option runs, because leaving for the log menu recounts the unread entries,
    // and deletion would make the index refer to another entry.
    list[static_cast<std::size_t>(screen->currentIndex)].isRead(true);
    runListOption(
        screen->currentOption(), screen->currentIndex, list, [&] { loadList(*screen, list); }, [&] { showTxMemory(); });
}

void VHFDSCMenuLogState::reloadRx()
{
    VHFDevice& vhf = *_device();
    DisplayDSCRxMessage* screen = vhf.screens().displayRxMessage.get();
    loadList(*screen, rxList());
    // The number of options may change from one entry to the next.
    vhf.display().checkPointer(screen->currentOption());
}

void VHFDSCMenuLogState::analizeDisplayDSCRxMessage()
{
    VHFDevice& vhf = *_device();
    DisplayDSCRxMessage* screen = vhf.screens().displayRxMessage.get();
    if (!screen)
        return;
    MessageList& list = rxList();
    if (!screen->showsEntryOf(list)) {
        showRxMemory();
        return;
    }
    list[static_cast<std::size_t>(screen->currentIndex)].isRead(true);
    // The number on the screen depends on the kind of call, so it is brought into line with
    // MessageOption before runListOption() sees it.
    int option = screen->currentOption();
    if (!showDistressMsg) {
        // An answerable call puts acknowledge first and moves the others down by one.
        bool const answerable = !(isAllShips() || isAck() || isPosReq() || isTest());
        // Has to come before the shift, which would turn 1 into 0, a number runListOption()
        // ignores.
        if (answerable && option == 1) {
            doACKOthers();
            return;
        }
        // Option 2 on the screen becomes 1, next, and 5 becomes 4, exit. Distress entries have no
        // such shift.
        if (answerable)
            --option;
    }
    runListOption(
        option, screen->currentIndex, list, [&] { reloadRx(); }, [&] { showRxMemory(); });
}

void VHFDSCMenuLogState::doACKOthers()
{
    VHFDevice& vhf = *_device();
    DisplayDSCRxMessage* screen = vhf.screens().displayRxMessage.get();
    // Tested here as well, since this method is public and can be called without the ENT handler's
    // check.
    if (!screen || !screen->showsEntryOf(vhf.logs().rxMemoryOthersMessages)) {
        showRxMemory();
        return;
    }
    auto received = vhf.logs().rxMemoryOthersMessages[static_cast<std::size_t>(screen->currentIndex)].message();
    // The answer state is fetched and tested before the change, so a missing call or state leaves
    // the log in charge.
    auto* answer = dynamic_cast<VHFDSCMenuLogRxACKState*>(vhf.getState(VHFStateEvents::VHFMENUDSCLOGRXACKEVENT));
    if (!received || !answer)
        return;
    // The answer state makes a new message in initState(), so the reply is filled only after this
    // call; values written earlier would go into the old object.
    vhf.changeState(VHFStateEvents::VHFMENUDSCLOGRXACKEVENT);
    // The reply is a message of its own: the logged call is left as it was received.
    auto& reply = *answer->message;
    reply.category(received->category());
    reply.mmsiEmitter(received->mmsiEmitter());
    reply.subsequentCommunication(received->subsequentCommunication());
    reply.subSequentChannel(received->subSequentChannel());
    reply.txChannel(received->txChannel());
    reply.addressee().addressee(received->addressee().addressee());
    reply.addressee().addresseeType(received->addressee().addresseeType());
    // Must follow the copying of both MMSIs. The addressee is then the caller, which the answer
    // state reads to choose its channel table.
    answer->invertEmiterReceptor();
    vhf.display().show(vhf.screens().displayRxMemoryACK);
    vhf.screens().displayRxMemoryACK->loadDisplay(answer->message);
}

// Looks in the other calls whatever showDistressMsg says, so the result matters only while that
// list is on the screen.
std::shared_ptr<DSCMessages::DSCMessage> VHFDSCMenuLogState::shownOther() const
{
    VHFDevice& vhf = *_device();
    auto* screen = vhf.screens().displayRxMessage.get();
    if (!screen || !screen->showsEntryOf(vhf.logs().rxMemoryOthersMessages))
        return nullptr;
    return vhf.logs().rxMemoryOthersMessages[static_cast<std::size_t>(screen->currentIndex)].message();
}

// Like the three tests below, this is false when no entry is shown. A caller that negates it must
// first know that there is an entry, as analizeDisplayDSCRxMessage() does.
bool VHFDSCMenuLogState::isAllShips() const
{
    auto shown = shownOther();
    return shown && shown->isAllShips();
}

bool VHFDSCMenuLogState::isAck() const
{
    auto shown = shownOther();
    return shown && shown->isAck();
}

bool VHFDSCMenuLogState::isPosReq() const
{
    auto shown = shownOther();
    return shown && shown->isPosRequestMessage();
}

bool VHFDSCMenuLogState::isTest() const
{
    auto shown = shownOther();
    return shown && shown->isTest();
}

}
