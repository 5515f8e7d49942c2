#include "world/NPCLabelFollowTarget.h"

#include "engine/core/Runtime.h"

void NPCLabelFollowTarget::onUpdate()
{
    if (Engine::GameObject* t = target.get())
        gameObject().transform().setPosition(t->transform().position() + offset + clearance);
}
