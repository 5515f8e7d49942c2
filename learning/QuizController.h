#pragma once

#include "learning/Quiz.h"

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <functional>
#include <memory>

namespace Engine {
class Runtime;
}

// The quiz being run, kept across the quiz screen ("Evaluation") and the grade screen
// ("EvaluationEnd"). The first one made stays; a later copy removes itself. Every way back to the
// main menu removes it.
class QuizController final : public Engine::Component {
public:
    // The single instance: the one stored, else one found among the scene's objects (then kept
    // across loads); null when there is none.
    static QuizController* instance();
    // The single instance, made on an object of its own when there is none.
    static QuizController& ensure(Engine::Runtime& runtime);

    std::unique_ptr<Quiz> quiz;
    // 0-based index of the question being asked; the question count once the last is answered.
    int currentQuestionIndex { 0 };
    // A trivia quiz (no course open), not a chapter evaluation.
    bool isTrivia { false };

    QuizTopic quizTopic() const { return quiz ? quiz->topic : QuizTopic::Evaluation; }
    // The question being asked, or null when there is none (no quiz, or all answered).
    Question const* currentQuestion() const;
    // Every question has been answered.
    bool isLastQuestion() const;
    int questionCount() const { return quiz ? static_cast<int>(quiz->questions.size()) : 0; }

    // Draws a new quiz (the current chapter's evaluation while the course is open, else the
    // topic's trivia) and loads the quiz screen, showing `loadingPanel` meanwhile. A draw with
    // nothing to ask does not start: it is logged, nothing loads, and false is returned for the
    // caller to tell the student.
    bool StartQuiz(Engine::GameObject* loadingPanel, QuizTopic topic);
    // Judges the student's answer to the current question, counts it and moves on.
    bool NextQuestion(Answer const& ans);
    bool EvaluateAnswer(Answer const& ans) const;

    std::string typeName() const override { return "QuizController"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;

private:
    Engine::Routine LoadingLevelAsync(Engine::WeakRef<Engine::GameObject> loadingPanel);
};
