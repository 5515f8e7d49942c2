// The exercises the trainer ships: every scenario reads cleanly, together they use every action and
// condition class, they keep the authoring rules that make them playable, and every text and voice
// they need exists in both languages.

#include "ScenarioDocumentFixtures.h"

#include "app/db/GameDBM.h"
#include "engine/core/Paths.h"
#include "scenario/actions/ApprovalAction.h"
#include "scenario/actions/ShowQuestion.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Simulation::Scenario;
using namespace ScenarioTests;

namespace {

// Ids run from 0 to 22 without a gap; a scenario added under id 23 is not looked at by these tests
// until this count grows.
constexpr int kScenarioCount = 23;
constexpr int kLanguages[] = { 1, 2 };
// Folder codes for the voice clips; the database queries use the numeric ids above instead. A new
// language needs an entry in both arrays.
constexpr char const* kLanguageCodes[] = { "EN", "ES" };

// Loads the scenarios once for the whole suite. The tests share them read-only, so no test may
// change or move out of the map.
struct Shipped : ::testing::Test {
    // A scenario that cannot be read ends the loading there, so the later ids stay out of the map.
    // A warning is only recorded, and loading goes on.
    static void SetUpTestSuite()
    {
        for (int id = 0; id < kScenarioCount; ++id) {
            auto read = readScenarioResource(id);
            ASSERT_TRUE(read.object) << "scenario " << id << ":\n"
                                     << messagesOf(read);
            EXPECT_EQ(warningCount(read), 0) << "scenario " << id << ":\n"
                                             << messagesOf(read);
            // The map takes ownership here, after the checks above have looked at the object; the
            // tests only borrow pointers from it.
            scenarios()[id] = std::move(read.object);
        }
    }
    static void TearDownTestSuite() { scenarios().clear(); }
    static std::map<int, std::unique_ptr<Scenario>>& scenarios()
    {
        // Built on first use and kept across tests: googletest makes a new fixture object for each
        // test, so an ordinary member would lose the scenarios.
        static std::map<int, std::unique_ptr<Scenario>> all;
        return all;
    }

    // Opened read-only so a test cannot alter the shipped data; SQLiteCpp throws if the file
    // cannot be opened. Statements refer to this connection, so a caller declares it before them
    // and it is destroyed after them.
    static SQLite::Database database()
    {
        return SQLite::Database(Engine::Paths::resourceRoot() / GameDBM::dbName, SQLite::OPEN_READONLY);
    }
};

// Every condition of a step, with those a voice of the step watches while it speaks.
std::vector<ApprovalCondition const*> conditionsOf(ScenarioStep const& step)
{
    // The pointers are borrowed from the step and are valid only while it lives. A step with two
    // conditions of its own and a voice that watches one gives three, its own first.
    std::vector<ApprovalCondition const*> out;
    for (auto const& c : step._approvalConditions)
        out.push_back(c.get());
    for (auto const& a : step._actions)
        if (auto const* voice = dynamic_cast<TransmitComunication const*>(a.get()))
            for (auto const& c : voice->comunicationConditions)
                out.push_back(c.get());
    return out;
}

}

TEST_F(Shipped, TheExercisesUseEveryActionAndEveryConditionClass)
{
    // Names are gathered over all scenarios before anything is compared, so a class needs to
    // appear in just one exercise.
    std::set<std::string> used;
    for (auto const& [id, scenario] : scenarios())
        for (auto const& step : scenario->scenarioSteps) {
            for (auto const& a : step->_actions)
                used.emplace(a->className());
            for (ApprovalCondition const* c : conditionsOf(*step))
                used.emplace(c->className());
        }
    // The check goes one way: a listed name that no exercise uses fails, but a used class that is
    // absent from both lists goes unnoticed.
    for (auto const& list : { kActions, kConditions })
        for (std::string const& name : list)
            EXPECT_TRUE(used.count(name)) << name << " is used by no shipped scenario";
}

TEST_F(Shipped, EveryExerciseKeepsTheAuthoringRules)
{
    for (auto const& [id, scenario] : scenarios()) {
        SCOPED_TRACE("scenario " + std::to_string(id));
        auto const& steps = scenario->scenarioSteps;
        // The opening step and the step with the approval must be different ones. A failed ASSERT
        // here leaves the whole test, so the scenarios after this one are not checked.
        ASSERT_GE(steps.size(), 2u);
        EXPECT_GT(scenario->timeLeft, 0.0f);
        // Step 0 waits for the start button and only sets the scene up.
        ASSERT_EQ(steps[0]->_approvalConditions.size(), 1u);
        // Indexing the first condition relies on the size check just above, which stops the test
        // when the list is empty.
        EXPECT_TRUE(dynamic_cast<ButtonStartPressedCondition const*>(steps[0]->_approvalConditions[0].get()));
        // Counted over all steps of one scenario. The position checks below say where an approval
        // may stand; this count also catches a scenario that has none.
        int approvals = 0;
        for (std::size_t s = 0; s < steps.size(); ++s) {
            SCOPED_TRACE("step " + std::to_string(s));
            auto const& actions = steps[s]->_actions;
            // A step without actions would be skipped with a complaint in the log.
            EXPECT_FALSE(actions.empty());
            // The "size() - 1" below is computed only inside this loop, where there is at least
            // one action, so the unsigned subtraction cannot wrap around.
            for (std::size_t a = 0; a < actions.size(); ++a) {
                if (dynamic_cast<ApprovalAction const*>(actions[a].get())) {
                    ++approvals;
                    EXPECT_EQ(s, steps.size() - 1) << "the approval belongs to the last step";
                    EXPECT_EQ(a, actions.size() - 1) << "nothing after the approval would run";
                }
                // A voice that does not hold its step ends it, and the next step waits for the voice.
                auto const* voice = dynamic_cast<TransmitComunication const*>(actions[a].get());
                // A voice stops the countdown and only the end of a voice that runs on starts it
                // again: a voice that held its step would leave the exercise without a time limit.
                EXPECT_FALSE(voice && voice->isBlockCom) << "a voice holds its step: the countdown would not run again";
                if (voice && !voice->isBlockCom) {
                    // In a step of three actions the voice has to be at index 2. As the approval
                    // must also be the last action, the two cannot share a step.
                    EXPECT_EQ(a, actions.size() - 1);
                    // Guards the access to the next step: in a scenario of six steps, a voice in
                    // step 5 stops the test here.
                    ASSERT_LT(s + 1, steps.size());
                    // One such condition is enough; the next step may have others beside it.
                    bool waits = false;
                    for (auto const& c : steps[s + 1]->_approvalConditions)
                        waits = waits || dynamic_cast<FinishedCommunicationCondition const*>(c.get());
                    EXPECT_TRUE(waits) << "the step after a voice that runs on waits for its end";
                }
            }
            // Covers the conditions a voice watches too, not just the step's own.
            for (ApprovalCondition const* c : conditionsOf(*steps[s])) {
                EXPECT_GE(c->conditionOrder(), 0);
                EXPECT_LE(c->conditionOrder(), 3);
            }
        }
        EXPECT_EQ(approvals, 1);
    }
}

TEST_F(Shipped, EveryTextOfEveryExerciseExistsInBothLanguages)
{
    SQLite::Database db = database();
    // The statements are prepared once and run many times. Each use must reset before it binds,
    // since SQLite refuses to bind to a statement that has been stepped and not reset.
    SQLite::Statement texts(db, "SELECT Title, Summary, TxtInitial, TxtOK, TxtError FROM ScenarioTexts WHERE IdScenario = ? AND IdLanguage = ?");
    SQLite::Statement objective(db, "SELECT Text FROM ScenarioObjectives WHERE IdScenario = ? AND Step = ? AND LineOrder = ? AND IdLanguage = ?");
    SQLite::Statement question(db, "SELECT Title FROM ScenarioQuestions WHERE IdScenarioQuestion = ? AND IdLanguage = ?");
    SQLite::Statement options(db, "SELECT COUNT(*), SUM(Correct), COUNT(DISTINCT Text) FROM ScenarioOptions WHERE IdScenarioQuestion = ? AND IdLanguage = ?");
    // COUNT yields a row even when nothing matches, so a missing or blank text shows up as 0 and
    // not as a failed step.
    SQLite::Statement failText(db, "SELECT COUNT(*) FROM ScenarioFailTexts WHERE IdScenario = ? AND Cause = ? AND IdLanguage = ? AND Text <> ''");
    for (auto const& [id, scenario] : scenarios())
        for (int language : kLanguages) {
            SCOPED_TRACE("scenario " + std::to_string(id) + ", language " + std::to_string(language));
            texts.reset();
            texts.bind(1, id);
            texts.bind(2, language);
            ASSERT_TRUE(texts.executeStep());
            // A NULL column is read as an empty string, so it fails like a blank one.
            for (int column = 0; column < 5; ++column)
                EXPECT_FALSE(texts.getColumn(column).getString().empty()) << "column " << column;
            for (std::size_t s = 0; s < scenario->scenarioSteps.size(); ++s) {
                auto const& step = *scenario->scenarioSteps[s];
                // Only the step's own conditions need an objective line; those watched by a voice
                // are left out. Two conditions of the same order look up the same line.
                for (auto const& c : step._approvalConditions) {
                    objective.reset();
                    objective.bind(1, id);
                    // The loop index is bound as it is, so the Step column counts from 0.
                    objective.bind(2, static_cast<int>(s));
                    objective.bind(3, c->conditionOrder());
                    objective.bind(4, language);
                    EXPECT_TRUE(objective.executeStep()) << "no objective line " << c->conditionOrder() << " for step " << s;
                }
                // A station's voice fails the exercise when its channel is left or the trainee talks
                // over it: each way with a text that says so.
                for (auto const& a : step._actions)
                    if (dynamic_cast<TransmitComunication const*>(a.get()))
                        for (char const* cause : { "voice", "talkover" }) {
                            // The lookup has no step in it: all voices of a scenario share one
                            // text per cause, and the step in the message only tells which voice
                            // needed it.
                            failText.reset();
                            failText.bind(1, id);
                            failText.bind(2, cause);
                            failText.bind(3, language);
                            ASSERT_TRUE(failText.executeStep());
                            // Exactly one: a duplicate row fails just as a missing one does.
                            EXPECT_EQ(failText.getColumn(0).getInt(), 1) << "no '" << cause << "' failure text for the voice of step " << s;
                        }
                for (auto const& a : step._actions)
                    if (auto const* ask = dynamic_cast<ShowQuestion const*>(a.get())) {
                        question.reset();
                        question.bind(1, ask->idSimulationQuestion);
                        question.bind(2, language);
                        EXPECT_TRUE(question.executeStep()) << "no question " << ask->idSimulationQuestion;
                        options.reset();
                        options.bind(1, ask->idSimulationQuestion);
                        options.bind(2, language);
                        ASSERT_TRUE(options.executeStep());
                        // Four options, one of them correct, all worded differently. Options A, B,
                        // B, C with one correct give 4, 1 and 3, so only the last check fails. A
                        // question without options gives 0 for all three, the NULL sum being read
                        // as 0.
                        EXPECT_EQ(options.getColumn(0).getInt(), 4) << "question " << ask->idSimulationQuestion;
                        EXPECT_EQ(options.getColumn(1).getInt(), 1) << "question " << ask->idSimulationQuestion;
                        EXPECT_EQ(options.getColumn(2).getInt(), 4) << "question " << ask->idSimulationQuestion << " repeats an option";
                    }
            }
        }
}

TEST_F(Shipped, EveryVoiceOfTheExercisesAndTheDialogsIsMadeInBothLanguages)
{
    // A set, so a clip that several steps or dialogs use is looked up once per language.
    std::set<std::string> clips;
    auto collect = [&](std::vector<std::unique_ptr<Action>> const& actions) {
        for (auto const& a : actions)
            if (auto const* voice = dynamic_cast<TransmitComunication const*>(a.get()))
                clips.insert(voice->fileName);
    };
    for (auto const& [id, scenario] : scenarios())
        for (auto const& step : scenario->scenarioSteps)
            collect(step->_actions);
    for (int dialog = 1; dialog <= 5; ++dialog) {
        auto read = readNPCDialogResource(dialog);
        ASSERT_TRUE(read.object) << messagesOf(read);
        // The file names are copied into the set, so the dialog may be destroyed at the end of
        // this round.
        collect(read.object->_actions);
    }
    // Without this, an empty set would let the loop below pass without checking a file.
    ASSERT_FALSE(clips.empty());
    // A folder does not count as a regular file, so a voice with an empty file name fails as well.
    for (std::string const& clip : clips)
        for (char const* code : kLanguageCodes)
            EXPECT_TRUE(std::filesystem::is_regular_file(Engine::Paths::resourceRoot() / TransmitComunication::clipFolder(code) / clip))
                << code << " " << clip;
}

// The result panels and the failure texts call an exercise by one word in each language: a panel
// headed "Situation not passed" over a text that opens "The exercise failed" reads as two things.
TEST_F(Shipped, TheResultPanelsAndTheFailureTextsNameAnExerciseByOneWord)
{
    SQLite::Database db = database();
    struct Words {
        int language;
        std::vector<std::string> candidates;
    };
    for (Words const& words : { Words { 1, { "exercise", "situation" } }, Words { 2, { "ejercicio", "situación" } } }) {
        std::vector<std::string> texts;
        SQLite::Statement labels(db, "SELECT Text FROM Labels WHERE Key IN ('Approvedlbl', 'Failedlbl') AND IdLanguage = ?");
        labels.bind(1, words.language);
        while (labels.executeStep())
            texts.push_back(labels.getColumn(0).getString());
        // Checked before the failure texts are added, while the list holds just the two panel
        // labels; a missing label would otherwise go unseen.
        ASSERT_EQ(texts.size(), 2u);
        // Both halves of the UNION use ?1, so a single bind sets the language for the two tables.
        SQLite::Statement failures(db,
            "SELECT TxtError FROM ScenarioTexts WHERE IdLanguage = ?1 UNION ALL SELECT Text FROM ScenarioFailTexts WHERE IdLanguage = ?1");
        failures.bind(1, words.language);
        while (failures.executeStep())
            texts.push_back(failures.getColumn(0).getString());
        // Shared by all texts of one language, so a mix is found even when each text is consistent
        // in itself.
        std::set<std::string> used;
        // Taken by copy because it is lowered in place. The cast to unsigned char matters: tolower
        // is undefined for negative values, which the bytes of accented letters can be.
        for (std::string text : texts) {
            // The words start a sentence or a heading: compare them in lower case (the accented
            // letters of the Spanish ones are never the first).
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A substring search, so "exercises" counts as "exercise". A text with neither word
            // adds nothing and is accepted.
            for (std::string const& word : words.candidates)
                if (text.find(word) != std::string::npos)
                    used.insert(word);
        }
        // "Situation not passed" beside "The exercise failed" leaves two words in the set and
        // fails; a language whose texts use neither word leaves none and fails too.
        EXPECT_EQ(used.size(), 1u) << "language " << words.language << " names an exercise as " << ::testing::PrintToString(used);
    }
}
