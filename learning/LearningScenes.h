#pragma once

namespace Engine {
class Runtime;
}

// The learning home ("LearnHome"), the lesson screen ("Lesson"), the quiz screen ("Evaluation") and
// the grade screen ("EvaluationEnd"), read from their scene files.
void registerLearningScenes(Engine::Runtime& runtime);

// Lets the learning home start chapter evaluations and the main menu start trivia quizzes.
void installQuiz();
