/*
 * Finds one scenario or one radio dialog by its id in an XML document and turns that element into
 * an object, or into messages saying why there is none. A resource read first gets the text, from
 * the shipped resource or from a file set in its place, then parses it, checks the root element,
 * selects the entry with XPath and reads it against a schema. Scenarios pass one more test, for
 * steps, before they reach the caller. The state that outlives a call is the pair of replacement
 * paths, which must be set before the reads they should affect, and the class lists and schemas,
 * each built at first use.
 */
#include "scenario/ScenarioDocuments.h"

#include "engine/resources/Resources.h"
#include "scenario/ScenarioTypes.h"

#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Simulation::Scenario {

namespace {

    // A voice clip is named by its file name inside the language folder; a separator or a ".."
    // would let a document reach other files.
    std::string checkClipFileName(Engine::Value const& value)
    {
        auto const* name = std::get_if<std::string>(&value.data);
        // An empty string means the value is accepted, so a value that is not a string passes here
        // without complaint.
        if (!name)
            return {};
        for (char c : *name) {
            if (c == '/' || c == '\\')
                return "the clip file name '" + *name + "' holds a path separator; give the file name only";
            // The cast matters where char is signed: the bytes of an accented UTF-8 letter would
            // be negative there, count as below 0x20 and get the name refused.
            if (static_cast<unsigned char>(c) < 0x20)
                return "the clip file name holds a control character";
        }
        // The two dots are refused anywhere in the name, so "a..b.ogg" fails while "a.b.ogg"
        // passes.
        if (name->find("..") != std::string::npos)
            return "the clip file name '" + *name + "' holds \"..\"; give the file name only";
        return {};
    }

    // What every class brings into a document besides its members' types. These lists belong to
    // the classes, so both documents share them; each document knows only what it reaches.
    void addInclusions(Engine::XmlObjectSchema& schema)
    {
        schema.include("Scenario", { "Action", "ApprovalCondition", "ScenarioStep" });
        schema.include("ScenarioStep", scenarioActionClasses());
        schema.include("ScenarioStep", scenarioConditionClasses());
        schema.include("ScenarioStep", { "Action", "ApprovalCondition", "VHFDSCTransmission" });
        // A dialog gets its three actions by name rather than through scenarioActionClasses(),
        // which keeps the other actions and the conditions out of its document.
        schema.include("NPCDialog", { "ActionWait", "TransmitComunication", "TransmitDSCMessage" });
        schema.include("TransmitDSCMessage", { "ACKDistressMessage", "DistressCancelMessage", "DistressMessage", "ACKDSCMessage" });
        schema.include("WaitingDistressACK", { "ACKDistressMessage", "DistressMessage", "ACKDSCMessage", "DistressCancelMessage" });
        // TestMessage hangs on a condition class, and conditions come in through ScenarioStep
        // alone, so a dialog document never reaches it.
        schema.include("DSCMessageSentCondition", { "TestMessage" });
        schema.attribute("Scenario", "idScenario");
        // Filled when the scenario loads (texts from the database) and while it runs.
        for (char const* member : { "title", "txtOK", "txtError", "txtInitial", "stepIndex", "currentStep" })
            schema.notRead("Scenario", member);
        // Both documents can name TransmitComunication, so this one check covers the clips of
        // scenarios and of dialogs.
        schema.check("TransmitComunication", "fileName", checkClipFileName);
    }

    // rootClass is the class of one entry ("Scenario"), not the name of the document's root
    // element ("Scenarios"), which readSelected checks separately.
    Engine::XmlObjectSchema makeSchema(std::string documentName, std::string rootClass)
    {
        Engine::XmlObjectSchema schema(scenarioTypes(), std::move(documentName), std::move(rootClass));
        addInclusions(schema);
        return schema;
    }

    Engine::DocumentMessage errorAt(Engine::XmlObjectDocument const& document, pugi::xml_node n, std::string path, std::string message)
    {
        return { Engine::DocumentMessage::Severity::Error, document.fileName(), n ? document.lineOf(n) : 0, std::move(path), std::move(message) };
    }

    // Builds text for messages only; the selection uses its own XPath. For id 3 in the scenarios
    // document it gives Scenarios/Scenario[@idScenario='3'].
    std::string entryPath(char const* rootName, char const* elementName, char const* key, int id)
    {
        return std::string(rootName) + "/" + elementName + "[@" + key + "='" + std::to_string(id) + "']";
    }

    // Reads an entry element already selected; `path` names it in messages.
    template <class T>
    DocumentRead<T> readElement(Engine::XmlObjectDocument const& document, Engine::XmlObjectSchema const& schema, pugi::xml_node element,
        std::string const& path)
    {
        DocumentRead<T> out;
        Engine::ObjectReadResult read = document.read(element, path, schema);
        // The messages are handed on whether or not an object was built, so warnings also reach a
        // caller whose read succeeded.
        out.messages = std::move(read.messages);
        out.object = read.take<T>();
        return out;
    }

    // The runner starts on the first step, so a scenario must have one.
    DocumentRead<Scenario> withSteps(DocumentRead<Scenario> out, Engine::XmlObjectDocument const& document, pugi::xml_node element, int idScenario)
    {
        // A read that already failed has a null object and passes through unchanged, so its real
        // errors are not joined by a misleading one about steps.
        if (out.object && out.object->scenarioSteps.empty()) {
            out.messages.push_back(errorAt(document, element, entryPath("Scenarios", "Scenario", "idScenario", idScenario), "the scenario has no steps; it needs at least one <ScenarioStep> in <scenarioSteps>"));
            // Callers decide by `object`, not by the messages, so the object has to go along with
            // the error.
            out.object.reset();
        }
        return out;
    }

    // Selects "ROOT/ELEMENT[@KEY = $id]" with the id bound as text, and reads the element.
    template <class T>
    DocumentRead<T> readSelected(Engine::XmlObjectDocument const& document, Engine::XmlObjectSchema const& schema,
        char const* xpath, char const* rootName, char const* elementName, char const* key, int id, pugi::xml_node* selected = nullptr)
    {
        DocumentRead<T> out;
        if (!document.ok()) {
            out.messages.push_back(document.parseError());
            return out;
        }
        std::string idText = std::to_string(id);
        std::string path = entryPath(rootName, elementName, key, id);
        pugi::xml_node root = document.xml().document_element();
        // Tested before the selection so that a document of the wrong kind is reported as such,
        // not as a missing id. With no root element the name is an empty string, which ends up
        // here too.
        if (std::strcmp(root.name(), rootName) != 0) {
            out.messages.push_back(errorAt(document, root, {}, "the root element is <" + std::string(root.name()) + ">; this document starts with <" + rootName + ">"));
            return out;
        }
        pugi::xpath_variable_set variables;
        // The type must be string: XPath compares an attribute with a number numerically, and then
        // "03" would match 3.
        variables.add("id", pugi::xpath_type_string);
        variables.set("id", idText.c_str());
        pugi::xml_node element = document.selectFirst(xpath, &variables);
        if (!element) {
            // No entry exists to point at, so the line is the root element's, while the path still
            // names the entry that was sought.
            out.messages.push_back(errorAt(document, root, path, std::string("no <") + elementName + "> has " + key + " \"" + idText + "\" (ids are compared as written: " + idText + " never selects \"0" + idText + "\")"));
            return out;
        }
        // Set only once an element is found. In the earlier returns the caller's node stays null,
        // but `object` is null as well, so withSteps never uses it.
        if (selected)
            *selected = element;
        return readElement<T>(document, schema, element, path);
    }

    // Returns a reference so that useScenarioDocumentFiles can assign through it. The names are
    // compared as text, not as pointers, and a name other than kScenariosResource gets the dialogs
    // path.
    std::filesystem::path& documentFileFor(char const* resource)
    {
        static std::filesystem::path scenarios;
        static std::filesystem::path dialogs;
        return std::string_view(resource) == kScenariosResource ? scenarios : dialogs;
    }

    template <class T, class Read>
    DocumentRead<T> readResource(char const* resource, Read read)
    {
        std::string text;
        // Starts as the resource name so that a failure in locate() still has something to show;
        // it becomes the real path as soon as that is known, before the reading that may throw.
        std::string fileName = resource;
        try {
            std::filesystem::path const& own = documentFileFor(resource);
            if (!own.empty()) {
                fileName = own.string();
                // Binary mode hands the parser the bytes as they are in the file, with no newline
                // translation.
                std::ifstream in(own, std::ios::binary);
                if (!in)
                    throw std::runtime_error("cannot read " + fileName);
                std::ostringstream all;
                all << in.rdbuf();
                text = all.str();
            } else {
                fileName = Engine::Resources::locate(resource, Engine::ResourceKind::Text).string();
                text = Engine::Resources::loadText(resource);
            }
        } catch (std::exception const& ex) {
            DocumentRead<T> out;
            out.messages.push_back({ Engine::DocumentMessage::Severity::Error, fileName, 0, {}, ex.what() });
            return out;
        }
        // Outside the try block: only failures to get the text become a message here, while parse
        // errors come back through document.parseError().
        Engine::XmlObjectDocument document(text, fileName);
        return read(document);
    }

}

// scenarioStep inclusions take this whole list, so a name added here is at once allowed in steps.
// An action that carries further classes also needs its own line in addInclusions, as
// WaitingDistressACK has.
std::vector<std::string> const& scenarioActionClasses()
{
    static std::vector<std::string> const classes { "ActionWait", "AddContainer", "ApprovalAction", "ClearRxMemory", "ClearScene",
        "ClearTaggedChannelsList", "ClearTxMemory", "CloseStartWindow", "DeleteAgendaItem", "DisableWheel", "EvaluateOption",
        "ResetNavigation", "SetAgendaItem", "SetCameraPosition", "SetChannel", "SetDualWatchChannel", "SetDualWatchState",
        "SetGPSBrokeState", "SetGPSDimmerLevel", "SetGPSPowerState", "SetNavigationStatus", "SetPlayerPosition", "SetRxMessage",
        "SetSQLLevel", "SetSQLNullLevel", "SetSkyBox", "SetTxMessage", "SetVHFDimmerLevel", "SetVHFPowerState", "SetVolumeLevel",
        "SetWaterTrails", "ShowQuestion", "ShowTxLabel", "TransmitComunication", "TransmitDSCMessage", "TurnOffVHFAlarm",
        "WaitingDistressACK" };
    return classes;
}

std::vector<std::string> const& scenarioConditionClasses()
{
    static std::vector<std::string> const classes { "AgendaItemCondition", "ButtonStartPressedCondition", "CurrentChannelCondition",
        "DSCMessageSentCondition", "DistressCancelCondition", "DistressMessageSentCondition", "DistressMessageSentManualPosCondition",
        "DualWatchChannelCondition", "DualWatchStateCondition", "FinishedCommunicationCondition", "FullPowerCondition",
        "GPSDimmerLevelCondition", "GPSStateCondition", "InternalTestCondition", "ManualPosHUDCondition", "PTTPressedCondition",
        "SQLLevelCondition", "SQLLimitCondition", "ScanStateCondition", "TimeElapsedCondition", "TrafficCondition",
        "UserAnswerCondition", "VHFDimmerLevelCondition", "VHFStateCondition" };
    return classes;
}

// Built at the first call and shared by later reads; being a local static, it does not depend on
// the initialisation order of other files.
Engine::XmlObjectSchema const& scenariosSchema()
{
    static Engine::XmlObjectSchema const schema = makeSchema(kScenariosResource, "Scenario");
    return schema;
}

Engine::XmlObjectSchema const& npcDialogsSchema()
{
    static Engine::XmlObjectSchema const schema = makeSchema(kNPCDialogsResource, "NPCDialog");
    return schema;
}

DocumentRead<Scenario> readScenario(Engine::XmlObjectDocument const& document, int idScenario)
{
    pugi::xml_node element;
    auto out = readSelected<Scenario>(document, scenariosSchema(), "Scenarios/Scenario[@idScenario = $id]", "Scenarios", "Scenario", "idScenario", idScenario, &element);
    return withSteps(std::move(out), document, element, idScenario);
}

// The id serves only to build the path in messages; it is not compared with the element's
// attribute, so the caller must pass the matching one.
DocumentRead<Scenario> readScenario(Engine::XmlObjectDocument const& document, pugi::xml_node element, int idScenario)
{
    auto out = readElement<Scenario>(document, scenariosSchema(), element, entryPath("Scenarios", "Scenario", "idScenario", idScenario));
    return withSteps(std::move(out), document, element, idScenario);
}

// Unlike a scenario, a dialog without actions is no error here; ExecuteNPCDialogs logs it and goes
// on to its next wait.
DocumentRead<NPCDialog> readNPCDialog(Engine::XmlObjectDocument const& document, pugi::xml_node element, int dialogID)
{
    return readElement<NPCDialog>(document, npcDialogsSchema(), element, entryPath("NPCDialogs", "NPCDialog", "DialogID", dialogID));
}

// Parses the whole text for one entry; to read several ids, build the document once and use the
// overload that takes it.
DocumentRead<Scenario> readScenario(std::string_view text, std::string fileName, int idScenario)
{
    Engine::XmlObjectDocument document(text, std::move(fileName));
    return readScenario(document, idScenario);
}

DocumentRead<NPCDialog> readNPCDialog(Engine::XmlObjectDocument const& document, int dialogID)
{
    return readSelected<NPCDialog>(document, npcDialogsSchema(), "NPCDialogs/NPCDialog[@DialogID = $id]", "NPCDialogs", "NPCDialog", "DialogID", dialogID);
}

DocumentRead<NPCDialog> readNPCDialog(std::string_view text, std::string fileName, int dialogID)
{
    Engine::XmlObjectDocument document(text, std::move(fileName));
    return readNPCDialog(document, dialogID);
}

// Both paths are replaced at each call, so giving only a scenarios file sends dialogs back to the
// shipped resource. Nothing read is cached, and the next read follows the new paths.
void useScenarioDocumentFiles(std::filesystem::path scenarios, std::filesystem::path dialogs)
{
    documentFileFor(kScenariosResource) = std::move(scenarios);
    documentFileFor(kNPCDialogsResource) = std::move(dialogs);
}

DocumentRead<Scenario> readScenarioResource(int idScenario)
{
    return readResource<Scenario>(kScenariosResource, [idScenario](Engine::XmlObjectDocument const& d) { return readScenario(d, idScenario); });
}

DocumentRead<NPCDialog> readNPCDialogResource(int dialogID)
{
    return readResource<NPCDialog>(kNPCDialogsResource, [dialogID](Engine::XmlObjectDocument const& d) { return readNPCDialog(d, dialogID); });
}

}
