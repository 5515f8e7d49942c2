/*
 * Draws a quiz's questions from the database, pairs them with their stored answers and keeps the
 * answered marks of the pool up to date. The database constructor runs GenerateQuiz, which loads
 * questions, resets the pool and loads again when too few came back, then marks what it holds.
 * LoadQuestions calls GetAnswer for each drawn question, and GetAnswer turns a failure into a log
 * line and null. The marking step works from `questions`, so it has to follow a load.
 */
#include "learning/Quiz.h"

#include "learning/SimulationAnswers.h"

#include "app/Constants.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"

#include <cmath>
#include <exception>
#include <set>

namespace {

std::string questionName(int idQuestion) { return "question " + std::to_string(idQuestion); }

// Null, with a log line, when the answer does not hold four entries with distinct texts.
template <class A>
std::shared_ptr<Answer> fourDistinct(std::shared_ptr<A> answer, std::size_t rows, std::size_t distinct, int idQuestion, char const* kind)
{
    // Both counts matter: 5 rows with 4 distinct texts fail on the first, 4 rows with 3 distinct
    // texts on the second.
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
        // Opened inside the try, so an exception from the session, a query or a column read ends
        // in the handler below as a log line and null.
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
            // The rows are counted apart from the stored options, so four rows that leave only
            // three options are turned down.
            return fourDistinct(answer, rows, answer->options.size(), idQuestion, "a selection");
        }
        case QuestionType::TRUEFALSE: {
            DBReader& r = session.query(Constants::QUERY_TRUE_FALSE_ANSWER, { { "IDQuestion", idQuestion } });
            // Leaving the switch without a row leads to the "no stored answer" log line at the
            // end.
            if (!r.read())
                break;
            auto answer = std::make_shared<TrueFalseAnswer>();
            answer->isCorrect = r.getInt(0) == 1;
            return answer;
        }
        case QuestionType::SIMULATION: {
            // The question's own id is what gets bound to IDANSWER; the row holds only the name of
            // the answer, which is then looked up in SimulationAnswers.
            DBReader& r = session.query(Constants::QUERY_SIMULATION_ANSWER, { { "IDANSWER", idQuestion } });
            if (!r.read())
                break;
            std::string id = r.getString(0);
            std::shared_ptr<Answer> answer = SimulationAnswers::load(id);
            // Logged here because a row was found: returning directly keeps the "no stored answer"
            // line for questions without one.
            if (!answer)
                Engine::Log::error("quiz: " + questionName(idQuestion) + " names simulation answer '" + id + "', which cannot be had");
            return answer;
        }
        case QuestionType::ORDER: {
            auto answer = std::make_shared<OrderAnswer>();
            DBReader& r = session.query(Constants::QUERY_ORDER_ANSWER, { { "IDQuestion", idQuestion }, { "LANGUAGE", language } });
            while (r.read())
                answer->AddNode(r.getString(0));
            // The set is only for counting; the answer itself keeps the row order, which is the
            // order the query returned.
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
            // The smaller count decides, so both sides must be distinct: four origins of which two
            // share a destination give min(4, 3) = 3, and the answer is refused.
            std::size_t distinct = std::min(answer->options.size(), destinations.size());
            return fourDistinct(answer, rows, distinct, idQuestion, "a connection");
        }
        default:
            // The type comes from a plain cast of a database number, so a value outside the enum
            // can arrive here.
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

Quiz::Quiz(std::optional<int> chapter, QuizTopic quizTopic, GameDBM& db, int language)
    : topic(quizTopic)
    , m_db(&db)
    , m_language(language)
{
    // A chapter takes precedence over the topic, which then only labels the quiz; without one the
    // topic picks the trivia query, and the empty parameter name means no chapter is bound.
    if (chapter)
        GenerateQuiz(chapter, Constants::QUERY_BY_CHAPTER, "IDCHAPTER");
    else
        GenerateQuiz(std::nullopt, topic == QuizTopic::Skipper ? Constants::QUERY_FOR_TRIVIA_SKIPPER : Constants::QUERY_FOR_TRIVIA, {});
}

// Touches no database: m_db stays null, so the loading and marking methods must not be run on such
// a quiz.
Quiz::Quiz(QuizTopic quizTopic, std::vector<Question> given)
    : topic(quizTopic)
    , questions(std::move(given))
{
}

void Quiz::GenerateQuiz(std::optional<int> chapter, std::string_view queryId, std::string_view parameterName)
{
    questions.clear();
    LoadQuestions(chapter, queryId, parameterName, Constants::CQUESTIONS);
    if (static_cast<int>(questions.size()) < Constants::CQUESTIONS) {
        // The pool is used up: start it over, keeping out what this quiz already holds.
        if (chapter)
            UncheckQuestions(Constants::QUERY_UPDATE_NOT_ANSWERED_CHAPTER, "IDCHAPTER", chapter);
        else
            UncheckQuestions(Constants::QUERY_UPDATE_NOT_ANSWERED_ALL, {}, std::nullopt);
        // The reset above also cleared the marks of questions drawn a moment ago, so they are
        // marked again before the second draw to keep them from coming up twice.
        CheckQuestions(Constants::QUERY_UPDATE_ANSWERED, "ID");
        // Asks only for the shortfall: if 5 are wanted and the first draw gave 3, this one asks
        // for 2. The quiz may still end up short when the whole pool is small.
        LoadQuestions(chapter, queryId, parameterName, Constants::CQUESTIONS - static_cast<int>(questions.size()));
    }
    // Covers both draws; questions from the first one may be marked a second time, with the same
    // id.
    CheckQuestions(Constants::QUERY_UPDATE_ANSWERED, "ID");
    qQuestionsCorrect = 0;
    if (questions.empty())
        Engine::Log::warning(chapter ? "quiz: chapter " + std::to_string(*chapter) + " has no questions to ask"
                                     : std::string("quiz: the trivia topic has no questions to ask"));
}

void Quiz::LoadQuestions(std::optional<int> chapter, std::string_view queryId, std::string_view parameterName, int count)
{
    if (count <= 0)
        return;
    DBSession session(*m_db);
    std::vector<Question> drawn;
    {
        // The chapter is bound only when there is both a name and a value for it; the count and
        // language are bound in either case.
        DBReader& rows = !parameterName.empty() && chapter
            ? session.query(queryId, { { parameterName, *chapter }, { "CQUESTIONS", count }, { "LANGUAGE", m_language } })
            : session.query(queryId, { { "CQUESTIONS", count }, { "LANGUAGE", m_language } });
        while (rows.read()) {
            Question q;
            // Columns are read by position, so each drawing query must return type, text,
            // description and id in this order.
            q.questionType = static_cast<QuestionType>(rows.getInt(0));
            q.text = rows.getString(1);
            q.description = rows.getString(2);
            q.idQuestion = rows.getInt(3);
            drawn.push_back(std::move(q));
        }
    }
    // The stored answers are read once the draw's reader is done with.
    for (Question& q : drawn) {
        // GetAnswer opens a session of its own on the same database, which is why the draw is
        // first copied into `drawn`.
        q.answer = GetAnswer(q.questionType, q.idQuestion, *m_db, m_language);
        questions.push_back(std::move(q));
    }
}

void Quiz::UncheckQuestions(std::string_view queryId, std::string_view parameterName, std::optional<int> chapter)
{
    DBSession session(*m_db);
    // Without a chapter the query runs with no parameters.
    if (!parameterName.empty() && chapter)
        session.execute(queryId, { { parameterName, *chapter } });
    else
        session.execute(queryId);
}

void Quiz::CheckQuestions(std::string_view queryId, std::string_view parameterName)
{
    DBSession session(*m_db);
    // One update per question held; an empty quiz runs none.
    for (Question const& q : questions)
        session.execute(queryId, { { parameterName, q.idQuestion } });
}

int Quiz::score(int correct, int count)
{
    if (count <= 0)
        return 0;
    // The cast drops the fraction: 2 of 3 gives 66.67 and so a mark of 66.
    return static_cast<int>(static_cast<float>(correct) / static_cast<float>(count) * 100.0f);
}
