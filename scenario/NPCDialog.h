#pragma once

#include "engine/routines/Routine.h"
#include "scenario/Action.h"

#include <memory>
#include <vector>

namespace Simulation::Scenario {

// Radio traffic of free practice: actions (waits, voice messages, DSC calls) run one after another,
// read from the "NPCDialogs" resource by the dialog's id.
//
// Properties are read with name() and written with name(value).
class NPCDialog {
public:
    NPCDialog() = default;
    NPCDialog(NPCDialog const&) = delete;
    NPCDialog& operator=(NPCDialog const&) = delete;

    // Read by nothing; a document sets it only with a DialogID child element (the selection
    // attribute of the same name is not this member).
    int DialogID() const { return dialogID; }
    void DialogID(int id) { dialogID = id; }

    // The dialog's actions, in order.
    std::vector<std::unique_ptr<Action>> _actions;

    // Runs the actions one after another, each registered with the manager and awaited.
    Engine::Routine executeAction(ScenarioManager& manager);

private:
    int dialogID { 0 };
};

}
