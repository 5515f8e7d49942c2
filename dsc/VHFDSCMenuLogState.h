#pragma once

#include "radio/model/VHFMessageContainer.h"

#include "radio/states/VHFActiveState.h"
#include <memory>

#include <vector>

namespace Simulation::VHF {

class Display;

// The call logs opened from the DSC menu: on a log menu (sent or received calls, told apart by the
// screen shown) the trainee opens the distress list or the other calls; on the message screen he
// steps through the entries, deletes them, leaves, and acknowledges a received individual or group
// call. Every ENT on an entry marks it read. A list that changed under the open screen (a scenario
// cleared it) is never read past its end: the log menu comes back with fresh counts instead.
class VHFDSCMenuLogState final : public VHFActiveState {
public:
    using MessageList = std::vector<VHFMessageContainer>;

    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDSCMenuLogState"; }

    void initState() override { }
    void MenuDSCClickDown() override;
    void EntClickDown() override;
    void UpClickDown() override;
    void DownClickDown() override;

    void analizeDisplayDSCTxMemory();
    void analizeDisplayDSCTxMessage();
    void analizeDisplayDSCRxMemory();
    void analizeDisplayDSCRxMessage();
    void onPrevPageClick(Display* previousPage);
    void onExitClick();
    // The entries of the list not read yet.
    static int getNewMessages(MessageList const& list);
    // Shows a log menu filled with the direction's fresh counts.
    void showTxMemory();
    void showRxMemory();
    // Fills a log menu with the direction's fresh counts.
    void loadTxMemory();
    void loadRxMemory();

    // Acknowledge on the received other call shown: the answer state takes the reply over.
    void doACKOthers();

    // Tests on the shown entry of the received other-calls list.
    bool isAllShips() const;
    bool isAck() const;
    bool isPosReq() const;
    bool isTest() const;

    // The message screen shows the distress list (true) or the other calls (false) of its direction.
    bool showDistressMsg { false };

private:
    enum class Step { Next,
        Previous };
    // Moves the shown index of a message screen through its list, wrapping round.
    static void step(int& index, int size, Step direction);
    // Removes the shown entry; false when the list is left empty.
    static bool removeShown(MessageList& list, int& index);
    // The received list shown, by showDistressMsg.
    MessageList& rxList() const;
    MessageList& txList() const;
    // The entry of the received other calls shown; null when it is gone.
    std::shared_ptr<DSCMessages::DSCMessage> shownOther() const;
    // Reloads the received message screen from its list and puts the pointer back.
    void reloadRx();
    // One of a message screen's list options on `list`, whose entry `index` is shown: next and
    // previous step round the list, delete removes the entry shown, and `reload()` redraws the
    // screen; exit, and delete of the last entry, `leave()` for the log menu.
    template <class Reload, class Leave>
    static void runListOption(int option, int& index, MessageList& list, Reload&& reload, Leave&& leave);
    // Fills a message screen with `list`, as distress or other calls by showDistressMsg.
    template <class Screen>
    void loadList(Screen& screen, MessageList const& list) const;
    // Shows a message screen on `list` (a distress list when `distress`); false when it is empty.
    template <class Screen>
    bool openList(Screen* screen, MessageList& list, bool distress);
    // Fills a log menu with the sizes and unread counts of its two lists.
    template <class Screen>
    static void loadMemory(Screen* screen, MessageList const& others, MessageList const& distress);
    // The log menu's previous and exit options.
    void leaveMemory(int option);
};

}
