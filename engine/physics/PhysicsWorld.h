#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Collider.h"

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

class Runtime;

// Implemented by components that want to know what comes into the trigger zone of their object
// (the yacht's contact zone, a ship's look-out zone, the area limits).
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void onTriggerEnter(Collider& other) = 0;
    virtual void onTriggerExit(Collider& other) = 0;
};

struct SphereCastHit {
    Collider* collider { nullptr };
    float distance { 0.0f };
};

// Trigger zones and sphere casts. One per runtime, on a "PhysicsWorld" object kept across scene
// loads (PhysicsWorld::of makes it on first use; every collider asks for it when enabled).
//
// Every physics step, after the motion models have moved the hulls and before anything else of
// the step runs (Runtime's stage AfterMotion), each active trigger zone is tested against every
// active detectable solid collider, except those of its own object, its parents and its children.
// A collider that starts to overlap a zone sends onTriggerEnter to the TriggerReceivers on the
// zone's object; one that stops overlapping, or is disabled, deactivated or destroyed while inside,
// sends onTriggerExit at once. Zones are visited in hierarchy order, and so are the colliders in them;
// within one step every exit is sent before the enters.
class PhysicsWorld final : public Component {
public:
    std::string typeName() const override { return "PhysicsWorld"; }
    void describe(Description& out) const override;

    static PhysicsWorld& of(Runtime& runtime);
    // The world if one was made; never makes one.
    static PhysicsWorld* find(Runtime& runtime);

    // The trigger pass (run by the physics step; tests may call it).
    void updateTriggers();
    // Called by colliders.
    void colliderEnabled(Collider& collider);
    void colliderDisabled(Collider& collider);

    // Whether `other` is inside `zone` as last announced.
    bool isInside(Collider const& zone, Collider const& other) const;

    // The nearest detectable solid collider that a sphere of `radius`, swept from `origin` along
    // `direction` over `maxDistance`, touches; colliders of `caster` (the object and everything under
    // it) are ignored, and so are trigger zones.
    static std::optional<SphereCastHit> sphereCast(Runtime& runtime, glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
        GameObject const* caster = nullptr);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Contact {
        std::uint64_t id { 0 };
        WeakRef<Collider> zone;
        WeakRef<Collider> other;
        Collider const* zoneKey { nullptr };
        Collider const* otherKey { nullptr };
        bool announced { false };
        // Where the body was when last tested exactly, and how far it may go from there while it
        // stays clearly inside the zone (0 when it was not), as long as the zone has not moved.
        glm::vec3 sureCenter { 0.0f };
        float sureSlack { 0.0f };
        float sureReach { 0.0f };
        glm::vec3 zoneCenter { 0.0f };
        glm::vec3 zoneAxes[3] {};
    };

    // A body found clearly outside a coast (a prism zone) at an exact test, and how far it may go
    // from there while the coast keeps that shape (its revision) and the body its reach. Only
    // where it stands counts, not which body it was: any body that size there is outside.
    struct Apart {
        Collider const* zoneKey { nullptr };
        Collider const* otherKey { nullptr };
        std::uint64_t zoneRevision { 0 };
        glm::vec3 sureCenter { 0.0f };
        float sureSlack { 0.0f };
        float sureReach { 0.0f };
    };

    void notify(Collider& zone, Collider& other, bool entering);
    // Every collider on an active object, in hierarchy order; walked again only when the
    // scene's structure changed since the last step.
    std::vector<Collider*> const& colliders();

    std::vector<Contact> m_contacts;
    std::vector<Contact> m_now;
    std::vector<Apart> m_apart; // last step's, in the order the pairs came
    std::vector<Apart> m_apartNow;
    std::vector<Collider*> m_zones;
    std::vector<Collider*> m_solids;
    // How deep each one's object lies in the hierarchy (for telling a ship's own hull from others').
    std::vector<int> m_zoneDepths;
    std::vector<int> m_solidDepths;
    std::vector<WorldShape> m_solidShapes; // kept between steps, like the zones' below
    std::vector<Bounds> m_solidBounds;
    std::vector<float> m_solidReach;
    std::vector<std::pair<float, std::size_t>> m_solidsByWest; // west edge of the box, index in m_solids
    std::vector<unsigned char> m_solidMeets; // for each of m_solids: 0 a box with a NaN, 1 to be placed, 2 placed
    std::vector<std::size_t> m_near;
    std::vector<std::tuple<Collider const*, Collider const*, std::size_t>> m_contactKeys; // zone, other, index in m_contacts
    std::array<std::uint64_t, 16> m_contactFilter {}; // a bit set for each of last step's pairs, by their keys
    std::vector<WorldShape> m_zoneShapes; // kept between steps, so that an outline's storage is reused
    std::vector<Bounds> m_zoneBounds; // the loose box of each of m_zoneShapes
    std::vector<Collider*> m_colliders;
    std::vector<int> m_colliderDepths;
    std::uint64_t m_collidersVersion { 0 };
    bool m_collidersKnown { false };
    std::uint64_t m_nextContactId { 1 };
    int m_hook { 0 };
};

// Whether one object is the other or lies above or below it in the hierarchy.
bool sameBody(GameObject const& a, GameObject const& b);

}
