#pragma once

#include "radio/screens/Display.h"

#include "engine/routines/Routine.h"

namespace Simulation::VHF {

// The alarm test while the distress alarm sounds; after 3 s ENT may stop it, and a prompt blinks.
class DisplayDSCAlarmTestInit final : public Display {
public:
    std::string typeName() const override { return "DisplayDSCAlarmTestInit"; }

    // The prompt hidden; ENT not yet allowed.
    void initDisplay() override;
    void startTest();
    bool canPressEnt() const { return _canFinish; }

    LabelRef labelRinging;
    LabelRef labelStopSound;
    bool _canFinish { false };

protected:
    void onEnable() override;

private:
    Engine::Routine alarmTest();
};

}
