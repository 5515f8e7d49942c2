// What each document may name in xsi:type, and what happens when it names something else.

#include "ScenarioDocumentFixtures.h"

#include "scenario/ScenarioTypes.h"

#include <algorithm>

using namespace Simulation::Scenario;
using namespace ScenarioTests;

namespace {

// Takes the vector by value, so the caller's list keeps its order. The schema tests compare whole
// vectors, where order counts; sorting lets the expected names be written in groups while the
// schema's names are expected in ascending order.
std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

}

TEST(ScenarioAllowList, ScenariosNameEveryActionConditionAndMessageClassTheirStepsReach)
{
    // Starts from a copy of the shared action list, then adds the conditions and, by hand, the
    // bases, messages and data classes that steps can contain.
    std::vector<std::string> expected = kActions;
    expected.insert(expected.end(), kConditions.begin(), kConditions.end());
    for (char const* name : { "Scenario", "ScenarioStep", "Action", "ApprovalCondition", "SceneAction", "DeviceAction", "VHFAction",
             "GPSAction", "DeviceApprovalCondition", "VHFApprovalCondition", "GPSApprovalCondition", "ScenarioApprovalCondition",
             "DSCMessage", "ACKDSCMessage", "DistressMessage", "ACKDistressMessage", "DistressCancelMessage", "TestMessage",
             "Addressee", "VHFChannel", "Position", "MenuItem", "VHFDSCTransmission", "RadioTransmission" })
        expected.push_back(name);
    // Whole-vector equality fails on a missing name, an extra one or a duplicate, so a class added
    // to the schema must be added here or to the shared lists as well.
    EXPECT_EQ(scenariosSchema().knownClassNames(), sorted(expected));
}

TEST(ScenarioAllowList, NPCDialogsNameOnlyTheWaitTheTransmissionsAndTheirMessages)
{
    // The base ApprovalCondition is listed although no concrete condition is, and TestMessage is
    // left out; the last test in this file shows both being refused in a dialog.
    std::vector<std::string> expected { "NPCDialog", "Action", "SceneAction", "ActionWait", "TransmitComunication", "TransmitDSCMessage",
        "ApprovalCondition", "DSCMessage", "ACKDSCMessage", "DistressMessage", "ACKDistressMessage", "DistressCancelMessage",
        "Addressee", "VHFChannel", "Position", "VHFDSCTransmission", "RadioTransmission" };
    EXPECT_EQ(npcDialogsSchema().knownClassNames(), sorted(expected));
}

TEST(ScenarioAllowList, EveryRegisteredActionAndConditionIsNamedByItsClassName)
{
    auto read = readScenario(scenarioDocument("<scenarioSteps/>"), "x.xml", 1); // makes sure the registry is built
    // The lists are the reader's own, so they are held to the registry both ways: every class that
    // can be made as an action or a condition is listed (but the bases, which documents may name
    // and which do nothing), and every listed one is made as itself.
    std::vector<std::string> const bases { "VHFAction", "GPSAction", "VHFApprovalCondition", "GPSApprovalCondition", "ScenarioApprovalCondition" };
    for (std::string const& name : scenarioTypes().typeNames()) {
        Engine::TypeInfo const* type = scenarioTypes().find(name);
        // Types that cannot be created are skipped because no document item could become one. The
        // named bases are skipped because they are deliberately absent from the two lists.
        if (!type->isCreatable() || std::find(bases.begin(), bases.end(), name) != bases.end())
            continue;
        // Registered types that are neither actions nor conditions, such as messages, match
        // neither branch and are not checked here.
        if (type->isA(typeid(Action))) {
            EXPECT_NE(std::find(kActions.begin(), kActions.end(), name), kActions.end()) << name << " is not in the action list";
        } else if (type->isA(typeid(ApprovalCondition))) {
            EXPECT_NE(std::find(kConditions.begin(), kConditions.end(), name), kConditions.end()) << name << " is not in the condition list";
        }
    }
    for (auto const& list : { kActions, kConditions })
        for (std::string const& name : list) {
            SCOPED_TRACE(name);
            Engine::TypeInfo const* type = scenarioTypes().find(name);
            // These assertions must come before create(), since a name missing from the registry
            // would leave a null pointer to dereference.
            ASSERT_TRUE(type);
            ASSERT_TRUE(type->isCreatable());
            Engine::OwnedObject made = type->create();
            // upcast adjusts the object's pointer to the base given by typeid, so the static_cast
            // has to name that same base. Comparing className() with the registered name catches a
            // class registered under another's name. Anything that is not an Action is treated as
            // an ApprovalCondition, which relies on the two lists holding nothing else.
            if (type->isA(typeid(Action)))
                EXPECT_EQ(static_cast<Action*>(type->upcast(made.get(), typeid(Action)))->className(), name);
            else
                EXPECT_EQ(static_cast<ApprovalCondition*>(type->upcast(made.get(), typeid(ApprovalCondition)))->className(), name);
        }
}

TEST(ScenarioAllowList, AbstractForeignAndMisplacedClassesAreErrorsNeverObjects)
{
    struct Case {
        char const* item;
        // The complete text expected for the first error, compared exactly, so rewording a message
        // in the reader means changing it here too.
        char const* error;
    };
    // The cases separate kinds of refusal: an abstract class, no type given, a known class of the
    // wrong kind, an unknown name and an undeclared prefix. Names are case-sensitive: "setchannel"
    // is reported as no class at all. The prefix i is bound to the XML Schema instance namespace,
    // so i:type works like xsi:type and the error is about RadioTransmission's kind, not about the
    // prefix.
    Case const cases[] = {
        { "<Action xsi:type=\"SceneAction\"/>", "'SceneAction' is abstract; name one of its concrete classes in xsi:type" },
        { "<Action xsi:type=\"DeviceAction\"/>", "'DeviceAction' is abstract; name one of its concrete classes in xsi:type" },
        { "<Action xsi:type=\"Action\"/>", "'Action' is abstract; name one of its concrete classes in xsi:type" },
        { "<Action/>", "<Action> needs xsi:type naming a class derived from 'Action', which is abstract" },
        { "<ApprovalCondition xsi:type=\"ApprovalCondition\"/>", "'ApprovalCondition' is abstract; name one of its concrete classes in xsi:type" },
        { "<ApprovalCondition xsi:type=\"DeviceApprovalCondition\"/>", "'DeviceApprovalCondition' is abstract; name one of its concrete classes in xsi:type" },
        { "<ApprovalCondition/>", "<ApprovalCondition> needs xsi:type naming a class derived from 'ApprovalCondition', which is abstract" },
        { "<Action xsi:type=\"CurrentChannelCondition\"/>", "xsi:type names 'CurrentChannelCondition', which is not a kind of 'Action'" },
        { "<Action xsi:type=\"ScenarioStep\"/>", "xsi:type names 'ScenarioStep', which is not a kind of 'Action'" },
        { "<Action xsi:type=\"SetRxMessage\"><message xsi:type=\"SetChannel\"/></Action>", "xsi:type names 'SetChannel', which is not a kind of 'DSCMessage'" },
        { "<Action xsi:type=\"Transmit\"/>", "xsi:type names 'Transmit', which is not a class of Scenarios" },
        { "<Action xsi:type=\"setchannel\"/>", "xsi:type names 'setchannel', which is not a class of Scenarios" },
        { "<Action xsi:type=\"SetTxMessage\"><message xsi:type=\"VHFChannel\"/></Action>", "xsi:type names 'VHFChannel', which is not a kind of 'DSCMessage'" },
        { "<Action xsi:type=\"TransmitDSCMessage\"><DSCTransmission xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:type=\"RadioTransmission\"/></Action>",
            "xsi:type names 'RadioTransmission', which is not a kind of 'VHFDSCTransmission'" },
        { "<Action q:type=\"SetChannel\"/>", "the namespace prefix 'q' of 'q:type' is not declared (xmlns:q=\"http://www.w3.org/2001/XMLSchema-instance\")" },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.item);
        // The item's own tag decides where it goes: conditions are passed as oneStep's first
        // argument, actions as its second with the first left empty.
        bool condition = std::string_view(c.item).starts_with("<ApprovalCondition");
        auto read = readScenario(scenarioDocument(condition ? oneStep(c.item) : oneStep("", c.item)), "types.xml", 1);
        EXPECT_FALSE(read.object);
        EXPECT_EQ(firstError(read), c.error);
    }
    // A namespace other than XML Schema instance's does not pick a class: the item stays untyped.
    auto other = readScenario(scenarioDocument(oneStep("", "<Action xmlns:q=\"urn:other\" q:type=\"SetChannel\"/>")), "types.xml", 1);
    // Here q is declared, so the undeclared-prefix error does not apply; the attribute is passed
    // over and the message is the one a bare <Action/> gets.
    EXPECT_EQ(firstError(other), "<Action> needs xsi:type naming a class derived from 'Action', which is abstract");
}

TEST(ScenarioAllowList, NPCDialogsRefuseEveryOtherActionConditionsAndTheTestCall)
{
    for (std::string const& name : kActions) {
        SCOPED_TRACE(name);
        auto read = readNPCDialog(dialogDocument("<Action xsi:type=\"" + name + "\"/>"), "dialogs.xml", 1);
        // Three of the listed actions are accepted; for the others the error must say that dialogs
        // may not name the class, which differs from the wording for an unknown class.
        bool allowed = name == "ActionWait" || name == "TransmitComunication" || name == "TransmitDSCMessage";
        EXPECT_EQ(bool(read.object), allowed) << messagesOf(read);
        if (!allowed) {
            EXPECT_EQ(firstError(read), "xsi:type names '" + name + "', which NPCDialogs may not name");
        }
    }
    // These bases are not in kActions, so the loop above does not reach them. Only the refusal is
    // checked, not its wording.
    for (char const* name : { "VHFAction", "GPSAction" }) {
        auto read = readNPCDialog(dialogDocument(std::string("<Action xsi:type=\"") + name + "\"/>"), "dialogs.xml", 1);
        EXPECT_FALSE(read.object) << name;
    }
    for (std::string const& name : kConditions) {
        SCOPED_TRACE(name);
        // The condition sits inside TransmitComunication, which dialogs accept, so the refusal can
        // only come from the condition's own type.
        auto read = readNPCDialog(dialogDocument("<Action xsi:type=\"TransmitComunication\"><comunicationConditions><ApprovalCondition xsi:type=\"" + name
                                      + "\"/></comunicationConditions></Action>"),
            "dialogs.xml", 1);
        EXPECT_FALSE(read.object);
        EXPECT_EQ(firstError(read), "xsi:type names '" + name + "', which NPCDialogs may not name");
    }
    auto test = readNPCDialog(dialogDocument("<Action xsi:type=\"TransmitDSCMessage\"><DSCTransmission><message xsi:type=\"TestMessage\"/></DSCTransmission></Action>"), "dialogs.xml", 1);
    EXPECT_EQ(firstError(test), "xsi:type names 'TestMessage', which NPCDialogs may not name");
    // The counterpart to the TestMessage refusal: the same nesting with each of these message
    // classes must give an object, which shows that the surrounding elements are not what was
    // refused.
    for (char const* name : { "DSCMessage", "ACKDSCMessage", "DistressMessage", "ACKDistressMessage", "DistressCancelMessage" }) {
        auto read = readNPCDialog(dialogDocument(std::string("<Action xsi:type=\"TransmitDSCMessage\"><DSCTransmission><message xsi:type=\"") + name + "\"/></DSCTransmission></Action>"), "dialogs.xml", 1);
        EXPECT_TRUE(read.object) << name << "\n"
                                 << messagesOf(read);
    }
}
