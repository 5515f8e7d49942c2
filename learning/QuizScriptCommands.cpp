/*
 * Registers two script commands that drive the quiz without a student at the screen. "ask" turns
 * question ids into loaded questions, hands them to the shared quiz controller and opens the quiz
 * scene; "choose" then searches the live answer options for one with the given text and clicks its
 * real button, so the press takes the same route as a student's. Wrong arguments and failed
 * lookups end a command with a ScriptError.
 */
#include "learning/QuizScriptCommands.h"

#include "learning/LearnController.h"
#include "learning/QuizController.h"
#include "learning/QuizOptions.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/db/DBConnection.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Button.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <exception>
#include <limits>

namespace {

constexpr char const* kUsage = "usage: ask skipper|professional|chapter ID [ID ...]";

// The question with its texts in `language` and its stored answer; throws when the bank has none.
Question loadQuestion(int id, int language)
{
    Question q;
    {
        // The block closes the statement and then the session before Quiz::GetAnswer is handed the
        // same database manager.
        DBSession session(GameDBM::Instance());
        SQLite::Statement row(session.connection().database(),
            "SELECT q.Type, t.Text, t.Description FROM Questions q JOIN QuestionTexts t ON t.IdQuestion = q.IdQuestion "
            "WHERE q.IdQuestion = ? AND t.IdLanguage = ?");
        row.bind(1, id);
        row.bind(2, language);
        if (!row.executeStep())
            throw Engine::ScriptError("ask: no question " + std::to_string(id) + " in this language");
        q.idQuestion = id;
        q.questionType = static_cast<QuestionType>(row.getColumn(0).getInt());
        q.text = row.getColumn(1).getString();
        q.description = row.getColumn(2).getString();
    }
    // The type just read from the row tells GetAnswer which kind of answer to load, so the row has
    // to come first.
    q.answer = Quiz::GetAnswer(q.questionType, id, GameDBM::Instance(), language);
    return q;
}

}

void addQuizCommands(Engine::ScriptDriver& driver)
{
    driver.addCommand("ask", kUsage, [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() < 2)
            throw Engine::ScriptError(kUsage);
        QuizTopic topic;
        if (ctx.args[0] == "skipper")
            topic = QuizTopic::Skipper;
        else if (ctx.args[0] == "professional")
            topic = QuizTopic::Professional;
        else if (ctx.args[0] == "chapter")
            topic = QuizTopic::Evaluation;
        else
            throw Engine::ScriptError(kUsage);
        // The language the questions are read in comes from the application state, so without it
        // nothing can be loaded.
        GameManager* gm = GameManager::instance();
        if (!gm)
            throw Engine::ScriptError("ask: no application state; open the main menu first");
        // All questions are loaded before the controller is touched: one unknown ID throws here
        // and leaves a quiz already under way as it was.
        std::vector<Question> questions;
        for (std::size_t i = 1; i < ctx.args.size(); ++i) {
            int id = static_cast<int>(Engine::ScriptDriver::wholeNumber(ctx.args[i], 0, std::numeric_limits<int>::max(), "ask: ID"));
            questions.push_back(loadQuestion(id, gm->language.language));
        }
        QuizController& controller = QuizController::ensure(ctx.runtime);
        controller.isTrivia = LearnController::instance() == nullptr;
        controller.quiz = std::make_unique<Quiz>(topic, std::move(questions));
        // The controller may still stand at a later question of an earlier quiz, so the index goes
        // back to the first before the scene opens.
        controller.currentQuestionIndex = 0;
        ctx.runtime.scenes().loadScene(Constants::EVALUATION_SCENE);
        ctx.runner.runFrames(2);
        ctx.out << "quiz: " << controller.questionCount() << " questions\n";
    });
    driver.addCommand("choose", "usage: choose TEXT", [](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.empty())
            throw Engine::ScriptError("usage: choose TEXT");
        // The words are joined again with single spaces, so the arguments Channel and 16 look for
        // "Channel 16". The comparison below is exact, including case.
        std::string text;
        for (std::string const& word : ctx.args)
            text += (text.empty() ? "" : " ") + word;
        // The first match is pressed and the search ends, so of two options with the same text
        // only one is clicked. Disabled options and those without a button are passed over.
        for (QuizOption* option : ctx.runtime.findObjectsOfType<QuizOption>())
            if (option->isActiveAndEnabled() && option->text() == text && option->button()) {
                option->button()->click();
                // The options choose their colours in onUpdate, so a frame has to run before the
                // press shows.
                ctx.runner.runFrames(1);
                return;
            }
        throw Engine::ScriptError("choose: no answer button reads '" + text + "'");
    });
}
