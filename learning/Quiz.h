#pragma once

#include "learning/Answer.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class GameDBM;

// What a quiz is about: the current chapter's evaluation or one of the two trivia topics.
enum class QuizTopic {
    Evaluation = 0,
    Skipper = 1,
    Professional = 2,
};

// A quiz of the learning module: up to five questions drawn from the bank, none of those the
// student was asked last time until the pool is used up. Every drawn question is marked answered
// in the database, so that the next quiz of the same pool draws others.
class Quiz {
public:
    // Draws at once from the chapter's evaluation (when `chapter` is given) or from the topic's
    // trivia pool, in the language `language`.
    Quiz(std::optional<int> chapter, QuizTopic topic, GameDBM& db, int language);
    // A quiz of these questions, in this order, as if drawn (a known quiz for scripts and tests).
    Quiz(QuizTopic topic, std::vector<Question> given);

    // The stored answer of a question in the language `language`, or null (logged) when the bank
    // has none or a malformed one: selection, order and connection answers hold exactly four
    // distinct entries, and a simulation answer must be in the simulation answers document.
    static std::shared_ptr<Answer> GetAnswer(QuestionType questionType, int idQuestion, GameDBM& db, int language);

    // The mark out of 100 for `correct` answers of `count` questions, truncated; 0 when there were
    // no questions.
    static int score(int correct, int count);

    // Entries of a selection, order or connection answer.
    static constexpr std::size_t kOptions = 4;

    QuizTopic topic { QuizTopic::Evaluation };
    std::vector<Question> questions; // in drawing order; empty when the pool has nothing to ask
    int qQuestionsCorrect { 0 };

private:
    void GenerateQuiz(std::optional<int> chapter, std::string_view queryId, std::string_view parameterName);
    void LoadQuestions(std::optional<int> chapter, std::string_view queryId, std::string_view parameterName, int count);
    void UncheckQuestions(std::string_view queryId, std::string_view parameterName, std::optional<int> chapter);
    void CheckQuestions(std::string_view queryId, std::string_view parameterName);

    GameDBM* m_db { nullptr };
    int m_language { 0 };
};
