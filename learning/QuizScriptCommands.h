#pragma once

namespace Engine {
class ScriptDriver;
}

// Adds the quiz's script commands:
//   ask skipper|professional|chapter ID [ID ...]
//       starts a quiz of exactly these questions, in this order, in the trainee's language, and
//       opens the quiz screen (as a chapter evaluation while the course is open, else as trivia);
//       prints "quiz: N questions".
//   choose TEXT
//       presses the answer button of the quiz screen that reads TEXT (options are shuffled, so
//       scripts pick them by what they say).
void addQuizCommands(Engine::ScriptDriver& driver);
