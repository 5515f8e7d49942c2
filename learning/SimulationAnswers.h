#pragma once

#include "learning/Answer.h"

#include "engine/scene/XmlObjectReader.h"

#include <memory>
#include <string>
#include <string_view>

// The stored answers of the simulation questions: a "SimulationAnswers" document of
// <SimulationAnswer idAnswer="N"> elements, each with its possible answers and their conditions
// (SQLCondition and CurrentTableCondition, picked by xsi:type).
class SimulationAnswers {
public:
    // The name of the shipped document among the text resources.
    static constexpr char const* kResource = "Common/SimulationAnswers";

    // The classes of the document and its schema (one registry for the whole trainer).
    static Engine::TypeRegistry const& types();
    static Engine::XmlObjectSchema const& schema();

    // The answer with this id read from `text` (named `fileName` in messages), or null with every
    // finding logged: a text that is no document, an id it does not hold, an answer it cannot make.
    static std::unique_ptr<SimulationAnswer> read(std::string_view text, std::string const& fileName, std::string const& idAnswer);
    // The same from the shipped document.
    static std::unique_ptr<SimulationAnswer> load(std::string const& idAnswer);
};
