#pragma once

namespace Engine {
class Runtime;
}

// The learning home ("LearnHome") and the lesson screen ("Lesson"), read from their scene files.
void registerLearningScenes(Engine::Runtime& runtime);
