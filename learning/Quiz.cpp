#include "learning/Quiz.h"

#include "learning/SimulationAnswers.h"

#include "app/Constants.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"

#include <exception>
#include <set>

namespace {

std::string questionName(int idQuestion) { return "question " + std::to_string(idQuestion); }

// Null, with a log line, when the answer does not hold four entries with distinct texts.
template <class A>
std::shared_ptr<Answer> fourDistinct(std::shared_ptr<A> answer, std::size_t rows, std::size_t distinct, int idQuestion, char const* kind)
{
    if (rows == Quiz::kOptions && distinct == Quiz::kOptions)
        return answer;
    Engine::Log::error("quiz: " + questionName(idQuestion) + " has " + kind + " answer of " + std::to_string(rows)
        + " entries (" + std::to_string(distinct) + " distinct); it needs exactly 4 distinct entries and is not asked");
    return nullptr;
}

}

std::shared_ptr<Answer> Quiz::GetAnswer(QuestionType questionType, int idQuestion, GameDBM& db, int language)
{
    try {
        DBSession session(db);
        switch (questionType) {
        case QuestionType::SELECTION: {
            auto answer = std::make_shared<SelectionAnswer>();
            std::size_t rows = 0;
            DBReader& r = session.query(Constants::QUERY_SELECTION_ANSWER, { { "IDQuestion", idQuestion }, { "LANGUAGE", language } });
            while (r.read()) {
                ++rows;
                answer->AddNode(r.getString(0), r.getInt(1) == 1);
            }
            return fourDistinct(answer, rows, answer->options.size(), idQuestion, "a selection");
        }
        case QuestionType::TRUEFALSE: {
            DBReader& r = session.query(Constants::QUERY_TRUE_FALSE_ANSWER, { { "IDQuestion", idQuestion } });
            if (!r.read())
                break;
            auto answer = std::make_shared<TrueFalseAnswer>();
            answer->isCorrect = r.getInt(0) == 1;
            return answer;
        }
        case QuestionType::SIMULATION: {
            DBReader& r = session.query(Constants::QUERY_SIMULATION_ANSWER, { { "IDANSWER", idQuestion } });
            if (!r.read())
                break;
            std::string id = r.getString(0);
            std::shared_ptr<Answer> answer = SimulationAnswers::load(id);
            if (!answer)
                Engine::Log::error("quiz: " + questionName(idQuestion) + " names simulation answer '" + id + "', which cannot be had");
            return answer;
        }
        case QuestionType::ORDER: {
            auto answer = std::make_shared<OrderAnswer>();
            DBReader& r = session.query(Constants::QUERY_ORDER_ANSWER, { { "IDQuestion", idQuestion }, { "LANGUAGE", language } });
            while (r.read())
                answer->AddNode(r.getString(0));
            std::set<std::string> distinct(answer->options.begin(), answer->options.end());
            return fourDistinct(answer, answer->options.size(), distinct.size(), idQuestion, "an order");
        }
        case QuestionType::CONNECTION: {
            auto answer = std::make_shared<ConnectionAnswer>();
            std::size_t rows = 0;
            std::set<std::string> destinations;
            DBReader& r = session.query(Constants::QUERY_CONNECTION_ANSWER, { { "IDQuestion", idQuestion }, { "LANGUAGE", language } });
            while (r.read()) {
                ++rows;
                std::string destination = r.getString(1);
                destinations.insert(destination);
                answer->AddNode(r.getString(0), destination);
            }
            std::size_t distinct = std::min(answer->options.size(), destinations.size());
            return fourDistinct(answer, rows, distinct, idQuestion, "a connection");
        }
        default:
            Engine::Log::error("quiz: " + questionName(idQuestion) + " is of unknown type " + std::to_string(static_cast<int>(questionType)));
            return nullptr;
        }
    } catch (std::exception const& e) {
        Engine::Log::error("quiz: the answer of " + questionName(idQuestion) + " cannot be read: " + e.what());
        return nullptr;
    }
    Engine::Log::error("quiz: " + questionName(idQuestion) + " has no stored answer");
    return nullptr;
}
