/*
 * Runs a quiz from its draw to its last answer, as a single component found through instance() or
 * ensure(). StartQuiz picks the chapter or trivia pool, stores the drawn quiz and starts the
 * routine that loads the quiz screen. NextQuestion then judges the answer, counts it and advances
 * currentQuestionIndex, the position that currentQuestion and isLastQuestion read.
 */
#include "learning/QuizController.h"

#include "learning/LearnController.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/db/GameDBM.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Advertising.h"

QuizController* QuizController::instance()
{
    if (auto* stored = Engine::singleInstance<QuizController>())
        return stored;
    if (!Engine::Runtime::exists())
        return nullptr;
    // Falls back to a search of the scene, and registers what it finds so that later calls take
    // the short way above.
    auto* found = Engine::Runtime::current().findObjectOfType<QuizController>();
    if (found)
        Engine::keepSingleInstance(*found);
    return found;
}

QuizController& QuizController::ensure(Engine::Runtime& runtime)
{
    if (QuizController* existing = instance())
        return *existing;
    auto& object = runtime.createObject("QuizController");
    auto& controller = object.addComponent<QuizController>();
    Engine::keepSingleInstance(controller);
    return controller;
}

void QuizController::onCreate() { Engine::keepSingleInstance(*this); }

Question const* QuizController::currentQuestion() const
{
    // The index equals the question count once the last answer is in, so the upper bound is a
    // normal state and not just a guard.
    if (!quiz || currentQuestionIndex < 0 || currentQuestionIndex >= questionCount())
        return nullptr;
    return &quiz->questions[static_cast<std::size_t>(currentQuestionIndex)];
}

// True only past the end: with 5 questions it holds at index 5, not while the fifth is being asked
// at index 4.
bool QuizController::isLastQuestion() const { return currentQuestionIndex == questionCount(); }

bool QuizController::StartQuiz(Engine::GameObject* loadingPanel, QuizTopic topic)
{
    LearnController* course = LearnController::instance();
    // The absence of a LearnController is what makes the quiz a trivia one.
    isTrivia = course == nullptr;
    std::optional<int> chapter;
    if (!isTrivia) {
        Chapter* current = course->GetCurrentChapter();
        if (!current) {
            Engine::Log::warning("quiz: no chapter is open; there is nothing to evaluate");
            return false;
        }
        chapter = current->orderChapter;
    }
    GameManager* gm = GameManager::instance();
    // English stands in when there is no game manager to ask.
    int language = gm ? gm->language.language : static_cast<int>(Language::LanguageSettings::English);
    // Drawn into a local first, so an empty draw leaves the present quiz and its index as they
    // were.
    auto drawn = std::make_unique<Quiz>(chapter, topic, GameDBM::Instance(), language);
    if (drawn->questions.empty()) {
        Engine::Log::warning("quiz: nothing to ask; the quiz does not start");
        return false;
    }
    quiz = std::move(drawn);
    currentQuestionIndex = 0;
    // The panel is handed over as a weak reference because the routine runs on over time and the
    // panel may go away before it is used.
    startRoutine("LoadingLevelAsync", LoadingLevelAsync(loadingPanel ? loadingPanel->ref() : Engine::WeakRef<Engine::GameObject>()));
    return true;
}

Engine::Routine QuizController::LoadingLevelAsync(Engine::WeakRef<Engine::GameObject> loadingPanel)
{
    if (loadingPanel)
        loadingPanel->setActive(true);
    std::shared_ptr<Engine::SceneLoad> load = gameObject().runtime().scenes().loadSceneAsync(Constants::EVALUATION_SCENE);
    // Checks every 0.1 seconds; a null load ends the routine at once.
    while (load && !load->isDone)
        co_await Engine::seconds(0.1);
}

bool QuizController::EvaluateAnswer(Answer const& ans) const
{
    Question const* question = currentQuestion();
    return question && question->evaluateAnswer(ans);
}

bool QuizController::NextQuestion(Answer const& ans)
{
    // Must come before the index moves, since the answer is judged against currentQuestion().
    bool correct = EvaluateAnswer(ans);
    if (correct && quiz)
        ++quiz->qQuestionsCorrect;
    // Fetches the rewarded advertisement while the last question is being answered, at index 4 of
    // 5, ahead of the move past the end.
    if (currentQuestionIndex == questionCount() - 1)
        Engine::Advertising::fetchRewarded();
    ++currentQuestionIndex;
    return correct;
}

void QuizController::describe(Engine::Description& out) const
{
    // Indexed by the value of QuizTopic, so the names must follow the enum's order and a new topic
    // needs an entry here.
    static constexpr char const* kTopics[] = { "Evaluation", "Skipper", "Professional" };
    out.emplace_back("topic", kTopics[static_cast<int>(quizTopic())]);
    out.emplace_back("isTrivia", isTrivia ? "true" : "false");
    out.emplace_back("questions", std::to_string(questionCount()));
    out.emplace_back("currentQuestionIndex", std::to_string(currentQuestionIndex));
    out.emplace_back("correct", quiz ? std::to_string(quiz->qQuestionsCorrect) : std::string("0"));
    std::string ids;
    if (quiz)
        for (Question const& q : quiz->questions)
            ids += (ids.empty() ? "" : " ") + std::to_string(q.idQuestion);
    out.emplace_back("questionIds", ids);
}
