#pragma once

#include "radio/screens/Display.h"

#include <functional>

namespace Simulation::VHF {

// The pause while a distress cancellation goes out: after 3 s it tells the state that showed it.
class DisplayDSCCancelTransmitting final : public Display {
public:
    using DLGNotifyValue = std::function<void()>;

    std::string typeName() const override { return "DisplayDSCCancelTransmitting"; }

    // Starts the 3 s pause; notifyDLG is called once at its end, when set.
    void startSending();
    // Stops the pause without notifying.
    void finishSending();

    DLGNotifyValue notifyDLG;

protected:
    void onEnable() override;

private:
    Engine::Routine doPause();
};

}
