#pragma once

#include "learning/Answer.h"

#include <memory>

class GameDBM;

// A quiz of the learning module: the questions it asks and their stored answers.
class Quiz {
public:
    // The stored answer of a question in the language `language`, or null (logged) when the bank
    // has none or a malformed one: selection, order and connection answers hold exactly four
    // distinct entries, and a simulation answer must be in the simulation answers document.
    static std::shared_ptr<Answer> GetAnswer(QuestionType questionType, int idQuestion, GameDBM& db, int language);

    // Entries of a selection, order or connection answer.
    static constexpr std::size_t kOptions = 4;
};
