/*
 * Checks the small data types behind the radio's address book and message logs, along with the
 * text helpers they are shown with. Entries and messages are held by shared pointer, so several
 * holders see one object, while the read mark belongs to the single container.
 */
#include "radio/model/Constants.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/MenuAgenda.h"
#include "radio/model/Utf8Text.h"
#include "radio/model/VHFMessageContainer.h"

#include <gtest/gtest.h>

using namespace Simulation;
using namespace Simulation::VHF;

namespace {

TEST(MenuItem, TypeFollowsTheMMSIPrefix)
{
    struct Case {
        char const* mmsi;
        char const* type;
    };
    // Two leading zeros make a coast station, one makes a group, and anything else is a ship. So
    // "0" is a group, and an empty MMSI falls through to ship.
    Case const cases[] = {
        { "002241022", "Coastal" },
        { "000000000", "Coastal" },
        { "022400001", "Group" },
        { "224000001", "Ship" },
        { "999999999", "Ship" },
        { "0", "Group" },
        { "", "Ship" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.mmsi);
        EXPECT_EQ(MenuItem("Station", c.mmsi).type(), c.type);
    }
    // A default-built item has no type at all, unlike one built with an empty MMSI, which is a
    // "Ship".
    MenuItem blank;
    EXPECT_EQ(blank.name(), "");
    EXPECT_EQ(blank.type(), "");
}

TEST(MenuAgenda, KeepsEntriesInOrderWithDuplicatesAndSharesThem)
{
    MenuAgenda book;
    book.addItem(std::make_shared<MenuItem>("Coast Radio", "002241022"));
    book.addItem(std::make_shared<MenuItem>("Albatros", "224000001"));
    book.addItem(std::make_shared<MenuItem>("Albatros", "224000001"));
    // A null entry is dropped: four calls leave three items, the repeated Albatros included.
    book.addItem(nullptr);
    ASSERT_EQ(book.getAgenda().size(), 3u);
    EXPECT_EQ(book.getAgenda()[0]->type(), "Coastal");
    EXPECT_EQ(book.getAgenda()[2]->mmsi(), "224000001");

    // The editor changes the entry the composer holds.
    MenuAgenda::ItemPtr picked = book.getAgenda()[1];
    book.getAgenda()[1]->name("Gaviota");
    EXPECT_EQ(picked->name(), "Gaviota");
    // Erasing the first entry shifts the list, but `picked` shares ownership of its item and stays
    // valid.
    book.getAgenda().erase(book.getAgenda().begin());
    EXPECT_EQ(book.getAgenda().size(), 2u);
    EXPECT_EQ(picked->name(), "Gaviota");
}

TEST(VHFMessageContainer, SharesItsMessageAndStartsUnread)
{
    auto alert = std::make_shared<DSCMessages::DistressMessage>();
    VHFMessageContainer sent(alert);
    VHFMessageContainer distressLog(alert);
    EXPECT_FALSE(sent.isRead());
    EXPECT_EQ(sent.message(), distressLog.message());
    // Marking one container read leaves the other unread, although both point at the same message.
    sent.isRead(true);
    EXPECT_FALSE(distressLog.isRead());
    EXPECT_EQ(VHFMessageContainer().message(), nullptr);
}

TEST(Constants, TextTablesAreIndexedSafely)
{
    EXPECT_EQ(Constants::natureType.size(), 12u);
    EXPECT_EQ(Constants::deniedReason.size(), 10u);
    EXPECT_EQ(Constants::natureTypeText(0), "undesignated");
    EXPECT_EQ(Constants::natureTypeText(11), "epirb emission");
    EXPECT_EQ(Constants::deniedReasonText(1), "congestion");
    EXPECT_EQ(Constants::deniedReasonText(9), "unable to use proposed mode");
    // The tables differ in length, hence the offset: 12 is the first index past the twelve nature
    // texts, and 12 - 2 = 10 the first past the ten reasons. Negative indexes give an empty text
    // too.
    for (int outside : { -1, 12, 1000 }) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(Constants::natureTypeText(outside), "");
        EXPECT_EQ(Constants::deniedReasonText(outside - 2), "");
    }
}

TEST(Utf8Text, CutsNamesByCharacters)
{
    struct Case {
        char const* text;
        std::size_t length;
        std::size_t cut;
        char const* prefix;
    };
    // Lengths and cuts count characters, not bytes: "ñ" takes two bytes in UTF-8, yet a cut of 5
    // keeps it whole in "Coruñ". A cut beyond the end returns the whole text.
    Case const cases[] = {
        { "Albatros", 8, 3, "Alb" },
        { "Capitanía Marítima", 18, 11, "Capitanía M" },
        { "Coruña", 6, 5, "Coruñ" },
        { "Coruña", 6, 4, "Coru" },
        { "ñññ", 3, 2, "ññ" },
        { "", 0, 4, "" },
        { "Ría", 3, 10, "Ría" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8Length(c.text), c.length);
        EXPECT_EQ(utf8Prefix(c.text, c.cut), c.prefix);
    }
}

}
