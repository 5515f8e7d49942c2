// The shipped question bank: enough questions for every chapter and both trivia pools, and every
// question asked in either language with a stored answer the quiz can judge.

#include "learning/Quiz.h"

#include "LearningTestSupport.h"

#include "app/db/GameDBM.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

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

}
