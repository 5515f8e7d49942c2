/*
 * Switches the yacht simulator between three on-board views and an outside chase view.
 * ChangePosition is the centre: it sets cameras, buttons, animators, sound levels and the listener
 * together, so they always match the view index. onCreate gathers the animators and both field of
 * view values that it relies on, then selects the chase view. onFixedUpdate separately glides the
 * chase camera after its target, and describe reports the resulting state.
 */
#include "world/CameraViewController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>
#include <sstream>

namespace {

// These values also index the camera point lists and the names in describe, and ChangePosition
// uses the first and last as its range limits. Renumbering means changing all of them together.
constexpr int kBridge = 0;
constexpr int kPlotter = 1;
constexpr int kRadio = 2;
constexpr int kChase = 3;

}

// Thresholds are tested from the widest down, so the first match wins: 16:9 (1.78) gives 68, 16:10
// (1.6) gives 75, 4:3 (1.333) gives 84 and 5:4 (1.25) gives 87.
float CameraViewController::fieldOfViewForAspect(float a)
{
    // Narrower screens need a wider angle to keep the whole radio in the picture.
    if (a >= 1.7f)
        return 68;
    if (a >= 1.5f)
        return 75;
    if (a >= 1.33f)
        return 84;
    if (a >= 1.25f)
        return 87;
    // Ratios under 1.25 end here, including the 1.0 that onCreate passes when the height is zero.
    return 84;
}

Engine::Camera* CameraViewController::cameraOf(Engine::WeakRef<Engine::GameObject> const& object) const
{
    Engine::GameObject* o = object.get();
    return o ? o->getComponent<Engine::Camera>() : nullptr;
}

void CameraViewController::setCamera(Engine::Camera* camera, bool on)
{
    if (camera)
        camera->setEnabled(on);
}

void CameraViewController::setActive(Engine::WeakRef<Engine::GameObject> const& object, bool active)
{
    if (Engine::GameObject* o = object.get())
        o->setActive(active);
}

void CameraViewController::onCreate()
{
    // Emptied first so that a repeated call cannot list an animator twice.
    m_animators.clear();
    if (Engine::GameObject* yacht = yacht1000.get())
        for (Engine::Animator* a : yacht->getComponentsInChildren<Engine::Animator>(true))
            m_animators.push_back(a->refAs<Engine::Animator>());
    if (Engine::GameObject* chase = cameraBack.get())
        if (Engine::GameObject* target = backTarget.get()) {
            // Starting on the target spares the view a long glide from wherever the camera was
            // placed.
            chase->transform().setPosition(target->transform().position());
            chase->transform().setRotation(target->transform().rotation());
        }
    if (Engine::Camera* bridge = cameraOf(camera1000)) {
        // Must be saved before the ChangePosition call below, which writes it back to the bridge
        // camera.
        m_currentFOV = bridge->fieldOfView;
        // The viewport's z and w scale the screen size, so the ratio is that of the camera's own
        // picture. A 1920x1080 screen at full size gives 1.78, at half width 0.89.
        float width = static_cast<float>(Engine::Screen::width()) * bridge->viewport.z;
        float height = static_cast<float>(Engine::Screen::height()) * bridge->viewport.w;
        m_vhfFieldOfView = fieldOfViewForAspect(height > 0 ? width / height : 1.0f);
    }
    ChangePosition(kChase);
}

void CameraViewController::onStart()
{
    // Only the position is set; the listener keeps its own rotation.
    if (Engine::GameObject* listener = audioListenerGO.get())
        if (Engine::GameObject* target = backTarget.get())
            listener->transform().setPosition(target->transform().position());
}

// Moves the object onto the indexed point, taking both position and rotation. A list too short for
// the index, or an expired point, leaves the object where it is. The index must not be negative;
// ChangePosition passes 0 to 2.
void CameraViewController::placeAt(Engine::WeakRef<Engine::GameObject> const& object, std::vector<Engine::WeakRef<Engine::GameObject>> const& points, int index)
{
    Engine::GameObject* o = object.get();
    if (!o || index >= static_cast<int>(points.size()))
        return;
    if (Engine::GameObject* point = points[static_cast<std::size_t>(index)].get()) {
        o->transform().setPosition(point->transform().position());
        o->transform().setRotation(point->transform().rotation());
    }
}

std::string CameraViewController::navInfoOnScreen() const
{
    Engine::GameObject* panel = navInfoPanel.get();
    if (!panel)
        return "none";
    Engine::GameObject* info = panel->directChild("InfoPanel");
    if (!panel->activeInHierarchy() || !info || !info->activeInHierarchy())
        return "hidden";
    auto* rect = info->getComponent<Engine::RectTransform>();
    // The panel counts as slid away once its right edge is at or left of x = 0.5, which allows for
    // rounding at the screen edge. A panel without a RectTransform counts as shown.
    bool slidAway = rect && rect->worldRect().max().x <= 0.5f;
    if (!slidAway)
        return "shown";
    Engine::GameObject* tab = panel->directChild("ExpandButton");
    return tab && tab->activeInHierarchy() ? "tab" : "hidden";
}

void CameraViewController::ChangePosition(int i)
{
    Engine::Camera* bridge = cameraOf(camera1000);
    // Undoes the wider angle of the radio view, which shares this camera with the other on-board
    // views. It comes before the range check, so a rejected index resets the angle too.
    if (bridge)
        bridge->fieldOfView = m_currentFOV;
    if (i < kBridge || i > kChase)
        return;
    m_currentView = i;
    bool chase = i == kChase;
    m_navInfoShown = i != kPlotter;
    if (simControllerUI)
        simControllerUI(m_navInfoShown);
    setActive(controlPanel, chase);
    setActive(returnButton, !chase);
    setCamera(cameraOf(cameraBack), chase);
    setEnableAnimators(!chase);
    // On-board cameras by view: the bridge uses camera1, camera1000 and cameraGPS, the plotter
    // drops camera1, and the radio keeps camera1000 alone.
    setCamera(cameraOf(camera1), i == kBridge);
    setCamera(bridge, !chase);
    setCamera(cameraOf(cameraGPS), i == kBridge || i == kPlotter);
    updateAudios(!chase);
    Engine::GameObject* listener = audioListenerGO.get();
    if (chase) {
        if (Engine::GameObject* target = backTarget.get(); target && listener)
            listener->transform().setPosition(target->transform().position());
        // Leaving here means the point lists need entries only for views 0 to 2.
        return;
    }
    placeAt(camera1, cameraPoints1, i);
    placeAt(camera1000, cameraPoints1000, i);
    // Read after placeAt, so the listener lands at the new eye point and not the previous one.
    if (Engine::GameObject* eye = camera1000.get(); eye && listener)
        listener->transform().setPosition(eye->transform().position());
    if (i == kRadio && bridge) {
        bridge->fieldOfView = m_vhfFieldOfView;
        std::ostringstream line;
        line << "VHF FOV " << m_vhfFieldOfView;
        Engine::Log::debug(line.str());
    }
}

void CameraViewController::setEnableAnimators(bool enable)
{
    for (auto const& a : m_animators)
        if (a)
            a->setEnabled(enable);
}

// Sets one shared level for the yacht sources and another for the sea, each with a cabin and an
// outside value. Expired sources are skipped.
void CameraViewController::updateAudios(bool inCabin)
{
    for (auto const& source : yachtAudios)
        if (source)
            source->setVolume(inCabin ? inVolumeYachts : outVolumeYachts);
    if (Engine::AudioSource* sea = seaAudio.get())
        sea->setVolume(inCabin ? inVolumeSea : outVolumeSea);
}

void CameraViewController::onFixedUpdate()
{
    Engine::GameObject* chase = cameraBack.get();
    Engine::GameObject* target = backTarget.get();
    // Tests the object, not its camera component. ChangePosition only disables the component, so
    // the camera goes on following during on-board views while its object stays active.
    if (!chase || !target || !chase->activeInHierarchy())
        return;
    auto step = static_cast<float>(Engine::Time::fixedDeltaTime());
    auto& camera = chase->transform();
    auto const& goal = target->transform();
    // Closes a fixed share of the gap per step: at 0.02 s it is 6%, so a gap of 10 becomes 9.4.
    camera.setPosition(glm::mix(camera.position(), goal.position(), step * 3.0f));
    // Level with the horizon: the chase view never rolls with the yacht.
    glm::vec3 angles = goal.eulerAngles();
    glm::quat wanted = Engine::Transform::fromEuler({ angles.x, angles.y, 0.0f });
    glm::quat from = camera.rotation();
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative makes the blend take the short way round.
    if (glm::dot(from, wanted) < 0)
        wanted = -wanted;
    // The linear blend shortens the quaternion, so it must be normalised to remain a valid
    // rotation. At 0.02 s it moves 20% of the way, faster than the position.
    camera.setRotation(glm::normalize(from + (wanted - from) * (step * 10.0f)));
}

void CameraViewController::describe(Engine::Description& out) const
{
    static char const* const kNames[] = { "bridge", "plotter", "radio", "chase" };
    // Safe indexing depends on m_currentView staying within 0 to 3, which ChangePosition ensures
    // by rejecting other values before storing.
    out.emplace_back("view", std::to_string(m_currentView) + " " + kNames[m_currentView]);
    // The camera drawing the view: the chase camera in view 3, camera1000 on board.
    Engine::Camera const* active = nullptr;
    if (Engine::Camera* c = cameraOf(cameraBack); c && c->enabled())
        active = c;
    else if (Engine::Camera* b = cameraOf(camera1000); b && b->enabled())
        active = b;
    out.emplace_back("camera", active ? active->gameObject().name() : std::string("none"));
    std::ostringstream fov;
    fov << (active ? active->fieldOfView : 0.0f);
    out.emplace_back("fieldOfView", fov.str());
    std::ostringstream vhf;
    vhf << m_vhfFieldOfView;
    out.emplace_back("vhfFieldOfView", vhf.str());
    auto onOff = [](bool on) { return on ? std::string("on") : std::string("off"); };
    // "none" means the object or its camera component is missing, "off" that the camera exists but
    // is disabled.
    auto cameraState = [&](Engine::WeakRef<Engine::GameObject> const& o) {
        Engine::Camera* c = cameraOf(o);
        return c ? onOff(c->enabled()) : std::string("none");
    };
    out.emplace_back("camera1", cameraState(camera1));
    out.emplace_back("camera1000", cameraState(camera1000));
    out.emplace_back("chaseCamera", cameraState(cameraBack));
    out.emplace_back("chartCamera", cameraState(cameraGPS));
    auto shown = [&](Engine::WeakRef<Engine::GameObject> const& o) {
        Engine::GameObject* g = o.get();
        // Reports the object's own switch, the one setActive changes, regardless of inactive
        // parents.
        return g ? onOff(g->activeSelf()) : std::string("none");
    };
    out.emplace_back("controlPanel", shown(controlPanel));
    out.emplace_back("returnButton", shown(returnButton));
    out.emplace_back("navInfo", navInfoOnScreen());
    int running = 0;
    for (auto const& a : m_animators)
        if (a && a->enabled())
            ++running;
    // Expired animators still count in the total but never as running.
    out.emplace_back("animators", std::to_string(running) + "/" + std::to_string(m_animators.size()) + " running");
    std::ostringstream volumes;
    // The first source can stand for the whole list because updateAudios gives them all the same
    // volume.
    if (!yachtAudios.empty() && yachtAudios.front())
        volumes << yachtAudios.front()->volume();
    else
        volumes << "-";
    volumes << ' ';
    if (seaAudio)
        volumes << seaAudio->volume();
    else
        volumes << '-';
    out.emplace_back("volumes", volumes.str());
}
