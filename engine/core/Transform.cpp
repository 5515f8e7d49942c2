#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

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
void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

void Transform::moved() { forgetKept(Kept::Everything); }

void Transform::shifted() { forgetKept(Kept::Matrices); }

void Transform::forgetKept(Kept what)
{
    // Without recursion, like the hierarchy's other walks: a tree made in code may be very deep.
    // A hull moves every physics step, so the walk keeps its list between calls.
    bool const rotations = what == Kept::Everything;
    auto keeps = [rotations](Transform const& t) { return t.keepsMatrices() || (rotations && t.m_rotationKept); };
    auto forget = [rotations](Transform& t) {
        t.m_localToWorldKept = t.m_worldToLocalKept = false;
        if (rotations)
            t.m_rotationKept = false;
    };
    if (!keeps(*this))
        return;
    forget(*this);
    thread_local std::vector<Transform*> pending;
    std::size_t const base = pending.size(); // a walk never calls out, but stays correct if nested
    for (auto const& child : m_owner->children())
        if (keeps(child->transform()))
            pending.push_back(&child->transform());
    while (pending.size() > base) {
        Transform* t = pending.back();
        pending.pop_back();
        forget(*t);
        for (auto const& child : t->m_owner->children())
            if (keeps(child->transform()))
                pending.push_back(&child->transform());
    }
}

glm::mat4 const& Transform::worldToLocal() const
{
    if (!m_worldToLocalKept) {
        m_worldToLocal = glm::inverse(localToWorld());
        m_worldToLocalKept = true;
    }
    return m_worldToLocal;
}

namespace {

    // The columns of a placement: three axes and an origin, in plain floats. The sums below are
    // glm's own, term by term and in its order, so the values are those of the matrix products;
    // only the copying between glm's small vectors is left out.
    struct Placement {
        float axis[3][3];
        float origin[3];
    };

    // Translation, rotation and scale put together: the product of the three matrices, without
    // the multiplications by their zeros and ones.
    Placement placementOf(glm::vec3 position, glm::quat q, glm::vec3 scale)
    {
        // glm::mat3_cast, entry by entry.
        float const qxx = q.x * q.x, qyy = q.y * q.y, qzz = q.z * q.z;
        float const qxz = q.x * q.z, qxy = q.x * q.y, qyz = q.y * q.z;
        float const qwx = q.w * q.x, qwy = q.w * q.y, qwz = q.w * q.z;
        float const turn[3][3] = {
            { 1.0f - 2.0f * (qyy + qzz), 2.0f * (qxy + qwz), 2.0f * (qxz - qwy) },
            { 2.0f * (qxy - qwz), 1.0f - 2.0f * (qxx + qzz), 2.0f * (qyz + qwx) },
            { 2.0f * (qxz + qwy), 2.0f * (qyz - qwx), 1.0f - 2.0f * (qxx + qyy) },
        };
        Placement out;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                out.axis[c][r] = turn[c][r] * scale[c];
        for (int r = 0; r < 3; ++r)
            out.origin[r] = position[r];
        return out;
    }

    // parent * local for two placements (their last rows 0, 0, 0, 1), leaving out the terms that
    // only add zeros.
    Placement placeIn(glm::mat4 const& parent, Placement const& local)
    {
        Placement out;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                out.axis[c][r] = parent[0][r] * local.axis[c][0] + parent[1][r] * local.axis[c][1] + parent[2][r] * local.axis[c][2];
        for (int r = 0; r < 3; ++r)
            out.origin[r] = parent[0][r] * local.origin[0] + parent[1][r] * local.origin[1] + parent[2][r] * local.origin[2] + parent[3][r];
        return out;
    }

    glm::mat4 matrixOf(Placement const& p)
    {
        return glm::mat4(p.axis[0][0], p.axis[0][1], p.axis[0][2], 0.0f, p.axis[1][0], p.axis[1][1], p.axis[1][2], 0.0f, p.axis[2][0], p.axis[2][1],
            p.axis[2][2], 0.0f, p.origin[0], p.origin[1], p.origin[2], 1.0f);
    }

}

glm::mat4 const& Transform::localToWorld() const
{
    if (m_localToWorldKept)
        return m_localToWorld;
    Placement const local = placementOf(m_localPosition, m_localRotation, m_localScale);
    if (auto const* parent = parentTransform())
        m_localToWorld = matrixOf(placeIn(parent->localToWorld(), local));
    else
        m_localToWorld = matrixOf(local);
    m_localToWorldKept = true;
    return m_localToWorld;
}

glm::vec3 Transform::position() const
{
    if (auto const* parent = parentTransform())
        return transformPoint(parent->localToWorld(), m_localPosition);
    return m_localPosition;
}

void Transform::setPosition(glm::vec3 world)
{
    if (auto const* parent = parentTransform())
        m_localPosition = transformPoint(parent->worldToLocal(), world);
    else
        m_localPosition = world;
    shifted();
}

glm::quat Transform::rotation() const
{
    if (m_rotationKept)
        return m_rotation;
    auto const* parent = parentTransform();
    m_rotation = parent ? parent->rotation() * m_localRotation : m_localRotation;
    m_rotationKept = true;
    return m_rotation;
}

void Transform::setRotation(glm::quat world)
{
    if (auto const* parent = parentTransform())
        m_localRotation = glm::inverse(parent->rotation()) * world;
    else
        m_localRotation = world;
    moved();
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

void Transform::rotate(glm::vec3 degrees) { setLocalRotation(m_localRotation * fromEuler(degrees)); }

}
