// The quiz screens driven as a student would: the answer panels turning presses into answers, the
// radio of a simulation task, the way through to the grade screen, the grade with its confetti and
// rating prompt, leaving, a quiz with nothing to ask, and the shipped question bank.

#include "learning/ConnectionGUIController.h"
#include "learning/EvaluationGradeGUIManager.h"
#include "learning/GUIController.h"
#include "learning/LearnController.h"
#include "learning/LearningScenes.h"
#include "learning/Quiz.h"
#include "learning/QuizController.h"
#include "learning/QuizOptions.h"

#include "LearningTestSupport.h"

#include "app/GameManager.h"
#include "app/MainMenuController.h"
#include "app/db/GameDBM.h"
#include "radio/unit/VHFDevice.h"

#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace LearningTest;

namespace {

// Five questions of chapter 1, also in the skipper pool: a true statement, a selection with A and C
// right, an order W X Y Z, a connection 1-a 2-b 3-c 4-d, and a task on the radio (either North
// American plan, the shipped simulation answer "5").
std::string const kQuizBank = std::string(kFixtureCourse) + R"SQL(
DELETE FROM TrueFalseAnswers; DELETE FROM SelectionAnswers; DELETE FROM OrderAnswers; DELETE FROM ConnectionAnswers;
DELETE FROM SimulationAnswers; DELETE FROM QuestionTexts; DELETE FROM Questions;
INSERT INTO Questions (IdQuestion, Type, OrderChapter, InSkipperTrivia) VALUES (1, 2, 1, 1), (2, 1, 1, 1), (3, 4, 1, 1), (4, 5, 1, 1), (5, 3, 1, 1);
INSERT INTO QuestionTexts (IdQuestion, IdLanguage, Text, Description) SELECT IdQuestion, 1, 'Question ' || IdQuestion, 'Because ' || IdQuestion FROM Questions;
INSERT INTO QuestionTexts (IdQuestion, IdLanguage, Text, Description) SELECT IdQuestion, 2, 'Pregunta ' || IdQuestion, 'Porque ' || IdQuestion FROM Questions;
INSERT INTO TrueFalseAnswers VALUES (1, 1);
INSERT INTO SelectionAnswers VALUES (2, 1, 1, 'A', 1), (2, 2, 1, 'B', 0), (2, 3, 1, 'C', 1), (2, 4, 1, 'D', 0);
INSERT INTO OrderAnswers VALUES (3, 1, 1, 'W'), (3, 2, 1, 'X'), (3, 3, 1, 'Y'), (3, 4, 1, 'Z');
INSERT INTO ConnectionAnswers VALUES (4, 1, 1, '1', 'a'), (4, 2, 1, '2', 'b'), (4, 3, 1, '3', 'c'), (4, 4, 1, '4', 'd');
INSERT INTO SimulationAnswers VALUES (5, '5');
INSERT INTO Questions (IdQuestion, Type) VALUES (6, 1), (7, 3);
INSERT INTO QuestionTexts (IdQuestion, IdLanguage, Text) VALUES (6, 1, 'Half-stored selection'), (7, 1, 'Task without its stored answer');
INSERT INTO SelectionAnswers VALUES (6, 1, 1, 'A', 1), (6, 2, 1, 'B', 0), (6, 3, 1, 'C', 0);
INSERT INTO SimulationAnswers VALUES (7, 'no-such-answer');
)SQL";

// A test calls launch() first, because ask() dereferences the runtime and reads the database the
// launch put in place. After that the helpers follow one question: ask() fills the QuizController
// and opens the quiz screen, choose() presses answer buttons, and validate() reads the verdict and
// moves on. Calling validate() once per question keeps the test and the screen on the same
// question.
class QuizScreen : public LearningRun {
protected:
    void SetUp() override
    {
        LearningRun::SetUp();
        installQuiz();
    }

    // A quiz of these questions in this order, on the quiz screen.
    void ask(std::vector<int> const& ids, QuizTopic topic = QuizTopic::Skipper)
    {
        // The questions keep the order and the repeats of `ids`, so {5, 5, 5} asks the same task
        // three times. Each question gets its own answer object from the database.
        std::vector<Question> questions;
        for (int id : ids) {
            SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
            SQLite::Statement row(live, "SELECT q.Type, t.Text, t.Description FROM Questions q JOIN QuestionTexts t USING (IdQuestion) WHERE IdQuestion = ? AND IdLanguage = 1");
            row.bind(1, id);
            // A missing row ends ask() only, not the test that called it. The test goes on without
            // the quiz it wanted, so its later failures follow from this one, which prints the id.
            ASSERT_TRUE(row.executeStep()) << id;
            Question q { id, row.getColumn(1).getString(), nullptr, static_cast<QuestionType>(row.getColumn(0).getInt()), row.getColumn(2).getString() };
            q.answer = Quiz::GetAnswer(q.questionType, id, GameDBM::Instance(), 1);
            questions.push_back(std::move(q));
        }
        // The controller is filled before the scene opens, so the Evaluation screen finds its quiz
        // and first index ready. Whether the quiz counts as trivia follows from the
        // LearnController: with none alive it is trivia, otherwise it belongs to a course.
        QuizController& controller = QuizController::ensure(*runtime);
        controller.isTrivia = LearnController::instance() == nullptr;
        controller.quiz = std::make_unique<Quiz>(topic, std::move(questions));
        controller.currentQuestionIndex = 0;
        open("Evaluation");
    }
    // Presses the shown answer button that reads `text`.
    void choose(std::string const& text)
    {
        // The text has to match exactly and only the first match is pressed, so the captions
        // within one question must differ. The frame after the click lets the panel take the press
        // in before the next one. When nothing matches, FAIL leaves this helper only and the test
        // carries on.
        for (QuizOption* option : runtime->findObjectsOfType<QuizOption>())
            if (option->text() == text) {
                option->button()->click();
                frames(1);
                return;
            }
        FAIL() << "no answer button reads " << text;
    }
    // Validates, reads the verdict and goes on to the next question.
    std::string validate()
    {
        click("ValidateButton");
        // The verdict is read between the two clicks, because the click on the card leaves the
        // question. After the last question that click opens the grade screen instead of another
        // question.
        std::string verdict = inspect("QuizScreen")["verdict"];
        click("Card");
        return verdict;
    }
    // The main menu's skipper topic, as its button starts it.
    bool MainMenuTrivia()
    {
        // This goes through the menu's own start function rather than ask(), so the questions come
        // from the topic's pool. The five frames give the scene change time to happen before the
        // caller looks at the screen.
        bool started = MainMenuController::startTrivia(*runtime, nullptr, false);
        frames(5);
        return started;
    }
    std::string lastAnalytics(std::string const& event)
    {
        // The whole event file is read and the last line naming the event is kept, so an older
        // result of the same name is not mistaken for the new one. With no such line the result is
        // empty, and a search in it fails as it should.
        std::ifstream events(Engine::Analytics::eventFile());
        std::string line, last;
        while (std::getline(events, line))
            if (line.find(event) != std::string::npos)
                last = line;
        return last;
    }
};

TEST_F(QuizScreen, EachPanelTurnsThePressesIntoTheAnswerItIsJudgedBy)
{
    struct Case {
        char const* name;
        int question;
        std::vector<std::string> presses;
        char const* verdict;
    };
    // The longer press lists show how a press is undone. In the order case W gets 1 and Y gets 2,
    // the second Y takes its number back, then X gets 2, Y gets 3 and Z gets 4, which is the
    // stored order. In the selection case the second B clears the first, leaving A and C.
    std::vector<Case> const cases {
        { "true/false without a press", 1, {}, "incorrect" },
        { "true/false, True", 1, { "True" }, "correct" },
        { "true/false, False then True", 1, { "False", "True" }, "correct" },
        { "selection A and C", 2, { "A", "C" }, "correct" },
        { "selection A alone", 2, { "A" }, "incorrect" },
        { "selection A, C and B taken back", 2, { "A", "B", "C", "B" }, "correct" },
        { "selection of nothing", 2, {}, "incorrect" },
        { "order in the stored order", 3, { "W", "X", "Y", "Z" }, "correct" },
        { "order with two swapped", 3, { "W", "Y", "X", "Z" }, "incorrect" },
        { "order with a number taken back and given again", 3, { "W", "Y", "Y", "X", "Y", "Z" }, "correct" },
        { "order with an item not numbered", 3, { "W", "X", "Y" }, "incorrect" },
        { "connection paired right", 4, { "1", "a", "2", "b", "3", "c", "4", "d" }, "correct" },
        { "connection with two pairs crossed", 4, { "1", "b", "2", "a", "3", "c", "4", "d" }, "incorrect" },
        { "connection with one pair missing", 4, { "1", "a", "2", "b", "3", "c" }, "incorrect" },
    };
    launch(kQuizBank);
    // One quiz asks every case in turn (a question may come back within it).
    std::vector<int> questions;
    // One question is queued per case, in the order of the table. The judging loop below walks the
    // same table, so a case is judged on its own question only while both loops keep that order.
    for (Case const& c : cases)
        questions.push_back(c.question);
    ask(questions);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without presses skips this loop, so the panel is validated exactly as it was
        // first shown. As the questions come back within one quiz, such a case also shows that no
        // earlier presses remain: "selection of nothing" follows a case that ended with A and C
        // chosen.
        for (std::string const& text : c.presses)
            choose(text);
        EXPECT_EQ(validate(), c.verdict);
    }
}

TEST_F(QuizScreen, ConnectionPressesUndoAndMovePairsAndAWaitingOptionIgnoresTheOtherLeftOnes)
{
    launch(kQuizBank);
    ask({ 4 });
    // The panel is inspected anew at each call, so every check sees the state after the latest
    // press.
    auto pairs = [&] { return inspect("ConnectionPanel")["pairs"]; };
    choose("1");
    choose("2"); // another left option while 1 waits: nothing
    EXPECT_EQ(inspect("ConnectionPanel")["waiting"], "1");
    choose("a");
    EXPECT_EQ(pairs(), "1 -> a");
    choose("2");
    choose("a"); // a is taken: nothing
    EXPECT_EQ(pairs(), "1 -> a");
    // The refused press on a left 2 waiting, which is why this press cancels 2 instead of starting
    // a new pair.
    choose("2"); // pressed again: 2 stops waiting
    EXPECT_EQ(inspect("ConnectionPanel")["waiting"], "none");
    choose("a"); // a paired right option undoes its pair
    EXPECT_EQ(pairs(), "none");
    choose("1");
    choose("b");
    choose("1"); // a paired left option lets go and waits for a new partner
    EXPECT_EQ(pairs(), "none");
    EXPECT_EQ(inspect("ConnectionPanel")["waiting"], "1");
    // The earlier undoing freed a, so it can be paired again here; 1 has been waiting since it let
    // go of b.
    choose("a");
    EXPECT_EQ(pairs(), "1 -> a");
    // The presses end with the single pair 1 -> a. Among the options checked, only the one reading
    // 1 may have a line, so a line left over from an undone pair would show up here.
    for (ConnectionOption* option : runtime->findObjectsOfType<ConnectionOption>())
        if (option->type) {
            EXPECT_EQ(option->lineDrawn(), option->text() == "1") << option->text();
        }
}

TEST_F(QuizScreen, ASimulationTaskIsJudgedOnTheRadioOfTheScreen)
{
    launch(kQuizBank);
    // The same task three times (either North American plan answers it), each started from a radio
    // switched off on the international plan: left alone it is wrong, one press of the plan key
    // gives the USA plan and two the Canadian one.
    ask({ 5, 5, 5 });
    // The radio is looked up after ask(), which opens the scene it stands in. The same object
    // serves all three questions, so the screen has to put it back to its starting state between
    // them.
    auto* radio = runtime->findObjectOfType<Simulation::VHF::VHFDevice>();
    ASSERT_NE(radio, nullptr);
    // A planPresses of -1 means the radio is not touched at all, not even switched on. A 0 would
    // switch it on and leave the plan alone.
    struct Case {
        int planPresses;
        char const* plan;
        char const* verdict;
    } const cases[] = { { -1, "Int", "incorrect" }, { 1, "USA", "correct" }, { 2, "CAN", "correct" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.plan);
        // From the second case on, these two checks prove the reset: the case before left the
        // radio switched on and on the USA plan, yet the new question must show it off and on Int.
        EXPECT_EQ(inspect("SimulationPanel")["radioState"], "VHFOffState");
        EXPECT_EQ(inspect("SimulationPanel")["channelPlan"], "Int");
        if (c.planPresses >= 0) {
            // Each key is pressed and released as a pair, as a finger would do it. The radio is
            // switched on and given some frames before the plan key is used.
            radio->keyDown(Simulation::VHF::VHFButtonIDEnum::POWERONOFF);
            radio->keyUp(Simulation::VHF::VHFButtonIDEnum::POWERONOFF);
            frames(5);
            for (int i = 0; i < c.planPresses; ++i) {
                radio->keyDown(Simulation::VHF::VHFButtonIDEnum::UIC);
                radio->keyUp(Simulation::VHF::VHFButtonIDEnum::UIC);
                frames(1);
            }
        }
        // The plan is checked before validating, so a wrong verdict can be told apart from a key
        // press that did not change the plan.
        EXPECT_EQ(inspect("SimulationPanel")["channelPlan"], c.plan);
        EXPECT_EQ(validate(), c.verdict);
    }
}

TEST_F(QuizScreen, NoRadioTaskOfTheBankPassesOnWhatTheTaskBeforeItLeftOnTheRadio)
{
    // Every shipped task done right, then every shipped task (itself too) with nothing touched:
    // the second must fail, however much the two tasks' answers have in common.
    launch("");
    std::vector<int> tasks;
    {
        // The block closes this connection before ask() opens its own connections to the same
        // database.
        SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(live, "SELECT IdQuestion FROM Questions WHERE Type = 3 ORDER BY IdQuestion");
        while (rows.executeStep())
            tasks.push_back(rows.getColumn(0).getInt());
    }
    // Without a minimum number of tasks the loops below could run over nothing and the test would
    // pass without testing.
    ASSERT_GE(tasks.size(), 6u);
    std::vector<int> quiz;
    // Each task is followed once by every task, itself included. Six tasks give 36 pairs and so 72
    // questions.
    for (int done : tasks)
        for (int untouched : tasks) {
            quiz.push_back(done);
            quiz.push_back(untouched);
        }
    ask(quiz);
    auto* radio = runtime->findObjectOfType<Simulation::VHF::VHFDevice>();
    ASSERT_NE(radio, nullptr);
    // Questions are taken two at a time: the one at i is done right and the one at i + 1 is left
    // alone. The list is built in pairs, so i + 1 stays inside it.
    for (std::size_t i = 0; i < quiz.size(); i += 2) {
        SCOPED_TRACE("question " + std::to_string(quiz[i]) + ", then question " + std::to_string(quiz[i + 1]) + " untouched");
        // The first way of doing the task, done as the trainee would leave the radio.
        auto const* stored = dynamic_cast<SimulationAnswer const*>(runtime->findObjectOfType<GUIController>()->question()->answer.get());
        // The cast gives null when the question has no answer or one of another type, and front()
        // below needs at least one way. Both are settled here before the radio is touched.
        ASSERT_TRUE(stored && !stored->posibleAnswers.empty());
        // Every pair begins with a radio that is off, so one press of the power key switches it
        // on.
        radio->keyDown(Simulation::VHF::VHFButtonIDEnum::POWERONOFF);
        radio->keyUp(Simulation::VHF::VHFButtonIDEnum::POWERONOFF);
        frames(2);
        // One complete way is enough for a correct verdict, so only the first is carried out,
        // condition by condition.
        for (auto const& condition : stored->posibleAnswers.front()->conditions) {
            // The squelch is set by hand to a tenth of the middle of its allowed band: levels 4
            // and 6 would give 10 / 20 = 0.5. Other conditions put the radio in the state they ask
            // for through initCondition.
            if (auto const* squelch = dynamic_cast<SQLCondition const*>(condition.get()))
                radio->reception().setSQLLevel((squelch->minLevel + squelch->maxLevel) / 20.0f);
            else
                condition->initCondition(*radio);
        }
        frames(1);
        EXPECT_EQ(validate(), "correct");
        // Validating the first task has already brought up the second, so this looks at the radio
        // the untouched task starts with.
        EXPECT_EQ(inspect("SimulationPanel")["radioState"], "VHFOffState");
        EXPECT_EQ(validate(), "incorrect");
    }
}

TEST_F(QuizScreen, AQuestionWhoseStoredAnswerIsRefusedOffersNothingToPressAndIsJudgedWrong)
{
    launch(kQuizBank);
    // Question 6 stores three selection entries where question 2 has four, and question 7 names an
    // answer the simulation document does not hold. Both must still be shown and judged rather
    // than stop the quiz.
    ask({ 6, 7 });
    // This runs while question 6 is on the screen. Its options must be blank and disabled, not
    // filled with the three entries that were stored.
    for (SelectionOption* option : runtime->findObjectsOfType<SelectionOption>()) {
        EXPECT_FALSE(option->button()->interactable);
        EXPECT_EQ(option->text(), "");
    }
    EXPECT_EQ(validate(), "incorrect");
    EXPECT_EQ(validate(), "incorrect");
    // Only a part of the message is looked for, so the text around it may change without breaking
    // the test.
    auto logged = [&](std::string const& part) {
        for (auto const& w : warnings)
            if (w.find(part) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(logged("question 6 has a selection answer of 3 entries"));
    EXPECT_TRUE(logged("question 7 names simulation answer 'no-such-answer'"));
    EXPECT_TRUE(logged("question 7 has no stored answer; it is judged incorrect"));
}

TEST_F(QuizScreen, TheLastValidationOpensTheGradeScreenWithEveryQuestionMarkedOnTheStrip)
{
    launch(kQuizBank);
    ask({ 1, 2, 3 });
    EXPECT_EQ(inspect("QuizScreen")["answeredItems"], "0/3");
    choose("True");
    // The button is clicked directly instead of through validate(), because the strip has to be
    // read after the verdict and before the next question comes up.
    click("ValidateButton");
    EXPECT_EQ(inspect("QuizScreen")["answeredItems"], "1/3");
    click("Card");
    // Question 2 is validated with nothing selected, and question 3 after it with nothing
    // numbered, so both count as wrong.
    validate();
    click("ValidateButton");
    EXPECT_EQ(inspect("QuizScreen")["answeredItems"], "3/3");
    // The last validation fills the strip but stays on the quiz screen, so the student can read
    // the verdict. Only the click on the card goes on to the grade.
    EXPECT_EQ(runtime->scenes().activeSceneName(), "Evaluation");
    click("Card");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "EvaluationEnd");
    // 1 of 3 right: 33, the bad band of the shipped grades.
    auto grade = inspect("GradeScreen");
    EXPECT_EQ(grade["score"], "33");
    EXPECT_EQ(grade["grade"], "3");
    EXPECT_EQ(grade["face"], "Sprites/Menu/FaceBad");
    EXPECT_NE(lastAnalytics("Trivia Result").find("\"Grade\":3"), std::string::npos) << lastAnalytics("Trivia Result");
}

TEST_F(QuizScreen, GradeOneRainsConfettiAndAsksForARatingOnceBeforeEitherButtonActs)
{
    // Each button gets a launch of its own, since the prompt appears once and the first button
    // would use it up for the second.
    for (char const* button : { "BackButton", "TryAgainButton" }) {
        SCOPED_TRACE(button);
        launch(kQuizBank);
        GameManager* gm = GameManager::instance();
        ASSERT_NE(gm, nullptr);
        // The rating state is set by hand, so the prompt is due whatever the launch loaded: not
        // rated yet, with four runs counted.
        gm->hasRatedApp = false;
        gm->runQty = 4;
        ask({ 1, 2 });
        choose("True");
        validate();
        choose("A");
        choose("C");
        validate();
        ASSERT_EQ(runtime->scenes().activeSceneName(), "EvaluationEnd");
        auto grade = inspect("GradeScreen");
        EXPECT_EQ(grade["score"], "100");
        EXPECT_EQ(grade["grade"], "1");
        EXPECT_EQ(inspect("Confetti")["playing"], "true");
        EXPECT_NE(lastAnalytics("Trivia Result").find("\"Grade\":1"), std::string::npos);

        // The first click brings up the prompt and marks the app as rated, but stays on the grade
        // screen. The second click on the same button finds the flag set and does what the button
        // is for.
        click(button);
        EXPECT_EQ(inspect("GradeScreen")["ratePromptShown"], "true");
        EXPECT_TRUE(gm->hasRatedApp);
        EXPECT_EQ(runtime->scenes().activeSceneName(), "EvaluationEnd");
        click(button);
        frames(5);
        EXPECT_EQ(runtime->scenes().activeSceneName(), std::string(button) == "BackButton" ? "MainMenu" : "Evaluation");
        // The runner goes first because it works on the runtime. Both must be gone before the next
        // pass launches again.
        runner.reset();
        runtime.reset();
    }
}

TEST_F(QuizScreen, NoRatingIsAskedBelowGradeOneOrOnceRated)
{
    launch(kQuizBank);
    GameManager* gm = GameManager::instance();
    // One right answer out of one would earn the top grade, but with the flag already set a single
    // click on the button leaves for the menu.
    gm->hasRatedApp = true;
    gm->runQty = 10;
    ask({ 1 });
    choose("True");
    validate();
    click("BackButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MainMenu");
}

TEST_F(QuizScreen, LeavingATriviaQuizKeepsNoCourseAndLeavingAnEvaluationEndsBothControllers)
{
    launch(kQuizBank);
    ASSERT_TRUE(MainMenuTrivia());
    EXPECT_EQ(inspect("QuizController")["isTrivia"], "true");
    click("ExitButton");
    EXPECT_EQ(inspect("QuizScreen")["exitShown"], "true");
    // No closes the question and keeps the quiz, so the exit can be asked for again right after
    // it.
    click("NoButton");
    EXPECT_EQ(inspect("QuizScreen")["exitShown"], "false");
    click("ExitButton");
    click("YesButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MainMenu");
    // Both controllers are reached through a static instance, so one that outlived the quiz would
    // be met by whatever starts next. ask() above, for one, decides between trivia and course by
    // whether a LearnController exists.
    EXPECT_EQ(QuizController::instance(), nullptr);
    EXPECT_EQ(LearnController::instance(), nullptr);

    open("LearnHome");
    click("EvaluationButton1");
    click("StartButton");
    frames(5);
    ASSERT_EQ(runtime->scenes().activeSceneName(), "Evaluation");
    auto quiz = inspect("QuizController");
    EXPECT_EQ(quiz["isTrivia"], "false");
    EXPECT_EQ(quiz["topic"], "Evaluation");
    // The count covers the questions stored for chapter 1. Questions 6 and 7 are inserted without
    // a chapter and stay out.
    EXPECT_EQ(quiz["questions"], "5");
    ASSERT_NE(LearnController::instance(), nullptr);
    click("ExitButton");
    click("YesButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MainMenu");
    EXPECT_EQ(QuizController::instance(), nullptr);
    EXPECT_EQ(LearnController::instance(), nullptr);
}

TEST_F(QuizScreen, AChapterWithNothingToAskDoesNotStartAndTheLearningHomeSaysSo)
{
    launch(kQuizBank);
    open("LearnHome");
    // All the questions that are given a chapter belong to chapter 1, so the evaluation of chapter
    // 2 finds none.
    click("Marker2");
    click("EvaluationButton2");
    click("StartButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "LearnHome");
    EXPECT_EQ(inspect("LearnHomeScreen")["evaluationShown"], "true");
    EXPECT_EQ(inspect("Text")["text"], GameManager::instance()->label("NoQuestionslbl"));
    // Without this check the comparison above would also hold for two empty strings, as when the
    // label is missing.
    EXPECT_FALSE(GameManager::instance()->label("NoQuestionslbl").empty());
    bool logged = false;
    for (auto const& w : warnings)
        logged = logged || w.find("nothing to ask") != std::string::npos;
    EXPECT_TRUE(logged);
    // Two frames pass before the controller is looked for, so one that goes away only at the end
    // of a frame has had the time to do so.
    frames(2);
    EXPECT_EQ(QuizController::instance(), nullptr);
}

TEST_F(QuizScreen, ATriviaTopicWithNothingToAskKeepsTheMenuAndItsTopicCardSaysSo)
{
    launch(kQuizBank); // nothing in the professional pool
    frames(200); // past the splash
    // The title is read anew at each call, since the same text object shows first the notice and
    // later the topic prompt.
    auto topicTitle = [&] { return runtime->findWithTag("SelectTopiclbl")->getComponent<Engine::Text>()->text; };
    click("TriviaButton");
    click("ProfessionalButton");
    EXPECT_EQ(runtime->scenes().activeSceneName(), "MainMenu");
    EXPECT_EQ(inspect("MainMenu")["panels"], "topic");
    EXPECT_EQ(topicTitle(), GameManager::instance()->label("NoQuestionslbl"));
    frames(2);
    EXPECT_EQ(QuizController::instance(), nullptr);
    // Opened again, the card asks for a topic once more.
    click("CloseTopicButton");
    click("TriviaButton");
    EXPECT_EQ(topicTitle(), GameManager::instance()->label("SelectTopiclbl"));
}

}
