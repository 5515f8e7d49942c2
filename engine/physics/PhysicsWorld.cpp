#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace Engine {

namespace {

    bool isAncestor(GameObject const& ancestor, GameObject const& object)
    {
        for (GameObject const* o = &object; o; o = o->parent())
            if (o == &ancestor)
                return true;
        return false;
    }

    // Contact keys (zone, other, index) in a total order: std::less orders any two pointers.
    bool byKeys(std::tuple<Collider const*, Collider const*, std::size_t> const& a, std::tuple<Collider const*, Collider const*, std::size_t> const& b)
    {
        std::less<Collider const*> before;
        if (std::get<0>(a) != std::get<0>(b))
            return before(std::get<0>(a), std::get<0>(b));
        if (std::get<1>(a) != std::get<1>(b))
            return before(std::get<1>(a), std::get<1>(b));
        return std::get<2>(a) < std::get<2>(b);
    }

    // A bit of the filter of last step's contacts for a pair of colliders.
    std::size_t filterBit(Collider const* zone, Collider const* other)
    {
        auto const z = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(zone));
        auto const o = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(other));
        return static_cast<std::size_t>(((z >> 4) * 0x9E3779B97F4A7C15ull ^ (o >> 4) * 0xC2B2AE3D27D4EB4Full) >> 54); // 0 to 1023
    }

    bool takesPart(Collider const& c) { return !c.isDestroyed() && c.isActiveAndEnabled() && !c.gameObject().isDestroyed(); }

    int depthOf(GameObject const& object)
    {
        int depth = 0;
        for (GameObject const* o = object.parent(); o; o = o->parent())
            ++depth;
        return depth;
    }

    // sameBody for two objects whose depths in the hierarchy are known: only the deeper one climbs,
    // and only to the other's level.
    bool sameBody(GameObject const* a, int depthA, GameObject const* b, int depthB)
    {
        if (depthA > depthB) {
            std::swap(a, b);
            std::swap(depthA, depthB);
        }
        for (int k = depthB - depthA; k > 0; --k)
            b = b->parent();
        return a == b;
    }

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
    m_apart.clear();
}

void PhysicsWorld::colliderEnabled(Collider&)
{
    // A collider that comes into being inside a zone is announced at the next step, like one that moves in.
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
        // Every change of parent changes the structure version, so the depths hold until it does.
        m_colliderDepths.clear();
        for (Collider* c : m_colliders)
            m_colliderDepths.push_back(depthOf(c->gameObject()));
        m_collidersVersion = runtime.structureVersion();
        m_collidersKnown = true;
    }
    return m_colliders;
}

void PhysicsWorld::updateTriggers()
{
    // The lists of the scan are kept between steps (only the notices below run receivers), and
    // written by place rather than grown: every collider takes part every step, mostly.
    std::vector<Collider*> const& all = colliders();
    m_zones.resize(all.size());
    m_solids.resize(all.size());
    m_zoneDepths.resize(all.size());
    m_solidDepths.resize(all.size());
    std::size_t zones = 0, solids = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        Collider* c = all[k];
        if (!takesPart(*c))
            continue;
        if (c->isTrigger) {
            m_zones[zones] = c;
            m_zoneDepths[zones++] = m_colliderDepths[k];
        } else if (c->detectable) {
            m_solids[solids] = c;
            m_solidDepths[solids++] = m_colliderDepths[k];
        }
    }
    m_zones.resize(zones);
    m_zoneDepths.resize(zones);
    m_solids.resize(solids);
    m_solidDepths.resize(solids);
    // The shapes are written over last step's, so that their storage is reused.
    if (m_solidShapes.size() < m_solids.size())
        m_solidShapes.resize(m_solids.size());
    m_solidBounds.resize(m_solids.size());
    m_solidReach.resize(m_solids.size());
    for (std::size_t i = 0; i < m_solids.size(); ++i) {
        m_solids[i]->writeWorldShape(m_solidShapes[i]);
        m_solidBounds[i] = Shapes::looseBounds(m_solidShapes[i]);
        m_solidReach[i] = Shapes::reach(m_solidShapes[i]);
    }
    // Broad phase: the solids by the west edge of their boxes, so that each zone looks only at
    // those whose boxes reach across its own from west to east. The ones found are then taken in
    // hierarchy order, as if every solid had been tried.
    float widest = 0.0f;
    std::size_t meeting = 0; // solids whose boxes can meet anything
    Bounds everyBox { glm::vec3(std::numeric_limits<float>::infinity()), glm::vec3(-std::numeric_limits<float>::infinity()) }; // round them all
    m_solidMeets.assign(m_solids.size(), 0);
    for (std::size_t i = 0; i < m_solids.size(); ++i) {
        Bounds const& b = m_solidBounds[i];
        // A box with a NaN in it meets nothing.
        if (glm::any(glm::isnan(b.min)) || glm::any(glm::isnan(b.max)))
            continue;
        m_solidMeets[i] = 1;
        ++meeting;
        everyBox.min = glm::min(everyBox.min, b.min);
        everyBox.max = glm::max(everyBox.max, b.max);
        float const width = b.max.x - b.min.x;
        if (!(width <= widest))
            widest = std::isnan(width) ? std::numeric_limits<float>::infinity() : width; // a box without end
    }
    // Ships move little in a step, so last step's order by west edge mostly holds still; any two
    // entries differ by their index, so every sort of them gives the one same order.
    std::size_t kept = 0;
    for (auto& entry : m_solidsByWest)
        if (std::size_t const i = entry.second; i < m_solids.size() && m_solidMeets[i] == 1) {
            m_solidMeets[i] = 2;
            m_solidsByWest[kept++] = { m_solidBounds[i].min.x, i };
        }
    m_solidsByWest.resize(kept);
    if (kept != meeting)
        for (std::size_t i = 0; i < m_solids.size(); ++i)
            if (m_solidMeets[i] == 1)
                m_solidsByWest.emplace_back(m_solidBounds[i].min.x, i);
    if (!std::is_sorted(m_solidsByWest.begin(), m_solidsByWest.end()))
        std::sort(m_solidsByWest.begin(), m_solidsByWest.end());
    // Beyond the rounding of the widths above at any distance on the chart: the box test below decides.
    float const reachWest = widest * 1.001f + 1.0f;
    if (m_zoneShapes.size() < m_zones.size()) {
        m_zoneShapes.resize(m_zones.size());
        m_zoneBounds.resize(m_zones.size());
    }

    // Last step's contacts by their keys, for the pairs that do not come in the same order; sorted
    // only when such a pair comes up. A contact taken by then has lost its keys, and would have
    // been passed over as taken. Most such pairs (hulls near a zone but not in it) had no contact
    // at all, which a filter of last step's pairs tells without the sort.
    m_contactFilter.fill(0);
    for (Contact const& c : m_contacts) {
        std::size_t const bit = filterBit(c.zoneKey, c.otherKey);
        m_contactFilter[bit / 64] |= std::uint64_t { 1 } << (bit % 64);
    }
    auto mayHaveContact = [&](Collider const* zone, Collider const* other) {
        std::size_t const bit = filterBit(zone, other);
        return (m_contactFilter[bit / 64] >> (bit % 64) & 1) != 0;
    };
    m_contactKeys.clear();
    bool keysSorted = false;
    auto sortKeys = [&] {
        for (std::size_t k = 0; k < m_contacts.size(); ++k)
            if (m_contacts[k].zoneKey)
                m_contactKeys.emplace_back(m_contacts[k].zoneKey, m_contacts[k].otherKey, k);
        std::sort(m_contactKeys.begin(), m_contactKeys.end(), byKeys);
        keysSorted = true;
    };

    // While this step's pairs come just as last step's did (the usual case: most pairs are hulls
    // deep inside the chart-wide areas), last step's contacts stand where they are. At the first
    // change those kept so far move into `now`, and the rest of the step builds it.
    std::vector<Contact>& now = m_now;
    now.clear();
    bool inPlace = true;
    std::size_t standing = 0; // in place: contacts [0, standing) stand again this step
    auto leavePlace = [&] {
        for (std::size_t k = 0; k < standing; ++k) {
            now.push_back(std::move(m_contacts[k]));
            m_contacts[k].id = 0; // taken
            m_contacts[k].zoneKey = m_contacts[k].otherKey = nullptr;
        }
        inPlace = false;
    };
    // The pairs come in the same order every step, so last step's contact of a pair is mostly the
    // one after the last found.
    std::size_t next = 0;
    m_apartNow.clear();
    std::size_t nextApart = 0;
    for (std::size_t z = 0; z < m_zones.size(); ++z) {
        Collider* zone = m_zones[z];
        GameObject const* zoneObject = &zone->gameObject();
        int const zoneDepth = m_zoneDepths[z];
        WorldShape& zoneShape = m_zoneShapes[z];
        std::uint64_t const heldRevision = zoneShape.keptRevision;
        zone->writeWorldShape(zoneShape);
        // A coastline's box is worked out again only with its shape.
        if (zoneShape.keptRevision == 0 || zoneShape.keptRevision != heldRevision)
            m_zoneBounds[z] = Shapes::looseBounds(zoneShape);
        Bounds const zoneBounds = m_zoneBounds[z];
        // Most hulls are far from most zones: boxes round both settle that before the exact test.
        // A zone across the whole chart (the area limits) holds every solid's box: it meets them
        // all, in hierarchy order, without looking.
        m_near.clear();
        if (meeting == m_solids.size() && glm::all(glm::lessThanEqual(zoneBounds.min, everyBox.min))
            && glm::all(glm::greaterThanEqual(zoneBounds.max, everyBox.max))) {
            m_near.resize(m_solids.size());
            std::iota(m_near.begin(), m_near.end(), std::size_t { 0 });
        } else {
            // The first whose west edge is not west of the zone's reach (by edge alone: no index
            // is below 0).
            auto from = std::partition_point(m_solidsByWest.begin(), m_solidsByWest.end(),
                [west = zoneBounds.min.x - reachWest](std::pair<float, std::size_t> const& entry) { return entry.first < west; });
            for (auto it = from; it != m_solidsByWest.end() && it->first <= zoneBounds.max.x; ++it)
                if (zoneBounds.intersects(m_solidBounds[it->second]))
                    m_near.push_back(it->second);
            // One across the whole chart that does not hold them all meets every solid still: they
            // are then in hierarchy order already.
            if (m_near.size() == m_solids.size())
                std::iota(m_near.begin(), m_near.end(), std::size_t { 0 });
            else
                std::sort(m_near.begin(), m_near.end());
        }
        // Every contact of a zone was last tested against the zone as it stood last step (or found
        // it the same then), so whether the zone has stayed put since is asked of the first of them
        // and holds for the rest.
        int zoneStayed = -1; // not known yet
        auto stayed = [&](Contact const& c) {
            if (zoneStayed < 0)
                zoneStayed = c.zoneCenter == zoneShape.center && c.zoneAxes[0] == zoneShape.halfAxes[0] && c.zoneAxes[1] == zoneShape.halfAxes[1]
                        && c.zoneAxes[2] == zoneShape.halfAxes[2]
                    ? 1
                    : 0;
            return zoneStayed == 1;
        };
        for (std::size_t i : m_near) {
            Collider* other = m_solids[i];
            if (sameBody(zoneObject, zoneDepth, &other->gameObject(), m_solidDepths[i]))
                continue;
            auto pair = [&](Contact const& c) { return c.zoneKey == zone && c.otherKey == other && c.zone && c.other; };
            Contact* last = nullptr;
            if (next < m_contacts.size() && pair(m_contacts[next]))
                last = &m_contacts[next++];
            else if (mayHaveContact(zone, other)) {
                // The first of last step's contacts of the pair, found by its keys.
                if (!keysSorted)
                    sortKeys();
                auto key = std::tuple { static_cast<Collider const*>(zone), static_cast<Collider const*>(other), std::size_t { 0 } };
                for (auto it = std::lower_bound(m_contactKeys.begin(), m_contactKeys.end(), key, byKeys);
                     it != m_contactKeys.end() && std::get<0>(*it) == zone && std::get<1>(*it) == other; ++it)
                    if (std::size_t const k = std::get<2>(*it); pair(m_contacts[k])) {
                        last = &m_contacts[k];
                        next = k + 1;
                        break;
                    }
            }
            WorldShape const& body = m_solidShapes[i];
            float const bodyReach = m_solidReach[i];
            // A hull that was well inside a zone that stays put (the area limits) and has not gone far
            // since is inside still, without the exact test.
            bool const stillInside = last && last->sureSlack > 0 && stayed(*last) && bodyReach <= last->sureReach
                && glm::dot(body.center - last->sureCenter, body.center - last->sureCenter) < last->sureSlack * last->sureSlack;
            // A hull passing a coast, clear of it when last tested exactly and not gone far since, is
            // clear of it still.
            bool const maybeApart = !last && zoneShape.kind == WorldShape::Kind::Prism && zoneShape.keptRevision != 0;
            if (maybeApart) {
                auto const was = std::find_if(m_apart.begin() + static_cast<std::ptrdiff_t>(std::min(nextApart, m_apart.size())), m_apart.end(),
                    [&](Apart const& a) { return a.zoneKey == zone && a.otherKey == other; });
                if (was != m_apart.end()) {
                    nextApart = static_cast<std::size_t>(was - m_apart.begin()) + 1;
                    if (was->zoneRevision == zoneShape.keptRevision && bodyReach <= was->sureReach
                        && glm::length(body.center - was->sureCenter) < was->sureSlack) {
                        m_apartNow.push_back(*was);
                        continue;
                    }
                }
            }
            if (!stillInside && !Shapes::overlap(zoneShape, body)) {
                if (maybeApart)
                    if (float const slack = Shapes::outsideSlack(zoneShape, body); slack > 0)
                        m_apartNow.push_back(Apart { zone, other, zoneShape.keptRevision, body.center, slack, bodyReach });
                continue;
            }
            Contact* c = nullptr;
            if (inPlace && last && last == m_contacts.data() + standing) {
                c = last;
                ++standing;
            } else {
                if (inPlace)
                    leavePlace();
                if (last) {
                    now.push_back(std::move(*last));
                    last->id = 0; // taken: what keeps an id below went away
                    last->zoneKey = last->otherKey = nullptr;
                } else
                    now.push_back(Contact { m_nextContactId++, zone->refAs<Collider>(), other->refAs<Collider>(), zone, other, false });
                c = &now.back();
            }
            if (!stillInside) {
                c->sureSlack = Shapes::insideSlack(zoneShape, body);
                c->sureCenter = body.center;
                c->sureReach = bodyReach;
                c->zoneCenter = zoneShape.center;
                for (int k = 0; k < 3; ++k)
                    c->zoneAxes[k] = zoneShape.halfAxes[k];
            }
        }
    }

    std::swap(m_apart, m_apartNow);

    // What is left of the last step's contacts (those not taken into `now`, or past those that
    // stood in place) went away.
    std::vector<Contact> gone;
    std::vector<std::uint64_t> entering;
    if (inPlace) {
        for (std::size_t k = standing; k < m_contacts.size(); ++k)
            if (m_contacts[k].announced)
                gone.push_back(std::move(m_contacts[k]));
        m_contacts.erase(m_contacts.begin() + static_cast<std::ptrdiff_t>(standing), m_contacts.end());
    } else {
        for (Contact& c : m_contacts)
            if (c.id != 0 && c.announced)
                gone.push_back(std::move(c));
        for (Contact const& c : now)
            if (!c.announced)
                entering.push_back(c.id);
        std::swap(m_contacts, now);
    }

    for (Contact const& c : gone) {
        Collider* zone = c.zone.get();
        Collider* other = c.other.get();
        if (zone && other)
            notify(*zone, *other, false);
    }
    // Receivers may disable colliders while they run, which drops contacts: each enter is sent only
    // while its contact still stands.
    for (std::uint64_t id : entering) {
        auto it = std::find_if(m_contacts.begin(), m_contacts.end(), [id](Contact const& c) { return c.id == id; });
        if (it == m_contacts.end())
            continue;
        it->announced = true;
        WeakRef<Collider> zoneRef = it->zone;
        WeakRef<Collider> otherRef = it->other;
        Collider* zone = zoneRef.get();
        Collider* other = otherRef.get();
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
