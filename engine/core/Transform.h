#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class GameObject;

// m * (p, 1) as glm works it out, term by term and in its order, without the fourth row that a
// placement does not need: the same value, for a fraction of the work.
inline glm::vec3 transformPoint(glm::mat4 const& m, glm::vec3 p)
{
    glm::vec3 out;
    for (int r = 0; r < 3; ++r)
        out[r] = (m[0][r] * p.x + m[1][r] * p.y) + (m[2][r] * p.z + m[3][r]);
    return out;
}

// Position, rotation and scale of a scene object relative to its parent, in metres (one scene
// unit is one metre). Euler angles are degrees: x pitch, y yaw (heading), z roll, applied roll first,
// then pitch, then yaw (rotation = yaw * pitch * roll), and read back in [0, 360) with the yaw over its
// whole circle, so a hull's heading survives a round trip.
class Transform {
public:
    // Euler degrees (x pitch, y yaw, z roll) to a rotation and back, in the convention above.
    static glm::quat fromEuler(glm::vec3 degrees);
    static glm::vec3 toEuler(glm::quat rotation);

    explicit Transform(GameObject& owner)
        : m_owner(&owner)
    {
    }

    glm::vec3 localPosition() const { return m_localPosition; }
    void setLocalPosition(glm::vec3 p)
    {
        m_localPosition = p;
        shifted();
    }
    glm::quat localRotation() const { return m_localRotation; }
    void setLocalRotation(glm::quat r)
    {
        m_localRotation = r;
        moved();
    }
    glm::vec3 localScale() const { return m_localScale; }
    void setLocalScale(glm::vec3 s)
    {
        m_localScale = s;
        moved();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    // World values follow the parent chain. The matrix and its inverse are kept until this object
    // or one above it moves, turns, scales or changes parent; the world rotation the same, except
    // that a move keeps it (a move turns nothing).
    glm::mat4 const& localToWorld() const;
    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(glm::vec3 worldDelta) { setPosition(position() + worldDelta); }
    // Rotates about the object's own axes by Euler degrees.
    void rotate(glm::vec3 degrees);

    GameObject& gameObject() const { return *m_owner; }

    // Forgets the kept world values of this object and everything below it (its parent changed).
    void moved();

private:
    Transform const* parentTransform() const;
    // Forgets the kept world matrices of this object and everything below it, keeping their world
    // rotations (only its position changed, which turns nothing).
    void shifted();
    enum class Kept {
        Matrices,
        Everything,
    };
    void forgetKept(Kept what);

    GameObject* m_owner;
    glm::vec3 m_localPosition { 0.0f };
    glm::quat m_localRotation { 1.0f, 0.0f, 0.0f, 0.0f };
    glm::vec3 m_localScale { 1.0f };
    // The inverse of localToWorld (kept like it), for placing children in world terms.
    glm::mat4 const& worldToLocal() const;
    bool keepsMatrices() const { return m_localToWorldKept || m_worldToLocalKept; }

    // Kept world values. Each is only ever kept while the parent's is too, so forgetting can stop
    // at an object that keeps none of those being forgotten.
    mutable glm::mat4 m_localToWorld { 1.0f };
    mutable glm::mat4 m_worldToLocal { 1.0f };
    mutable glm::quat m_rotation { 1.0f, 0.0f, 0.0f, 0.0f };
    mutable bool m_localToWorldKept { false };
    mutable bool m_worldToLocalKept { false };
    mutable bool m_rotationKept { false };
};

}
