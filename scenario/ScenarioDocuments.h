#pragma once

#include "engine/scene/XmlObjectReader.h"
#include "scenario/NPCDialog.h"
#include "scenario/Scenario.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Simulation::Scenario {

// The two documents that describe guided scenarios and the radio traffic of free practice
// (docs/scenario-files.md): "Scenarios", a <Scenarios> root holding <Scenario idScenario="N">
// elements, and "NPCDialogs", an <NPCDialogs> root holding <NPCDialog DialogID="N"> elements.
// Both are read with the rules of Engine::XmlObjectDocument over scenarioTypes().

// Every concrete action and every concrete condition class a scenario step may name in xsi:type:
// the one list of each. A new action or condition class is added here, beside its registration in
// scenarioTypes().
std::vector<std::string> const& scenarioActionClasses();
std::vector<std::string> const& scenarioConditionClasses();

// What a "Scenarios" document may name: every class reachable from Scenario, with every action
// and condition class and the DSC calls that the steps' actions and conditions bring in.
Engine::XmlObjectSchema const& scenariosSchema();
// What an "NPCDialogs" document may name: the wait, the voice message and the DSC call actions and
// the DSC calls they carry (no test call); no condition class at all.
Engine::XmlObjectSchema const& npcDialogsSchema();

// A scenario or a dialog read from a document, or nothing with the errors saying why (file, line,
// element path); warnings come either way. Callers must check `object` before using it.
template <class T>
struct DocumentRead {
    std::unique_ptr<T> object;
    std::vector<Engine::DocumentMessage> messages;

    bool hasErrors() const
    {
        for (auto const& m : messages)
            if (m.isError())
                return true;
        return false;
    }
};

// The first <Scenario> whose idScenario attribute is written exactly as `idScenario` in decimal
// (3 selects idScenario="3", never "03"), read as a Scenario. A scenario without steps is an error.
DocumentRead<Scenario> readScenario(Engine::XmlObjectDocument const& document, int idScenario);
DocumentRead<Scenario> readScenario(std::string_view text, std::string fileName, int idScenario);
// The same read from an entry element the caller has selected itself (a checker going through
// every entry once), its id as its attribute gives it.
DocumentRead<Scenario> readScenario(Engine::XmlObjectDocument const& document, pugi::xml_node element, int idScenario);
DocumentRead<NPCDialog> readNPCDialog(Engine::XmlObjectDocument const& document, pugi::xml_node element, int dialogID);
// The first <NPCDialog> whose DialogID attribute is written exactly as `dialogID`, read as an
// NPCDialog (the attribute selects; it does not set the dialog's DialogID).
DocumentRead<NPCDialog> readNPCDialog(Engine::XmlObjectDocument const& document, int dialogID);
DocumentRead<NPCDialog> readNPCDialog(std::string_view text, std::string fileName, int dialogID);

// The same from the shipped resources "Scenarios" and "NPCDialogs", read and parsed anew at every
// call; a resource that cannot be read is an error of the result, not an exception.
DocumentRead<Scenario> readScenarioResource(int idScenario);
DocumentRead<NPCDialog> readNPCDialogResource(int dialogID);

// Reads "Scenarios" and "NPCDialogs" from these files instead of the shipped resources, for the
// rest of the process (an empty path: the shipped resource again). For exercises under test.
void useScenarioDocumentFiles(std::filesystem::path scenarios, std::filesystem::path dialogs);

// The resource names, and the file the resource root holds for them (for messages).
inline constexpr char const* kScenariosResource = "Scenarios";
inline constexpr char const* kNPCDialogsResource = "NPCDialogs";

}
