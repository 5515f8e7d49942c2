#pragma once

// A UI element placed as the tests place them: by its corners, in its parent's units (y up),
// anchored and pivoted at the parent's lower-left, so that `at` is exactly where it stands.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>
#include <string>

namespace TestSupport {

inline Engine::GameObject& placedElement(Engine::GameObject& parent, std::string name, Engine::Rect at)
{
    Engine::GameObject& o = parent.createChild(std::move(name));
    auto& rt = o.addComponent<Engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
    rt.pivot = glm::vec2(0.0f);
    rt.anchoredPosition = at.min();
    rt.sizeDelta = at.size();
    return o;
}

}
