#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <functional>
#include <vector>

namespace Engine {
class Animator;
class AudioSource;
class Camera;
class Transform;
}

// The four views of the sea scene: from the bridge looking ahead (0), at the plotter (1), at the
// radio (2) and the chase view behind the yacht (3, the view at start). Each view switches the
// cameras, the on-screen control panel, the return button, the yacht's animations, the sound
// volumes and the navigation-data panel; the chase camera follows `backTarget` every physics step
// in every view (only its camera is switched).
//
//   view        nav panel  controls  return  chase  animators  camera1  camera1000  chart  sound
//   0 bridge    shown      off       on      off    on         on       on          on     cabin
//   1 plotter   hidden     off       on      off    on         off      on          on     cabin
//   2 radio     shown      off       on      off    on         off      on          off    cabin
//   3 chase     shown      on        off     on     off        off      off         off    outside
//
// In views 0 to 2 `camera1` and `camera1000` take the place of their points of that index and
// the listener goes to `camera1000`; in view 2 `camera1000` narrows to the radio's field of view.
class CameraViewController final : public Engine::Component {
public:
    std::string typeName() const override { return "CameraViewController"; }
    void describe(Engine::Description& out) const override;

    // Scene data.
    Engine::WeakRef<Engine::GameObject> backTarget;
    float speed { 1.0f }; // kept for scene data; the chase camera's pace is fixed
    Engine::WeakRef<Engine::GameObject> camera1;
    Engine::WeakRef<Engine::GameObject> camera1000;
    std::vector<Engine::WeakRef<Engine::GameObject>> cameraPoints1;
    std::vector<Engine::WeakRef<Engine::GameObject>> cameraPoints1000;
    Engine::WeakRef<Engine::GameObject> cameraBack;
    Engine::WeakRef<Engine::GameObject> cameraGPS;
    Engine::WeakRef<Engine::GameObject> audioListenerGO;
    Engine::WeakRef<Engine::GameObject> yacht1000;
    Engine::WeakRef<Engine::GameObject> controlPanel;
    Engine::WeakRef<Engine::GameObject> navInfoPanel; // only read to report what is on screen
    Engine::WeakRef<Engine::GameObject> returnButton;
    // The simulation screen's ShowNavInfo(bool): the screen sits above the sea scene and installs
    // it when it is created, before the views are (a single-target hook, called only when set).
    std::function<void(bool enable)> simControllerUI;
    Engine::WeakRef<Engine::AudioSource> seaAudio;
    std::vector<Engine::WeakRef<Engine::AudioSource>> yachtAudios;

    // Goes to view i (0 to 3); any other number only restores camera1000's field of view.
    void ChangePosition(int i);
    void setEnableAnimators(bool enable);
    // The yacht's sounds at 0.05 and the sea at 0.01 in the cabin; 0.1 and 0.05 outside.
    void updateAudios(bool inCabin);

    int CurrentView() const { return m_currentView; }
    void CurrentView(int view) { m_currentView = view; }
    float currentFOV() const { return m_currentFOV; }
    float vhfFieldOfView() const { return m_vhfFieldOfView; }
    // Whether the last view asked for the navigation panel.
    bool navInfoShown() const { return m_navInfoShown; }
    // What of the navigation panel is on screen: "shown" (its data and view buttons), "tab" (slid
    // away to the left, only its tab shows), "hidden" (nothing of it), "none" (no panel).
    std::string navInfoOnScreen() const;

    // The radio view's field of view for a picture of this width / height.
    static float fieldOfViewForAspect(float aspect);

    static constexpr float outVolumeYachts = 0.1f;
    static constexpr float inVolumeYachts = 0.05f;
    static constexpr float outVolumeSea = 0.05f;
    static constexpr float inVolumeSea = 0.01f;

protected:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

private:
    Engine::Camera* cameraOf(Engine::WeakRef<Engine::GameObject> const& object) const;
    void placeAt(Engine::WeakRef<Engine::GameObject> const& object, std::vector<Engine::WeakRef<Engine::GameObject>> const& points, int index);
    static void setCamera(Engine::Camera* camera, bool on);
    static void setActive(Engine::WeakRef<Engine::GameObject> const& object, bool active);

    std::vector<Engine::WeakRef<Engine::Animator>> m_animators;
    int m_currentView { 3 };
    bool m_navInfoShown { true };
    float m_currentFOV { 60 };
    float m_vhfFieldOfView { 84 };
};
