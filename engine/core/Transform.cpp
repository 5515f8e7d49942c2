#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

Transform const* Transform::parentTransform() const
{
    GameObject* parent = m_owner->parent();
    return parent ? &parent->transform() : nullptr;
}

glm::quat Transform::fromEuler(glm::vec3 degrees)
{
    glm::vec3 r = glm::radians(degrees);
    glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

glm::vec3 Transform::toEuler(glm::quat rotation)
{
    // With R = Ry * Rx * Rz: R[1][2] = -sin(pitch), R[0][2] / R[2][2] give the yaw and
    // R[1][0] / R[1][1] the roll. glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    auto wrap = [](float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d < 0)
            d += 360.0f;
        // Values a hair under 360 come from rounding of 0.
        return d > 359.9995f ? 0.0f : d;
    };
    return glm::vec3(wrap(glm::degrees(pitch)), wrap(glm::degrees(yaw)), wrap(glm::degrees(roll)));
}

glm::vec3 Transform::localEulerAngles() const { return toEuler(m_localRotation); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { m_localRotation = fromEuler(degrees); }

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

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

void Transform::rotate(glm::vec3 degrees) { m_localRotation = m_localRotation * fromEuler(degrees); }

}
