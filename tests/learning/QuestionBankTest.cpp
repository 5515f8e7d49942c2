// The shipped question bank: enough questions for every chapter and both trivia pools, and every
// question asked in either language with a stored answer the quiz can judge.

#include "learning/Quiz.h"

#include "LearningTestSupport.h"

#include "app/db/GameDBM.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace LearningTest;

namespace {

class ShippedQuestionBank : public LearningRun {
protected:
    int count(std::string const& sql)
    {
        SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
        SQLite::Statement q(live, sql);
        return q.executeStep() ? q.getColumn(0).getInt() : -1;
    }
    // Hands each row of the query on the live database to `check`; how many rows there were.
    int eachRow(std::string const& sql, std::function<void(SQLite::Statement&)> const& check)
    {
        SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(live, sql);
        int seen = 0;
        while (rows.executeStep()) {
            ++seen;
            check(rows);
        }
        return seen;
    }
};

TEST_F(ShippedQuestionBank, HoldsEnoughQuestionsForEveryChapterAndBothTriviaPools)
{
    launch("");
    for (int chapter = 1; chapter <= count("SELECT COUNT(*) FROM Chapters"); ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        EXPECT_GE(count("SELECT COUNT(*) FROM Questions WHERE OrderChapter = " + std::to_string(chapter)), 8);
    }
    EXPECT_GE(count("SELECT COUNT(*) FROM Questions WHERE InSkipperTrivia = 1"), 30);
    EXPECT_GE(count("SELECT COUNT(*) FROM Questions WHERE InProfessionalTrivia = 1"), 30);
    EXPECT_GE(count("SELECT COUNT(*) FROM Questions WHERE Type = 3"), 6);
    for (int type = 1; type <= 5; ++type)
        EXPECT_GE(count("SELECT COUNT(*) FROM Questions WHERE Type = " + std::to_string(type)), 5) << "type " << type;
    // Every question is asked somewhere.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions WHERE OrderChapter IS NULL AND InSkipperTrivia = 0 AND InProfessionalTrivia = 0"), 0);
}

TEST_F(ShippedQuestionBank, EveryQuestionReadsInBothLanguagesWithAStoredAnswerItCanBeJudgedBy)
{
    launch("");
    std::map<int, QuestionType> questions;
    {
        SQLite::Database live(GameDBM::Instance().dbPath(), SQLite::OPEN_READONLY);
        SQLite::Statement rows(live, "SELECT IdQuestion, Type FROM Questions ORDER BY IdQuestion");
        while (rows.executeStep())
            questions[rows.getColumn(0).getInt()] = static_cast<QuestionType>(rows.getColumn(1).getInt());
    }
    ASSERT_FALSE(questions.empty());
    for (auto const& [id, type] : questions)
        for (int language : { 1, 2 }) {
            SCOPED_TRACE("question " + std::to_string(id) + ", language " + std::to_string(language));
            std::string const where = " WHERE IdQuestion = " + std::to_string(id) + " AND IdLanguage = " + std::to_string(language);
            EXPECT_EQ(count("SELECT COUNT(*) FROM QuestionTexts" + where + " AND Text <> '' AND Description <> ''"), 1);
            std::shared_ptr<Answer> answer = Quiz::GetAnswer(type, id, GameDBM::Instance(), language);
            ASSERT_TRUE(answer);
            if (auto const* selection = dynamic_cast<SelectionAnswer const*>(answer.get())) {
                // At least one option is right, and not all: selecting nothing or everything never is.
                EXPECT_GE(count("SELECT COUNT(*) FROM SelectionAnswers" + where + " AND Correct = 1"), 1);
                EXPECT_LE(count("SELECT COUNT(*) FROM SelectionAnswers" + where + " AND Correct = 1"), 3);
                EXPECT_EQ(selection->options.size(), Quiz::kOptions);
            }
            if (auto const* simulation = dynamic_cast<SimulationAnswer const*>(answer.get())) {
                EXPECT_FALSE(simulation->posibleAnswers.empty());
            }
        }
}

TEST_F(ShippedQuestionBank, AThirdOfTheTrueFalseStatementsOfEveryQuizPoolAreFalse)
{
    // A trainee who answers True to every statement must not pass on that alone, whichever
    // chapter evaluation or trivia pool the quiz draws from.
    launch("");
    std::vector<std::pair<std::string, std::string>> pools { { "the whole bank", "1" }, { "skipper trivia", "q.InSkipperTrivia = 1" },
        { "professional trivia", "q.InProfessionalTrivia = 1" } };
    for (int chapter = 1; chapter <= count("SELECT COUNT(*) FROM Chapters"); ++chapter)
        pools.emplace_back("chapter " + std::to_string(chapter), "q.OrderChapter = " + std::to_string(chapter));
    std::string const statements = "SELECT COUNT(*) FROM Questions q JOIN TrueFalseAnswers a ON a.IdQuestion = q.IdQuestion WHERE q.Type = 2 AND ";
    for (auto const& [name, where] : pools) {
        SCOPED_TRACE(name);
        int const all = count(statements + where);
        int const falseOnes = count(statements + where + " AND a.IsTrue = 0");
        EXPECT_GE(3 * falseOnes, all) << falseOnes << " false of " << all;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Questions q WHERE q.Type = 2 AND (SELECT COUNT(*) FROM TrueFalseAnswers a WHERE a.IdQuestion = q.IdQuestion) <> 1"), 0);
}

TEST_F(ShippedQuestionBank, NoSelectionGivesItsRightOptionsAwayByTheirLength)
{
    // A trainee who picks the longest options must not score on that alone: in every selection
    // question, in either language, some wrong option is at least as long as the shortest right one,
    // and no right option stands out by its length, more than half as long again as the longest
    // wrong one. Some questions have a single right option, so that counting cannot help either.
    launch("");
    int singleRight = 0;
    int const seen = eachRow(
        "SELECT IdQuestion, IdLanguage, MIN(CASE WHEN Correct = 1 THEN LENGTH(Text) END), MAX(CASE WHEN Correct = 0 THEN LENGTH(Text) END), "
        "SUM(Correct), MAX(CASE WHEN Correct = 1 THEN LENGTH(Text) END) FROM SelectionAnswers GROUP BY IdQuestion, IdLanguage "
        "ORDER BY IdQuestion, IdLanguage",
        [&](SQLite::Statement& row) {
            SCOPED_TRACE("question " + std::to_string(row.getColumn(0).getInt()) + ", language " + std::to_string(row.getColumn(1).getInt()));
            int const shortestRight = row.getColumn(2).getInt(), longestWrong = row.getColumn(3).getInt(), longestRight = row.getColumn(5).getInt();
            EXPECT_LE(shortestRight, longestWrong) << "the right options are the longest";
            EXPECT_LE(2 * longestRight, 3 * longestWrong) << "a right option of " << longestRight << " characters against " << longestWrong;
            singleRight += row.getColumn(4).getInt() == 1 ? 1 : 0;
        });
    EXPECT_GT(seen, 0);
    EXPECT_GE(singleRight, 4) << "two questions or more, in both languages, with one right option";
}

TEST_F(ShippedQuestionBank, EveryTrueFalseExplanationOpensWithTheStoredVerdictInBothLanguages)
{
    // The explanation shown after validating says which way the statement goes: a statement
    // turned round without its explanation would tell the trainee the opposite of the verdict.
    launch("");
    int const seen = eachRow(
        "SELECT q.IdQuestion, t.IdLanguage, a.IsTrue, t.Description FROM Questions q JOIN TrueFalseAnswers a ON a.IdQuestion = q.IdQuestion "
        "JOIN QuestionTexts t ON t.IdQuestion = q.IdQuestion WHERE q.Type = 2 ORDER BY q.IdQuestion, t.IdLanguage",
        [](SQLite::Statement& row) {
            int const language = row.getColumn(1).getInt();
            bool const isTrue = row.getColumn(2).getInt() == 1;
            std::string const verdict = language == 1 ? (isTrue ? "True. " : "False. ") : (isTrue ? "Verdadero. " : "Falso. ");
            EXPECT_EQ(row.getColumn(3).getString().rfind(verdict, 0), 0u)
                << "question " << row.getColumn(0).getInt() << ", language " << language << ": " << row.getColumn(3).getString();
        });
    EXPECT_GT(seen, 0);
}
}
