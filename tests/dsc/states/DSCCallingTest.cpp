/*
 * Plays DSC calls through on a simulated radio, from the menu to the transmission, with key
 * presses and a clock the tests advance. The composer state holds the call being built: a pick
 * list or the manual entry supplies the addressee, the channel screen the working channel, and the
 * summary state sends it when ENT is held through a countdown. A DISTRESS press replaces that call
 * with an alert. The helpers choose() and menu() walk this path by keys, so what they do depends
 * on the screen that is up.
 */
#include "tests/dsc/radio/DSCRadioFixture.h"

#include "dsc/VHFDSCMenuManualSetState.h"
#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/VHFDSCResumeCallState.h"
#include "dsc/VHFWaitingACKState.h"
#include "radio/model/DistressMessage.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFStateEvents.h"

using namespace DSCTest;
using Simulation::VHF::VHFDSCMenuManualSetState;
using Simulation::VHF::VHFDSCMenuTxState;
using Simulation::VHF::VHFDSCResumeCallState;

namespace {

constexpr char const* kBeep = "DSCCountdownBeep";
constexpr char const* kSending = "DSCSending";

class DSCCalling : public DSCRadioFixture {
protected:
    // The accessors look a state up by its event without entering it, so the composer's message
    // can be read while another state is current. Each cast relies on the event belonging to that
    // state.
    VHFDSCMenuTxState& composer() { return *static_cast<VHFDSCMenuTxState*>(vhf->getState(VHFStateEvents::VHFMENUDSCTXEVENT)); }
    VHFDSCResumeCallState& summary() { return *static_cast<VHFDSCResumeCallState*>(vhf->getState(VHFStateEvents::VHFDSCRESUMECALLEVENT)); }
    VHFDSCMenuManualSetState& entry() { return *static_cast<VHFDSCMenuManualSetState*>(vhf->getState(VHFStateEvents::VHFMENUDSCMANUALSETEVENT)); }

    // Moves the pointer of the shown screen to `option` with DOWN, then presses ENT.
    void choose(int option)
    {
        // The real DOWN key is used, so an option the pointer cannot reach would keep this loop
        // going for ever.
        while (vhf->display().currentDisplay->currentOption() != option)
            tap(Key::DOWN);
        tap(Key::ENT);
    }
    // DSC/MENU, then the menu's option.
    void menu(int option)
    {
        // Expects the main screen: with the DSC menu already open the same key closes it. From the
        // composer, tests therefore tap DSC/MENU once to leave before calling menu().
        tap(Key::DSCMENU);
        choose(option);
    }
    // An individual call to Sirena on channel 06, on its summary.
    void composeToSirena()
    {
        // Option 1 is the individual call, 3 the name Sirena, 1 goes on from the MMSI screen, and
        // 2 is channel 06 because none takes the first row.
        menu(1);
        choose(3);
        choose(1);
        choose(2);
        // A failed ASSERT ends this helper, not the test that called it.
        ASSERT_EQ(state(), "VHFDSCResumeCallState");
    }
    // A dash stands for a hidden label, so the absence of a countdown is told apart from any
    // number it could show.
    std::string callTime() const { return isLabelActive(vhf->screens().displayCall->LabelCallTime) ? textOf(vhf->screens().displayCall->LabelCallTime) : std::string("-"); }
    // Keys the nine digits from the ninth to the first: each ends at its target from whatever it holds.
    void key(std::string const& digits)
    {
        // UP wraps from 9 to 0, so any digit is reached in at most nine presses; ENT then takes
        // the cursor one place to the left. The label is read again after each press. The ENT on
        // the first digit completes the entry and has the number checked.
        for (int i = 8; i >= 0; --i) {
            while (labelText(vhf->screens().displayMMSI->labelManualSet)[static_cast<std::size_t>(i)] != digits[static_cast<std::size_t>(i)])
                tap(Key::UP);
            tap(Key::ENT);
        }
    }
};

TEST_F(DSCCalling, EveryBuilderMakesItsCallFromTheOwnMMSIOnChannel70)
{
    struct Case {
        void (VHFDSCMenuTxState::*build)();
        char const* className;
        DSCMessageCategory category;
        AddresseeType type;
    };
    Case const cases[] = {
        { &VHFDSCMenuTxState::generateIndividualRoutineMessage, "DSCMessage", DSCMessageCategory::ROUTINE, AddresseeType::INDIVIDUAL },
        { &VHFDSCMenuTxState::generateGroupMessage, "DSCMessage", DSCMessageCategory::ROUTINE, AddresseeType::GROUP },
        { &VHFDSCMenuTxState::generateAllShipsSafetyMessage, "DSCMessage", DSCMessageCategory::SAFETY, AddresseeType::ALLSHIPS },
        { &VHFDSCMenuTxState::generateAllShipsUrgencyMessage, "DSCMessage", DSCMessageCategory::URGENCY, AddresseeType::ALLSHIPS },
        { &VHFDSCMenuTxState::generateTestMessage, "TestMessage", DSCMessageCategory::SAFETY, AddresseeType::INDIVIDUAL },
        { &VHFDSCMenuTxState::generateDistressMessage, "DistressMessage", DSCMessageCategory::DISTRESS, AddresseeType::ALLSHIPS },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.className);
        // Holding the old call keeps its address in use, so the new one cannot compare equal by
        // chance.
        auto before = composer().message;
        (composer().*c.build)();
        auto const& m = composer().message;
        ASSERT_TRUE(m);
        EXPECT_NE(m, before) << "each builder starts a new call";
        EXPECT_EQ(m->className(), c.className);
        EXPECT_EQ(m->category(), c.category);
        EXPECT_EQ(m->addressee().addresseeType(), c.type);
        EXPECT_EQ(m->addressee().addressee(), "");
        EXPECT_EQ(m->mmsiEmitter(), "224000001");
        // The plan's DSC channel: the channel look-up has no 70, which is not a channel to tune.
        ASSERT_TRUE(m->txChannel());
        EXPECT_EQ(m->txChannel()->channelNumber(), "70");
    }
    // The composer still holds the last case's call, the distress one.
    ASSERT_TRUE(composer().message->subSequentChannel());
    EXPECT_EQ(composer().message->subSequentChannel()->channelNumber(), "16");
}

TEST_F(DSCCalling, PickListPagesPickFromTheFilteredList)
{
    vhf->addElementToAgenda("Albatros", "224777777");
    vhf->addElementToAgenda("Pesca", "022400002");
    menu(1);
    auto& agenda = *vhf->screens().displayAgenda;
    ASSERT_EQ(screen(), "DisplayDSCAgenda");
    EXPECT_TRUE(agenda.regularTags());
    // More: the fourth ship alone, numbered 1 manual, 2 the name, 3 more, 4 previous, 5 exit.
    choose(5);
    EXPECT_EQ(agenda.numberOfOptions(), 5);
    // The pointer follows more from row 5 to row 3, so pressing ENT again pages on.
    EXPECT_EQ(agenda.currentOption(), 3);
    EXPECT_EQ(textOf(agenda.labels[0]), "Albatros");
    EXPECT_FALSE(isLabelActive(agenda.labels[1]));
    // More again: page 1, the pointer on more.
    tap(Key::ENT);
    EXPECT_EQ(agenda._currentPage, 1);
    EXPECT_EQ(agenda.currentOption(), 5);
    // The pointer is on 5 already, so this ENT turns to the next page and lands on 3; one UP
    // reaches 2, Albatros.
    choose(5);
    tap(Key::UP);
    tap(Key::ENT);
    EXPECT_EQ(composer().message->addressee().addressee(), "224777777");
    EXPECT_EQ(screen(), "DisplayDSCMMSI");

    // A group call lists only the groups, on every page.
    tap(Key::DSCMENU);
    // The tap before this left the composer for the main screen; menu() then opens the DSC menu
    // anew.
    menu(2);
    std::vector<std::string> names;
    for (auto const& row : agenda.labels)
        if (isLabelActive(row))
            names.push_back(textOf(row));
    EXPECT_EQ(names, (std::vector<std::string> { "Flota", "Pesca" }));
    // Manual, the two names, more, previous and exit, which puts previous at 5.
    EXPECT_EQ(agenda.numberOfOptions(), 6);
    // Previous returns to the DSC menu with the list back on its first page.
    choose(5);
    EXPECT_EQ(state(), "VHFDSCMenuState");
    EXPECT_EQ(screen(), "DisplayDSCMenu");
    EXPECT_EQ(agenda.currentOption(), 1);
}

TEST_F(DSCCalling, PreviousOnTheChannelsGoesBackAlongTheComposition)
{
    // All ships, urgency: previous returns to the all-ships screen.
    menu(3);
    choose(2);
    ASSERT_EQ(screen(), "DisplayDSCTrafficFreq");
    EXPECT_EQ(textOf(vhf->screens().displayTrafficFreq->labels[0]), "channel 16");
    choose(10);
    EXPECT_EQ(screen(), "DisplayDSCAllShips");
    // An individual call: back to the MMSI, then to the pick list, then the menu.
    tap(Key::DSCMENU);
    menu(1);
    choose(2);
    choose(1);
    choose(10);
    EXPECT_EQ(screen(), "DisplayDSCMMSI");
    EXPECT_EQ(state(), "VHFDSCMenuTxState");
    choose(3);
    EXPECT_EQ(screen(), "DisplayDSCAgenda");
}

TEST_F(DSCCalling, ManualEntryChecksTheNumberAgainstTheCall)
{
    struct Case {
        void (VHFDSCMenuTxState::*build)();
        char const* mmsi;
        bool valid;
    };
    using T = VHFDSCMenuTxState;
    // The leading zeros decide: one zero marks a group (022400001), two a coast station
    // (002241022), and a group call takes the first kind only, while an individual call refuses
    // it. 999999999 passes for individual and test calls but not for a group.
    Case const cases[] = {
        { &T::generateIndividualRoutineMessage, "999999999", true },
        { &T::generateTestMessage, "999999999", true },
        { &T::generateGroupMessage, "999999999", false },
        { &T::generateIndividualRoutineMessage, "000000000", false },
        { &T::generateIndividualRoutineMessage, "002241022", true },
        { &T::generateIndividualRoutineMessage, "224123456", true },
        { &T::generateIndividualRoutineMessage, "022400001", false },
        { &T::generateGroupMessage, "022400001", true },
        { &T::generateGroupMessage, "002241022", false },
        { &T::generateGroupMessage, "000000000", false },
        { &T::generateAllShipsSafetyMessage, "000000000", true },
    };
    vhf->display().setDisplay(vhf->screens().displayMMSI.display());
    for (auto const& c : cases) {
        SCOPED_TRACE(c.mmsi);
        (composer().*c.build)();
        // Written straight into the label, which is where isValidMMSI reads the number from.
        setLabelText(vhf->screens().displayMMSI->labelManualSet, c.mmsi);
        EXPECT_EQ(entry().isValidMMSI(), c.valid);
    }
}

TEST_F(DSCCalling, RefusedNumberIsKeyedAgainFromTheNinthDigit)
{
    menu(2);
    choose(1);
    ASSERT_EQ(state(), "VHFDSCMenuManualSetState");
    auto& mmsi = *vhf->screens().displayMMSI;
    EXPECT_EQ(mmsi.getMMSI(), "999999999");
    EXPECT_EQ(mmsi.stringPointer, 8);
    // Nothing but a valid number leaves the entry.
    tap(Key::DSCMENU);
    tap(Key::CLR);
    EXPECT_EQ(state(), "VHFDSCMenuManualSetState");
    // Nine ENTs accept the digits as they stand, ninth to first. The last one has 999999999
    // checked, and a group call refuses it for want of a leading zero.
    for (int i = 0; i < 9; ++i)
        tap(Key::ENT);
    EXPECT_EQ(state(), "VHFDSCMenuManualSetState");
    EXPECT_EQ(mmsi.stringPointer, 8);
    EXPECT_EQ(mmsi.getMMSI(), "999999999");
    EXPECT_TRUE(isLabelActive(mmsi.labelInvalidMMSI));
    runner.advance(1.6);
    EXPECT_FALSE(isLabelActive(mmsi.labelInvalidMMSI));
    // UP and DOWN wrap the digit under the cursor.
    tap(Key::UP);
    EXPECT_EQ(mmsi.getMMSI(), "999999990");
    tap(Key::DOWN);
    tap(Key::DOWN);
    EXPECT_EQ(mmsi.getMMSI(), "999999998");
    key("022400009");
    EXPECT_EQ(state(), "VHFDSCMenuTxState");
    EXPECT_EQ(screen(), "DisplayDSCMMSI");
    EXPECT_TRUE(isLabelActive(mmsi.pointer));
    EXPECT_EQ(composer().message->addressee().addressee(), "022400009");
    // Next, a channel, and the summary names no one: the number is not in the book.
    choose(1);
    choose(1);
    EXPECT_EQ(textOf(vhf->screens().displayCall->LabelTO), "022400009 ");
}

TEST_F(DSCCalling, HeldENTSendsTheCallInOrder)
{
    composeToSirena();
    std::vector<std::string> atSend;
    // Replaces the fixture's hook, so it has to fill sent itself. The snapshot is taken inside the
    // call because checks made afterwards could not show what was already done at the moment of
    // sending.
    vhf->onSendMessage = [&](std::shared_ptr<RadioTransmission> t) {
        sent.push_back(t);
        // Logged, retuned, waiting and showing its banner before it goes out.
        atSend = { std::to_string(vhf->logs().txMemoryOthersMessages.size()), channel(), state(), screen(), isLabelActive(main->VHFWaitForAckLabel) ? "banner" : "no banner" };
    };
    vhf->keyDown(Key::ENT);
    // The countdown starts about 0.5 s into the hold: 2 shows at 0.55 s, 1 at 1.55 s, and the call
    // goes out between 2.45 s and 2.55 s.
    runner.advance(0.45);
    EXPECT_EQ(callTime(), "-");
    runner.advance(0.1);
    EXPECT_EQ(callTime(), "2");
    runner.advance(1.0);
    EXPECT_EQ(callTime(), "1");
    runner.advance(0.9);
    EXPECT_TRUE(sent.empty());
    runner.advance(0.1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(atSend, (std::vector<std::string> { "1", "06", "VHFWaitingACKState", "DisplayMain", "banner" }));
    EXPECT_EQ(playsOf({ kBeep, kSending }), (std::vector<std::string> { kBeep, kBeep, kSending }));
    EXPECT_FALSE(vhf->logs().txMemoryOthersMessages[0].isRead());
    EXPECT_EQ(vhf->logs().txMemoryOthersMessages[0].message(), composer().message);
    EXPECT_FALSE(vhf->dsc()._downCountCallCROn);
    vhf->keyUp(Key::ENT);
    runner.advance(3);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(state(), "VHFWaitingACKState");
}

TEST_F(DSCCalling, ShortENTRunsTheOptionAndAReleasedHoldCancels)
{
    composeToSirena();
    // Released at 1.2 s: the countdown is reset and the summary stays.
    hold(Key::ENT, 1.2);
    EXPECT_EQ(state(), "VHFDSCResumeCallState");
    EXPECT_EQ(callTime(), "-");
    // Back at 2, so the next hold counts in full.
    EXPECT_EQ(vhf->screens().displayCall->getCallTime(), 2);
    EXPECT_FALSE(vhf->dsc()._downCountCallCROn);
    runner.advance(3);
    EXPECT_TRUE(sent.empty());
    // Released at 0.3 s: option 2, the working channels again with the call unchanged.
    tap(Key::DOWN);
    // 0.3 s ends before the countdown begins, so the release counts as a short press and runs the
    // option.
    hold(Key::ENT, 0.3);
    EXPECT_EQ(state(), "VHFDSCMenuTxState");
    EXPECT_EQ(screen(), "DisplayDSCTrafficFreq");
    EXPECT_EQ(composer().message->subSequentChannel()->channelNumber(), "06");
    EXPECT_TRUE(sent.empty());
}

TEST_F(DSCCalling, LeavingDuringAHoldStopsTheCountdown)
{
    composeToSirena();
    vhf->keyDown(Key::ENT);
    runner.advance(1.0);
    EXPECT_EQ(callTime(), "2");
    // ENT is still down here, so leaving the state has to stop the countdown itself, without
    // waiting for the key's release.
    tap(Key::DSCMENU);
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_FALSE(vhf->dsc()._downCountCallCROn);
    int beeps = plays(kBeep);
    runner.advance(4);
    EXPECT_EQ(plays(kBeep), beeps) << "no beep over the main screen";
    EXPECT_EQ(plays(kSending), 0);
    vhf->keyUp(Key::ENT);
    EXPECT_TRUE(sent.empty());
    // The next call counts from 2.
    composeToSirena();
    vhf->keyDown(Key::ENT);
    runner.advance(0.55);
    EXPECT_EQ(callTime(), "2");
    runner.advance(2);
    vhf->keyUp(Key::ENT);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DSCCalling, DSCMenuKeyHeldInTheMenuDoesNotOpenItAgain)
{
    tap(Key::DSCMENU);
    ASSERT_EQ(state(), "VHFDSCMenuState");
    vhf->keyDown(Key::DSCMENU);
    // In the DSC menu the key acts on the press. It stays down over the main screen, where the
    // rest of the hold must not open the menu again.
    EXPECT_EQ(state(), "VHFMainMenuState");
    runner.advance(2.6);
    EXPECT_EQ(state(), "VHFMainMenuState");
    vhf->keyUp(Key::DSCMENU);
    // In the composer the key acts on its release, however long it is held.
    tap(Key::DSCMENU);
    tap(Key::ENT);
    vhf->keyDown(Key::DSCMENU);
    runner.advance(2.6);
    EXPECT_EQ(state(), "VHFDSCMenuTxState");
    vhf->keyUp(Key::DSCMENU);
    EXPECT_EQ(state(), "VHFMainMenuState");
    // Leaving the composer has put the pick list's pointer back on its first row.
    EXPECT_EQ(vhf->screens().displayAgenda->currentOption(), 1);
}

TEST_F(DSCCalling, GroupAndTestCalls)
{
    // A group call goes back to the channel state on its working channel.
    menu(2);
    choose(2);
    choose(1);
    // A group list has no none row, so option 2 is 08 here, where it is 06 for an individual call.
    choose(2);
    hold(Key::ENT, 2.6);
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(channel(), "08");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(isLabelActive(main->VHFGroupLabel));
    // A test call skips the channels, keeps the radio on its channel and waits.
    menu(5);
    choose(2);
    choose(1);
    ASSERT_EQ(screen(), "DisplayDSCCall");
    EXPECT_FALSE(composer().message->subSequentChannel());
    EXPECT_FALSE(isLabelActive(vhf->screens().displayCall->LabelTrafficChannel));
    hold(Key::ENT, 2.6);
    EXPECT_EQ(state(), "VHFWaitingACKState");
    EXPECT_EQ(channel(), "08");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->carriedMessage()->className(), "TestMessage");
    EXPECT_TRUE(isLabelActive(main->VHFTestLabel));
}

TEST_F(DSCCalling, DistressOnASummaryReplacesTheCallAndTheSameHoldSendsTheAlert)
{
    composeToSirena();
    vhf->keyDown(Key::DISTRESS);
    EXPECT_EQ(state(), "VHFDSCResumeCallState");
    EXPECT_EQ(screen(), "DisplayDSCDistressCall");
    EXPECT_EQ(summary().message()->className(), "DistressMessage");
    // ENT held on the distress summary sends nothing.
    runner.advance(4.8);
    // The alert is tied to about 5 s of holding DISTRESS: nothing is filed at 4.8 s, and it is
    // filed by 5.1 s. The press that opened this screen is the one that counts on.
    EXPECT_TRUE(vhf->logs().txMemoryDistressMessages.empty());
    runner.advance(0.3);
    EXPECT_EQ(state(), "VHFWaitingACKState");
    EXPECT_EQ(channel(), "16");
    ASSERT_EQ(vhf->logs().txMemoryDistressMessages.size(), 1u);
    EXPECT_TRUE(vhf->logs().txMemoryOthersMessages.empty());
    // False although DISTRESS sent the alert, because the hold began on a summary; from the DSC
    // menu the same hold sets it, as the next test shows.
    EXPECT_FALSE(vhf->dsc()._distressSendedFromRedButton);
    vhf->keyUp(Key::DISTRESS);
    runner.advance(1.6);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->carriedMessage()->className(), "DistressMessage");
}

TEST_F(DSCCalling, QuickAlertFromTheMenuIsMarkedAsSentByTheRedKey)
{
    tap(Key::DSCMENU);
    vhf->keyDown(Key::DISTRESS);
    ASSERT_EQ(state(), "VHFDSCResumeCallState");
    runner.advance(5.05);
    EXPECT_EQ(state(), "VHFWaitingACKState");
    EXPECT_TRUE(vhf->dsc()._distressSendedFromRedButton);
    vhf->keyUp(Key::DISTRESS);
}

TEST_F(DSCCalling, ENTHeldOnTheDistressSummaryNeverSends)
{
    vhf->keyDown(Key::DISTRESS);
    vhf->keyUp(Key::DISTRESS);
    ASSERT_EQ(screen(), "DisplayDSCDistressCall");
    tap(Key::DOWN);
    tap(Key::DOWN);
    // 3 s would have sent an ordinary call; here nothing is filed, and the release still runs the
    // option however long the press was.
    hold(Key::ENT, 3);
    EXPECT_TRUE(vhf->logs().txMemoryDistressMessages.empty());
    // The release ran option 3, exit.
    EXPECT_EQ(state(), "VHFMainMenuState");
}

}
