// Stored answers of the question bank: how each kind is judged against what the student gave, how
// each is loaded from the database, and the simulation answers document.

#include "learning/Quiz.h"
#include "learning/SimulationAnswers.h"

#include "LearningTestSupport.h"

#include "app/GameManager.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Every log line written while the object lives.
class LogLines {
public:
    LogLines()
    {
        // The lambda captures nothing, so the object travels as the `self` pointer and is cast
        // back inside. The log keeps that address, so the object must stay where it is while
        // registered. The message is copied, as a string_view does not own its characters.
        m_id = Engine::Log::addObserver(
            [](void* self, Engine::LogLevel, std::string_view message) { static_cast<LogLines*>(self)->lines.emplace_back(message); }, this);
    }
    // Without this the log would go on calling into an object that no longer exists.
    ~LogLines() { Engine::Log::removeObserver(m_id); }
    bool has(std::string const& part) const
    {
        // Matches a part of a line, so tests need not know what else the log puts around the
        // message.
        for (auto const& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int m_id { 0 };
};

// The flag means "is right" in a stored answer and "was chosen" in a given one; judging compares
// the two. `answered` is passed separately because a student who chose nothing still has all four
// options listed.
std::shared_ptr<SelectionAnswer> selection(std::vector<std::pair<char const*, bool>> entries, bool answered = true)
{
    auto a = std::make_shared<SelectionAnswer>();
    for (auto const& [text, flag] : entries)
        a->AddNode(text, flag);
    a->answered = answered;
    return a;
}
std::shared_ptr<OrderAnswer> order(std::vector<char const*> items)
{
    auto a = std::make_shared<OrderAnswer>();
    for (char const* item : items)
        a->AddNode(item);
    // An empty text stands for an item the student did not number, and a single one makes the
    // whole answer unanswered. For { "Mayday x3", "This is", "Position", "" } the flag ends up
    // false.
    a->answered = true;
    for (char const* item : items)
        a->answered = a->answered && *item;
    return a;
}
std::shared_ptr<ConnectionAnswer> connection(std::vector<std::pair<char const*, char const*>> pairs)
{
    auto a = std::make_shared<ConnectionAnswer>();
    for (auto const& [origin, destination] : pairs)
        a->AddNode(origin, destination);
    // Connecting three pairs out of four does not count as having answered.
    a->answered = a->options.size() == 4;
    return a;
}
// In a stored answer `isCorrect` says whether the statement is true; in a given one it says which
// button was pressed. With `answered` false there was no press, and `isCorrect` has no meaning.
std::shared_ptr<TrueFalseAnswer> trueFalse(bool isCorrect, bool answered)
{
    auto a = std::make_shared<TrueFalseAnswer>();
    a->isCorrect = isCorrect;
    a->answered = answered;
    return a;
}

// One row of the judging table. The base class pointers let a single table mix the kinds, and even
// set a given answer of one kind against a stored answer of another.
struct JudgingCase {
    char const* name;
    std::shared_ptr<Answer> stored;
    std::shared_ptr<Answer> given;
    bool correct;
};

}

TEST(QuizAnswers, EachKindIsJudgedByItsOwnRule)
{
    auto acStored = selection({ { "A", true }, { "B", false }, { "C", true }, { "D", false } });
    // A question with no right option: choosing nothing is then judged correct, although
    // `answered` is false. True/false differs, since there a missing press is wrong even when its
    // default value matches the stored one.
    auto noneCorrect = selection({ { "A", false }, { "B", false }, { "C", false }, { "D", false } });
    auto onlyB = selection({ { "A", false }, { "B", true }, { "C", false }, { "D", false } });
    auto plans = order({ "Mayday x3", "This is", "Position", "Nature" });
    auto pairs = connection({ { "16", "Distress" }, { "70", "DSC" }, { "13", "Bridge to bridge" }, { "06", "Ship to ship" } });
    // Some given selections and connections list their entries in another order than the stored
    // ones and must still be right, as they are matched by text and not by position. For an order
    // answer the position is the answer, so any swap makes it wrong.
    std::vector<JudgingCase> const cases = {
        { "true/false, no press, stored true", trueFalse(true, true), trueFalse(false, false), false },
        { "true/false, no press, stored false", trueFalse(false, true), trueFalse(false, false), false },
        { "true/false, pressed True on a true statement", trueFalse(true, true), trueFalse(true, true), true },
        { "true/false, pressed False on a true statement", trueFalse(true, true), trueFalse(false, true), false },
        { "true/false, pressed False on a false statement", trueFalse(false, true), trueFalse(false, true), true },
        { "selection, A and C", acStored, selection({ { "B", false }, { "A", true }, { "D", false }, { "C", true } }), true },
        { "selection, A alone", acStored, selection({ { "A", true }, { "B", false }, { "C", false }, { "D", false } }), false },
        { "selection, nothing", acStored, selection({ { "A", false }, { "B", false }, { "C", false }, { "D", false } }, false), false },
        { "selection, everything", acStored, selection({ { "A", true }, { "B", true }, { "C", true }, { "D", true } }), false },
        { "selection, the one right option alone", onlyB, selection({ { "D", false }, { "C", false }, { "B", true }, { "A", false } }), true },
        { "selection, the one right option and a wrong one", onlyB, selection({ { "A", true }, { "B", true }, { "C", false }, { "D", false } }), false },
        { "selection, nothing when nothing is correct", noneCorrect, selection({ { "A", false }, { "B", false }, { "C", false }, { "D", false } }, false), true },
        { "order, as stored", plans, order({ "Mayday x3", "This is", "Position", "Nature" }), true },
        { "order, first two swapped", plans, order({ "This is", "Mayday x3", "Position", "Nature" }), false },
        { "order, last two swapped", plans, order({ "Mayday x3", "This is", "Nature", "Position" }), false },
        { "order, one not numbered", plans, order({ "Mayday x3", "This is", "Position", "" }), false },
        { "connection, every pair", pairs, connection({ { "06", "Ship to ship" }, { "70", "DSC" }, { "16", "Distress" }, { "13", "Bridge to bridge" } }), true },
        { "connection, two destinations swapped", pairs, connection({ { "16", "DSC" }, { "70", "Distress" }, { "13", "Bridge to bridge" }, { "06", "Ship to ship" } }), false },
        { "connection, one pair missing", pairs, connection({ { "16", "Distress" }, { "70", "DSC" }, { "13", "Bridge to bridge" } }), false },
        { "an answer of another kind", acStored, plans, false },
    };
    for (JudgingCase const& c : cases) {
        SCOPED_TRACE(c.name);
        // The question is new for each case and its type is left unset, so the verdict has to come
        // from the two answers.
        Question q;
        q.idQuestion = 1;
        q.answer = c.stored;
        EXPECT_EQ(q.evaluateAnswer(*c.given), c.correct);
    }
}

TEST(QuizAnswers, AQuestionWithoutAStoredAnswerIsIncorrectAndLogged)
{
    // Must exist before the question is judged, as lines logged earlier are not collected.
    LogLines log;
    Question q;
    q.idQuestion = 42;
    q.questionType = QuestionType::TRUEFALSE;
    // The question has a type but no answer. The call must return false and log the question's
    // number rather than follow the null pointer.
    EXPECT_FALSE(q.evaluateAnswer(*trueFalse(true, true)));
    EXPECT_TRUE(log.has("question 42 has no stored answer"));
}

// The shipped database copied to a folder of the test's own, with a small bank of its own.
class AnswerLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameDBM::Setup setup;
        setup.dataFolder = data.path();
        setup.shippedFolder = Engine::Paths::resourceRoot();
        setup.versionToCheck = GameManager::kExpectedDatabaseVersion;
        // Has to come before the SQL below: the database object supplies the path of the file to
        // be rewritten.
        db = std::make_unique<GameDBM>(setup);
        // Opened for writing but not for creating, so a missing copy throws instead of leaving an
        // empty database. The connection is local and closes before the test body runs.
        SQLite::Database file(db->dbPath(), SQLite::OPEN_READWRITE);
        // Questions 1 to 4 are sound, one for each of four types. The others each break a rule: 5
        // has three options and 11 has five, 6 repeats a text, 7 repeats a destination, 8 and 9
        // have no answer row, and 10 names a simulation answer that does not exist.
        file.exec(R"SQL(
DELETE FROM SelectionAnswers; DELETE FROM TrueFalseAnswers; DELETE FROM SimulationAnswers;
DELETE FROM OrderAnswers; DELETE FROM ConnectionAnswers; DELETE FROM QuestionTexts; DELETE FROM Questions;
INSERT INTO Questions (IdQuestion, Type) VALUES (1, 1), (2, 2), (3, 4), (4, 5), (5, 1), (6, 4), (7, 5), (8, 2), (9, 3), (10, 3), (11, 1);
INSERT INTO SelectionAnswers (IdQuestion, OptionOrder, IdLanguage, Text, Correct) VALUES
    (1, 1, 1, 'Channel 16', 1), (1, 2, 1, 'Channel 72', 0), (1, 3, 1, 'Channel 70 (DSC)', 1), (1, 4, 1, 'Channel 77', 0),
    (1, 1, 2, 'Canal 16', 1), (1, 2, 2, 'Canal 72', 0), (1, 3, 2, 'Canal 70 (LSD)', 1), (1, 4, 2, 'Canal 77', 0),
    (5, 1, 1, 'Only', 1), (5, 2, 1, 'Three', 0), (5, 3, 1, 'Options', 0),
    (11, 1, 1, 'One', 1), (11, 2, 1, 'Two', 0), (11, 3, 1, 'Three', 0), (11, 4, 1, 'Four', 0), (11, 5, 1, 'Five', 0);
INSERT INTO TrueFalseAnswers (IdQuestion, IsTrue) VALUES (2, 1);
INSERT INTO OrderAnswers (IdQuestion, Position, IdLanguage, Text) VALUES
    (3, 1, 1, 'MAYDAY'), (3, 2, 1, 'THIS IS'), (3, 3, 1, 'Position'), (3, 4, 1, 'Nature of distress'),
    (6, 1, 1, 'Same'), (6, 2, 1, 'Same'), (6, 3, 1, 'Other'), (6, 4, 1, 'Last');
INSERT INTO ConnectionAnswers (IdQuestion, PairOrder, IdLanguage, Origin, Destination) VALUES
    (4, 1, 1, 'MAYDAY', 'Distress'), (4, 2, 1, 'PAN PAN', 'Urgency'), (4, 3, 1, 'SECURITE', 'Safety'), (4, 4, 1, 'SEELONCE', 'Silence'),
    (7, 1, 1, 'MAYDAY', 'Distress'), (7, 2, 1, 'PAN PAN', 'Distress'), (7, 3, 1, 'SECURITE', 'Safety'), (7, 4, 1, 'SEELONCE', 'Silence');
INSERT INTO SimulationAnswers (IdQuestion, IdAnswer) VALUES (10, 'no-such-answer');
)SQL");
    }

    // Returns the base type, null when the answer is refused or missing; tests cast it to the kind
    // they expect.
    std::shared_ptr<Answer> load(QuestionType type, int id, int language = 1) { return Quiz::GetAnswer(type, id, *db, language); }

    // Declared before `db` because members are destroyed in reverse order: the database object
    // goes first, while its folder object still exists.
    LearningTest::TempFolder data;
    std::unique_ptr<GameDBM> db;
};

TEST_F(AnswerLoading, EachKindLoadsInStoredOrderInTheLanguageAsked)
{
    // The cast gives null both for a missing answer and for one of the wrong kind, so the fatal
    // check after it covers the two cases before anything is dereferenced.
    auto sel = std::dynamic_pointer_cast<SelectionAnswer>(load(QuestionType::SELECTION, 1));
    ASSERT_TRUE(sel);
    EXPECT_EQ(sel->options, (std::vector<std::pair<std::string, bool>> { { "Channel 16", true }, { "Channel 72", false }, { "Channel 70 (DSC)", true }, { "Channel 77", false } }));
    auto es = std::dynamic_pointer_cast<SelectionAnswer>(load(QuestionType::SELECTION, 1, 2));
    ASSERT_TRUE(es);
    // The third option differs between the languages, "DSC" against "LSD", so this fails if the
    // language is ignored.
    EXPECT_EQ(es->options.at(2).first, "Canal 70 (LSD)");

    auto tf = std::dynamic_pointer_cast<TrueFalseAnswer>(load(QuestionType::TRUEFALSE, 2));
    ASSERT_TRUE(tf);
    EXPECT_TRUE(tf->isCorrect);

    auto ord = std::dynamic_pointer_cast<OrderAnswer>(load(QuestionType::ORDER, 3));
    ASSERT_TRUE(ord);
    EXPECT_EQ(ord->options, (std::vector<std::string> { "MAYDAY", "THIS IS", "Position", "Nature of distress" }));

    auto con = std::dynamic_pointer_cast<ConnectionAnswer>(load(QuestionType::CONNECTION, 4));
    ASSERT_TRUE(con);
    ASSERT_EQ(con->options.size(), 4u);
    EXPECT_EQ(*con->destinationOf("SECURITE"), "Safety");
}

TEST_F(AnswerLoading, AnswersThatAreNotFourDistinctEntriesAreRefusedWithALogLine)
{
    struct Case {
        QuestionType type;
        int id;
        char const* logged;
    };
    // Having four rows is not enough. Question 6 holds "Same" twice, and question 7 has four
    // different origins but sends two of them to "Distress", so each counts 3 distinct entries.
    // Such answers could not be judged clearly by text.
    for (Case const& c : std::vector<Case> {
             { QuestionType::SELECTION, 5, "question 5 has a selection answer of 3 entries" },
             { QuestionType::SELECTION, 11, "question 11 has a selection answer of 5 entries" },
             { QuestionType::ORDER, 6, "question 6 has an order answer of 4 entries (3 distinct)" },
             { QuestionType::CONNECTION, 7, "question 7 has a connection answer of 4 entries (3 distinct)" },
             { QuestionType::SELECTION, 1, "question 1 has a selection answer of 0 entries" }, // no rows in language 3
         }) {
        SCOPED_TRACE(c.logged);
        // New for each case, so a line logged for an earlier question cannot satisfy this one.
        LogLines log;
        // Question 1 is sound in languages 1 and 2, so it is asked for in language 3, where it has
        // no rows. The other cases use language 1.
        EXPECT_FALSE(load(c.type, c.id, c.id == 1 ? 3 : 1));
        EXPECT_TRUE(log.has(c.logged)) << (log.lines.empty() ? "" : log.lines.back());
    }
}

TEST_F(AnswerLoading, AMissingStoredAnswerIsNoneAndLogged)
{
    // One log serves all three loads, since each expected message carries its own question number.
    LogLines log;
    EXPECT_FALSE(load(QuestionType::TRUEFALSE, 8));
    EXPECT_TRUE(log.has("question 8 has no stored answer"));
    EXPECT_FALSE(load(QuestionType::SIMULATION, 9));
    EXPECT_TRUE(log.has("question 9 has no stored answer"));
    // Unlike question 9, this one has a row, but the name in it leads to no answer. The log tells
    // the two situations apart.
    EXPECT_FALSE(load(QuestionType::SIMULATION, 10));
    EXPECT_TRUE(log.has("question 10 names simulation answer 'no-such-answer', which cannot be had"));

    // Judged incorrect, never dereferenced.
    Question q;
    q.idQuestion = 10;
    q.questionType = QuestionType::SIMULATION;
    q.answer = load(QuestionType::SIMULATION, 10);
    SimulationAnswer given;
    EXPECT_FALSE(q.evaluateAnswer(given));
}

// A pool of seven true/false questions in chapter 1 and in the skipper trivia, and an empty chapter 2.
class QuizDrawing : public AnswerLoading {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since it creates the database that live() opens. Its
        // small bank is then replaced by the one below.
        AnswerLoading::SetUp();
        // The recursive query counts from 1 to 7 to make the questions. IsTrue is the number
        // modulo 2, so statements 1, 3, 5 and 7 are true and 2, 4 and 6 are false.
        // InProfessionalTrivia is not set, and chapter 2 gets no question.
        live().exec(R"SQL(
DELETE FROM TrueFalseAnswers; DELETE FROM SelectionAnswers; DELETE FROM OrderAnswers; DELETE FROM ConnectionAnswers;
DELETE FROM SimulationAnswers; DELETE FROM QuestionTexts; DELETE FROM Questions;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
INSERT INTO Questions (IdQuestion, Type, OrderChapter, InSkipperTrivia) SELECT i, 2, 1, 1 FROM n;
INSERT INTO QuestionTexts (IdQuestion, IdLanguage, Text, Description) SELECT IdQuestion, 1, 'Statement ' || IdQuestion, 'Why ' || IdQuestion FROM Questions;
INSERT INTO QuestionTexts (IdQuestion, IdLanguage, Text, Description) SELECT IdQuestion, 2, 'Afirmación ' || IdQuestion, 'Por qué ' || IdQuestion FROM Questions;
INSERT INTO TrueFalseAnswers (IdQuestion, IsTrue) SELECT IdQuestion, IdQuestion % 2 FROM Questions;
)SQL");
    }
    // Opens a new connection on each call. Used as a temporary, it closes at the end of the
    // statement, before a quiz is drawn.
    SQLite::Database live() { return SQLite::Database(db->dbPath(), SQLite::OPEN_READWRITE); }
    std::set<int> marked()
    {
        std::set<int> ids;
        // Kept in a named variable because the statement needs its connection open for as long as
        // rows are read.
        SQLite::Database file = live();
        SQLite::Statement rows(file, "SELECT IdQuestion FROM Questions WHERE Marked = 1");
        while (rows.executeStep())
            ids.insert(rows.getColumn(0).getInt());
        return ids;
    }
    static std::set<int> ids(Quiz const& quiz)
    {
        // A set drops repeated numbers, so comparing its size with the number of questions shows
        // whether one was drawn twice.
        std::set<int> all;
        for (Question const& q : quiz.questions)
            all.insert(q.idQuestion);
        return all;
    }
};

TEST_F(QuizDrawing, APoolOfSevenIsDrawnFiveAtATimeAndStartsOverWhenUsedUp)
{
    for (bool trivia : { false, true }) {
        SCOPED_TRACE(trivia ? "skipper trivia" : "chapter evaluation");
        // Both rounds draw on the same seven rows, and the first leaves five of them marked.
        // Without this reset the trivia round would not start from a full pool.
        live().exec("UPDATE Questions SET Marked = 0");
        std::optional<int> chapter = trivia ? std::nullopt : std::optional<int>(1);
        QuizTopic topic = trivia ? QuizTopic::Skipper : QuizTopic::Evaluation;

        Quiz first(chapter, topic, *db, 1);
        ASSERT_EQ(first.questions.size(), 5u);
        EXPECT_EQ(ids(first).size(), 5u);
        // Drawing writes to the database: the questions asked are marked there, which is how the
        // next quiz knows what is left.
        EXPECT_EQ(marked(), ids(first));

        Quiz second(chapter, topic, *db, 1);
        ASSERT_EQ(second.questions.size(), 5u);
        std::set<int> secondIds = ids(second);
        EXPECT_EQ(secondIds.size(), 5u); // no question twice
        // If the first quiz drew 1 to 5, this ends as { 6, 7 }. The second quiz must ask those two
        // first, in either order, and fill up with three that were asked before.
        std::set<int> left { 1, 2, 3, 4, 5, 6, 7 };
        for (int id : ids(first))
            left.erase(id);
        for (int id : left) // the two left come first
            EXPECT_TRUE(secondIds.count(id)) << id;
        EXPECT_TRUE(left.count(second.questions[0].idQuestion) && left.count(second.questions[1].idQuestion));
        // Starting over clears the old marks: just the five questions of the second quiz stay
        // marked, not all seven.
        EXPECT_EQ(marked(), secondIds);
        EXPECT_EQ(second.qQuestionsCorrect, 0);
    }
}

TEST_F(QuizDrawing, DrawnQuestionsCarryTheirTextsAndStoredAnswersInTheLanguageAsked)
{
    Quiz quiz(1, QuizTopic::Evaluation, *db, 2);
    ASSERT_FALSE(quiz.questions.empty());
    for (Question const& q : quiz.questions) {
        EXPECT_EQ(q.text, "Afirmación " + std::to_string(q.idQuestion));
        EXPECT_EQ(q.description, "Por qué " + std::to_string(q.idQuestion));
        EXPECT_EQ(q.questionType, QuestionType::TRUEFALSE);
        // The press follows the rule of the fixture: True for odd numbers, False for even ones.
        // Question 4 is stored as false, so pressing False must be judged correct.
        EXPECT_TRUE(q.evaluateAnswer(*trueFalse(q.idQuestion % 2 == 1, true)));
    }
}

TEST_F(QuizDrawing, AnEmptyPoolGivesNoQuestionsAndSaysSo)
{
    LogLines log;
    // All seven questions belong to chapter 1, so this pool is empty. The quiz is still
    // constructed, and the log names the chapter.
    Quiz quiz(2, QuizTopic::Evaluation, *db, 1);
    EXPECT_TRUE(quiz.questions.empty());
    EXPECT_TRUE(log.has("chapter 2 has no questions to ask"));
    Quiz professional(std::nullopt, QuizTopic::Professional, *db, 1);
    EXPECT_TRUE(professional.questions.empty());
    // Neither empty draw may mark a question that belongs to another pool.
    EXPECT_TRUE(marked().empty());
}

TEST(QuizScore, TheMarkIsOutOfAHundredTruncated)
{
    struct Case {
        int correct, count, score;
    };
    // 2 of 3 is 66.67 percent and must give 66, not 67. A quiz of no questions scores 0, so the
    // count must not be divided by when it is zero.
    for (Case c : std::vector<Case> { { 3, 5, 60 }, { 1, 3, 33 }, { 2, 3, 66 }, { 0, 5, 0 }, { 4, 5, 80 }, { 5, 5, 100 }, { 1, 1, 100 }, { 0, 0, 0 } }) {
        SCOPED_TRACE(std::to_string(c.correct) + " of " + std::to_string(c.count));
        EXPECT_EQ(Quiz::score(c.correct, c.count), c.score);
    }
}
