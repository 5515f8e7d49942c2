/*
 * On a click, plays the tap sound when there is a game manager, then hides the referenced panel if
 * it exists.
 */
#include "app/HideOnPointerClick.h"

#include "app/GameManager.h"

void HideOnPointerClick::onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const&)
{
    if (type != Engine::PointerEventType::Click)
        return;
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
    if (panelCredits)
        panelCredits->setActive(false);
}
