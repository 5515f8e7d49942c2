#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Transform const* Transform::parentTransform() const
{
    GameObject* parent = m_owner->parent();
    return parent ? &parent->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(m_localRotation)); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { m_localRotation = glm::quat(glm::radians(degrees)); }

glm::mat4 Transform::localToWorld() const
{
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) * glm::scale(glm::mat4(1.0f), m_localScale);
    if (auto const* parent = parentTransform())
        return parent->localToWorld() * local;
    return local;
}

glm::vec3 Transform::position() const
{
    if (auto const* parent = parentTransform())
        return glm::vec3(parent->localToWorld() * glm::vec4(m_localPosition, 1.0f));
    return m_localPosition;
}

void Transform::setPosition(glm::vec3 world)
{
    if (auto const* parent = parentTransform())
        m_localPosition = glm::vec3(glm::inverse(parent->localToWorld()) * glm::vec4(world, 1.0f));
    else
        m_localPosition = world;
}

glm::quat Transform::rotation() const
{
    if (auto const* parent = parentTransform())
        return parent->rotation() * m_localRotation;
    return m_localRotation;
}

void Transform::setRotation(glm::quat world)
{
    if (auto const* parent = parentTransform())
        m_localRotation = glm::inverse(parent->rotation()) * world;
    else
        m_localRotation = world;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(glm::quat(glm::radians(degrees))); }

void Transform::rotate(glm::vec3 degrees) { m_localRotation = m_localRotation * glm::quat(glm::radians(degrees)); }

}
