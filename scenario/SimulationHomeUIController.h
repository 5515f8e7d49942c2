#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/routines/Routine.h"

namespace Engine {
class GameObject;
}

// The simulator's home screen ("SimulationHome"): what the simulator offers, a button into the sea
// scene (free practice, where the situations list is) and one back to the main menu. Its buttons
// are found by object name: "ToSimButton" and "ToMainMenuButton".
class SimulationHomeUIController final : public Engine::Component {
public:
    std::string typeName() const override { return "SimulationHomeUIController"; }
    // loading.
    void describe(Engine::Description& out) const override;

    // Shown while the sea scene loads.
    Engine::WeakRef<Engine::GameObject> panelLoading;

    // Tap, the loading panel, and "Simulation" loaded in the background.
    void ToSim();
    // Tap, back to "MainMenu".
    void ToMainMenu();

protected:
    void onCreate() override;
    void onStart() override;

private:
    Engine::Routine LoadingLevelAsync();
    bool m_loading { false };
};
