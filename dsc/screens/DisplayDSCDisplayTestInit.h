#pragma once

#include "radio/screens/Display.h"

#include "engine/routines/Routine.h"

#include <functional>

namespace Simulation::VHF {

// The display test while it runs: the screen fills with "#" one character at a time, then tells the state.
class DisplayDSCDisplayTestInit final : public Display {
public:
    using DLGNotify = std::function<void()>;

    std::string typeName() const override { return "DisplayDSCDisplayTestInit"; }
    // characters: how many "#" the text holds so far (the row breaks are not counted).
    void describe(Engine::Description& out) const override;

    // Empties the text and fills it again: 373 characters 0.05 s apart, then 1 s, then notifyDLG.
    void startTest();
    void stopTest();
    void clearLabels();

    LabelRef label;
    DLGNotify notifyDLG;

private:
    Engine::Routine fillLabels();
};

}
