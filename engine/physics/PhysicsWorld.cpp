#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

    bool isAncestor(GameObject const& ancestor, GameObject const& object)
    {
        for (GameObject const* o = &object; o; o = o->parent())
            if (o == &ancestor)
                return true;
        return false;
    }

    bool takesPart(Collider const& c) { return !c.isDestroyed() && c.isActiveAndEnabled() && !c.gameObject().isDestroyed(); }

}

bool sameBody(GameObject const& a, GameObject const& b) { return isAncestor(a, b) || isAncestor(b, a); }

PhysicsWorld& PhysicsWorld::of(Runtime& runtime)
{
    if (PhysicsWorld* world = find(runtime))
        return *world;
    GameObject& object = runtime.createObject("PhysicsWorld");
    auto& world = object.addComponent<PhysicsWorld>();
    runtime.keepAcrossLoads(object);
    return world;
}

PhysicsWorld* PhysicsWorld::find(Runtime& runtime)
{
    PhysicsWorld* found = nullptr;
    for (GameObject* root : runtime.roots())
        if (auto* w = root->getComponent<PhysicsWorld>(); w && !w->isDestroyed())
            found = w;
    return found;
}

void PhysicsWorld::describe(Description& out) const { out.emplace_back("contacts", std::to_string(m_contacts.size())); }

void PhysicsWorld::onEnable()
{
    m_hook = gameObject().runtime().addPhysicsStepHook([this] { updateTriggers(); }, PhysicsStage::AfterMotion);
}

void PhysicsWorld::onDisable()
{
    gameObject().runtime().removeHook(m_hook);
    m_hook = 0;
    m_contacts.clear();
}

void PhysicsWorld::colliderEnabled(Collider&)
{
    // A collider that comes into being inside a zone is announced at the next step, like one that moves in.
}

bool PhysicsWorld::hasContact(std::uint64_t id) const
{
    return std::any_of(m_contacts.begin(), m_contacts.end(), [id](Contact const& c) { return c.id == id; });
}

void PhysicsWorld::notify(Collider& zone, Collider& other, bool entering)
{
    GameObject& object = zone.gameObject();
    if (object.isDestroyed())
        return;
    // Collected first: a receiver may add or remove components while it runs.
    std::vector<WeakRef<Component>> receivers;
    for (auto const& c : object.components())
        if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<TriggerReceiver*>(c.get()))
            receivers.push_back(c->ref());
    WeakRef<Component> otherRef = other.ref();
    for (auto& ref : receivers) {
        Component* c = ref.get();
        if (!c || c->isDestroyed() || !c->isActiveAndEnabled() || !otherRef)
            continue;
        auto* receiver = dynamic_cast<TriggerReceiver*>(c);
        if (entering)
            receiver->onTriggerEnter(other);
        else
            receiver->onTriggerExit(other);
    }
}

void PhysicsWorld::colliderDisabled(Collider& collider)
{
    std::vector<Contact> leaving;
    std::erase_if(m_contacts, [&](Contact const& c) {
        bool involved = c.zoneKey == &collider || c.otherKey == &collider;
        if (involved && c.announced)
            leaving.push_back(c);
        return involved;
    });
    for (Contact const& c : leaving) {
        Collider* zone = c.zone.get();
        Collider* other = c.other.get();
        if (zone && other)
            notify(*zone, *other, false);
    }
}

bool PhysicsWorld::isInside(Collider const& zone, Collider const& other) const
{
    return std::any_of(m_contacts.begin(), m_contacts.end(), [&](Contact const& c) {
        return c.announced && c.zoneKey == &zone && c.otherKey == &other && c.zone && c.other;
    });
}

std::vector<Collider*> const& PhysicsWorld::colliders()
{
    Runtime& runtime = gameObject().runtime();
    if (!m_collidersKnown || m_collidersVersion != runtime.structureVersion()) {
        m_colliders = runtime.findObjectsOfType<Collider>();
        m_collidersVersion = runtime.structureVersion();
        m_collidersKnown = true;
    }
    return m_colliders;
}

void PhysicsWorld::updateTriggers()
{
    std::vector<Collider*> zones, solids;
    for (Collider* c : colliders()) {
        if (!takesPart(*c))
            continue;
        if (c->isTrigger)
            zones.push_back(c);
        else if (c->detectable)
            solids.push_back(c);
    }
    std::vector<WorldShape> solidShapes;
    std::vector<Bounds> solidBounds;
    solidShapes.reserve(solids.size());
    solidBounds.reserve(solids.size());
    for (Collider* s : solids) {
        solidShapes.push_back(s->worldShape());
        solidBounds.push_back(Shapes::looseBounds(solidShapes.back()));
    }

    std::vector<Contact> now;
    for (Collider* zone : zones) {
        WorldShape zoneShape = zone->worldShape();
        Bounds zoneBounds = Shapes::looseBounds(zoneShape);
        for (std::size_t i = 0; i < solids.size(); ++i) {
            Collider* other = solids[i];
            // Most hulls are far from most zones: boxes round both settle that before the exact test.
            if (!zoneBounds.intersects(solidBounds[i]))
                continue;
            if (sameBody(zone->gameObject(), other->gameObject()))
                continue;
            if (!Shapes::overlap(zoneShape, solidShapes[i]))
                continue;
            auto it = std::find_if(m_contacts.begin(), m_contacts.end(), [&](Contact const& c) {
                return c.zoneKey == zone && c.otherKey == other && c.zone && c.other;
            });
            if (it != m_contacts.end())
                now.push_back(*it);
            else
                now.push_back(Contact { m_nextContactId++, zone->refAs<Collider>(), other->refAs<Collider>(), zone, other, false });
        }
    }

    std::vector<Contact> gone;
    for (Contact const& c : m_contacts)
        if (!std::any_of(now.begin(), now.end(), [&](Contact const& n) { return n.id == c.id; }) && c.announced)
            gone.push_back(c);
    m_contacts = now;

    for (Contact const& c : gone) {
        Collider* zone = c.zone.get();
        Collider* other = c.other.get();
        if (zone && other)
            notify(*zone, *other, false);
    }
    // Receivers may disable colliders while they run, which drops contacts: each enter is sent only
    // while its contact still stands.
    for (Contact const& c : now) {
        if (c.announced || !hasContact(c.id))
            continue;
        for (Contact& stored : m_contacts)
            if (stored.id == c.id)
                stored.announced = true;
        Collider* zone = c.zone.get();
        Collider* other = c.other.get();
        if (zone && other)
            notify(*zone, *other, true);
    }
}

std::optional<SphereCastHit> PhysicsWorld::sphereCast(Runtime& runtime, glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
    GameObject const* caster)
{
    float len = glm::length(direction);
    if (len < 1e-6f)
        return std::nullopt;
    direction /= len;
    std::optional<SphereCastHit> best;
    std::vector<Collider*> walked;
    PhysicsWorld* world = find(runtime);
    if (!world)
        walked = runtime.findObjectsOfType<Collider>();
    for (Collider* c : world ? world->colliders() : walked) {
        if (!takesPart(*c) || c->isTrigger || !c->detectable)
            continue;
        if (caster && isAncestor(*caster, c->gameObject()))
            continue;
        auto t = Shapes::sphereCast(origin, radius, direction, maxDistance, c->worldShape());
        if (t && (!best || *t < best->distance))
            best = SphereCastHit { c, *t };
    }
    return best;
}

}
