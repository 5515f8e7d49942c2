/*
 * Turns the XML store of simulation answers into objects. load fetches the shipped text and passes
 * it to read, which parses it, finds the element by id and builds the answer through the schema;
 * the schema in turn rests on the type registry. Both registry and schema are built on first use
 * and shared by later calls. Failures are logged and come back as null, so callers have to check
 * the result.
 */
#include "learning/SimulationAnswers.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <exception>

namespace {

void registerTypes(Engine::TypeRegistry& types)
{
    // Each base class is added before the classes that name it as their base; keep that order when
    // adding a type.
    types.add<Condition>("Condition").abstract();
    types.add<SQLCondition, Condition>("SQLCondition")
        .field("minLevel", &SQLCondition::minLevel)
        .field("maxLevel", &SQLCondition::maxLevel)
        .field("startLevel", &SQLCondition::startLevel);
    types.add<CurrentTableCondition, Condition>("CurrentTableCondition").field("tableType", &CurrentTableCondition::tableType);
    types.add<PosibleAnswer>("PosibleAnswer").field("conditions", &PosibleAnswer::conditions);
    types.add<Answer>("Answer").abstract().field("idAnswer", &Answer::idAnswer);
    types.add<SimulationAnswer, Answer>("SimulationAnswer").field("posibleAnswers", &SimulationAnswer::posibleAnswers);
}

}

Engine::TypeRegistry const& SimulationAnswers::types()
{
    static Engine::TypeRegistry registry;
    // The comma expression fills the registry as part of initialising a static, so registration
    // runs once however often types() is called.
    static bool const filled = (registerTypes(registry), true);
    (void)filled;
    return registry;
}

Engine::XmlObjectSchema const& SimulationAnswers::schema()
{
    static Engine::XmlObjectSchema const documentSchema = [] {
        Engine::XmlObjectSchema s(types(), "SimulationAnswers", "SimulationAnswer");
        s.attribute("Answer", "idAnswer").include("PosibleAnswer", { "SQLCondition", "CurrentTableCondition" });
        return s;
    }();
    return documentSchema;
}

std::unique_ptr<SimulationAnswer> SimulationAnswers::read(std::string_view text, std::string const& fileName, std::string const& idAnswer)
{
    Engine::XmlObjectDocument document(text, fileName);
    if (!document.ok()) {
        Engine::Log::error("quiz: " + document.parseError().text());
        return nullptr;
    }
    // The id is passed as an XPath variable rather than pasted into the query, so a quote in it
    // cannot break the expression. Being a string, it is compared as text: "7" does not find "07".
    pugi::xpath_variable_set variables;
    variables.add("id", pugi::xpath_type_string);
    variables.set("id", idAnswer.c_str());
    pugi::xml_node element = document.selectFirst("SimulationAnswers/SimulationAnswer[@idAnswer = $id]", &variables);
    if (!element) {
        Engine::Log::error("quiz: " + fileName + " holds no SimulationAnswer with idAnswer '" + idAnswer + "'");
        return nullptr;
    }
    std::string path = "SimulationAnswers/SimulationAnswer[@idAnswer='" + idAnswer + "']";
    Engine::ObjectReadResult result = document.read(element, path, schema());
    // Warnings are logged but do not stop the reading; a single error discards the whole answer.
    for (Engine::DocumentMessage const& message : result.messages)
        Engine::Log::write(message.isError() ? Engine::LogLevel::Error : Engine::LogLevel::Warning, "quiz: " + message.text());
    if (result.hasErrors())
        return nullptr;
    auto answer = result.take<Answer>();
    // The cast checks the actual class of the object, which makes the static_cast below valid.
    if (!answer || !dynamic_cast<SimulationAnswer*>(answer.get())) {
        Engine::Log::error("quiz: " + path + " in " + fileName + " is no simulation answer");
        return nullptr;
    }
    // release() gives up the base pointer's ownership as the new pointer takes it, so the object
    // has one owner throughout.
    return std::unique_ptr<SimulationAnswer>(static_cast<SimulationAnswer*>(answer.release()));
}

std::unique_ptr<SimulationAnswer> SimulationAnswers::load(std::string const& idAnswer)
{
    std::string text;
    try {
        // loadText reports failure by throwing; it is turned into the same logged null that read
        // gives.
        text = Engine::Resources::loadText(kResource);
    } catch (std::exception const& e) {
        Engine::Log::error(std::string("quiz: the simulation answers cannot be read: ") + e.what());
        return nullptr;
    }
    return read(text, kResource, idAnswer);
}
