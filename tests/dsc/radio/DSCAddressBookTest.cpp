#include "tests/dsc/radio/DSCRadioFixture.h"

#include "dsc/VHFDSCMenuMMSIAgendaState.h"
#include "radio/unit/VHFStateEvents.h"

using namespace DSCTest;

namespace {

// The address book opened from the setup menu of the bench's radio (Vigo Radio, Sirena, Gaviota and
// the group Flota), driven by its keys.
class DSCAddressBook : public DSCRadioFixture {
protected:
    DisplayDSCMMSIAgenda& list() const { return *vhf->screens().displayMMSIAgenda; }
    DisplayDSCMMSIAgendaEdit& editor() const { return *vhf->screens().displayMMSIAgendaEdit; }
    MenuAgenda::ItemPtr const& entry(std::size_t i) const { return vhf->MMSIAgenda().getAgenda().at(i); }
    std::size_t bookSize() const { return vhf->MMSIAgenda().getAgenda().size(); }

    void openBook()
    {
        vhf->display().resetAllDisplays();
        vhf->display().setDisplay(vhf->screens().displaySetup.display());
        vhf->changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
        choose(3);
    }
    // Picks an option of the shown screen, as UP and DOWN would leave it, and presses ENT.
    void choose(int option)
    {
        vhf->display().currentDisplay->currentOption(option);
        tap(Key::ENT);
    }
    void clr() { vhf->keyClick(Key::CLR); }
    // The option numbers of more, add and previous, and the number of options.
    std::vector<int> numbering() const { return { optionTag(list().labelMore), optionTag(list().labelAdd), optionTag(list().labelPrev), list().numberOfOptions() }; }
    std::string row(int r) const { return isLabelActive(list().nameLabels[r]) ? labelText(list().nameLabels[r]) : std::string("(hidden)"); }
    std::string type(int r) const { return isLabelActive(list().typeLabels[r]) ? labelText(list().typeLabels[r]) : std::string("(hidden)"); }

    // Keys text from the cursor on, each character stepped to with UP and followed by SCAN.
    void keyIn(std::string const& text)
    {
        for (char c : text) {
            for (int step = 0; editor().isEditingName ? editor().getLastWord() != std::string(1, c) : editor().getMMSI()[editor().stringPointer] != c; ++step) {
                ASSERT_LT(step, 40) << "cannot key " << c;
                tap(Key::UP);
            }
            tap(Key::SCAN);
        }
    }
    // Adds an entry through the keys: add, the name, ENT, the MMSI from its first digit, ENT, confirm.
    void addEntry(std::string const& name, std::string const& mmsi)
    {
        choose(optionTag(list().labelAdd));
        keyIn(name);
        tap(Key::ENT);
        keyIn(mmsi);
        tap(Key::ENT);
        choose(1);
    }
};

}

TEST_F(DSCAddressBook, AnAddedEntryIsTrimmedTypedByItsMMSIAndAppended)
{
    struct Case {
        char const* keyed;
        char const* mmsi;
        char const* name;
        char const* type;
    };
    openBook();
    std::size_t expected = bookSize();
    for (Case c : { Case { "  BOAT", "012345678", "BOAT", "Group" }, Case { " FINISTERRE", "002240993", "FINISTERRE", "Coastal" },
             Case { "ALBA 2  ", "224777888", "ALBA 2", "Ship" } }) {
        SCOPED_TRACE(c.keyed);
        addEntry(c.keyed, c.mmsi);
        ASSERT_EQ(bookSize(), ++expected);
        EXPECT_EQ(entry(expected - 1)->name(), c.name);
        EXPECT_EQ(entry(expected - 1)->mmsi(), c.mmsi);
        EXPECT_EQ(entry(expected - 1)->type(), c.type);
        EXPECT_EQ(screen(), "DisplayDSCMMSIAgenda");
        EXPECT_EQ(list()._currentPage, 1) << "the list starts again at its first page";
    }
    // The fifth entry leads page 2.
    choose(5);
    EXPECT_EQ(row(0), "BOAT");
}

TEST_F(DSCAddressBook, PagesNumberTheirOptionsAndMoreWrapsToTheFirst)
{
    vhf->addElementToAgenda("Alba", "224777888");
    vhf->addElementToAgenda("Brisa", "224777999");
    openBook();
    EXPECT_EQ(numbering(), (std::vector<int> { 5, 6, 7, 7 }));
    EXPECT_EQ(type(0), "coastal");
    EXPECT_EQ(type(1), "ship");
    EXPECT_EQ(type(3), "group");
    choose(5);
    EXPECT_EQ(list()._currentPage, 2);
    EXPECT_EQ(row(0), "Alba");
    EXPECT_EQ(row(2), "(hidden)");
    EXPECT_EQ(numbering(), (std::vector<int> { 3, 4, 5, 5 }));
    EXPECT_EQ(list().currentOption(), 3) << "the pointer stays on more";
    choose(3);
    EXPECT_EQ(list()._currentPage, 1);
    EXPECT_EQ(list().currentOption(), 5);
    EXPECT_EQ(numbering(), (std::vector<int> { 5, 6, 7, 7 }));

    // A book of two: one short page, more stays on it; an empty one: more 1, add 2, previous 3.
    auto& book = vhf->MMSIAgenda().getAgenda();
    book.resize(2);
    openBook();
    EXPECT_EQ(numbering(), (std::vector<int> { 3, 4, 5, 5 }));
    choose(3);
    EXPECT_EQ(list().currentOption(), 3);
    book.clear();
    openBook();
    EXPECT_EQ(numbering(), (std::vector<int> { 1, 2, 3, 3 }));
    EXPECT_EQ(row(0), "(hidden)");
}

TEST_F(DSCAddressBook, ClrDeletesTheEntryUnderThePointerAndRedrawsThePage)
{
    auto& book = vhf->MMSIAgenda().getAgenda();
    book.resize(3); // Vigo Radio, Sirena, Gaviota
    openBook();
    vhf->display().currentDisplay->currentOption(2);
    clr();
    ASSERT_EQ(bookSize(), 2u);
    EXPECT_EQ(entry(1)->name(), "Gaviota");
    EXPECT_EQ(list().currentOption(), 1);
    EXPECT_EQ(numbering(), (std::vector<int> { 3, 4, 5, 5 }));
    EXPECT_EQ(row(1), "Gaviota");
    EXPECT_EQ(type(1), "(hidden)") << "a redrawn ship shows no type";
    EXPECT_EQ(row(2), "(hidden)");

    // CLR on more, add or previous deletes nothing.
    for (int option : { 3, 4, 5 }) {
        vhf->display().currentDisplay->currentOption(option);
        clr();
    }
    EXPECT_EQ(bookSize(), 2u);

    // The only entry of page 2, deleted: back to a full page 1 with the regular numbering.
    vhf->addElementToAgenda("Alba", "224777888");
    vhf->addElementToAgenda("Brisa", "224777999");
    vhf->addElementToAgenda("Cierzo", "224777666");
    openBook();
    choose(5);
    ASSERT_EQ(row(0), "Cierzo");
    vhf->display().currentDisplay->currentOption(1);
    clr();
    EXPECT_EQ(bookSize(), 4u);
    EXPECT_EQ(list()._currentPage, 1);
    EXPECT_EQ(row(3), "Brisa");
    EXPECT_EQ(numbering(), (std::vector<int> { 5, 6, 7, 7 }));
}

TEST_F(DSCAddressBook, ClrOnTheEntryScreenNeverDeletes)
{
    openBook();
    choose(2); // Sirena, edited
    tap(Key::ENT);
    tap(Key::ENT); // its MMSI accepted: the options are up, in the address-book state
    ASSERT_EQ(state(), "VHFDSCMenuMMSIAgendaState");
    ASSERT_EQ(screen(), "DisplayDSCMMSIAgendaEdit");
    clr();
    EXPECT_EQ(bookSize(), 4u);
    EXPECT_EQ(entry(1)->name(), "Sirena");
}

TEST_F(DSCAddressBook, ABookChangedUnderTheOpenListIsShownAgainRatherThanMisread)
{
    openBook();
    // A scenario deletes the last two stations while the list shows them.
    vhf->MMSIAgenda().getAgenda().resize(2);
    choose(4);
    EXPECT_EQ(screen(), "DisplayDSCMMSIAgenda") << "the entry is gone: no editor for it";
    EXPECT_EQ(row(2), "(hidden)");
    EXPECT_EQ(numbering(), (std::vector<int> { 3, 4, 5, 5 }));

    // A station removed before the row under the pointer: CLR does not delete the one that moved up.
    vhf->addElementToAgenda("Gaviota", "224654321");
    openBook();
    auto& book = vhf->MMSIAgenda().getAgenda();
    book.erase(book.begin());
    vhf->display().currentDisplay->currentOption(2); // the row still shows Sirena; the book has Gaviota there
    clr();
    EXPECT_EQ(bookSize(), 2u);
    EXPECT_EQ(row(1), "Gaviota");
}

TEST_F(DSCAddressBook, EditingKeepsThePlaceAndSurvivesTheEntryBeingRemoved)
{
    openBook();
    choose(2);
    ASSERT_EQ(screen(), "DisplayDSCMMSIAgendaEdit");
    EXPECT_EQ(editor().getName(), "Sirena         ");
    EXPECT_EQ(editor().stringPointer, 6) << "the cursor just after the name";
    keyIn("2");
    tap(Key::ENT);
    tap(Key::ENT);
    choose(1);
    ASSERT_EQ(bookSize(), 4u);
    EXPECT_EQ(entry(1)->name(), "Sirena2");
    EXPECT_EQ(entry(1)->type(), "Ship");

    // Modify puts the cursor back after the name; the entry removed meanwhile is added, not lost.
    choose(3);
    tap(Key::ENT);
    tap(Key::ENT);
    choose(2);
    EXPECT_EQ(state(), "VHFDSCMenuMMSIAgendaEditState");
    EXPECT_TRUE(editor().isEditingName);
    EXPECT_EQ(editor().stringPointer, 7);
    auto& book = vhf->MMSIAgenda().getAgenda();
    book.erase(book.begin() + 2);
    tap(Key::ENT);
    tap(Key::ENT);
    choose(1);
    ASSERT_EQ(bookSize(), 4u);
    EXPECT_EQ(entry(3)->name(), "Gaviota");
}

TEST_F(DSCAddressBook, KeyingRulesOfTheNameAndTheMMSI)
{
    // A name that fills every position is edited from its last one, never past it.
    vhf->addElementToAgenda("ABCDEFGHIJKLMNO", "224777888");
    openBook();
    choose(5);
    choose(1);
    EXPECT_EQ(editor().stringPointer, 14);
    tap(Key::SCAN);
    EXPECT_EQ(editor().stringPointer, 14) << "SCAN stops on the 15th position";
    tap(Key::UP);
    EXPECT_EQ(editor().getLastWord(), "P");
    for (int i = 0; i < 20; ++i)
        tap(Key::UP);
    EXPECT_EQ(editor().getLastWord(), "9") << "the table's last character";
    tap(Key::UP);
    EXPECT_EQ(editor().getLastWord(), " ") << "after the last, the first";
    tap(Key::DOWN);
    EXPECT_EQ(editor().getLastWord(), "9");
    vhf->keyDown(Key::DSCMENU);
    vhf->keyUp(Key::DSCMENU);
    EXPECT_EQ(state(), "VHFMainMenuState");
    EXPECT_EQ(entry(4)->name(), "ABCDEFGHIJKLMNO") << "DSC/MENU drops what was keyed";

    // A character the table lacks: DOWN gives the last character, UP the first.
    openBook();
    choose(1); // Vigo Radio
    editor().stringPointer = 1;
    tap(Key::DOWN);
    EXPECT_EQ(editor().getLastWord(), "9");
    editor().stringPointer = 2;
    tap(Key::UP);
    EXPECT_EQ(editor().getLastWord(), " ");
    // CLR blanks the character under the cursor, and on a blank steps back.
    editor().stringPointer = 3;
    clr();
    EXPECT_EQ(editor().getName().substr(0, 4), "V9  ");
    clr();
    EXPECT_EQ(editor().stringPointer, 2);

    // An all-blank name is refused with its warning, which ends hidden after three steps.
    for (int i = 0; i < 15; ++i) {
        editor().stringPointer = i;
        editor().setBlank(i);
    }
    tap(Key::ENT);
    EXPECT_TRUE(editor().isEditingName);
    EXPECT_TRUE(isLabelActive(editor().labelValidName));
    runner.advance(0.95);
    EXPECT_FALSE(isLabelActive(editor().labelValidName));

    // Nine nines and nine zeros are refused, the cursor on the ninth digit; SCAN wraps from it.
    editor().stringPointer = 0;
    keyIn("X");
    tap(Key::ENT);
    ASSERT_FALSE(editor().isEditingName);
    for (char const* mmsi : { "999999999", "000000000" }) {
        SCOPED_TRACE(mmsi);
        setLabelText(editor().labelMMSI, mmsi);
        editor().stringPointer = 3;
        tap(Key::ENT);
        EXPECT_TRUE(isLabelActive(editor().labelInvalidMMSI));
        EXPECT_EQ(editor().stringPointer, 8);
        EXPECT_EQ(state(), "VHFDSCMenuMMSIAgendaEditState");
        runner.advance(0.95);
        EXPECT_FALSE(isLabelActive(editor().labelInvalidMMSI));
    }
    tap(Key::SCAN);
    EXPECT_EQ(editor().stringPointer, 0);
    clr();
    EXPECT_EQ(editor().getMMSI(), "000000000") << "CLR does nothing in the MMSI";
}
