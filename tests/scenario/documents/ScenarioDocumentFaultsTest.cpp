// Documents that are wrong or hostile: each is refused with the place and the reason, and nothing
// half-read is ever handed out.

#include "ScenarioDocumentFixtures.h"

#include "engine/core/Paths.h"
#include "scenario/actions/SetPlayerPosition.h"
#include "scenario/actions/SetSQLNullLevel.h"
#include "scenario/actions/SetVolumeLevel.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/conditions/DSCMessageSentCondition.h"
#include "scenario/conditions/TimeElapsedCondition.h"

#include <cmath>

using namespace Simulation::Scenario;
using namespace ScenarioTests;

namespace {

// One member written with a text; `ok` says whether it reads.
struct ValueCase {
    // Approval conditions are stored here too; the loop tells them from actions by their opening
    // tag.
    char const* action; // the item, with %s where the text goes
    char const* text;
    bool ok;
};

// Puts the text in place of the first "%s" only. The pattern must hold one, or replace throws
// std::out_of_range. The text goes in unescaped, so markup in it would become part of the
// document.
std::string withText(char const* pattern, char const* text)
{
    std::string out = pattern;
    out.replace(out.find("%s"), 2, text);
    return out;
}

}

// Each case places one value in an otherwise good scenario, so the outcome depends on that value
// alone. A refused value must cost the whole scenario and give exactly one message at its own
// line.
TEST(ScenarioDocumentFaults, SimpleValuesReadInTheirLexicalFormsAndNothingElse)
{
    char const* intMember = "<Action xsi:type=\"SetSQLNullLevel\"><nullLevel>%s</nullLevel></Action>";
    char const* floatMember = "<Action xsi:type=\"SetVolumeLevel\"><volumeLevel>%s</volumeLevel></Action>";
    char const* doubleMember = "<ApprovalCondition xsi:type=\"TimeElapsedCondition\"><timeToWait>%s</timeToWait></ApprovalCondition>";
    // Latitude is a decimal, not a float: "1.5e1" is refused here, while the float member
    // OffsetLat takes the same text further down.
    char const* decimalMember = "<Action xsi:type=\"SetPlayerPosition\"><_pos><latitude>%s</latitude></_pos></Action>";
    char const* boolMember = "<Action xsi:type=\"TransmitComunication\"><isBlockCom>%s</isBlockCom></Action>";
    char const* enumMember = "<ApprovalCondition xsi:type=\"DSCMessageSentCondition\"><message><category>%s</category></message></ApprovalCondition>";
    // The cases sit on both sides of each limit. 2147483647 is the largest 32-bit int and
    // 2147483648 is refused; 3.4e38 fits a float, whose largest value is about 3.403e38, and
    // 3.5e38 does not; 1e309 exceeds a double. NaN and the infinities are refused although they
    // are numbers to C++. Booleans have four spellings and enum names are case-sensitive, but
    // blanks around an int or an enum name are accepted.
    ValueCase const cases[] = {
        { intMember, "-12", true },
        { intMember, " +7 ", true },
        { intMember, "2147483647", true },
        { intMember, "-2147483648", true },
        { intMember, "2147483648", false },
        { intMember, "-2147483649", false },
        { intMember, "99999999999999999999", false },
        { intMember, "1.0", false },
        { intMember, "0x10", false },
        { intMember, "", false },
        { intMember, "1e3", false },
        { floatMember, "0.75", true },
        { floatMember, "7.5E-1", true },
        { floatMember, "-1e3", true },
        { floatMember, ".5", true },
        { floatMember, "3.4e38", true },
        { floatMember, "3.5e38", false },
        { floatMember, "NaN", false },
        { floatMember, "INF", false },
        { floatMember, "-INF", false },
        { floatMember, "inf", false },
        { floatMember, "0,75", false },
        { floatMember, "0x1p3", false },
        { floatMember, "", false },
        { doubleMember, "1.5e300", true },
        { doubleMember, "1e309", false },
        { doubleMember, "nan", false },
        { decimalMember, "-15.0754", true },
        { decimalMember, "15.", true },
        { decimalMember, "1.5e1", false },
        { decimalMember, "NaN", false },
        { decimalMember, "12345678901234567890123456789", false },
        { decimalMember, "", false },
        { boolMember, "true", true },
        { boolMember, "false", true },
        { boolMember, "1", true },
        { boolMember, "0", true },
        { boolMember, "True", false },
        { boolMember, "yes", false },
        { boolMember, "", false },
        { enumMember, "URGENCY", true },
        { enumMember, " SAFETY ", true },
        { enumMember, "urgency", false },
        { enumMember, "2", false },
    };
    for (ValueCase const& c : cases) {
        std::string item = withText(c.action, c.text);
        SCOPED_TRACE(item);
        bool condition = item.starts_with("<ApprovalCondition");
        // The item must go into the list of its own kind, because the two lists take different
        // elements. An empty conditions text still leaves its line in the document, which the line
        // check below counts on.
        auto read = readScenario(scenarioDocument(condition ? oneStep(item) : oneStep("", item)), "values.xml", 1);
        EXPECT_EQ(bool(read.object), c.ok) << messagesOf(read);
        if (!c.ok) {
            ASSERT_EQ(read.messages.size(), 1u);
            EXPECT_EQ(read.messages[0].line, condition ? 5 : 8);
            EXPECT_TRUE(read.messages[0].message.starts_with("bad value")) << read.messages[0].message;
        }
    }

    // One document covers text that must survive unchanged: a decimal with trailing zeros, a name
    // of blanks only, and a name built from an entity and a CDATA section.
    auto values = readScenario(scenarioDocument(oneStep("", "<Action xsi:type=\"SetPlayerPosition\"><_pos><latitude>-15.075400</latitude><OffsetLat>1.5e1</OffsetLat></_pos></Action>"
                                                            "<Action xsi:type=\"TransmitComunication\"><fileName>  </fileName><stationName>Coast &amp; Pilot<![CDATA[ <1> ]]></stationName></Action>")),
        "values.xml", 1);
    ASSERT_TRUE(values.object) << messagesOf(values);
    // Refers into the object that the read result holds, so the result has to live as long as the
    // lines below use it.
    auto const& actions = values.object->scenarioSteps[0]->_actions;
    auto const& place = static_cast<SetPlayerPosition const&>(*actions[0]);
    EXPECT_EQ(place._pos.latitude().toString(), "-15.075400"); // the decimal keeps its digits
    EXPECT_EQ(place._pos.OffsetLat(), 15.0f);
    auto const& voice = static_cast<TransmitComunication const&>(*actions[1]);
    // Blanks are kept in a text member; they are neither trimmed nor taken as an absent element.
    EXPECT_EQ(voice.fileName, "  ");
    // "&amp;" becomes "&", and the CDATA part " <1> " is joined on with its blanks and its angle
    // brackets as plain text.
    EXPECT_EQ(voice.stationName, "Coast & Pilot <1> ");
}

// Sends every name through both readers, since scenarios and dialogs can each hold a voice action
// and must apply the same rule.
TEST(ScenarioDocumentFaults, ClipFileNamesThatCouldLeaveTheVoiceFolderAreRefused)
{
    struct Case {
        char const* name;
        bool ok;
    };
    // Two dots are refused anywhere in the name, so "call..01" fails without holding any
    // separator, while a blank as in "call 01" is fine. The doubled backslash is a single one in
    // the document, and "&#9;" reaches the name check as a tab.
    Case const cases[] = { { "coast-call-01.wav", true }, { "call 01", true }, { "../Scenarios.xml", false }, { "..", false },
        { "sub/call01", false }, { "sub\\call01", false }, { "/etc/passwd", false }, { "call..01", false }, { "a&#9;b", false } };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::string item = std::string("<Action xsi:type=\"TransmitComunication\"><fileName>") + c.name + "</fileName></Action>";
        auto scenario = readScenario(scenarioDocument(oneStep("", item)), "clips.xml", 1);
        EXPECT_EQ(bool(scenario.object), c.ok) << messagesOf(scenario);
        auto dialog = readNPCDialog(dialogDocument(item), "clips.xml", 1);
        EXPECT_EQ(bool(dialog.object), c.ok) << messagesOf(dialog);
        if (!c.ok) {
            // The dialog holds nothing but this action, so its first error has to be the one about
            // the clip name.
            EXPECT_TRUE(firstError(dialog).starts_with("the clip file name")) << firstError(dialog);
        }
    }
}

TEST(ScenarioDocumentFaults, DoctypesAndEntitiesAreRefusedAndNothingIsFetched)
{
    // The three documents name an external DTD, declare an external entity and nest one entity in
    // another. The last would grow to only 10 times 10 characters, so the test stays cheap even if
    // it were expanded.
    std::string const documents[] = {
        "<!DOCTYPE Scenarios SYSTEM \"http://example.invalid/s.dtd\"><Scenarios/>",
        "<!DOCTYPE Scenarios [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Scenarios><Scenario idScenario=\"1\"><title>&e;</title></Scenario></Scenarios>",
        "<!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><Scenarios>&b;</Scenarios>",
    };
    for (std::string const& text : documents) {
        SCOPED_TRACE(text);
        auto read = readScenario(text, "doctype.xml", 1);
        EXPECT_FALSE(read.object);
        // A single message shows that reading ends at the DOCTYPE: the entity used later in the
        // second and third documents gives no complaint of its own.
        ASSERT_EQ(read.messages.size(), 1u);
        EXPECT_EQ(read.messages[0].text(), "doctype.xml:1: error: DOCTYPE declarations are not allowed");
    }
    // An entity never declared is refused, never expanded from anywhere.
    auto undeclared = readScenario(scenarioDocument("<timeLeft>&e;</timeLeft>" + oneStep("")), "entity.xml", 1);
    EXPECT_FALSE(undeclared.object);
    EXPECT_EQ(firstError(undeclared), "not well-formed XML: '&e;' is no entity XML knows; use &amp; &lt; &gt; &quot; &apos; or a character reference");
}

// Holds each broken text against the message it must end with. Faults of the XML itself give only
// file and line, while a missing or stepless scenario also gives its element path.
TEST(ScenarioDocumentFaults, MissingMalformedOrEmptyScenariosGiveAnErrorAndNoObject)
{
    struct Case {
        std::string text;
        int id;
        std::string message;
    };
    Case const cases[] = {
        { "<Scenarios>\n<Scenario idScenario=\"1\">\n<timeLeft>3</timeLeft>\n</Scenarios>", 1, "missing.xml:4: error: not well-formed XML: Start-end tags mismatch" },
        { "", 1, "missing.xml:1: error: not well-formed XML: No document element found" },
        { "\xEF\xBB\xBF<Scenarios><Scenario idScenario=\"2\">" + oneStep("") + "</Scenario></Scenarios>", 1,
            "missing.xml:1: Scenarios/Scenario[@idScenario='1']: error: no <Scenario> has idScenario \"1\" (ids are compared as written: 1 never selects \"01\")" },
        { "<Situations><Scenario idScenario=\"1\"/></Situations>", 1, "missing.xml:1: error: the root element is <Situations>; this document starts with <Scenarios>" },
        { scenarioDocument("<timeLeft>3</timeLeft>"), 1, "missing.xml:2: Scenarios/Scenario[@idScenario='1']: error: the scenario has no steps; it needs at least one <ScenarioStep> in <scenarioSteps>" },
        { scenarioDocument("<scenarioSteps></scenarioSteps>"), 1, "missing.xml:2: Scenarios/Scenario[@idScenario='1']: error: the scenario has no steps; it needs at least one <ScenarioStep> in <scenarioSteps>" },
        { scenarioDocument(oneStep("")).replace(0, 10, "<Scenarios idScenario=\"1\" "), 1, "" }, // stray attributes are skipped
        // Not well-formed, though pugixml alone reads each of them.
        { "<?xml version=\"1.0\" encodign=\"utf-8\"?>\n" + scenarioDocument(oneStep("")), 1,
            "missing.xml:1: error: not well-formed XML: the XML declaration may hold only version, encoding and standalone, in that order, not 'encodign'" },
        { scenarioDocument("<!-- Coru\xF1"
                           "a -->"
              + oneStep("")),
            1, "missing.xml:3: error: not well-formed XML: the file is not valid UTF-8 here" },
        { scenarioDocument("<timeLeft>6&#0;0</timeLeft>" + oneStep("")), 1,
            "missing.xml:3: error: not well-formed XML: character reference '&#0;' is U+0000, which XML does not allow" },
        { scenarioDocument(oneStep("")) + "<Scenario idScenario=\"1\"/>\n", 1,
            "missing.xml:13: error: not well-formed XML: <Scenario> follows the root element; a document has exactly one root element" },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = readScenario(c.text, "missing.xml", c.id);
        // An empty expected message marks a document that must read.
        if (c.message.empty()) {
            EXPECT_TRUE(read.object) << messagesOf(read);
            continue;
        }
        EXPECT_FALSE(read.object);
        ASSERT_FALSE(read.messages.empty());
        // Compares the last message, so warnings given before the error do not matter.
        EXPECT_EQ(read.messages.back().text(), c.message);
    }
}

// Two unrelated faults sit in different actions of one step, so the second is reported only if
// reading goes on after the first. Neither yields an object.
TEST(ScenarioDocumentFaults, AnErrorDeepInsideNamesItsLineAndElementPathAndEveryErrorIsReported)
{
    std::string text = std::string("<Scenarios ") + kXsi + ">\n"
        + "<Scenario idScenario=\"5\">\n"
          "<scenarioSteps>\n"
          "<ScenarioStep/>\n"
          "<ScenarioStep>\n"
          "<_actions>\n"
          "<Action xsi:type=\"ActionWait\"/>\n"
          "<Action xsi:type=\"SetTxMessage\">\n"
          "<message xsi:type=\"ACKDSCMessage\"><dscMessage xsi:type=\"DistressMessage\">\n"
          "<natureType>SINKING</natureType>\n"
          "<distressPosition><longitude>-75.5e0</longitude></distressPosition>\n"
          "</dscMessage></message>\n"
          "</Action>\n"
          "<Action xsi:type=\"SetChannel\"><channelNumber><n>16</n></channelNumber></Action>\n"
          "</_actions>\n"
          "</ScenarioStep>\n"
          "</scenarioSteps>\n"
          "</Scenario>\n"
          "</Scenarios>\n";
    auto read = readScenario(text, "deep.xml", 5);
    EXPECT_FALSE(read.object);
    ASSERT_EQ(read.messages.size(), 2u) << messagesOf(read);
    // The indexes in the path count from 1 among siblings of the same name: the empty ScenarioStep
    // is 1, and ActionWait is Action[1]. The exponent alone makes "-75.5e0" a bad decimal.
    EXPECT_EQ(read.messages[0].text(), "deep.xml:11: Scenarios/Scenario[@idScenario='5']/scenarioSteps/ScenarioStep[2]/_actions/Action[2]/message/dscMessage/distressPosition/longitude: "
                                       "error: bad value '-75.5e0' (a decimal expected) for 'longitude'");
    // A member that holds plain text is refused when it contains an element, instead of being read
    // as empty.
    EXPECT_EQ(read.messages[1].text(), "deep.xml:14: Scenarios/Scenario[@idScenario='5']/scenarioSteps/ScenarioStep[2]/_actions/Action[3]/channelNumber: "
                                       "error: <channelNumber> holds a value, not elements");
}

// Builds 20000 messages inside one another, far over the limit of 32. The reader has to stop at
// the limit with an ordinary error and not recurse to the bottom.
TEST(ScenarioDocumentFaults, ObjectsNestedWithoutEndAreRefusedWithoutExhaustingTheStack)
{
    std::string open, close;
    for (int i = 0; i < 20000; ++i) {
        open += "<dscMessage xsi:type=\"ACKDSCMessage\">";
        close += "</dscMessage>";
    }
    std::string item = "<Action xsi:type=\"SetRxMessage\"><message xsi:type=\"ACKDSCMessage\">" + open + close + "</message></Action>";
    auto read = readScenario(scenarioDocument(oneStep("", item)), "nested.xml", 1);
    EXPECT_FALSE(read.object);
    EXPECT_EQ(firstError(read), "objects are nested more than 32 deep");

    // Thirty levels are a document like any other.
    std::string fine = "<Action xsi:type=\"SetRxMessage\"><message xsi:type=\"ACKDSCMessage\">" + open.substr(0, 25 * 37) + close.substr(0, 25 * 13) + "</message></Action>";
    auto ok = readScenario(scenarioDocument(oneStep("", fine)), "nested.xml", 1);
    EXPECT_TRUE(ok.object) << messagesOf(ok);
}

// Points the resource root at an empty folder and reads a scenario and a dialog by id. The failure
// has to come back as a message in the result, not as an exception.
TEST(ScenarioDocumentFaults, AResourceThatCannotBeReadIsAnErrorOfTheResult)
{
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "vhf-scenario-no-resources";
    std::filesystem::create_directories(empty);
    std::filesystem::path previous = Engine::Paths::resourceRoot();
    Engine::Paths::setResourceRoot(empty);
    auto scenario = readScenarioResource(1);
    auto dialog = readNPCDialogResource(1);
    // Both reads are done before the root is put back, and the expectations come after it, so a
    // failing one cannot leave later tests with an empty root.
    Engine::Paths::setResourceRoot(previous);
    EXPECT_FALSE(scenario.object);
    EXPECT_FALSE(dialog.object);
    ASSERT_EQ(scenario.messages.size(), 1u);
    EXPECT_NE(scenario.messages[0].message.find("Scenarios"), std::string::npos) << scenario.messages[0].text();
}

// What the sea scene reads when it loads an exercise: an author's document that is not
// well-formed XML is refused with its file and line, and no exercise is made of it.
TEST(ScenarioDocumentFaults, ADocumentThatIsNotXmlIsRefusedWhereTheSeaSceneReadsIt)
{
    struct Case {
        char const* file;
        int line;
        char const* message;
    };
    // Four of the faults are also tested above as strings. Here they come from files, and the
    // comment with two hyphens is added. The line is the one in the fixture file, so editing a
    // fixture can move it.
    Case const cases[] = {
        { "BadDeclaration.xml", 1, "the XML declaration may hold only version, encoding and standalone, in that order, not 'encodign'" },
        { "InvalidUtf8.xml", 2, "the file is not valid UTF-8 here" },
        { "NulReference.xml", 5, "character reference '&#0;' is U+0000, which XML does not allow" },
        { "ElementAfterRoot.xml", 15, "<Scenario> follows the root element; a document has exactly one root element" },
        { "HyphensInComment.xml", 2, "two hyphens (--) inside a comment, which XML forbids; write them apart or reword" },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.file);
        std::string const file = std::string(VHF_SCENARIO_FIXTURES) + "/malformed/" + c.file;
        // Makes readScenarioResource take this file in place of the shipped scenarios.
        useScenarioDocumentFiles(file, {});
        auto read = readScenarioResource(1);
        // The choice of files outlasts the read, so it is cleared at once, before an assertion can
        // end the test.
        useScenarioDocumentFiles({}, {});
        EXPECT_FALSE(read.object);
        ASSERT_EQ(read.messages.size(), 1u);
        // The message starts with the full path as it was handed over, which is what leads an
        // author to the file.
        EXPECT_EQ(read.messages[0].text(), file + ":" + std::to_string(c.line) + ": error: not well-formed XML: " + c.message);
    }
}
