// The check that authors run on their documents (vhf-trainer --check-scenarios).

#include "ScenarioDocumentFixtures.h"

#include "scenario/ScenarioCheck.h"

#include <filesystem>
#include <sstream>

using namespace Simulation::Scenario;
using namespace ScenarioTests;

namespace {

std::string const kFixtures = VHF_SCENARIO_FIXTURES;

}

TEST(ScenarioCheck, ReportsEveryFaultOfADocumentAtItsLineAndFailsWithExitStatusOne)
{
    std::ostringstream out;
    int status = runScenarioCheck(kFixtures + "/BrokenDialogs.xml", out);
    EXPECT_EQ(status, 1);
    std::string f = kFixtures + "/BrokenDialogs.xml:";
    EXPECT_EQ(out.str(),
        f + "6: NPCDialogs/NPCDialog[@DialogID='1']/_actions/Action[1]: error: xsi:type names 'SetChannel', which NPCDialogs may not name\n"
            + f + "9: NPCDialogs/NPCDialog[@DialogID='02']: error: DialogID \"02\" is not a whole number written plainly (such as 3), so it can never be selected\n"
            + f + "12: NPCDialogs/NPCDialog[@DialogID='2']/_actions/Action[1]/fileName: error: the clip file name '../../db/trainer.db' holds a path separator; give the file name only\n"
            + f + "16: NPCDialogs/NPCDialog[@DialogID='3']: error: DialogID 3 is taken by the <NPCDialog> at line 15, which is the one always selected\n"
            + f + "17: NPCDialogs/NPCDialog: error: <NPCDialog> has no DialogID attribute, so it can never be selected\n"
            + f + "18: NPCDialogs/Dialog: warning: only <NPCDialog> elements are read here; element skipped\n"
            + f + "21: NPCDialogs/NPCDialog[@DialogID='5']/_actions/Action[1]/waitingTime: error: bad value '1.5' (a whole number expected) for 'waitingTime'\n"
            + f + "21: NPCDialogs/NPCDialog[@DialogID='5']/_actions/Action[1]/waitingtime: warning: 'ActionWait' has no member 'waitingtime'; element skipped\n"
            + f + "3: NPCDialogs: error: free practice plays dialogs 1 to 5, and dialog 4 is missing\n"
            + "checked " + kFixtures + "/BrokenDialogs.xml: 0 scenarios and 1 dialogs read, 7 errors, 2 warnings\n");
}

TEST(ScenarioCheck, TheShippedDocumentsAndAFullScenarioPass)
{
    std::ostringstream shipped;
    EXPECT_EQ(runScenarioCheck(std::nullopt, shipped), 0) << shipped.str();
    EXPECT_NE(shipped.str().find(": 23 scenarios and 5 dialogs read, 0 errors, 0 warnings"), std::string::npos) << shipped.str();

    std::ostringstream full;
    EXPECT_EQ(runScenarioCheck(kFixtures + "/AllClasses.xml", full), 0) << full.str();
}

TEST(ScenarioCheck, AFileThatIsNoScenarioDocumentIsAnError)
{
    ScenarioCheckReport report;
    checkScenarioDocument("<Querys/>", "q.xml", report);
    ASSERT_EQ(report.errors(), 1);
    EXPECT_EQ(report.messages[0].text(), "q.xml:1: error: the root element is <Querys>; scenario documents start with <Scenarios> and dialog documents with <NPCDialogs>");

    std::ostringstream out;
    EXPECT_EQ(runScenarioCheck(kFixtures + "/no-such-file.xml", out), 1);
    EXPECT_NE(out.str().find("no-such-file.xml: error: cannot be read"), std::string::npos) << out.str();
}
