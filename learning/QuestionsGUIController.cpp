/*
 * Gives answer panels the question being asked and the tap sound, tolerating a missing screen or
 * game manager.
 */
#include "learning/QuestionsGUIController.h"

#include "learning/GUIController.h"

#include "app/GameManager.h"

Question const* QuestionsGUIController::currentQuestion() const { return guiController ? guiController->question() : nullptr; }

void QuestionsGUIController::playTap()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
}
