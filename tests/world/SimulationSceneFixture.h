#pragma once

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Slider.h"
#include "scenario/ScenarioSceneTypes.h"
#include "world/LeverController.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"
#include "world/ShipWheelController.h"
#include "world/TrailsController.h"

#include "app/AppSceneTypes.h"
#include "scenario/SimulationScreens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The shipped "Simulation" scene, read from its file and started, on a manual clock at 1/60 s a frame.
class SimulationSceneFixture : public ::testing::Test {
protected:
    SimulationSceneFixture()
        : runner(runtime)
    {
        logObserver = Engine::Log::addObserver([](void* self, Engine::LogLevel, std::string_view message) {
            static_cast<SimulationSceneFixture*>(self)->logged.emplace_back(message);
        },
            this);
        Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
        Engine::registerBuiltinSceneTypes(types);
        Simulation::Scenario::registerScenarioSceneTypes(types);
        // The screen over the sea: its panels, help pages (with their page markers)
        // and the rating prompt.
        registerAppSceneTypes(types);
        registerSimulationScreenTypes(types);
        auto document = Engine::SceneDocument::load("scenes/Simulation.xml", types);
        runtime.beginBuild();
        document.instantiate(runtime);
        runtime.endBuild();
        runner.step(); // everything starts
        runner.setFrameDelta(0.02);
        runner.step(); // the first physics step: the zones see where everything is
    }
    ~SimulationSceneFixture() override
    {
        Engine::Log::removeObserver(logObserver);
        Engine::Log::setConsoleLevel(Engine::LogLevel::Info);
    }

    Engine::GameObject& object(std::string const& name)
    {
        Engine::GameObject* o = runtime.find(name, true);
        if (!o)
            throw std::runtime_error("no object " + name);
        return *o;
    }
    Engine::GameObject& yacht() { return object("Yacht"); }
    Simulation::Navigation& navigation() { return *yacht().getComponent<Simulation::Navigation>(); }
    Simulation::LeverController& lever() { return *object("ThrottleLever").getComponent<Simulation::LeverController>(); }
    Engine::Slider& slider() { return *object("ThrottleSlider").getComponent<Engine::Slider>(); }
    Simulation::ShipWheelController& wheel() { return *object("Wheel").getComponent<Simulation::ShipWheelController>(); }
    Simulation::ShipWheelController& wheelImage() { return *object("WheelImage").getComponent<Simulation::ShipWheelController>(); }
    // Physics steps of 0.02 s, one per frame.
    void steps(int n)
    {
        runner.setFrameDelta(0.02);
        runner.runFrames(n);
    }
    bool loggedContaining(std::string const& part) const
    {
        for (auto const& line : logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    Engine::TypeRegistry types;
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    std::vector<std::string> logged;
    int logObserver { 0 };
};
