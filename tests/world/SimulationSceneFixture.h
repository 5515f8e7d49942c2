#pragma once

#include "engine/ui/Slider.h"
#include "tests/support/SeaScene.h"
#include "world/LeverController.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"
#include "world/ShipWheelController.h"
#include "world/TrailsController.h"

#include <gtest/gtest.h>
#include <string>

// The shipped "Simulation" scene, read from its file and started, on a manual clock at 1/60 s a frame.
class SimulationSceneFixture : public ::testing::Test, protected TestSupport::SeaScene {
protected:
    SimulationSceneFixture()
    {
        runner.step(); // everything starts
        runner.setFrameDelta(0.02);
        runner.step(); // the first physics step: the zones see where everything is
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
};
