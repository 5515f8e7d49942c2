/*
 * Files scripted calls straight into the radio's sent and received logs, opens them through the
 * DSC menu, and checks what the log screens show and do. Each test builds messages and appends
 * them to a log vector before opening it, then picks options by number; the radio's current state
 * acts on the key and redraws the screen. Results are read back from labels, from the log vectors
 * and, for replies, from the messages the radio has sent. Option numbers depend on the entry on
 * display, so each step relies on where the one before it left the view.
 */
#include "tests/dsc/radio/DSCRadioFixture.h"

#include "dsc/VHFDSCMenuLogRxACKState.h"
#include "dsc/bench/DSCCallScript.h"
#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKPosRequestMessage.h"
#include "radio/unit/VHFStateEvents.h"

using namespace DSCTest;

namespace {

// The call logs of the bench's radio, opened from the DSC menu and driven by its keys.
class DSCCallLog : public DSCRadioFixture {
protected:
    // A script without "to=" yields a call addressed to the radio's own number, 224000001. The
    // channel table is the one current when the call is built, so a test that switches plan does
    // so before filing.
    std::shared_ptr<DSCMessage> call(std::vector<std::string> args) const { return DSCCallScript::parse(args, vhf->mmsi(), *vhf->channels().currentChannelsTable()); }
    // Files a call in a log as the radio files it: a new unread entry.
    static void file(std::vector<VHFMessageContainer>& log, std::shared_ptr<DSCMessage> message) { log.emplace_back(std::move(message)); }
    void fileSent(std::vector<std::string> args) { file(vhf->logs().txMemoryOthersMessages, call(std::move(args))); }
    // Reaches the log of other calls only; distress entries are put in their own log with file().
    void fileReceived(std::vector<std::string> args) { file(vhf->logs().rxMemoryOthersMessages, call(std::move(args))); }

    // DSC menu option 6 (received) or 7 (sent).
    void openLog(int option)
    {
        // Starts from the main screen and the main state wherever the test left the radio.
        // DSC/MENU is handled by the current state: from a half-prepared reply, for one, it leads
        // to the main state and not to the DSC menu, and the option would then land on the wrong
        // screen.
        vhf->display().resetAllDisplays();
        vhf->display().setDisplay(vhf->screens().displayMain.get());
        vhf->changeState(VHFStateEvents::VHFONEVENT);
        tap(Key::DSCMENU);
        choose(option);
    }
    void openSent() { openLog(7); }
    void openReceived() { openLog(6); }
    void choose(int option)
    {
        // Sets the pointer on whatever screen is shown now, then lets the current state act on
        // ENT. The same number therefore means different things from one screen, or one log entry,
        // to the next.
        vhf->display().currentDisplay->currentOption(option);
        tap(Key::ENT);
    }
    DisplayDSCTxMessage& sentView() const { return *vhf->screens().displayTxMessage; }
    DisplayDSCRxMessage& receivedView() const { return *vhf->screens().displayRxMessage; }
    DisplayDSCRxMessageACK& reply() const { return *vhf->screens().displayRxMemoryACK; }
    // An inactive label reads "(hidden)", so comparing with an expected text checks visibility and
    // content at once: a right text left in a hidden label still fails.
    static std::string shownText(LabelRef const& label) { return isLabelActive(label) ? labelText(label) : std::string("(hidden)"); }
    // Null until something has been sent, so tests assert on it before looking inside.
    std::shared_ptr<DSCMessage> lastSent() const { return sent.empty() ? nullptr : sent.back()->carriedMessage(); }
    // Keys two digits into the reply's channel field from its first digit.
    void keyChannel(std::string const& digits)
    {
        for (char wanted : digits) {
            // Compares the digit under the field's pointer, so a digit that is already right takes
            // no UP at all. The loop ends only when UP brings the wanted digit round, so the reply
            // must be in channel keying when this is called.
            while (reply().getChannel()[static_cast<std::size_t>(reply().stringPointer)] != wanted)
                tap(Key::UP);
            // ENT fixes the digit and moves to the next one. After the second, the number is
            // checked: a refused one puts the pointer back on the first digit, an accepted one
            // ends the keying.
            tap(Key::ENT);
        }
    }
};

}

TEST_F(DSCCallLog, TheLogMenuCountsEntriesAndUnreadOnes)
{
    fileSent({ "DSCMessage", "224000001", "to=224123456", "channel=72" });
    fileSent({ "DSCMessage", "224000001", "to=224654321", "channel=06" });
    fileSent({ "TestMessage", "224000001", "to=002241022" });
    // Two of three entries are read and one is not. A menu that counted news would show "3 calls
    // (1 new)" here, so the plain "3 calls" below proves the sent log leaves unread entries out.
    vhf->logs().txMemoryOthersMessages[0].isRead(true);
    vhf->logs().txMemoryOthersMessages[1].isRead(true);
    openSent();
    EXPECT_EQ(state(), "VHFDSCMenuLogState");
    EXPECT_EQ(screen(), "DisplayDSCTxMemory");
    // The sent log counts its calls only: none of them is news to the trainee who sent it.
    EXPECT_EQ(textOf(vhf->screens().displayTxMemory->LabelOtherMessages), "3 calls");
    EXPECT_EQ(textOf(vhf->screens().displayTxMemory->LabelDistressMessages), "0 calls");
    // The same text is made for given totals and unread counts: the second number appears in
    // brackets, and a total of one takes the singular.
    EXPECT_EQ(DisplayDSCMemory::countText(5, 2), "5 calls (2 new)");
    EXPECT_EQ(DisplayDSCMemory::countText(1, 1), "1 call (1 new)");

    // Opening a list marks nothing; ENT on an entry marks that one; an empty list does not open.
    choose(1);
    // Option 1 is the distress list, which holds nothing, so the menu stays; option 2 is the list
    // of other calls.
    EXPECT_EQ(screen(), "DisplayDSCTxMemory");
    choose(2);
    ASSERT_EQ(screen(), "DisplayDSCTxMessage");
    EXPECT_EQ(textOf(sentView().labelMessageNumber), "1/3");
    EXPECT_EQ(vhf->logs().txMemoryOthersMessages[2].isRead(), false);
    choose(2); // previous: from the first to the last, the first marked read
    EXPECT_EQ(textOf(sentView().labelMessageNumber), "3/3");
    // The third entry is the one left unread above, so its mark for a new message is on when it
    // comes up.
    EXPECT_TRUE(isLabelActive(sentView().labelNewMessage));
    choose(4); // exit marks the third
    EXPECT_EQ(screen(), "DisplayDSCTxMemory");
    EXPECT_EQ(textOf(vhf->screens().displayTxMemory->LabelOtherMessages), "3 calls");
    choose(3);
    EXPECT_EQ(state(), "VHFDSCMenuState");
}

TEST_F(DSCCallLog, NextPreviousAndDeleteWalkTheList)
{
    // Three different addressees, so the one that survives the deletions can be told by its number
    // and not just by its position.
    for (char const* to : { "224123456", "224654321", "002241022" })
        fileSent({ "DSCMessage", "224000001", std::string("to=") + to, "channel=72" });
    openSent();
    choose(2);
    auto index = [&] { return textOf(sentView().labelMessageNumber); };
    // On a sent entry the options are 1 next, 2 previous, 3 delete and 4 exit.
    choose(1);
    choose(1);
    EXPECT_EQ(index(), "3/3");
    choose(1);
    EXPECT_EQ(index(), "1/3") << "next on the last shows the first";
    // Deleting the third shows the second, then the first of two, then the new first, then the menu.
    choose(2);
    choose(3);
    EXPECT_EQ(index(), "2/2");
    // The index counts from zero while the label counts from one: "2/2" is index 1.
    EXPECT_EQ(sentView().currentIndex, 1);
    // Delete steps back one entry: index 1 of two goes, and index 0 of one is shown. The third and
    // the second filed are now gone, which leaves 224123456.
    choose(3);
    EXPECT_EQ(index(), "1/1");
    EXPECT_EQ(textOf(sentView().LabelTo), "224123456 (Sirena)");
    choose(1);
    EXPECT_EQ(index(), "1/1") << "one entry: next stays on it";
    // With the last entry deleted there is nothing left to show, so the view gives way to the
    // menu.
    choose(3);
    EXPECT_EQ(screen(), "DisplayDSCTxMemory");
    EXPECT_EQ(textOf(vhf->screens().displayTxMemory->LabelOtherMessages), "0 calls");
}

// The received lists walk as the sent one does; on the other calls an answerable call puts acknowledge
// first, so next, previous, delete and exit come one option later.
TEST_F(DSCCallLog, TheReceivedListsWalkAndDeleteLikeTheSentOne)
{
    struct Case {
        char const* what;
        int list; // the log menu's option
        std::vector<std::string> call;
        // The option number of "next" in this list. The others follow from it: with next at 2,
        // previous is 3, delete 4 and exit 5.
        int next;
    } const cases[] = {
        { "distress alerts", 1, { "DistressMessage", "224123456", "to=all", "nature=SINKING", "channel=16" }, 1 },
        { "answerable other calls", 2, { "DSCMessage", "224123456", "channel=72" }, 2 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // A reference to the radio's own log, so the check at the end sees what the delete option
        // removed.
        auto& log = c.list == 1 ? vhf->logs().rxMemoryDistressMessages : vhf->logs().rxMemoryOthersMessages;
        log.clear();
        // The three entries are alike, so only the position label tells where the walk stands.
        for (int i = 0; i < 3; ++i)
            file(log, call(c.call));
        int const previous = c.next + 1;
        int const erase = c.next + 2;
        int const exit = c.next + 3;
        auto index = [&] { return textOf(receivedView().labelMessageNumber); };
        openReceived();
        choose(c.list);
        EXPECT_EQ(index(), "1/3");
        choose(previous);
        EXPECT_EQ(index(), "3/3") << "previous on the first shows the last";
        // From 3/3 the first step wraps to 1/3 and the second reaches 2/3, which checks the wrap
        // and a plain step together.
        choose(c.next);
        choose(c.next);
        EXPECT_EQ(index(), "2/3");
        choose(exit);
        EXPECT_EQ(screen(), "DisplayDSCRxMemory");
        choose(c.list);
        choose(c.next);
        // Shows that a reopened list starts at the first entry: next leads to 2/3, and deleting
        // that one steps back to 1/2. Had the list resumed at 2/3, the result would be 2/2.
        choose(erase);
        EXPECT_EQ(index(), "1/2");
        // At the first entry delete cannot step back, so index 0 stays and shows the entry that
        // moved up into it.
        choose(erase);
        EXPECT_EQ(index(), "1/1");
        choose(erase);
        EXPECT_EQ(screen(), "DisplayDSCRxMemory");
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(DSCCallLog, ReceivedCallsOfferTheAcknowledgementOnlyWhenItCanBeSent)
{
    struct Case {
        std::vector<std::string> call;
        // Five options when the acknowledgement is offered, four when it is not.
        int options;
    };
    Case const cases[] = {
        { { "DSCMessage", "224123456", "channel=72" }, 5 },
        { { "DSCMessage", "224123456", "to=group:022400001", "channel=72" }, 5 },
        { { "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=06" }, 4 },
        { { "ACKDSCMessage", "224123456", "able=true", "channel=72" }, 4 },
        { { "PositionRequestMessage", "224123456" }, 4 },
        { { "TestMessage", "002241022" }, 4 },
        { { "ACKTestMessage", "002241022" }, 5 },
    };
    // Filed in table order, and the loop below walks the list in that same order, so each entry on
    // display matches its case.
    for (auto const& c : cases)
        fileReceived(c.call);
    openReceived();
    choose(2);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.call[0] + " " + c.call.back());
        ASSERT_EQ(screen(), "DisplayDSCRxMessage");
        EXPECT_EQ(receivedView().numberOfOptions(), c.options);
        EXPECT_EQ(isLabelActive(receivedView().labelACK), c.options == 5);
        // The acknowledgement takes option 1 when it is offered and pushes next to 2.
        EXPECT_EQ(optionTag(receivedView().labelNext), c.options == 5 ? 2 : 1);
        // The number has to follow the entry on display: with four options, 2 would be previous
        // and the walk would go backwards; with five, 1 would open a reply.
        choose(c.options == 5 ? 2 : 1); // next
    }
}

TEST_F(DSCCallLog, EachViewShowsWhatItFillsAndNothingLeftFromTheLastEntry)
{
    // The order matters: the test call hides the channel line, the second call has to bring it
    // back, and the third, without a channel, must not keep the 72 of the second.
    fileReceived({ "TestMessage", "002241022" });
    fileReceived({ "DSCMessage", "224123456", "channel=72" });
    fileReceived({ "DSCMessage", "224654321" });
    openReceived();
    choose(2);
    EXPECT_EQ(textOf(receivedView().LabelCallType), "TEST MESSAGE");
    EXPECT_FALSE(isLabelActive(receivedView().LabelChTraffic));
    choose(1);
    EXPECT_EQ(shownText(receivedView().LabelTo), "224000001");
    EXPECT_EQ(shownText(receivedView().LabelCategory), "routine");
    EXPECT_EQ(shownText(receivedView().LabelChTraffic), "72");
    EXPECT_TRUE(isLabelActive(receivedView().labelSetChTraffic));
    // This entry can be acknowledged, so next is option 2; on the test call before it, next was
    // option 1.
    choose(2);
    EXPECT_EQ(shownText(receivedView().LabelChTraffic), "none") << "a call without a working channel";

    // Distress entries: a received cancel, and an alert shown after a test call has hidden the pairs.
    file(vhf->logs().rxMemoryDistressMessages, call({ "DistressCancelMessage", "224654321", "to=all", "nature=FLOODING", "channel=16" }));
    file(vhf->logs().rxMemoryDistressMessages, call({ "DistressMessage", "224654321", "to=all", "nature=FLOODING", "lat=42.2", "lon=-8.9", "utc=10:15", "channel=16" }));
    openReceived();
    choose(1);
    EXPECT_EQ(textOf(receivedView().LabelCallType), "DISTRESS CANCEL");
    // The first 1 chose the distress list from the menu; this one is next, since a distress entry
    // offers no acknowledgement.
    choose(1);
    EXPECT_EQ(textOf(receivedView().LabelCallType), "DISTRESS");
    // For a distress alert the category line carries the nature of distress.
    EXPECT_EQ(shownText(receivedView().LabelCategory), "flooding");
    EXPECT_EQ(shownText(receivedView().LabelChTraffic), "16");
    EXPECT_EQ(shownText(receivedView().LabelTimePos), "10:15");
    EXPECT_EQ(textOf(receivedView().LabelIdShip), "224654321 (Gaviota)");

    // Sent: a cancel, a test call without a channel, a station missing from the book, a position reply.
    file(vhf->logs().txMemoryDistressMessages, call({ "DistressCancelMessage", "224000001", "to=all", "channel=16" }));
    fileSent({ "TestMessage", "224000001", "to=224123456" });
    fileSent({ "DSCMessage", "224000001", "to=224999999", "channel=72" });
    auto position = std::make_shared<ACKPosRequestMessage>();
    position->mmsiEmitter("224000001");
    position->addressee().addressee("224123456");
    position->_position = Position(*Decimal::parse("42.25"), *Decimal::parse("-8.75"));
    position->_time = Engine::DateTime { 2026, 6, 15 };
    // Single-digit hour and minute, to check that the time is padded: 9 and 5 must read "09:05".
    position->_time.hour = 9;
    position->_time.minute = 5;
    file(vhf->logs().txMemoryOthersMessages, position);
    openSent();
    choose(1);
    EXPECT_EQ(textOf(sentView().LabelCallType), "Distress Cancel");
    // Leaves the distress list for the menu, where option 2 then opens the other calls.
    choose(4);
    choose(2);
    EXPECT_EQ(textOf(sentView().LabelCallType), "TEST MESSAGE");
    EXPECT_FALSE(isLabelActive(sentView().LabelChTraffic));
    choose(1);
    // A number the address book lacks is shown without a name in brackets, and the space that
    // would come before the name remains.
    EXPECT_EQ(shownText(sentView().LabelTo), "224999999 ");
    EXPECT_EQ(shownText(sentView().LabelChTraffic), "72");
    choose(1);
    EXPECT_EQ(textOf(sentView().LabelCallType), "POSITION REPORT REPLY");
    EXPECT_EQ(shownText(sentView().LabelTimePos), "09:05");
    EXPECT_EQ(shownText(sentView().LabelLatitude), position->_position.latitudeForDisplay());
    EXPECT_FALSE(isLabelActive(sentView().LabelChTraffic));
}

TEST_F(DSCCallLog, AcknowledgingALoggedCallSendsAnAbleReplyAndRetunes)
{
    fileReceived({ "DSCMessage", "224123456", "channel=72" });
    // Keeps hold of the logged message itself, so the checks after the reply can tell whether
    // preparing it changed the original.
    auto const logged = vhf->logs().rxMemoryOthersMessages[0].message();
    openReceived();
    choose(2);
    choose(1);
    EXPECT_EQ(state(), "VHFDSCMenuLogRxACKState");
    EXPECT_EQ(screen(), "DisplayDSCRxMessageACK");
    // The reply turns the call round: the radio that was called becomes the sender and the caller
    // becomes the addressee, with the caller's channel already filled in.
    EXPECT_EQ(textOf(reply().labelId), "224000001");
    EXPECT_EQ(textOf(reply().labelTo), "224123456");
    EXPECT_EQ(reply().getChannel(), "72");

    // 20 is no ship-to-ship channel: refused for a ship, keying starts again on the first digit.
    choose(2);
    keyChannel("20");
    EXPECT_TRUE(isLabelActive(reply().labelInvalidCh));
    EXPECT_EQ(reply().stringPointer, 0);
    keyChannel("06");
    // This reference is read again after the radio has left the reply state and come back to it,
    // so it relies on the radio keeping one object for that state.
    auto& answer = *static_cast<VHFDSCMenuLogRxACKState*>(vhf->currentState());
    EXPECT_FALSE(answer.isModifyingCh);
    // On the reply screen option 1 sends, 2 keys a channel and 3 goes back. Sending works here
    // because the accepted 06 has ended the keying.
    choose(1);
    ASSERT_NE(lastSent(), nullptr);
    ASSERT_TRUE(lastSent()->isAck());
    // The cast is unchecked; the assertion before it stops the test if a plain call went out.
    auto const& ack = static_cast<ACKDSCMessage const&>(*lastSent());
    EXPECT_TRUE(ack.ack());
    EXPECT_EQ(ack.mmsiEmitter(), "224000001");
    EXPECT_EQ(ack.addressee().addressee(), "224123456");
    EXPECT_EQ(ack.subSequentChannel()->channelNumber(), "06");
    ASSERT_EQ(vhf->logs().txMemoryOthersMessages.size(), 1u);
    // The log entry holds the very message that was sent, not an equal copy.
    EXPECT_EQ(vhf->logs().txMemoryOthersMessages[0].message(), lastSent());
    EXPECT_FALSE(vhf->logs().txMemoryOthersMessages[0].isRead());
    EXPECT_EQ(channel(), "06");
    EXPECT_EQ(state(), "VHFMainMenuState");
    // The logged call is left as it was received.
    EXPECT_EQ(logged->mmsiEmitter(), "224123456");
    EXPECT_EQ(logged->addressee().addressee(), "224000001");
    EXPECT_EQ(logged->subSequentChannel()->channelNumber(), "72");

    // A coast station's call: 20 accepted; a group call's reply goes from the group.
    fileReceived({ "DSCMessage", "002241022", "channel=72" });
    fileReceived({ "DSCMessage", "224123456", "to=group:022400001", "channel=72" });
    openReceived();
    choose(2);
    // The log now holds the ship's call, the coast station's and the group call in that order, so
    // one next reaches the coast station.
    choose(2);
    choose(1);
    ASSERT_EQ(textOf(reply().labelTo), "002241022");
    choose(2);
    keyChannel("20");
    // The same 20 that was refused for a ship passes here: the caller's identity chooses the table
    // that the keyed channel is checked against.
    EXPECT_FALSE(isLabelActive(reply().labelInvalidCh));
    EXPECT_FALSE(answer.isModifyingCh);
    // Back shows the other calls from the first entry, not the one being answered.
    choose(3);
    EXPECT_EQ(state(), "VHFDSCMenuLogState");
    EXPECT_EQ(textOf(receivedView().labelMessageNumber), "1/3");
    // Two steps from 1/3 reach the group call, which is then acknowledged.
    choose(2);
    choose(2);
    choose(1);
    EXPECT_EQ(textOf(reply().labelId), "022400001");
}

TEST_F(DSCCallLog, AReplyWithoutAChannelIsKeyedFirstAndKeyingDoesNotCarryOver)
{
    // A call that proposes no channel, so the reply has nothing to send until one is keyed.
    fileReceived({ "DSCMessage", "224123456" });
    openReceived();
    choose(2);
    choose(1);
    ASSERT_EQ(reply().getChannel(), "none");
    std::string const before = channel();
    choose(1);
    EXPECT_EQ(state(), "VHFDSCMenuLogRxACKState") << "no dead channel tuned: the channel is keyed first";
    EXPECT_EQ(reply().getChannel(), "00");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(channel(), before);
    // Left in the middle of keying with DSC/MENU: the next visit starts on the options.
    tap(Key::DSCMENU);
    EXPECT_EQ(state(), "VHFMainMenuState");
    openReceived();
    choose(2);
    // Returns to the same entry's reply. If the keying flag had survived the earlier exit, DOWN
    // below would turn a digit instead of moving from option 1 to 2.
    choose(1);
    auto& answer = *static_cast<VHFDSCMenuLogRxACKState*>(vhf->currentState());
    EXPECT_FALSE(answer.isModifyingCh);
    tap(Key::DOWN);
    EXPECT_EQ(reply().currentOption(), 2) << "DOWN moves the pointer, not a digit";
}

TEST_F(DSCCallLog, ALogClearedUnderAnOpenViewLeadsBackToTheMenu)
{
    fileReceived({ "DSCMessage", "224123456", "channel=72" });
    fileReceived({ "DSCMessage", "224654321", "channel=72" });
    openReceived();
    choose(2);
    choose(2); // the second entry
    // What a scenario's clear-log action does.
    vhf->logs().rxMemoryOthersMessages.clear();
    // The view still stands on the second entry of a log that is now empty, so next must check the
    // log before it uses its index.
    choose(2);
    EXPECT_EQ(screen(), "DisplayDSCRxMemory");
    EXPECT_EQ(textOf(vhf->screens().displayRxMemory->LabelOtherMessages), "0 calls");

    // An entry replaced under the view is not acted on: ENT shows the menu again.
    fileReceived({ "DSCMessage", "224123456", "channel=72" });
    openReceived();
    choose(2);
    // The log keeps its size of one, so counting entries would not reveal the change; the view has
    // to notice that the message at its index is another one. Option 1 was acknowledge on the old
    // entry and would be next on the new one, and neither is carried out.
    vhf->logs().rxMemoryOthersMessages[0] = VHFMessageContainer(call({ "TestMessage", "002241022" }));
    choose(1);
    EXPECT_EQ(screen(), "DisplayDSCRxMemory");
    // The new entry was never on display, so ENT must not mark it as read.
    EXPECT_FALSE(vhf->logs().rxMemoryOthersMessages[0].isRead());

    // Cleared while a reply is being prepared: back goes to the menu.
    fileReceived({ "DSCMessage", "224123456", "channel=72" });
    openReceived();
    choose(2);
    // The replaced entry, a test call, comes first and offers no acknowledgement, so 2 is previous
    // here and wraps to the last entry, the answerable call. The 1 after it opens the reply.
    choose(2);
    choose(1);
    ASSERT_EQ(screen(), "DisplayDSCRxMessageACK");
    vhf->logs().rxMemoryOthersMessages.clear();
    // Back would normally show the list from its first entry; with the log emptied there is none.
    choose(3);
    EXPECT_EQ(state(), "VHFDSCMenuLogState");
    EXPECT_EQ(screen(), "DisplayDSCRxMemory");

    // The sent log too.
    fileSent({ "DSCMessage", "224000001", "to=224123456", "channel=72" });
    openSent();
    choose(2);
    vhf->logs().txMemoryOthersMessages.clear();
    // Option 3 is delete on a sent entry: with the log emptied there is nothing to erase, and the
    // menu is shown.
    choose(3);
    EXPECT_EQ(screen(), "DisplayDSCTxMemory");
}

TEST_F(DSCCallLog, EveryTextIsALabelInBothLanguages)
{
    fileReceived({ "DSCMessage", "224123456", "channel=72" });
    fileSent({ "DSCMessage", "224000001", "to=224123456", "channel=72" });
    // Every text shown on the screen on display is written: a label, or what the screen fills in.
    auto checkShown = [&] {
        SCOPED_TRACE(screen());
        vhf->display().currentDisplay->getDisplay().visit([&](Engine::GameObject& o) {
            auto* text = o.getComponent<Engine::Text>();
            // Only texts the trainee can see count: one under a hidden parent is skipped, and so
            // are objects named LabelName.
            if (text && o.activeInHierarchy() && o.name() != "LabelName") {
                EXPECT_FALSE(text->text.empty()) << o.name();
            }
            return true;
        });
    };
    for (int language : { 1, 2 }) {
        SCOPED_TRACE(language == 1 ? "English" : "Spanish");
        // Published before the screens are opened, so each pass checks them with that language's
        // labels.
        Engine::publishLabels(shippedLabels(language));
        openReceived();
        checkShown();
        choose(2);
        checkShown();
        // The filed call can be answered, so option 1 leads to the reply screen, which is checked
        // too.
        choose(1);
        checkShown();
        openSent();
        checkShown();
        choose(2);
        checkShown();
        vhf->display().resetAllDisplays();
        // Screen and state are set together: choose() moves the pointer on the screen, but ENT
        // goes to the state, so the two must belong to each other.
        vhf->display().setDisplay(vhf->screens().displaySetup.display());
        vhf->changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
        choose(3);
        checkShown();
        choose(6);
        checkShown();
    }
    // Spanish was published last, so the label is read in Spanish here.
    EXPECT_EQ(screenLabel("DSCLogNewMessagelbl"), "NUEVA");
}

// On a Spanish radio each log entry names its kind of call in Spanish, as the received-call screen
// does; the calls themselves keep their English names for the records.
TEST_F(DSCCallLog, OnASpanishRadioEveryKindOfCallReadsInSpanish)
{
    Engine::publishLabels(shippedLabels(2));
    struct Case {
        char const* what;
        // Chooses the view, sent or received; the next field chooses whether it is loaded as a
        // distress entry or as another call.
        bool sent;
        bool distressLog;
        std::vector<std::string> call;
        std::string callType;
        std::string category; // empty: the category line is hidden or not checked
    };
    std::vector<Case> const cases {
        { "received individual routine call", false, false, { "DSCMessage", "224123456", "channel=72" }, "INDIVIDUAL", "rutina" },
        { "received all-ships safety call", false, false, { "DSCMessage", "224123456", "to=all", "category=SAFETY", "channel=16" }, "TODOS LOS BUQUES", "seguridad" },
        { "received group call", false, false, { "DSCMessage", "224123456", "to=group:022400001", "channel=08" }, "GRUPO", "rutina" },
        { "received test call", false, false, { "TestMessage", "002241022" }, "LLAMADA DE PRUEBA", "" },
        { "received position request", false, false, { "PositionRequestMessage", "224123456" }, "PETICIÓN DE POSICIÓN", "" },
        { "received acknowledgement", false, false, { "ACKDSCMessage", "224123456", "able=true", "channel=72" }, "INDIVIDUAL", "acuse de rutina puedo cumplir" },
        { "received distress alert", false, true, { "DistressMessage", "224654321", "to=all", "nature=FLOODING", "channel=16" }, "SOCORRO", "inundación" },
        { "received distress cancel", false, true, { "DistressCancelMessage", "224654321", "to=all", "nature=FLOODING", "channel=16" }, "CANCELACIÓN DE SOCORRO", "" },
        { "received distress relay", false, true, { "DistressRelayMessage", "002241022", "to=all", "ship=224654321", "nature=SINKING", "channel=16" }, "RETRANSMISIÓN DE SOCORRO", "" },
        { "received distress acknowledgement", false, true, { "ACKDistressMessage", "002241022", "to=224000001", "nature=FIREEXPLOSION", "channel=16" }, "ACUSE DE SOCORRO", "acuse de socorro incendio, explosión" },
        { "sent test call", true, false, { "TestMessage", "224000001", "to=002241022" }, "LLAMADA DE PRUEBA", "" },
        { "sent test acknowledgement", true, false, { "ACKTestMessage", "224000001", "to=002241022" }, "ACUSE DE PRUEBA", "" },
        { "sent distress alert", true, true, { "DistressMessage", "224000001", "to=all", "nature=SINKING", "channel=16" }, "SOCORRO", "hundimiento" },
        { "sent distress cancel", true, true, { "DistressCancelMessage", "224000001", "to=all", "channel=16" }, "Cancelación de socorro", "" },
        { "sent urgency call", true, false, { "DSCMessage", "224000001", "to=224123456", "category=URGENCY", "channel=72" }, "INDIVIDUAL", "urgencia" },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        auto message = call(c.call);
        ASSERT_TRUE(message);
        // A log of its own with a single entry, handed straight to the view: no menu or key is
        // involved, and the radio's logs stay as they were.
        std::vector<VHFMessageContainer> log;
        log.emplace_back(message);
        auto const& book = vhf->MMSIAgenda().getAgenda();
        // Generic because the sent and received views are different types that share the members
        // used here.
        auto show = [&](auto& view) {
            // The views are the radio's own and serve case after case, so the index is set to the
            // only entry this log has.
            view.currentIndex = 0;
            if (c.distressLog)
                view.loadDisplayDistress(log, book);
            else
                view.loadDisplayOthers(log, book);
            EXPECT_EQ(textOf(view.LabelCallType), c.callType);
            if (!c.category.empty()) {
                EXPECT_EQ(shownText(view.LabelCategory), c.category);
            }
        };
        if (c.sent)
            show(sentView());
        else
            show(receivedView());
    }
    // The position report reply names the kind in Spanish too.
    auto position = std::make_shared<ACKPosRequestMessage>();
    position->mmsiEmitter("224000001");
    position->addressee().addressee("224123456");
    std::vector<VHFMessageContainer> log;
    log.emplace_back(position);
    sentView().currentIndex = 0;
    sentView().loadDisplayOthers(log, vhf->MMSIAgenda().getAgenda());
    EXPECT_EQ(textOf(sentView().LabelCallType), "RESPUESTA DE POSICIÓN");

    // The records keep their English texts.
    auto ack = call({ "ACKDSCMessage", "224123456", "able=true", "channel=72" });
    // The same call read "acuse de rutina puedo cumplir" on the view above. The message still
    // gives English with Spanish labels published, so the translation belongs to the display and
    // not to the record.
    EXPECT_EQ(static_cast<ACKDSCMessage const&>(*ack).setAbleCategory(), "ack routine able to comply");
}

TEST_F(DSCCallLog, AReplyFromTheLogNeverTunesAChannelThePlanLacks)
{
    // On the USA plan, Vigo Radio's call proposing 02: the reply is refused with the banner, 02 keyed
    // is refused again, and 24 goes out and is tuned.
    tap(Key::UIC);
    // One press of the key has to lead from the international plan to the USA one; the rest of the
    // test means nothing on another plan.
    ASSERT_EQ(vhf->channels().getChannelTableType(), "USA");
    fileReceived({ "DSCMessage", "002241022", "channel=02" });
    openReceived();
    choose(2);
    choose(1);
    ASSERT_EQ(reply().getChannel(), "02");
    auto* notInPlan = screenObject(reply().getDisplay(), "LabelNotInPlan");
    ASSERT_NE(notInPlan, nullptr);
    // Option 1 tries to send with the proposed 02. The refusal itself starts the keying, so the
    // digits can follow without choosing option 2.
    choose(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(notInPlan->activeSelf());
    auto& answer = *static_cast<VHFDSCMenuLogRxACKState*>(vhf->currentState());
    EXPECT_TRUE(answer.isModifyingCh);
    keyChannel("02");
    // 02 passes the table for answering a coast station but not the plan, so keying goes on. 24 is
    // in both and ends it.
    EXPECT_TRUE(answer.isModifyingCh);
    EXPECT_FALSE(isLabelActive(reply().labelInvalidCh)) << "a channel of the answer table, only not of the plan";
    keyChannel("24");
    EXPECT_FALSE(answer.isModifyingCh);
    choose(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(channel(), "24");
}
