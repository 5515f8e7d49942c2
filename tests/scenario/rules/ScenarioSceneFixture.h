#pragma once

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"
#include "tests/support/SeaScene.h"
#include "world/RadioStations.h"
#include "world/gps/GPSDevice.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The shipped "Simulation" scene, read from its file and started on a manual clock, with its scene
// controller, radio, plotter and yacht at hand. The scenario under test is one step that the test
// makes current; no scenario is loaded, so nothing polls behind the test's back.
class ScenarioSceneFixture : public ::testing::Test, public TestSupport::SeaScene {
public:
    ScenarioSceneFixture()
    {
        manager = runtime.findObjectOfType<Simulation::Scenario::ScenarioManager>(true);
        if (!manager)
            throw std::runtime_error("the sea scene has no scenario controller");
        runner.step();
        radio = manager->_VHFDevice.get();
        gps = manager->_GPSDevice.get();
        own = manager->yatch1->getComponent<Simulation::StationBoat>();
        runner.setFrameDelta(0.02);
        runner.step();
        // One empty step, current, in a scenario that runs (no intro, no countdown, no runner loop:
        // the test evaluates and acts by itself).
        manager->scenario->scenarioSteps.push_back(std::make_unique<Simulation::Scenario::ScenarioStep>());
        manager->scenario->currentStep = manager->scenario->scenarioSteps.back().get();
    }

    // Puts the condition into the current step (which owns it from then on) and returns it.
    template <class C>
    C& add(std::unique_ptr<C> condition)
    {
        C& c = *condition;
        manager->scenario->currentStep->_approvalConditions.push_back(std::move(condition));
        return c;
    }
    template <class C>
    C& add()
    {
        return add(std::make_unique<C>());
    }
    // A second step becomes current: the first one's conditions are no longer played.
    void nextStep()
    {
        manager->scenario->scenarioSteps.push_back(std::make_unique<Simulation::Scenario::ScenarioStep>());
        manager->scenario->currentStep = manager->scenario->scenarioSteps.back().get();
    }

    // How many times the scenario was failed (each failure is reported to the analytics).
    int failures() const { return count("analytics \"Scenario Failed\""); }
    int approvals() const { return count("analytics \"Scenario Approved\""); }

    void powerOn() { radio->changeState(Simulation::VHF::VHFStateEvents::VHFONEVENT); }
    // Game and real time move together on the runner's clock.
    void advance(double seconds) { runner.advance(seconds); }

    Simulation::Scenario::ScenarioManager* manager { nullptr };
    Simulation::VHF::VHFDevice* radio { nullptr };
    Simulation::GPS::GPSDevice* gps { nullptr };
    Simulation::StationBoat* own { nullptr };
};
