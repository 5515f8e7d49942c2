#include "world/NPCNavigation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "world/Navigation.h"
#include "world/Route.h"
#include "world/TrailsController.h"

#include <cmath>
#include <cstdio>

namespace Simulation {

namespace {
    constexpr float kArrivalMetres = 5.0f;
    constexpr float kLookAheadMetres = 50.0f;
    constexpr float kLookAheadRadius = 2.5f;
    constexpr char const* kBackOff = "backAndRouteChange";
}

float NPCNavigation::Lerp(float from, float to, float value) { return Navigation::Lerp(from, to, value); }

void NPCNavigation::onStart()
{
    if (auto* trails = getComponent<TrailsController>())
        m_trails = trails->refAs<TrailsController>();
    m_turnStep = speed * 0.25f;
    findNextRoute();
}

void NPCNavigation::warnOnce(std::string const& why)
{
    if (m_warned)
        return;
    m_warned = true;
    Engine::Log::warning("NPCNavigation on '" + gameObject().name() + "': " + why + "; the ship holds its heading");
}

void NPCNavigation::findNextRoute()
{
    Engine::GameObject* routeObject = onGetNewRoute ? onGetNewRoute() : nullptr;
    Route* route = routeObject ? routeObject->getComponent<Route>() : nullptr;
    std::vector<Engine::WeakRef<Engine::GameObject>> points;
    if (route)
        for (auto const& w : route->waypoints)
            if (w)
                points.push_back(w);
    if (points.empty()) {
        // With nowhere to go the ship sails on as it heads, rather than chasing a stale waypoint.
        warnOnce(!onGetNewRoute ? "no route hook is set" : !route ? "the route hook gave no route"
                                                                  : "its route has no waypoints");
        nextWaypoint = {};
        waypoints.clear();
        m_route = {};
        return;
    }
    m_route = routeObject->ref();
    waypoints = std::move(points);
    findIndexOfClosest();
    nextWaypoint = waypoints[static_cast<std::size_t>(waypointidx)];
}

int NPCNavigation::findIndexOfClosest()
{
    float best = 2147483648.0f;
    glm::vec3 here = gameObject().transform().position();
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        Engine::GameObject* w = waypoints[i].get();
        if (!w)
            continue;
        float d = glm::length(w->transform().position() - here);
        if (d < best) {
            best = d;
            waypointidx = static_cast<int>(i);
        }
    }
    if (waypointidx >= static_cast<int>(waypoints.size()))
        waypointidx = 0;
    return waypointidx;
}

NPCNavigation::LevelTurn NPCNavigation::turnLevel(glm::quat& rotation, glm::vec3 wanted, float length, float degrees)
{
    // Outside these the general turn is kept: near nothing, where it snaps onto any target within
    // 0.0001 degree, and toward a radian, where the forward direction's one-radian limit bites.
    if (!(degrees >= 1e-3f && degrees <= 45.0f))
        return LevelTurn::General;
    // The sine and cosines of the step are worked out again only when the step changes.
    if (degrees != m_levelStep.degrees) {
        double const r = static_cast<double>(degrees) * (3.14159265358979323846 / 180.0);
        m_levelStep = { degrees, static_cast<float>(std::sin(r)), static_cast<float>(std::cos(r / 2)), static_cast<float>(std::sin(r / 2)) };
    }
    glm::quat const q = rotation;
    float const norm = glm::dot(q, q);
    if (!(q.x * q.x + q.z * q.z <= 1e-12f * norm))
        return LevelTurn::General; // pitched or heeled: the general turn levels the ship off
    // A level rotation is a yaw: (w, y) are the cosine and sine of half the heading, scaled by
    // |q|. Its forward direction (sin, cos of the heading) scaled by |q|^2:
    float const a = q.w, b = q.y;
    float const forwardX = 2 * a * b, forwardZ = a * a - b * b;
    float const scale = length * norm;
    float const sine = wanted.x * forwardZ - wanted.z * forwardX; // sin(bearing - heading) × scale
    float const cosine = wanted.x * forwardX + wanted.z * forwardZ; // cos(bearing - heading) × scale
    if (!(cosine > -0.99985f * scale))
        return LevelTurn::General; // within a degree of dead astern, where the general turn picks its own side
    float turnCos, turnSin; // of half the turn this step, clockwise seen from above
    if (cosine > 0 && std::abs(sine) <= m_levelStep.sine * scale) {
        // Within a step of the bearing: onto it, as the general turn snaps onto its target.
        float const c = cosine / scale, s = sine / scale;
        // Less than a ten-millionth of a radian off is on it: finer than a float rotation can
        // turn by, and the bearing of a waypoint wanders that much as the hull's position is
        // rounded, so a ship steering straight for it keeps its rotation as it is.
        if (std::abs(s) < 1e-7f && q.x == 0 && q.z == 0)
            return LevelTurn::Held;
        turnCos = std::sqrt((1 + c) / 2);
        turnSin = s / (2 * turnCos);
    } else {
        turnCos = m_levelStep.cosHalf;
        turnSin = sine > 0 ? m_levelStep.sinHalf : -m_levelStep.sinHalf;
    }
    // Yaws about the same axis compose like complex numbers.
    float const w = a * turnCos - b * turnSin, y = a * turnSin + b * turnCos;
    float const inverse = 1 / std::sqrt(w * w + y * y);
    rotation = glm::quat(w * inverse, 0, y * inverse, 0);
    return LevelTurn::Turned;
}

void NPCNavigation::steerFor(glm::vec3 wanted, float dt)
{
    auto& t = gameObject().transform();
    wanted.y = 0; // a ship keeps level whatever height a waypoint marker stands at
    float const length = glm::length(wanted);
    if (length < 1e-4f)
        return; // standing on the waypoint: no direction to turn to
    glm::quat turned = t.rotation();
    switch (turnLevel(turned, wanted, length, m_turnStep * dt)) {
    case LevelTurn::Turned:
        t.setRotation(turned);
        return;
    case LevelTurn::Held:
        return;
    case LevelTurn::General:
        break;
    }
    glm::vec3 ahead = Engine::Rotation::rotateTowards(t.forward(), wanted, 1.0f, 0.0f);
    glm::quat target = Engine::Rotation::lookRotation(ahead);
    t.setRotation(Engine::Rotation::rotateTowards(t.rotation(), target, m_turnStep * dt));
}

void NPCNavigation::onFixedUpdate()
{
    float dt = static_cast<float>(Engine::Time::fixedDeltaTime());
    auto& t = gameObject().transform();

    Engine::GameObject* waypoint = nextWaypoint.get();
    glm::vec3 toWaypoint = waypoint ? waypoint->transform().position() - t.position() : glm::vec3(0.0f);
    if (waypoint && glm::length(toWaypoint) <= kArrivalMetres) {
        if (waypointidx + 1 < static_cast<int>(waypoints.size()) && waypoints[static_cast<std::size_t>(waypointidx + 1)]) {
            ++waypointidx;
            nextWaypoint = waypoints[static_cast<std::size_t>(waypointidx)];
        } else {
            findNextRoute();
        }
        waypoint = nextWaypoint.get();
        if (waypoint)
            toWaypoint = waypoint->transform().position() - t.position();
    }
    if (waypoint)
        steerFor(toWaypoint, dt);
    else if (!m_warned)
        warnOnce("it has no waypoint to steer for");

    if (m_chartShown(*this))
        placeGpsIcon();

    t.translate(t.forward() * (speed * Navigation::kKnotsToMetresPerSecond * dt));

    if (Engine::AudioSource* audio = yachtAudio.get(); audio && audio->isActiveAndEnabled())
        audio->pitch = Lerp(audio->pitch, yachtAudioMaxPitch, dt * 0.5f);
}

void NPCNavigation::placeGpsIcon()
{
    if (Engine::GameObject* icon = gpsIcon.get())
        placeChartIcon(*icon, gameObject().transform());
}

bool NPCNavigation::checkObstacles()
{
    auto& t = gameObject().transform();
    return Engine::PhysicsWorld::sphereCast(gameObject().runtime(), t.position(), kLookAheadRadius, t.forward(), kLookAheadMetres, &gameObject())
        .has_value();
}

bool NPCNavigation::backingOff() const { return routineCount(kBackOff) > 0; }

void NPCNavigation::onTriggerEnter(Engine::Collider&)
{
    if (!checkObstacles())
        return;
    stopRoutine(kBackOff);
    if (m_trails)
        m_trails->setTrailsStatus(false);
    startRoutine(kBackOff, backAndRouteChange());
}

Engine::Routine NPCNavigation::backAndRouteChange()
{
    speed = 0;
    for (int i = 0; i < 6; ++i) {
        speed -= 3;
        co_await Engine::seconds(1);
    }
    findNextRoute();
    speed = kDefaultSpeed;
    if (m_trails)
        m_trails->setTrailsStatus(true);
}

void NPCNavigation::describe(Engine::Description& out) const
{
    auto const& t = gameObject().transform();
    glm::vec3 p = t.position();
    char text[96];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z));
    out.emplace_back("position", text);
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(t.eulerAngles().y));
    out.emplace_back("heading", text);
    std::snprintf(text, sizeof text, "%g", static_cast<double>(speed));
    out.emplace_back("speed", text);
    Engine::GameObject* route = m_route.get();
    out.emplace_back("route", route ? route->name() : std::string("none"));
    out.emplace_back("waypoint", std::to_string(waypointidx));
    Engine::GameObject* w = nextWaypoint.get();
    out.emplace_back("nextWaypoint", w ? w->name() : std::string("none"));
    out.emplace_back("backingOff", backingOff() ? "true" : "false");
}

}
