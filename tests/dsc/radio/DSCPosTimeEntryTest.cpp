#include "tests/dsc/radio/DSCRadioFixture.h"

#include "dsc/VHFDSCMenuPosTimeEditState.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFStateEvents.h"

using namespace DSCTest;

namespace {

// The manual position and time entry, opened as the setup menu opens it.
class DSCPosTimeEntry : public DSCRadioFixture {
protected:
    DisplayDSCPosTimeEdit& edit() { return *vhf->screens().displayPosTimeEdit; }
    VHFDSCMenuPosTimeEditState& state() { return *static_cast<VHFDSCMenuPosTimeEditState*>(vhf->getState(VHFStateEvents::VHFMENUDSCPOSTIMEEDITEVENT)); }

    void open()
    {
        vhf->display().resetAllDisplays();
        vhf->display().setDisplay(vhf->screens().displayPosTimeEdit.display());
        edit().loadDisplay(vhf->currentPosTimeData());
        vhf->changeState(VHFStateEvents::VHFMENUDSCPOSTIMEEDITEVENT);
    }

    void pressEnt()
    {
        vhf->keyDown(VHFButtonIDEnum::ENT);
        vhf->keyUp(VHFButtonIDEnum::ENT);
    }

    char under(DisplayDSCPosTimeEntry& screen) const
    {
        int const at = screen.currentLabelsIndex;
        std::string text = labelText(screen.fieldAt(at));
        auto i = static_cast<std::size_t>(at - DisplayDSCPosTimeEntry::fieldStart(at));
        return i < text.size() ? text[i] : '?';
    }

    // Keys each character with UP until it stands under the cursor, then ENT; stops at a refusal and
    // returns the position refused (-1 when every character was accepted).
    int key(std::string const& chars, DisplayDSCPosTimeEntry* screen = nullptr)
    {
        DisplayDSCPosTimeEntry& s = screen ? *screen : edit();
        for (char c : chars) {
            if (c == ' ')
                continue;
            int const at = s.currentLabelsIndex;
            for (int step = 0; under(s) != c && step < 12; ++step) {
                vhf->keyDown(VHFButtonIDEnum::UP);
                vhf->keyUp(VHFButtonIDEnum::UP);
            }
            EXPECT_EQ(under(s), c) << "at position " << at;
            pressEnt();
            if (s.currentLabelsIndex <= at)
                return at;
        }
        return -1;
    }

    static std::vector<std::string> banners(DisplayDSCPosTimeEntry& s)
    {
        std::vector<std::string> shown;
        for (auto const& [label, name] : { std::pair { &s.labelError89, "89" }, { &s.labelError59, "59" }, { &s.labelError179, "179" }, { &s.labelError999, "999" }, { &s.labelError99, "99" }, { &s.labelError23, "23" }, { &s.labelErrorLatHem, "LatHem" }, { &s.labelErrorLongHem, "LongHem" } })
            if (isLabelActive(*label))
                shown.emplace_back(name);
        return shown;
    }
};

}

TEST_F(DSCPosTimeEntry, ConfirmedPositionBecomesTheManualSourceExactly)
{
    SimPosTimeData& manual = vhf->ManualPosTimeData();
    manual.time(Engine::DateTime { 2026, 3, 14, 8, 0, 41 });
    open();
    EXPECT_EQ(key("4530s00315w2359"), -1);
    EXPECT_TRUE(isLabelActive(edit().labelConfirm));
    EXPECT_FALSE(isLabelActive(edit().labelLegend));
    EXPECT_EQ(edit().currentOption(), 1);
    pressEnt();

    EXPECT_EQ(vhf->currentState()->className(), "VHFMainMenuState");
    EXPECT_EQ(vhf->posSourceMode(), 1);
    EXPECT_EQ(&vhf->currentPosTimeData(), &manual);
    EXPECT_EQ(manual.position()->latitude(), *Decimal::parse("-45.5"));
    EXPECT_EQ(manual.position()->longitude(), *Decimal::parse("-3.25"));
    EXPECT_FALSE(manual.isTimeUnknown());
    // The record keeps its date and takes the keyed hour and minute, seconds 0.
    EXPECT_EQ(manual.time().format("yyyy-MM-dd HH:mm:ss"), "2026-03-14 23:59:00");
    EXPECT_TRUE(isLabelActive(vhf->screens().displayMainFixed->VHFManualPosLabel));
    EXPECT_FALSE(isLabelActive(vhf->screens().displayMainFixed->VHFGPSPosLabel));
}

TEST_F(DSCPosTimeEntry, UnknownValuesAndWhatTheRecordKeeps)
{
    struct Case {
        char const* keys;
        bool positionUnknown;
        bool timeUnknown;
    } const cases[] = {
        { "9999-99999-8800", true, true },
        { "4530n00315e1288", false, true },
        { "4530n00315e8805", false, true },
        { "0000n00000e0000", false, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.keys);
        SimPosTimeData& manual = vhf->ManualPosTimeData();
        manual.time(Engine::DateTime { 2026, 1, 2, 10, 20 });
        open();
        ASSERT_EQ(key(c.keys), -1);
        EXPECT_EQ(state().isUnknownTime(), c.timeUnknown);
        pressEnt();
        EXPECT_EQ(manual.position()->isUnknown(), c.positionUnknown);
        EXPECT_EQ(manual.isTimeUnknown(), c.timeUnknown);
        // An unknown time only marks the record; a known 00:00 is a time like any other.
        EXPECT_EQ(manual.time().format("HH:mm"), c.timeUnknown ? "10:20" : "00:00");
    }
}

TEST_F(DSCPosTimeEntry, EachFieldIsCheckedWithItsOwnBanner)
{
    struct Case {
        char const* keys;
        int refusedAt;
        std::vector<std::string> banner;
        int cursorBack;
    } const cases[] = {
        { "95", 1, { "89" }, 0 },
        { "4560", 3, { "59" }, 2 },
        { "4530-", 4, { "LatHem" }, 4 },
        { "4530n180", 7, { "179" }, 5 },
        { "4530n17960", 9, { "59" }, 8 },
        { "4530n17959-", 10, { "LongHem" }, 10 },
        { "4530n17959e24", 12, { "23" }, 11 },
        { "4530n17959e2360", 14, { "59" }, 13 },
        { "9998", 3, { "99" }, 2 },
        { "9999-123", 7, { "999" }, 5 },
        { "9999-99998", 9, { "99" }, 8 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.keys);
        open();
        EXPECT_EQ(key(c.keys), c.refusedAt);
        EXPECT_EQ(banners(edit()), c.banner);
        EXPECT_EQ(edit().currentLabelsIndex, c.cursorBack);
        EXPECT_EQ(edit().stringPointer, 0);
        // The characters stay as keyed.
        std::string const keyed = c.keys;
        std::string const last = keyed.substr(static_cast<std::size_t>(c.cursorBack));
        EXPECT_EQ(labelText(edit().fieldAt(c.cursorBack)), last);
        // The next accepted ENT hides the banner.
        pressEnt();
        if (DisplayDSCPosTimeEntry::fieldWidth(c.cursorBack) > 1) {
            EXPECT_TRUE(banners(edit()).empty());
        }
    }
}

TEST_F(DSCPosTimeEntry, CursorAndCharactersStayInsideTheirFields)
{
    open();
    auto up = [this] { vhf->keyDown(VHFButtonIDEnum::UP); vhf->keyUp(VHFButtonIDEnum::UP); };
    auto down = [this] { vhf->keyDown(VHFButtonIDEnum::DOWN); vhf->keyUp(VHFButtonIDEnum::DOWN); };
    // A digit wraps both ways: 9 up is 0, 0 down is 9.
    up();
    EXPECT_EQ(labelText(edit().labelLatDeg), "09");
    down();
    EXPECT_EQ(labelText(edit().labelLatDeg), "99");
    // A hemisphere not yet set becomes n in the letter font; UP and DOWN then toggle n and s.
    ASSERT_EQ(key("4530"), -1);
    auto font = [](LabelRef const& l) { return l->getComponent<Engine::Text>()->font; };
    EXPECT_EQ(font(edit().labelLatHem), edit().fontDigital);
    up();
    EXPECT_EQ(edit().getLatHem(), "n");
    EXPECT_EQ(font(edit().labelLatHem), edit().fontChessType);
    up();
    EXPECT_EQ(edit().getLatHem(), "s");
    down();
    EXPECT_EQ(edit().getLatHem(), "n");
    // Only the character under the cursor changes, and only within its field's letters.
    EXPECT_EQ(labelText(edit().labelLatMin), "30");
    // A field whose text lost its width takes it back before it is stepped; the cursor goes back to
    // the first position of its field whatever the text's length.
    ASSERT_EQ(key("n00"), -1);
    setLabelText(edit().labelLonDeg, "7");
    up();
    EXPECT_EQ(labelText(edit().labelLonDeg), "001");
    setLabelText(edit().labelLonDeg, "1234");
    edit().resetActiveLabel();
    EXPECT_EQ(edit().currentLabelsIndex, 5);
    EXPECT_EQ(edit().stringPointer, 0);
    // After the fifteenth character nothing moves past the end and UP, DOWN move the option only.
    ASSERT_EQ(key("00000e1200"), -1);
    EXPECT_EQ(edit().currentLabelsIndex, DisplayDSCPosTimeEntry::kEntryComplete);
    edit().setActiveLabel();
    EXPECT_EQ(edit().currentLabelsIndex, DisplayDSCPosTimeEntry::kEntryComplete);
    std::string const utc = labelText(edit().labelUTCMin);
    down();
    EXPECT_EQ(labelText(edit().labelUTCMin), utc);
    EXPECT_EQ(edit().currentOption(), 2);
    up();
    up();
    EXPECT_EQ(edit().currentOption(), 4);
    // No cursor blinks once keying is done.
    runner.advance(1.0);
    for (auto const& p : edit().pointers)
        EXPECT_FALSE(isLabelActive(p));
}

TEST_F(DSCPosTimeEntry, RecordsLoadIntoTheFields)
{
    SimPosTimeData record;
    record.position()->setPosition(*Decimal::parse("42.25"), *Decimal::parse("-8.75"));
    record.time(Engine::DateTime { 2026, 5, 1, 7, 5 });
    open();
    edit().loadDisplay(record);
    EXPECT_EQ(labelText(edit().labelLatDeg) + labelText(edit().labelLatMin) + labelText(edit().labelLatHem), "4215n");
    EXPECT_EQ(labelText(edit().labelLonDeg) + labelText(edit().labelLonMin) + labelText(edit().labelLonHem), "00845w");
    EXPECT_EQ(labelText(edit().labelUTCHour) + labelText(edit().labelUTCMin), "0705");
    record.position()->setPositionUnknown();
    record.isTimeUnknown(true);
    edit().loadDisplay(record);
    EXPECT_EQ(labelText(edit().labelLatDeg) + labelText(edit().labelLatMin) + labelText(edit().labelLatHem), "9999-");
    EXPECT_EQ(labelText(edit().labelLonDeg) + labelText(edit().labelLonMin) + labelText(edit().labelLonHem), "99999-");
    EXPECT_EQ(labelText(edit().labelUTCHour) + labelText(edit().labelUTCMin), "8888");
    EXPECT_EQ(edit().labelLonHem->getComponent<Engine::Text>()->font, edit().fontDigital);
}

TEST_F(DSCPosTimeEntry, DSCMenuLeavesWithoutStoringAndOptionTwoKeysAgain)
{
    open();
    ASSERT_EQ(key("4530s00315w2359"), -1);
    // Option 2: keying again from the first character, the characters shown.
    vhf->keyDown(VHFButtonIDEnum::DOWN);
    vhf->keyDown(VHFButtonIDEnum::ENT);
    EXPECT_TRUE(state().isEditing);
    EXPECT_EQ(edit().currentLabelsIndex, 0);
    EXPECT_EQ(labelText(edit().labelLatDeg), "45");
    EXPECT_FALSE(isLabelActive(edit().labelConfirm));
    vhf->keyDown(VHFButtonIDEnum::DSCMENU);
    vhf->keyUp(VHFButtonIDEnum::DSCMENU);
    EXPECT_EQ(vhf->currentState()->className(), "VHFMainMenuState");
    EXPECT_TRUE(vhf->ManualPosTimeData().position()->isUnknown());
    EXPECT_EQ(vhf->posSourceMode(), 2);
}
