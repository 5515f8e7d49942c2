// Reading scenarios and dialogs: selection by id, members by name in any order, defaults, lists and
// nested objects.

#include "ScenarioDocumentFixtures.h"

#include "radio/model/ACKDSCMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/TestMessage.h"
#include "scenario/actions/ActionWait.h"
#include "scenario/actions/SetChannel.h"
#include "scenario/actions/ShowTxLabel.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/actions/TransmitDSCMessage.h"
#include "scenario/actions/VHFAction.h"
#include "scenario/conditions/CurrentChannelCondition.h"
#include "scenario/conditions/DSCMessageSentCondition.h"
#include "scenario/conditions/ScanStateCondition.h"

#include <fstream>
#include <sstream>

using namespace Simulation::Scenario;
using namespace ScenarioTests;
using Simulation::DSCMessages::DSCMessageCategory;

namespace {

// Returns the whole file as text. A fixture that cannot be opened gives an empty string, so the
// failure shows up in the reader, which refuses a text without a document element.
std::string fixture(char const* name)
{
    std::ifstream in(std::string(VHF_SCENARIO_FIXTURES) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}

// Reads two documents with the same content, the second with its members reversed in the scenario,
// the step and the condition. Both must fill every member alike and without a warning.
TEST(ScenarioReader, MembersInAnyOrderGiveTheSameScenario)
{
    std::string condition = "<ApprovalCondition xsi:type=\"CurrentChannelCondition\"><conditionOrder>2</conditionOrder><channelNumber>16</channelNumber><silenced>true</silenced></ApprovalCondition>";
    std::string reordered = "<ApprovalCondition xsi:type=\"CurrentChannelCondition\"><silenced>true</silenced><channelNumber>16</channelNumber><conditionOrder>2</conditionOrder></ApprovalCondition>";
    std::string action = "<Action xsi:type=\"SetChannel\"><channelNumber>72</channelNumber></Action>";
    std::string a = "<timeLeft>90</timeLeft><NPCAutoResponse>false</NPCAutoResponse>"
                    "<scenarioSteps><ScenarioStep><helpIndex>4</helpIndex><_approvalConditions>"
        + condition + "</_approvalConditions><_actions>" + action + "</_actions></ScenarioStep></scenarioSteps>";
    std::string b = "<scenarioSteps><ScenarioStep><_actions>" + action + "</_actions><_approvalConditions>" + reordered
        + "</_approvalConditions><helpIndex>4</helpIndex></ScenarioStep></scenarioSteps>"
          "<NPCAutoResponse>false</NPCAutoResponse><timeLeft>90</timeLeft>";

    for (std::string const& content : { a, b }) {
        auto read = readScenario(scenarioDocument(content), "order.xml", 1);
        ASSERT_TRUE(read.object) << messagesOf(read);
        // An object alone would not be enough, since warnings leave it standing; an order the
        // reader disliked would show up here.
        EXPECT_TRUE(read.messages.empty()) << messagesOf(read);
        Scenario const& s = *read.object;
        EXPECT_EQ(s.idScenario(), 1);
        EXPECT_EQ(s.timeLeft, 90.0f);
        EXPECT_FALSE(s.NPCAutoResponse());
        ASSERT_EQ(s.scenarioSteps.size(), 1u);
        ScenarioStep const& step = *s.scenarioSteps[0];
        EXPECT_EQ(step.helpIndex, 4);
        ASSERT_EQ(step._approvalConditions.size(), 1u);
        auto const& c = static_cast<CurrentChannelCondition const&>(*step._approvalConditions[0]);
        ASSERT_EQ(c.className(), "CurrentChannelCondition");
        // Channel numbers are text, so they are compared with "16" and not with 16.
        EXPECT_EQ(c.channelNumber, "16");
        EXPECT_EQ(c.conditionOrder(), 2);
        EXPECT_TRUE(c.silenced());
        ASSERT_EQ(step._actions.size(), 1u);
        ASSERT_EQ(step._actions[0]->className(), "SetChannel");
        EXPECT_EQ(static_cast<SetChannel const&>(*step._actions[0]).channelNumber, "72");
    }
}

// The wanted id is turned into text and compared with the attribute character by character. The
// four scenarios differ in timeLeft, which tells the test which of them was picked.
TEST(ScenarioReader, IdsAreComparedAsWrittenAndTheFirstMatchWins)
{
    std::string step = oneStep("");
    std::string text = std::string("<Scenarios ") + kXsi + ">"
        + "<Scenario idScenario=\"03\"><timeLeft>1</timeLeft>" + step + "</Scenario>"
        + "<Scenario idScenario=\"3\"><timeLeft>2</timeLeft>" + step + "</Scenario>"
        + "<Scenario idScenario=\"3\"><timeLeft>3</timeLeft>" + step + "</Scenario>"
        + "<Scenario idScenario=\"-4\"><timeLeft>4</timeLeft>" + step + "</Scenario></Scenarios>";

    // The first element is "03" and does not match the text "3". The second does, and the third,
    // with the same id, is never reached.
    auto three = readScenario(text, "ids.xml", 3);
    ASSERT_TRUE(three.object) << messagesOf(three);
    EXPECT_EQ(three.object->timeLeft, 2.0f); // not "03", and the first of the two "3"
    EXPECT_EQ(three.object->idScenario(), 3);
    // The minus sign is part of the compared text, so negative ids can be selected too.
    auto negative = readScenario(text, "ids.xml", -4);
    ASSERT_TRUE(negative.object) << messagesOf(negative);
    EXPECT_EQ(negative.object->idScenario(), -4);

    // Nothing selects "03" but the text 03 itself, which no int gives.
    std::string onlyZeroThree = scenarioDocument("<timeLeft>1</timeLeft>" + step, "03");
    auto none = readScenario(onlyZeroThree, "ids.xml", 3);
    EXPECT_FALSE(none.object);
    ASSERT_EQ(none.messages.size(), 1u);
    // There is no matching element to point at, so the message gives the root's line and the path
    // that was looked for.
    EXPECT_EQ(none.messages[0].text(), "ids.xml:1: Scenarios/Scenario[@idScenario='3']: error: no <Scenario> has idScenario \"3\" (ids are compared as written: 3 never selects \"03\")");
}

// The attribute only selects the dialog; the DialogID member is filled from a child element of
// that name. Code that holds a dialog therefore cannot learn from the member which id it was
// selected by.
TEST(ScenarioReader, ADialogSelectedByItsAttributeKeepsDialogIDZeroUnlessAChildSetsIt)
{
    std::string wait = "<Action xsi:type=\"ActionWait\"><waitingTime>2</waitingTime></Action>";
    auto zero = readNPCDialog(dialogDocument(wait, "0"), "dialogs.xml", 0);
    ASSERT_TRUE(zero.object) << messagesOf(zero);
    EXPECT_EQ(zero.object->DialogID(), 0);
    ASSERT_EQ(zero.object->_actions.size(), 1u);

    // Id 0 above would look the same if the attribute were copied into the member. Id 4 tells the
    // two apart, because the member still has to be 0.
    auto four = readNPCDialog(dialogDocument(wait, "4"), "dialogs.xml", 4);
    ASSERT_TRUE(four.object);
    EXPECT_EQ(four.object->DialogID(), 0);

    // The dialog is found by its attribute 2, and its child then sets the member to 7; the two are
    // not compared with each other.
    std::string withChild = std::string("<NPCDialogs ") + kXsi + "><NPCDialog DialogID=\"2\"><DialogID>7</DialogID><_actions>" + wait + "</_actions></NPCDialog></NPCDialogs>";
    auto child = readNPCDialog(withChild, "dialogs.xml", 2);
    ASSERT_TRUE(child.object);
    EXPECT_EQ(child.object->DialogID(), 7);
}

// Leaves members out at every level and expects the values the objects start with. Documents rely
// on these values, so changing a default changes what existing documents mean.
TEST(ScenarioReader, AbsentMembersKeepTheValuesTheirObjectsAreMadeWith)
{
    std::string text = scenarioDocument(oneStep(
        "<ApprovalCondition xsi:type=\"DSCMessageSentCondition\"><message /></ApprovalCondition>",
        "<Action xsi:type=\"ShowTxLabel\" /><Action xsi:type=\"TransmitComunication\"><fileName>c1</fileName></Action>"));
    auto read = readScenario(text, "defaults.xml", 1);
    ASSERT_TRUE(read.object) << messagesOf(read);
    Scenario const& s = *read.object;
    EXPECT_EQ(s.timeLeft, 0.0f);
    EXPECT_FALSE(s.canStart);
    EXPECT_TRUE(s.NPCAutoResponse());
    ScenarioStep const& step = *s.scenarioSteps[0];
    // The default is -1 and not 0, so a step that gives no helpIndex can be told from one that
    // gives 0.
    EXPECT_EQ(step.helpIndex, -1);
    auto const& sent = static_cast<DSCMessageSentCondition const&>(*step._approvalConditions[0]);
    EXPECT_EQ(sent.subSequentChannel, ""); // accepts any working channel
    EXPECT_FALSE(sent.throwFailNotEqual);
    EXPECT_EQ(sent.conditionOrder(), 0);
    ASSERT_TRUE(sent.message); // an empty element still makes the call
    EXPECT_EQ(sent.message->className(), "DSCMessage");
    EXPECT_EQ(sent.message->category(), DSCMessageCategory::ROUTINE);
    EXPECT_EQ(static_cast<ShowTxLabel const&>(*step._actions[0]).timeShowing, 2.0f);
    auto const& voice = static_cast<TransmitComunication const&>(*step._actions[1]);
    // A voice holds its step unless the document says otherwise, so one that should run on has to
    // write isBlockCom false.
    EXPECT_TRUE(voice.isBlockCom);
    EXPECT_TRUE(voice.comunicationConditions.empty());
    EXPECT_EQ(voice.frequency, 0);
}

// These six names are members of Scenario, but the reader skips them on purpose. Their warning
// therefore differs from the one for an unknown element, and the object keeps its starting values.
TEST(ScenarioReader, TheScenarioTextsStepAndCurrentStepNeverMap)
{
    std::string text = scenarioDocument("<title>Title</title><txtOK>Well done</txtOK><txtError>Failed</txtError>"
                                        "<txtInitial>Intro</txtInitial><stepIndex>3</stepIndex>"
                                        "<currentStep><helpIndex>5</helpIndex></currentStep>"
        + oneStep(""));
    auto read = readScenario(text, "ignored.xml", 1);
    ASSERT_TRUE(read.object) << messagesOf(read);
    Scenario const& s = *read.object;
    EXPECT_EQ(s.title, "");
    EXPECT_EQ(s.txtOK, "");
    EXPECT_EQ(s.txtError, "");
    EXPECT_EQ(s.txtInitial, "");
    EXPECT_EQ(s.stepIndex, 0);
    EXPECT_EQ(s.currentStep, nullptr);
    // Title, three texts, stepIndex and currentStep make six. The helpIndex inside currentStep
    // adds nothing, because a skipped element is passed over with all it holds.
    ASSERT_EQ(warningCount(read), 6); // each one skipped with a warning at its line
    EXPECT_EQ(read.messages[0].message, "'title' of Scenario is never read from a document; element skipped");
}

TEST(ScenarioReader, AnEmptyAllShipsAddresseeTextReadsAsAnAbsentOne)
{
    // The outer addressee is an object and the inner one its text member of the same name, so the
    // argument is the inner element or nothing.
    auto message = [](std::string const& addresseeText) {
        return "<ApprovalCondition xsi:type=\"DSCMessageSentCondition\"><message><category>SAFETY</category><addressee>" + addresseeText
            + "<addresseeType>ALLSHIPS</addresseeType></addressee></message></ApprovalCondition>";
    };
    // Covers an empty pair of tags, a self-closing tag and no element at all. The three must not
    // differ, or a call sent to all ships could match one way of writing the condition and fail
    // another.
    auto read = readScenario(scenarioDocument(oneStep(message("<addressee></addressee>") + message("<addressee/>") + message(""))), "allships.xml", 1);
    ASSERT_TRUE(read.object) << messagesOf(read);
    auto const& conditions = read.object->scenarioSteps[0]->_approvalConditions;
    ASSERT_EQ(conditions.size(), 3u);
    auto const& first = *static_cast<DSCMessageSentCondition const&>(*conditions[0]).message;
    for (auto const& c : conditions) {
        auto const& m = *static_cast<DSCMessageSentCondition const&>(*c).message;
        EXPECT_EQ(m.addressee().addressee(), "");
        EXPECT_TRUE(m.isAllShips());
        // Compared in both directions, since equals is called on one message with the other as
        // argument and could treat the two sides differently.
        EXPECT_TRUE(m.equals(first));
        EXPECT_TRUE(first.equals(m));
    }
}

// Repeats a plain member and a whole list. In both cases the later element wins with a warning,
// and the scenario is still read.
TEST(ScenarioReader, ADuplicatedMemberTakesTheLaterElementWithAWarning)
{
    std::string text = scenarioDocument("<timeLeft>10</timeLeft><timeLeft>20</timeLeft>"
        + oneStep("", "<Action xsi:type=\"ActionWait\"><waitingTime>4</waitingTime><WaitingTime>6</WaitingTime></Action>")
        + "<scenarioSteps><ScenarioStep><helpIndex>1</helpIndex></ScenarioStep><ScenarioStep/></scenarioSteps>");
    auto read = readScenario(text, "twice.xml", 1);
    ASSERT_TRUE(read.object) << messagesOf(read);
    EXPECT_EQ(read.object->timeLeft, 20.0f);
    // The later list replaces the earlier one whole.
    ASSERT_EQ(read.object->scenarioSteps.size(), 2u);
    EXPECT_EQ(read.object->scenarioSteps[0]->helpIndex, 1);
    // One warning is for timeLeft and one for scenarioSteps. The two spellings of the waiting time
    // in the first list do not count as a repetition.
    ASSERT_EQ(warningCount(read), 2) << messagesOf(read);
    EXPECT_EQ(read.messages[0].line, 3);
    EXPECT_EQ(read.messages[0].message, "'timeLeft' is given again (first at line 3); the later element is used");

    // waitingTime and WaitingTime are two members over one value: the later one wins, no warning.
    std::string wait = "<Action xsi:type=\"ActionWait\"><WaitingTime>6</WaitingTime><waitingTime>4</waitingTime></Action>";
    auto dialog = readNPCDialog(dialogDocument(wait), "wait.xml", 1);
    ASSERT_TRUE(dialog.object);
    EXPECT_TRUE(dialog.messages.empty());
    EXPECT_EQ(static_cast<ActionWait const&>(*dialog.object->_actions[0]).waitingTime, 4);
}

// A wrong element inside a list is passed over with a warning, and the items around it keep their
// order. The same holds for an unknown member and for a wrong element among the conditions.
TEST(ScenarioReader, ListsTakeOnlyTheirItemElementsAndUnknownElementsAreSkipped)
{
    std::string text = scenarioDocument(oneStep(
        "<ApprovalCondition xsi:type=\"ScanStateCondition\"><taggedChannels><string>16</string><item>17</item><string> 72 </string><string/></taggedChannels>"
        "<unknownMember>1</unknownMember></ApprovalCondition><Condition xsi:type=\"PTTPressedCondition\"/>"));
    auto read = readScenario(text, "lists.xml", 1);
    ASSERT_TRUE(read.object) << messagesOf(read);
    auto const& conditions = read.object->scenarioSteps[0]->_approvalConditions;
    // Only the ApprovalCondition counts. The element named Condition is skipped although its
    // xsi:type names a class that exists.
    ASSERT_EQ(conditions.size(), 1u);
    auto const& scan = static_cast<ScanStateCondition const&>(*conditions[0]);
    // The item with 17 is dropped, the blanks around 72 stay, and the empty element gives an empty
    // string and not a missing entry.
    EXPECT_EQ(scan.taggedChannels, (std::vector<std::string> { "16", " 72 ", "" })); // text as written
    // One warning each for the item element, the unknownMember and the Condition element.
    EXPECT_EQ(warningCount(read), 3) << messagesOf(read);
}

// Both names must give objects of exactly that class, so a document that uses them reads without
// an error. The test looks at the reading only and runs neither action.
TEST(ScenarioReader, VHFActionReadsAndDoesNothing)
{
    auto read = readScenario(scenarioDocument(oneStep("", "<Action xsi:type=\"VHFAction\" /><Action xsi:type=\"GPSAction\" />")), "base.xml", 1);
    ASSERT_TRUE(read.object) << messagesOf(read);
    auto const& actions = read.object->scenarioSteps[0]->_actions;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->className(), "VHFAction");
    EXPECT_EQ(actions[1]->className(), "GPSAction");
}

// The fixture holds one scenario, with id 7, whose first step lists the conditions and actions.
// The test first makes sure that nothing in it was skipped, then looks at the members with the
// deepest nesting.
TEST(ScenarioReader, EveryActionAndConditionClassReadsWithEveryMember)
{
    auto read = readScenario(fixture("AllClasses.xml"), "AllClasses.xml", 7);
    ASSERT_TRUE(read.object) << messagesOf(read);
    // A member the reader did not know would be skipped with a warning, so an empty list shows
    // that every element in the fixture was taken.
    EXPECT_TRUE(read.messages.empty()) << messagesOf(read);
    Scenario const& s = *read.object;
    EXPECT_EQ(s.timeLeft, 300.5f);
    EXPECT_TRUE(s.canStart);
    ScenarioStep const& step = *s.scenarioSteps.at(0);
    // The two counts follow the fixture; a condition or action added there has to be added here.
    EXPECT_EQ(step._approvalConditions.size(), 24u);
    EXPECT_EQ(step._actions.size(), 37u);

    // Gives the first action of the step with this class name. The casts below are valid only
    // because the name passed in is that of the class cast to.
    auto find = [&](std::string_view name) -> Action const& {
        for (auto const& a : step._actions)
            if (a->className() == name)
                return *a;
        // There is no action to return a reference to, so the exception ends the test as a failure
        // that names the class.
        throw std::runtime_error("no action " + std::string(name));
    };
    auto const& send = static_cast<TransmitDSCMessage const&>(find("TransmitDSCMessage"));
    EXPECT_EQ(send.stationName, "Coast Station");
    ASSERT_TRUE(send.DSCTransmission);
    auto const& tx = *send.DSCTransmission;
    EXPECT_EQ(tx.txPower(), 44.0f);
    EXPECT_EQ(tx.frequency(), 156525000);
    EXPECT_EQ(tx.antennaHeight(), 12.5f);
    EXPECT_EQ(tx.issuerID(), "002241022");
    EXPECT_EQ(tx.sourcePosition().latitude().toString(), "15.2");
    ASSERT_TRUE(tx.message);
    // Checked before the cast below, since the message may be of any message class and the cast
    // itself checks nothing.
    ASSERT_EQ(tx.message->className(), "DistressMessage");
    auto const& alert = static_cast<Simulation::DSCMessages::DistressMessage const&>(*tx.message);
    EXPECT_EQ(alert.natureType(), Simulation::DSCMessages::DistressNatureType::FLOODING);
    EXPECT_EQ(alert.distressTime(), "10:42");
    ASSERT_TRUE(alert.distressPosition());
    EXPECT_EQ(alert.distressPosition()->latitude().toString(), "15.0754"); // exact, as written
    EXPECT_EQ(alert.distressPosition()->longitude().toString(), "-75.5");
    // The offset is a float member and the longitude above it a decimal: one position holds both
    // kinds, and only the decimal gives back its written digits.
    EXPECT_EQ(alert.distressPosition()->OffsetLon(), -75.0f);
    ASSERT_TRUE(alert.subSequentChannel());
    EXPECT_EQ(alert.subSequentChannel()->channelNumber(), "72");
    EXPECT_EQ(alert.subSequentChannel()->rxFreq(), 156625000);
    EXPECT_TRUE(alert.subSequentChannel()->fullPower());
    EXPECT_EQ(alert.addressee().addressee(), "224000001");

    auto const& voice = static_cast<TransmitComunication const&>(find("TransmitComunication"));
    EXPECT_EQ(voice.fileName, "coast-call-01.wav");
    EXPECT_EQ(voice.frequency, 156800000);
    EXPECT_EQ(voice.txPower, 2.5f);
    // The voice has a condition list of its own, whose items are read by class name like those of
    // a step.
    ASSERT_EQ(voice.comunicationConditions.size(), 1u);
    EXPECT_EQ(voice.comunicationConditions[0]->className(), "PTTPressedCondition");

    // Conditions are taken by position, here and for 13 below, so moving them in the fixture
    // breaks these lines. at() throws when the list is too short, and the className check stops
    // the test when another class stands there.
    auto const& sent = static_cast<DSCMessageSentCondition const&>(*step._approvalConditions.at(2));
    ASSERT_EQ(sent.className(), "DSCMessageSentCondition");
    ASSERT_TRUE(sent.message);
    EXPECT_EQ(sent.message->className(), "TestMessage");
    auto const& scan = static_cast<ScanStateCondition const&>(*step._approvalConditions.at(13));
    ASSERT_EQ(scan.className(), "ScanStateCondition");
    EXPECT_EQ(scan.maxTime, 12.5);
    EXPECT_EQ(scan.taggedChannels, (std::vector<std::string> { "16", "72" }));
}
