/*
 * Moves the label to its target on each update while the chart is shown; with no target it stays
 * put.
 */
#include "world/NPCLabelFollowTarget.h"

#include "engine/core/Runtime.h"

void NPCLabelFollowTarget::onUpdate()
{
    if (m_chartShown(*this))
        follow();
}

void NPCLabelFollowTarget::follow()
{
    if (Engine::GameObject* t = target.get())
        gameObject().transform().setPosition(t->transform().position() + offset + clearance);
}
