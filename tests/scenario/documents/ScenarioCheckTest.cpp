// The check that authors run on their documents (vhf-trainer --check-scenarios).

#include "ScenarioDocumentFixtures.h"

#include "engine/core/Paths.h"
#include "scenario/ScenarioCheck.h"
#include "scenario/actions/TransmitComunication.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Simulation::Scenario;
using namespace ScenarioTests;

namespace {

// VHF_SCENARIO_FIXTURES comes from the build as a string literal; the tests add a slash and a file
// name to it, and the same text reappears in the expected messages.
std::string const kFixtures = VHF_SCENARIO_FIXTURES;

}

TEST(ScenarioCheck, ReportsEveryFaultOfADocumentAtItsLineAndFailsWithExitStatusOne)
{
    std::ostringstream out;
    int status = runScenarioCheck(kFixtures + "/BrokenDialogs.xml", out);
    EXPECT_EQ(status, 1);
    std::string f = kFixtures + "/BrokenDialogs.xml:";
    // The counts add up from the lines above them: errors at 6, 9, 12, 16, 17, 21 and 3 make
    // seven, warnings at 18 and 21 make two. Dialogs 1, 2 and 5 have faults of their own but are
    // not called missing; only 4 is.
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

TEST(ScenarioCheck, TheShippedDocumentsPassAndAFullScenarioIsToldOnlyWhatKeepsItFromBeingPlayed)
{
    std::ostringstream shipped;
    // Without a path the check takes the documents under the resource root, not a file of the
    // caller's choice.
    EXPECT_EQ(runScenarioCheck(std::nullopt, shipped), 0) << shipped.str();
    // These totals follow the shipped documents, so adding or removing a scenario or dialog means
    // changing them here. The search begins at the colon, which leaves the path in front of it out
    // of the comparison.
    EXPECT_NE(shipped.str().find(": 23 scenarios and 5 dialogs read, 0 errors, 0 warnings"), std::string::npos) << shipped.str();

    // The reader's fixture names every class in one step, with a station and a clip of its own:
    // it reads without a fault, and the check says why it could not be played as written.
    std::ostringstream full;
    EXPECT_EQ(runScenarioCheck(kFixtures + "/AllClasses.xml", full), 1) << full.str();
    std::string const f = kFixtures + "/AllClasses.xml:";
    std::string const step = "Scenarios/Scenario[@idScenario='7']/scenarioSteps/ScenarioStep[1]";
    EXPECT_EQ(full.str(),
        f + "393: " + step + "/_actions/Action[36]/fileName: error: the voice clip 'coast-call-01.wav' is missing for EN and ES (no Audio/FX/05 - Simulation/CommunicationsEN/coast-call-01.wav among the trainer's resources); the station would not speak\n"
            + f + "396: " + step + "/_actions/Action[36]/stationName: error: no station of the sea scene is named 'Coast Station'; the voice message would be skipped (the stations: Albatros, Coast Radio, Nordic Star, Sirena)\n"
            + f + "449: " + step + "/_actions/Action[37]/stationName: error: no station of the sea scene is named 'Coast Station'; the call would never be sent (the stations: Albatros, Coast Radio, Nordic Star, Sirena)\n"
            + f + "9: " + step + ": warning: the first step has conditions besides its ButtonStartPressedCondition; they are never prepared (the first step's conditions are not initialised) and hold the start back; move them to the next step\n"
            + f + "361: " + step + "/_actions/Action[24]: error: the approval is not the step's last action: it ends the exercise 4 s after it starts, so the actions after it would never run\n"
            + f + "397: " + step + "/_actions/Action[36]/isBlockCom: error: the voice holds its step (isBlockCom is true, as it is when not given): a voice stops the countdown and only the end of one that runs on starts it again, so the exercise would lose its time limit; give it isBlockCom false, make it the step's last action and put a FinishedCommunicationCondition in the next step\n"
            + "checked " + kFixtures + "/AllClasses.xml: 1 scenarios and 0 dialogs read, 5 errors, 1 warning\n");
}

// The check of the shipped documents holds them to the trainer's own resources: a voice they name
// that is recorded in one language only is an error.
TEST(ScenarioCheck, AVoiceTheShippedDocumentsNameIsMissingInALanguage)
{
    // Kept as a copy, because the resource root is changed below and has to be put back
    // afterwards.
    std::filesystem::path const shipped = Engine::Paths::resourceRoot();
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path const root = std::filesystem::temp_directory_path() / ("vhf-check-resources-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left; a folder that does
    // not exist is no error here.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    // The document below names the station Sirena. The sea scene comes along so that the missing
    // clip stays the only fault.
    std::filesystem::copy_file(shipped / "scenes/Simulation.xml", root / "scenes/Simulation.xml");
    std::filesystem::create_directories(root / TransmitComunication::clipFolder("EN"));
    // Four bytes are enough, since the check expects no complaint about the EN clip. No ES folder
    // is made, which is the fault under test. The temporary stream closes at the end of the
    // statement, so the file is complete before the check runs.
    std::ofstream(root / TransmitComunication::clipFolder("EN") / "Hail.wav") << "RIFF";
    auto write = [&](char const* name, std::string const& text) { std::ofstream(root / name) << text; };
    // Played as written but for the voice: it runs on, and the next step waits for its end and approves.
    write("Scenarios.xml",
        scenarioDocument("<timeLeft>60</timeLeft>\n<scenarioSteps><ScenarioStep>\n<_approvalConditions><ApprovalCondition xsi:type=\"ButtonStartPressedCondition\"/></_approvalConditions>\n"
                         "<_actions><Action xsi:type=\"TransmitComunication\"><fileName>Hail.wav</fileName><stationName>Sirena</stationName><isBlockCom>false</isBlockCom></Action></_actions>\n"
                         "</ScenarioStep><ScenarioStep>\n<_approvalConditions><ApprovalCondition xsi:type=\"FinishedCommunicationCondition\"/></_approvalConditions>\n"
                         "<_actions><Action xsi:type=\"ApprovalAction\"/></_actions>\n</ScenarioStep></scenarioSteps>"));
    std::string dialogs = std::string("<NPCDialogs ") + kXsi + ">";
    // The check wants dialogs 1 to 5, as the broken fixture shows with its missing dialog 4. Empty
    // dialogs satisfy it and keep the error count at one.
    for (int id = 1; id <= 5; ++id)
        dialogs += "<NPCDialog DialogID=\"" + std::to_string(id) + "\"/>";
    write("NPCDialogs.xml", dialogs + "</NPCDialogs>");

    Engine::Paths::setResourceRoot(root);
    std::ostringstream out;
    int status = runScenarioCheck(std::nullopt, out);
    // The root outlasts this test, so it is restored before the expectations. They need only the
    // status and the text already collected.
    Engine::Paths::setResourceRoot(shipped);
    std::filesystem::remove_all(root);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
        (root / "Scenarios.xml").string() + ":6: Scenarios/Scenario[@idScenario='1']/scenarioSteps/ScenarioStep[1]/_actions/Action[1]/fileName: error: "
                                            "the voice clip 'Hail.wav' is missing for ES (no Audio/FX/05 - Simulation/CommunicationsES/Hail.wav among the trainer's resources); the station would not speak")
        << out.str();
    EXPECT_NE(out.str().find(": 1 scenarios and 5 dialogs read, 1 error, 0 warnings"), std::string::npos) << out.str();
}

TEST(ScenarioCheck, AFileThatIsNoScenarioDocumentIsAnError)
{
    ScenarioCheckReport report;
    // The text is checked directly, without a file; "q.xml" serves only as the name put in front
    // of the messages.
    checkScenarioDocument("<Querys/>", "q.xml", report);
    // Stops the test when there is no error, as the next line reads the first message.
    ASSERT_EQ(report.errors(), 1);
    EXPECT_EQ(report.messages[0].text(), "q.xml:1: error: the root element is <Querys>; scenario documents start with <Scenarios> and dialog documents with <NPCDialogs>");

    std::ostringstream out;
    EXPECT_EQ(runScenarioCheck(kFixtures + "/no-such-file.xml", out), 1);
    // A file that cannot be read has no line to point at, so the message goes from the file name
    // straight to "error".
    EXPECT_NE(out.str().find("no-such-file.xml: error: cannot be read"), std::string::npos) << out.str();
}
