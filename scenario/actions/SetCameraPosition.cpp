/*
 * Passes the view number to the view controller on the camera rig, or logs a warning when there is
 * none; the scenario goes on either way.
 */
#include "scenario/actions/SetCameraPosition.h"

#include "engine/core/Log.h"
#include "scenario/ScenarioManager.h"
#include "world/CameraViewController.h"

namespace Simulation::Scenario {

Engine::Routine SetCameraPosition::executeAction(ScenarioManager& manager)
{
    Engine::GameObject* rig = manager.camera.get();
    // The number is passed on without a range check here.
    if (auto* views = rig ? rig->getComponent<CameraViewController>() : nullptr)
        views->ChangePosition(_cameraPosition);
    else
        Engine::Log::warning("SetCameraPosition: the scenario controller has no camera views; view " + std::to_string(_cameraPosition) + " is not shown");
    return oneFrame();
}

}
