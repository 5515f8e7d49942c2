#pragma once

#include "scenario/ScenarioDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScenarioTests {

// Every concrete action and condition class a scenario document may name, as the reader lists them.
inline std::vector<std::string> const& kActions = Simulation::Scenario::scenarioActionClasses();
inline std::vector<std::string> const& kConditions = Simulation::Scenario::scenarioConditionClasses();

inline constexpr char const* kXsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

// A "Scenarios" document holding one scenario with id 1 and the given content.
inline std::string scenarioDocument(std::string const& content, std::string const& id = "1")
{
    return std::string("<Scenarios ") + kXsi + ">\n<Scenario idScenario=\"" + id + "\">\n" + content + "\n</Scenario>\n</Scenarios>\n";
}

// The content of a scenario with one step holding these conditions and actions.
inline std::string oneStep(std::string const& conditions, std::string const& actions = {})
{
    return "<scenarioSteps><ScenarioStep>\n<_approvalConditions>\n" + conditions + "\n</_approvalConditions>\n<_actions>\n" + actions
        + "\n</_actions>\n</ScenarioStep></scenarioSteps>";
}

// An "NPCDialogs" document holding one dialog with DialogID 1 and these actions.
inline std::string dialogDocument(std::string const& actions, std::string const& id = "1")
{
    return std::string("<NPCDialogs ") + kXsi + ">\n<NPCDialog DialogID=\"" + id + "\">\n<_actions>\n" + actions
        + "\n</_actions>\n</NPCDialog>\n</NPCDialogs>\n";
}

// Every message, one a line, for failure output.
template <class T>
std::string messagesOf(Simulation::Scenario::DocumentRead<T> const& read)
{
    std::string out;
    for (auto const& m : read.messages)
        out += m.text() + "\n";
    return out;
}

// The first error's text, or an empty text.
template <class T>
std::string firstError(Simulation::Scenario::DocumentRead<T> const& read)
{
    for (auto const& m : read.messages)
        if (m.isError())
            return m.message;
    return {};
}

template <class T>
int warningCount(Simulation::Scenario::DocumentRead<T> const& read)
{
    int n = 0;
    for (auto const& m : read.messages)
        n += m.isError() ? 0 : 1;
    return n;
}

}
