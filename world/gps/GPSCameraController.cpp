#include "world/gps/GPSCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "world/NPCLabelFollowTarget.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The x scale of an object in the world: its own times that of every parent.
float worldScaleX(Engine::GameObject const& object)
{
    float scale = 1.0f;
    for (Engine::GameObject const* o = &object; o; o = o->parent())
        scale *= o->transform().localScale().x;
    return scale;
}

// A world scale of `size` on every axis, whatever the scale of the object's parent.
void setWorldSize(Engine::GameObject& object, float size)
{
    float parentScale = object.parent() ? worldScaleX(*object.parent()) : 1.0f;
    // A parent scaled to nothing leaves its children as they are rather than blowing them up.
    if (!(std::abs(parentScale) > 1e-6f))
        return;
    object.transform().setLocalScale(glm::vec3(size / parentScale));
}

// A footprint on the chart, in scene metres: x east, y north (the scene's z).
struct ChartBox {
    glm::vec2 lo;
    glm::vec2 hi;
};

float overlap(ChartBox const& a, ChartBox const& b)
{
    glm::vec2 lo = glm::max(a.lo, b.lo);
    glm::vec2 hi = glm::min(a.hi, b.hi);
    return hi.x > lo.x && hi.y > lo.y ? (hi.x - lo.x) * (hi.y - lo.y) : 0.0f;
}

// What an object's picture covers of the chart, seen from straight above: its mesh (a flat card
// laid on the sea) at its world size round its position. A ship's icon turns with the ship, but
// what it draws keeps within the circle its card holds whichever way it points, so the card is
// taken unturned.
ChartBox footprint(Engine::GameObject const& object)
{
    auto* renderer = object.getComponent<Engine::MeshRenderer>();
    glm::vec2 half(0.0f);
    if (renderer && renderer->mesh)
        half = glm::vec2(renderer->mesh->boundsMax() - renderer->mesh->boundsMin()) * 0.5f * worldScaleX(object);
    glm::vec3 at = object.transform().position();
    return { glm::vec2(at.x, at.z) - half, glm::vec2(at.x, at.z) + half };
}

ChartBox moved(ChartBox const& box, glm::vec2 by) { return { box.lo + by, box.hi + by }; }

std::string number(float value)
{
    char b[32];
    std::snprintf(b, sizeof b, "%g", static_cast<double>(value));
    return b;
}

}

void GPSCameraController::onCreate()
{
    m_camera = getComponent<Engine::Camera>();
    m_transform = &gameObject().transform();
    auto& runtime = gameObject().runtime();
    for (Engine::GameObject* icon : runtime.findAllWithTag("GPSResizableIcon")) {
        m_icons.push_back(icon->ref());
        icon->transform().setLocalScale(glm::vec3(kInitialIconScale));
    }
    for (Engine::GameObject* label : runtime.findAllWithTag("NPCLabel")) {
        m_labels.push_back(label->ref());
        label->transform().setLocalScale(glm::vec3(kInitialLabelScale));
    }
}

void GPSCameraController::onEnable()
{
    auto& runtime = gameObject().runtime();
    for (auto* ship : runtime.findObjectsOfType<Simulation::Navigation>(true))
        ship->placeGpsIcon();
    for (auto* ship : runtime.findObjectsOfType<Simulation::NPCNavigation>(true))
        ship->placeGpsIcon();
    for (auto* label : runtime.findObjectsOfType<NPCLabelFollowTarget>(true))
        label->follow();
}

bool ChartShown::operator()(Engine::Component const& mark)
{
    if (!m_looked) {
        m_looked = true;
        // The scene's list of them, walked once for every mark that asks.
        auto charts = mark.gameObject().runtime().findObjectsOfType<GPSCameraController>(true);
        if (!charts.empty())
            m_chart = charts.front()->refAs<GPSCameraController>();
    }
    GPSCameraController const* chart = m_chart.get();
    return !chart || chart->isActiveAndEnabled();
}

void GPSCameraController::setOrthographicSize(float value)
{
    if (m_camera)
        m_camera->orthographicSize = value;
    updateIcons();
}

void GPSCameraController::updateIcons()
{
    if (!m_camera)
        return;
    float s = m_camera->orthographicSize;
    for (auto const& ref : m_icons)
        if (Engine::GameObject* icon = ref.get())
            setWorldSize(*icon, iconScaleFor(s));
    for (auto const& ref : m_labels)
        if (Engine::GameObject* label = ref.get()) {
            setWorldSize(*label, labelScaleFor(s));
            if (auto* follow = label->getComponent<NPCLabelFollowTarget>())
                follow->offset.z = labelOffsetFor(s);
        }
}

char const* GPSCameraController::placeName(LabelPlace place)
{
    switch (place) {
    case LabelPlace::Below:
        return "below";
    case LabelPlace::Above:
        return "above";
    case LabelPlace::Right:
        return "right";
    case LabelPlace::Left:
        return "left";
    }
    return "below";
}

void GPSCameraController::placeLabels()
{
    if (!m_camera)
        return;
    m_places.resize(m_labels.size(), LabelPlace::Below);
    std::vector<ChartBox> taken;
    for (auto const& ref : m_icons)
        if (Engine::GameObject* icon = ref.get(); icon && icon->activeInHierarchy())
            taken.push_back(footprint(*icon));
    float iconHalf = iconScaleFor(m_camera->orthographicSize);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        Engine::GameObject* label = m_labels[i].get();
        auto* follow = label ? label->getComponent<NPCLabelFollowTarget>() : nullptr;
        Engine::GameObject* ship = follow ? follow->target.get() : nullptr;
        if (!ship || !label->activeInHierarchy())
            continue;
        // The label where it stands now, taken back to its place below the ship.
        ChartBox below = moved(footprint(*label), -glm::vec2(follow->clearance.x, follow->clearance.z));
        glm::vec3 at = ship->transform().position() + follow->offset;
        glm::vec2 centre = (below.lo + below.hi) * 0.5f;
        below = moved(below, glm::vec2(at.x, at.z) - centre);
        glm::vec2 half = (below.hi - below.lo) * 0.5f;
        float drop = at.z - ship->transform().position().z; // negative: below the ship
        float side = iconHalf + half.y * 0.25f + half.x;
        std::array<glm::vec2, 4> const shifts { glm::vec2(0.0f), glm::vec2(0.0f, -2.0f * drop), glm::vec2(side, -drop),
            glm::vec2(-side, -drop) };
        auto cost = [&](std::size_t k) {
            float sum = 0.0f;
            for (ChartBox const& other : taken)
                sum += overlap(moved(below, shifts[k]), other);
            return sum;
        };
        // The place it has keeps it while it is clear, so a label does not hop between places;
        // else the first clear place, else the one that covers least.
        auto chosen = static_cast<std::size_t>(m_places[i]);
        if (cost(chosen) > 0.0f) {
            std::size_t best = 0;
            float bestCost = cost(0);
            for (std::size_t k = 1; k < shifts.size() && bestCost > 0.0f; ++k)
                if (float c = cost(k); c < bestCost) {
                    best = k;
                    bestCost = c;
                }
            chosen = best;
        }
        m_places[i] = static_cast<LabelPlace>(chosen);
        follow->clearance = glm::vec3(shifts[chosen].x, 0.0f, shifts[chosen].y);
        label->transform().setPosition(at + follow->clearance);
        taken.push_back(moved(below, shifts[chosen]));
    }
}

void GPSCameraController::describe(Engine::Description& out) const
{
    if (m_camera)
        out.emplace_back("orthographicSize", number(m_camera->orthographicSize));
    out.emplace_back("icons", std::to_string(m_icons.size()));
    out.emplace_back("labels", std::to_string(m_labels.size()));
    // The size of the first icon and label: every one is sized alike.
    for (auto const& ref : m_icons)
        if (Engine::GameObject* icon = ref.get()) {
            out.emplace_back("iconScale", number(worldScaleX(*icon)));
            break;
        }
    for (auto const& ref : m_labels)
        if (Engine::GameObject* label = ref.get()) {
            out.emplace_back("labelScale", number(worldScaleX(*label)));
            if (auto* follow = label->getComponent<NPCLabelFollowTarget>())
                out.emplace_back("labelOffset", number(follow->offset.z));
            break;
        }
    // Where each label stands by its ship, kept clear of the icons and the other labels.
    for (std::size_t i = 0; i < m_labels.size() && i < m_places.size(); ++i)
        if (Engine::GameObject* label = m_labels[i].get())
            out.emplace_back(label->name(), placeName(m_places[i]));
}
