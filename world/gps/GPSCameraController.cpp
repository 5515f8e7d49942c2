#include "world/gps/GPSCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "world/NPCLabelFollowTarget.h"
#include "world/NPCNavigation.h"
#include "world/Navigation.h"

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
}
