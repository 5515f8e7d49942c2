#include "radio/unit/DevicesAnimationController.h"

void DevicesAnimationController::ButtonPressed(Engine::GameObject& button)
{
    (void)button;
}

void DevicesAnimationController::DistressCasePressed(Engine::GameObject& distressCase)
{
    (void)distressCase;
}
