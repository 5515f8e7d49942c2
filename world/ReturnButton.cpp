/*
 * Steps the camera back one view: a click on the object's Button reads the current view, and
 * viewBefore maps 1 and 2 to 0, and 0 to 3.
 */
#include "world/ReturnButton.h"

#include "engine/ui/Button.h"
#include "world/CameraViewController.h"

int ReturnButton::viewBefore(int view)
{
    switch (view) {
    case 0:
        return 3;
    case 1:
    case 2:
        return 0;
    default:
        return 99;
    }
}

void ReturnButton::onCreate()
{
    if (auto* button = getComponent<Engine::Button>())
        button->onClick.addListener([this] { previousView(); });
}

void ReturnButton::previousView()
{
    if (CameraViewController* views = camViewController.get())
        views->ChangePosition(viewBefore(views->CurrentView()));
}
