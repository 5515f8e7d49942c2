/*
 * Toggles an Animator flag on the object passed in, so two calls in a row restore the earlier
 * look.
 */
#include "radio/unit/DevicesAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

namespace {

void flip(Engine::GameObject& object, char const* flag)
{
    // An object without an Animator is left as it is.
    if (auto* animator = object.getComponent<Engine::Animator>())
        animator->setBool(flag, !animator->getBool(flag));
}

}

void DevicesAnimationController::ButtonPressed(Engine::GameObject& button) { flip(button, "Pressed"); }

void DevicesAnimationController::DistressCasePressed(Engine::GameObject& distressCase) { flip(distressCase, "Opened"); }
