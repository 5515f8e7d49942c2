/*
 * Drives the radio's DSC screens directly and checks what a user would read on them: paged lists,
 * call summaries, countdown figures, digit entry and fixed texts. Most tests take a screen from
 * the fixture's radio, make it the current display, fill it with a message or a list, press its
 * handlers and then read its labels back by text and by active flag. The screens are shared
 * objects that keep their page, pointer and countdown between steps, so the tests reset or reload
 * them before reusing them. The channel lists come from the radio's auxTable, which setAuxTable
 * builds from a call's addressee and category. Blinking depends on time, so those checks advance
 * the fixture's runner in small steps.
 */
#include "tests/dsc/radio/DSCRadioFixture.h"

#include "radio/model/DistressMessage.h"
#include "radio/model/PositionRequestMessage.h"
#include "radio/model/TestMessage.h"

using namespace DSCTest;

namespace {

// Helpers for the tests below: one walks a channel list to its last page and records what was
// seen, the other builds outgoing calls to choose a list or fill a summary.
class DSCScreens : public DSCRadioFixture {
protected:
    // The working-channel list shown page by page: rows of each page and the numbers of more,
    // previous and exit on the last one.
    struct Pages {
        // One entry per page, in the order visited: twenty channels give 8, 8, 4.
        std::vector<int> rows;
        // The three numbers follow the rows of the last page, so with 4 rows they read "5 6 7".
        std::string lastTags;
    };
    Pages pagesOf(std::vector<DisplayDSCTrafficFreq::ChannelPtr> const& list)
    {
        auto& screen = *vhf->screens().displayTrafficFreq;
        // The same screen object serves every walk and the last one may have left it on a later
        // page, so it is reset, shown and reloaded before it is filled. Without a return to page 1
        // the first counts would be missing from rows.
        vhf->display().resetAllDisplays();
        vhf->display().setDisplay(&screen);
        screen.loadLabels();
        screen.fillChannels(list);
        Pages pages;
        while (true) {
            // A row without an entry is switched off, so counting the active labels gives the
            // number of entries on this page.
            int shown = static_cast<int>(std::count_if(screen.labels.begin(), screen.labels.end(), [](auto const& l) { return l->activeSelf(); }));
            pages.rows.push_back(shown);
            int page = screen._currentPage;
            // On the last page onMore leaves _currentPage as it was, and that is the only way out
            // of this loop. It therefore suits lists that stop at the end; the address book wraps
            // back to page 1, and a book of two pages would keep this loop running for good.
            screen.onMore(list);
            if (screen._currentPage == page)
                break;
        }
        pages.lastTags = screen.labelMore->tag() + " " + screen.labelPrev->tag() + " " + screen.labelExit->tag();
        return pages;
    }

    // The emitter is this radio, as in a call being composed. No working channel is set: a test
    // that needs one sets subSequentChannel itself, and the summary test relies on its absence for
    // the "none" case.
    std::shared_ptr<DSCMessage> call(std::string to, AddresseeType type, DSCMessageCategory category = DSCMessageCategory::ROUTINE)
    {
        auto m = std::make_shared<DSCMessage>();
        m->mmsiEmitter(vhf->mmsi());
        m->addressee(Addressee(std::move(to), type));
        m->category(category);
        return m;
    }
};

}

TEST_F(DSCScreens, WorkingChannelPagesAndRenumbering)
{
    auto const& all = vhf->channels().channelsShipCoastal.getTable();
    std::vector<DisplayDSCTrafficFreq::ChannelPtr> duplex;
    for (auto const& [key, channel] : all)
        duplex.push_back(channel);
    // The table must hold at least n channels, twenty for the cases here, or the end iterator
    // would run past the vector.
    auto first = [&](std::size_t n) { return std::vector<DisplayDSCTrafficFreq::ChannelPtr>(duplex.begin(), duplex.begin() + static_cast<long>(n)); };

    struct Case {
        char const* what;
        std::vector<DisplayDSCTrafficFreq::ChannelPtr> list;
        std::vector<int> rows;
        char const* lastTags;
        // Rows of the last page plus more, previous and exit: 8 + 3 = 11, 4 + 3 = 7, 0 + 3 = 3.
        int options;
    } const cases[] = {
        { "exactly eight", first(8), { 8 }, "9 10 11", 11 },
        { "twenty", first(20), { 8, 8, 4 }, "5 6 7", 7 },
        { "none at all", {}, { 0 }, "1 2 3", 3 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto pages = pagesOf(c.list);
        EXPECT_EQ(pages.rows, c.rows);
        EXPECT_EQ(pages.lastTags, c.lastTags);
        // Read after the walk, so this is the count for the last page and not for the first.
        EXPECT_EQ(vhf->screens().displayTrafficFreq->numberOfOptions(), c.options);
    }

    // The composer's lists: a ship, a coast station, all ships.
    vhf->dsc().setAuxTable(call("224123456", AddresseeType::INDIVIDUAL));
    // Each setAuxTable call replaces the list: 24 entries for a ship, 34 for a coast station, 23
    // for all ships. The 24 fill three pages exactly, and no empty fourth page follows.
    EXPECT_EQ(pagesOf(vhf->channels().auxTable).rows, (std::vector<int> { 8, 8, 8 }));
    vhf->dsc().setAuxTable(call("002241022", AddresseeType::INDIVIDUAL));
    EXPECT_EQ(pagesOf(vhf->channels().auxTable).rows, (std::vector<int> { 8, 8, 8, 8, 2 }));
    vhf->dsc().setAuxTable(call("", AddresseeType::ALLSHIPS, DSCMessageCategory::SAFETY));
    auto safety = pagesOf(vhf->channels().auxTable);
    EXPECT_EQ(safety.rows, (std::vector<int> { 8, 8, 7 }));
    EXPECT_EQ(safety.lastTags, "8 9 10");
    // More keeps the pointer on more, and the picked entry is 8 x (page - 1) + (option - 1).
    EXPECT_EQ(vhf->screens().displayTrafficFreq->currentOption(), 8);
    EXPECT_EQ(vhf->screens().displayTrafficFreq->_currentPage, 3);
    // On page 3 the first row is 8 x 2 + 0 = 16, the seventeenth entry of the list.
    EXPECT_EQ(textOf(vhf->screens().displayTrafficFreq->labels[0]), "channel " + vhf->channels().auxTable[16]->channelNumber());
    // Seven rows moved the numbers to 8 9 10, away from the 9 10 11 of a full page. Resetting the
    // option restores the full-page numbering and its 11 options.
    EXPECT_FALSE(vhf->screens().displayTrafficFreq->regularTags());
    vhf->screens().displayTrafficFreq->resetCurrentOption();
    EXPECT_TRUE(vhf->screens().displayTrafficFreq->regularTags());
    EXPECT_EQ(vhf->screens().displayTrafficFreq->numberOfOptions(), 11);

    // The none channel, and an entry without a channel at all, read "channel none".
    vhf->dsc().setAuxTable(call("224123456", AddresseeType::INDIVIDUAL));
    // A copy of the list, so the null entry put in second place does not reach the radio's own
    // auxTable.
    auto list = vhf->channels().auxTable;
    list.insert(list.begin() + 1, nullptr);
    // The walk also shows that paging copes with a null entry. It ends on the last page, so the
    // option is reset and the list filled again to read the first two rows.
    pagesOf(list);
    vhf->screens().displayTrafficFreq->resetCurrentOption();
    vhf->screens().displayTrafficFreq->fillChannels(list);
    EXPECT_EQ(textOf(vhf->screens().displayTrafficFreq->labels[0]), "channel none");
    EXPECT_EQ(textOf(vhf->screens().displayTrafficFreq->labels[1]), "channel none");
}

TEST_F(DSCScreens, AddressBookPagesWrapToTheFirst)
{
    auto& screen = *vhf->screens().displayAgenda;
    vhf->display().setDisplay(&screen);
    screen.loadLabels();
    auto const& book = vhf->MMSIAgenda().getAgenda(); // four names
    screen.fillAgenda(book);
    // Three names to a page: rows 1 to 3, manual entry 4, more 5, previous 6, exit 7.
    EXPECT_EQ(screen.numberOfOptions(), 7);
    EXPECT_EQ(textOf(screen.labels[2]), "Gaviota");
    screen.onMore(book);
    EXPECT_EQ(screen._currentPage, 2);
    EXPECT_EQ(textOf(screen.labels[0]), "Flota");
    EXPECT_FALSE(screen.labels[1]->activeSelf());
    // The fourth name is alone on page 2, so the rest moves up: manual entry 2, more 3, previous
    // 4, exit 5. The pointer follows more from 5 to 3, and back to 5 after the wrap.
    EXPECT_EQ(screen.numberOfOptions(), 5);
    EXPECT_EQ(screen.currentOption(), 3);
    screen.onMore(book);
    EXPECT_EQ(screen._currentPage, 1);
    EXPECT_EQ(screen.labelMore->tag() + screen.labelPrev->tag() + screen.labelExit->tag(), "567");
    EXPECT_EQ(screen.currentOption(), 5);
    EXPECT_EQ(textOf(screen.labels[0]), "Vigo Radio");

    // An empty book: manual entry 1, more 2, previous 3, exit 4; more keeps the pointer on 2.
    std::vector<std::shared_ptr<MenuItem>> none;
    screen.resetCurrentOption();
    screen.loadLabels();
    screen.fillAgenda(none);
    EXPECT_EQ(screen.numberOfOptions(), 4);
    screen.onMore(none);
    EXPECT_EQ(screen.currentOption(), 2);
    EXPECT_EQ(screen.numberOfOptions(), 4);
}

TEST_F(DSCScreens, CallSummaryNamesTheCall)
{
    auto& screen = *vhf->screens().displayCall;
    vhf->display().setDisplay(&screen);
    auto ch06 = vhf->channels().currentChannelsTable()->getChannel("06");

    auto routine = call("224123456", AddresseeType::INDIVIDUAL);
    routine->subSequentChannel(ch06);
    struct Case {
        char const* what;
        std::shared_ptr<DSCMessage> message;
        // The name is handed to the screen and not looked up there, which lets the one routine
        // message serve four rows. Up to ten characters it is shown as it is, the eleven of "Santa
        // Maria" get two dots after them, and an empty name leaves the number and a space without
        // brackets.
        std::string name;
        char const* type;
        char const* to;
        char const* channel; // empty: the channel lines are hidden
    };
    auto test = std::make_shared<TestMessage>();
    test->addressee(Addressee("002241022", AddresseeType::INDIVIDUAL));
    auto position = std::make_shared<PositionRequestMessage>();
    position->addressee(Addressee("224654321", AddresseeType::INDIVIDUAL));
    auto group = call("022400001", AddresseeType::GROUP);
    group->subSequentChannel(ch06);
    auto urgency = call("", AddresseeType::ALLSHIPS, DSCMessageCategory::URGENCY);
    urgency->subSequentChannel(vhf->channels().currentChannelsTable()->getChannel("16"));
    // A call without a working channel still shows the channel lines, reading "none". Test calls
    // and position requests hide them, so the kind of message decides this and not the missing
    // channel.
    auto noChannel = call("224654321", AddresseeType::INDIVIDUAL, DSCMessageCategory::SAFETY);

    Case const cases[] = {
        { "routine to a ship in the book", routine, "Sirena", "routine", "224123456 (Sirena)", "06" },
        { "a name of eleven letters", routine, "Santa Maria", "routine", "224123456 (Santa Maria..)", "06" },
        { "a name of ten letters", routine, "Santa Rosa", "routine", "224123456 (Santa Rosa)", "06" },
        { "not in the book", routine, "", "routine", "224123456 ", "06" },
        { "test call", test, "Vigo Radio", "test", "002241022 (Vigo Radio)", "" },
        { "position request", position, "Gaviota", "position request", "224654321 (Gaviota)", "" },
        { "group", group, "Flota", "group", "022400001 (Flota)", "06" },
        { "all ships urgency", urgency, "", "urgency", "all ships", "16" },
        { "no working channel", noChannel, "Gaviota", "safety", "224654321 (Gaviota)", "none" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases load into the same screen, so each load must undo the one before: the
        // group row has to bring back the channel lines that the position request hid.
        screen.loadCallInfo(c.message, c.name);
        EXPECT_EQ(textOf(screen.LabelCallType), c.type);
        EXPECT_EQ(textOf(screen.LabelTO), c.to);
        bool channelShown = std::string(c.channel) != "";
        EXPECT_EQ(screen.LabelTrafficChannel->activeSelf(), channelShown);
        EXPECT_EQ(screen.LabelSetTrafficChannel->activeSelf(), channelShown);
        if (channelShown) {
            EXPECT_EQ(textOf(screen.LabelTrafficChannel), c.channel);
        }
        // Loading a summary leaves the countdown figure hidden; it appears once controlCallTime
        // runs.
        EXPECT_FALSE(screen.LabelCallTime->activeSelf());
    }
}

TEST_F(DSCScreens, CountdownsShowTheirNumbersDownToZero)
{
    auto& call = *vhf->screens().displayCall;
    vhf->display().setDisplay(&call);
    std::string shown;
    while (call.getCallTime() >= 0) {
        // Each step shows the current number and leaves the count one lower: 2 is shown and 1
        // remains, and after 0 is shown the count is -1, which ends the loop.
        call.controlCallTime();
        shown += textOf(call.LabelCallTime);
    }
    EXPECT_EQ(shown, "210");
    EXPECT_EQ(call.getCallTime(), -1);
    EXPECT_TRUE(call.LabelCallTime->activeSelf());
    EXPECT_FALSE(call.LabelCallTimeInfo->activeSelf());
    // The reset makes another countdown possible: the count is 2 again, the figure is hidden and
    // the info line is back.
    call.resetCallTimeLabels();
    EXPECT_EQ(call.getCallTime(), 2);
    EXPECT_FALSE(call.LabelCallTime->activeSelf());
    EXPECT_TRUE(call.LabelCallTimeInfo->activeSelf());

    auto& distress = *vhf->screens().displayDistressCall;
    // The distress summary starts from 5, so it takes six steps to pass zero where the ordinary
    // call takes three.
    vhf->display().setDisplay(&distress);
    shown.clear();
    while (distress.getCallTime() >= 0) {
        distress.controlCallTime();
        shown += textOf(distress.LabelCallTime);
    }
    EXPECT_EQ(shown, "543210");
    distress.resetCallTimeLabels();
    EXPECT_EQ(distress.getCallTime(), 5);
}

TEST_F(DSCScreens, DistressSummaryShowsTheAlert)
{
    auto alert = std::make_shared<DistressMessage>();
    alert->mmsiEmitter(vhf->mmsi());
    alert->natureType(DistressNatureType::FLOODING);
    alert->distressTime("09:05");
    alert->distressPosition(std::make_shared<Position>(*Decimal::parse("42.5"), *Decimal::parse("-8.75")));
    auto& screen = *vhf->screens().displayDistressCall;
    vhf->display().setDisplay(&screen);
    screen.loadDistressCallInfo(alert);
    EXPECT_EQ(textOf(screen.LabelShipInDistress), "224000001");
    EXPECT_EQ(textOf(screen.LabelDissNature), "flooding");
    EXPECT_EQ(textOf(screen.LabelTimePos), "09:05");
    // Compared with the position's own display text, so this checks which value reaches the label
    // and not how a latitude is written.
    EXPECT_EQ(textOf(screen.LabelLatitude), alert->distressPosition()->latitudeForDisplay());
    EXPECT_EQ(textOf(screen.LabelCallType), "distress");
}

// A received call names its category twice: in the category field, and in capitals as the kind of
// call in the log; each category has its own word in both.
TEST_F(DSCScreens, CategoryReadsAsFieldAndAsKindOfCall)
{
    struct Case {
        DSCMessageCategory category;
        char const* field;
        char const* kind;
    } const cases[] = {
        { DSCMessageCategory::ROUTINE, "routine", "ROUTINE" },
        { DSCMessageCategory::SAFETY, "safety", "SAFETY" },
        { DSCMessageCategory::URGENCY, "urgency", "URGENCY" },
        { DSCMessageCategory::DISTRESS, "distress", "DISTRESS" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.field);
        // The expected words differ in case on every row, so swapping the two functions would fail
        // for each category.
        EXPECT_EQ(ReceivedCallTexts::category(c.category), c.field);
        EXPECT_EQ(ReceivedCallTexts::categoryName(c.category), c.kind);
    }
}

// No fixture is needed, since the text depends on the message alone. A time of 88:88 passes
// through unchanged, and an empty one is shown the same way.
TEST(ReceivedCallTexts, DistressTimeUnknownOrMissingShowsTheSentinel)
{
    struct Case {
        char const* sent;
        char const* shown;
    } const cases[] = { { "09:05", "09:05" }, { "88:88", "88:88" }, { "", "88:88" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.sent);
        DistressMessage alert;
        alert.distressTime(c.sent);
        EXPECT_EQ(ReceivedCallTexts::distressTime(alert), c.shown);
    }
}

TEST_F(DSCScreens, DigitEntry)
{
    auto& mmsi = *vhf->screens().displayMMSI;
    vhf->display().setDisplay(&mmsi);
    mmsi.setMMSILabel("999999999");
    mmsi.hideLabels();
    mmsi.setBlinkPointer();
    EXPECT_EQ(mmsi.currentOption(), 1);
    EXPECT_TRUE(mmsi.labelManualSet->activeSelf());
    EXPECT_FALSE(mmsi.labelNextPage->activeSelf());
    EXPECT_FALSE(mmsi.pointer->activeSelf());
    // stringPointer counts from 0 at the left, so 8 is the ninth digit. Entry starts there and
    // moves left.
    EXPECT_EQ(mmsi.stringPointer, 8);
    EXPECT_TRUE(mmsi.pointers[8]->activeSelf());

    mmsi.onButtonUp(); // 9 -> 0 on the ninth digit
    EXPECT_EQ(mmsi.getMMSI(), "999999990");
    mmsi.onButtonDown(); // 0 -> 9
    mmsi.onButtonDown();
    EXPECT_EQ(mmsi.getMMSI(), "999999998");
    for (int press = 0; press < 8; ++press) {
        // The last digit to be entered is the leftmost one, index 0, so this stays false for the
        // eight moves from 8 down to 1.
        EXPECT_FALSE(mmsi.isLastDigit());
        // The blink stops before the index moves and starts again after it, so that the cursor
        // goes out at the old digit and lights at the new one. The check on pointers[8] below
        // would catch one left lit.
        mmsi.stopPointerBlink();
        --mmsi.stringPointer;
        mmsi.setBlinkPointer();
    }
    EXPECT_TRUE(mmsi.isLastDigit());
    EXPECT_FALSE(mmsi.pointers[8]->activeSelf());
    // The buttons change only the digit under the cursor: the first 9 becomes 8 and the rest stay
    // as typed.
    mmsi.onButtonDown();
    EXPECT_EQ(mmsi.getMMSI(), "899999998");

    // The cursor blinks at 0.3 s.
    bool before = mmsi.pointers[0]->activeSelf();
    // Just past one blink interval and well short of the second at 0.6 s, so the cursor has
    // changed exactly once.
    runner.advance(0.31);
    EXPECT_NE(mmsi.pointers[0]->activeSelf(), before);

    // A refused number: the banner blinks three times in 1.5 s and is left hidden; the cursor goes
    // back to the ninth digit and blinks there, the digits as typed.
    mmsi.invalidMMSI();
    int shownSteps = 0;
    bool last = false;
    // Twenty steps of 0.1 s cover 2 s, longer than the 1.5 s of blinking. Only changes from hidden
    // to shown are counted, and last starts false so that a banner already lit counts as the
    // first.
    for (int step = 0; step < 20; ++step) {
        bool now = mmsi.labelInvalidMMSI->activeSelf();
        if (now && !last)
            ++shownSteps;
        last = now;
        runner.advance(0.1);
    }
    EXPECT_EQ(shownSteps, 3);
    EXPECT_FALSE(mmsi.labelInvalidMMSI->activeSelf());
    EXPECT_EQ(mmsi.stringPointer, 8);
    EXPECT_EQ(mmsi.getMMSI(), "899999998");
    int toggles = 0;
    bool cursor = mmsi.pointers[8]->activeSelf();
    // One second at 0.3 s a blink gives about three changes. Asking for two leaves room for where
    // in its cycle the cursor was when counting began.
    for (int step = 0; step < 10; ++step) {
        runner.advance(0.1);
        toggles += mmsi.pointers[8]->activeSelf() != cursor;
        cursor = mmsi.pointers[8]->activeSelf();
    }
    EXPECT_GE(toggles, 2);

    mmsi.stopPointerBlink();
    // Undoes hideLabels once editing is over: the next-page label and the menu pointer return.
    mmsi.setActiveLabels();
    EXPECT_TRUE(mmsi.labelNextPage->activeSelf());
    EXPECT_TRUE(mmsi.pointer->activeSelf());

    // The ship-in-distress entry starts again from nine nines each time it is shown.
    auto& ship = *vhf->screens().displayShipInDistress;
    // Showing the screen is enough here; unlike the MMSI entry above, no label or cursor call is
    // made first.
    vhf->display().setDisplay(&ship);
    EXPECT_EQ(ship.getIdShipInDistress(), "999999999");
    EXPECT_EQ(ship.stringPointer, 8);
}

TEST_F(DSCScreens, EveryTextIsALabelInBothLanguages)
{
    // The fixed texts of each screen, and the words the screens write, in English and Spanish.
    for (int language : { 1, 2 }) {
        SCOPED_TRACE(language == 1 ? "English" : "Spanish");
        // Published before the screens are shown, so that they are filled with the labels of the
        // language under test.
        Engine::publishLabels(shippedLabels(language));
        Display* const screens[] = { vhf->screens().displayDSCMenu.display(), vhf->screens().displayAllShips.display(), vhf->screens().displayIndividual.display(),
            vhf->screens().displayAgenda.display(), vhf->screens().displayNatureOfDistress.display(), vhf->screens().displayTrafficFreq.display(),
            vhf->screens().displayTrafficFreqNoManual.display(), vhf->screens().displayConfirmTrafficFreq.display(), vhf->screens().displayCall.display(),
            vhf->screens().displayDissRelayCall.display(), vhf->screens().displayDistressCall.display(), vhf->screens().displayMMSI.display(),
            vhf->screens().displayShipInDistress.display(), vhf->screens().displayDistressCancel.display(), vhf->screens().displayTransmittingCancel.display(),
            vhf->screens().displayReportCancel.display() };
        for (Display* screen : screens) {
            // A null screen ends the whole test here, because the next lines dereference it.
            ASSERT_NE(screen, nullptr);
            SCOPED_TRACE(screen->objectName());
            vhf->display().setDisplay(screen);
            // Texts the screen writes from the call it shows start empty; everything else is a label.
            static std::vector<std::string> const written { "LabelCallType", "LabelTO", "LabelTrafficChannel", "LabelCallTime",
                "LabelShipInDistress", "LabelDissNature", "LabelTimePos", "LabelLatitude", "LabelLongitude", "LabelTrafficFreq",
                "LabelMMSI", "LabelManualSet", "Pointer" };
            // The names are matched exactly and apply to all the screens. A new text that a screen
            // fills only from a call must be added to the list, or it fails here as empty. Objects
            // that are switched off are skipped, and the wording itself is not compared.
            screen->getDisplay().visit([&](Engine::GameObject& o) {
                auto* text = o.getComponent<Engine::Text>();
                if (text && o.activeSelf() && std::find(written.begin(), written.end(), o.name()) == written.end()) {
                    EXPECT_FALSE(text->text.empty()) << o.name();
                }
                return true;
            });
        }
    }
    // Depends on Spanish being the last language of the loop, whose labels are still published at
    // this point.
    EXPECT_EQ(screenLabel("DSCChannellbl"), "canal");
}
