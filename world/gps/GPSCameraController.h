#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class Transform;
}

// The plotter's chart camera, looking straight down on the sea. It keeps the ships' chart icons
// (tagged "GPSResizableIcon") and their name labels (tagged "NPCLabel") the same size on the
// chart whatever the zoom, and each label clear of every icon and of the other labels: below its
// icon where that is free, else above, right or left of it.
class GPSCameraController final : public Engine::Component {
public:
    std::string typeName() const override { return "GPSCameraController"; }
    // orthographicSize, the icons and labels it sizes and their scale.
    void describe(Engine::Description& out) const override;

    // Sets how much sea the chart shows (half its height in metres), then resizes icons and labels.
    void setOrthographicSize(float value);
    void updateIcons();

    static constexpr float kInitialIconScale = 245.2f;
    static constexpr float kInitialLabelScale = 210.0f;
    // The world size of an icon and a label at a given orthographic size, and the label's
    // offset toward the bottom of the chart.
    static float iconScaleFor(float orthographicSize) { return orthographicSize * 0.048f + 5.2f; }
    static float labelScaleFor(float orthographicSize) { return orthographicSize * 0.038f + 6.0f; }
    static float labelOffsetFor(float orthographicSize) { return orthographicSize / -10.0f - 15.0f; }

    // Where each label stands relative to its ship, in the order the places are tried.
    enum class LabelPlace { Below,
        Above,
        Right,
        Left };
    static char const* placeName(LabelPlace place);

protected:
    void onCreate() override;
    void onUpdate() override { placeLabels(); }
    // The ships left their marks where they were while the chart was not drawn: every one is put
    // over its ship again before the chart is drawn.
    void onEnable() override;

private:
    Engine::Camera* m_camera { nullptr };
    Engine::Transform* m_transform { nullptr };
    std::vector<Engine::WeakRef<Engine::GameObject>> m_icons;
    std::vector<Engine::WeakRef<Engine::GameObject>> m_labels;
    std::vector<LabelPlace> m_places;

    void placeLabels();
};

// Whether the plotter's chart is drawn, for a ship's chart icon or name label: the chart camera
// (looked up once) is on, as while the plotter is powered. Marks move only then. A scene without a
// chart camera keeps its marks in place all the time.
class ChartShown {
public:
    bool operator()(Engine::Component const& mark);

private:
    Engine::WeakRef<GPSCameraController> m_chart;
    bool m_looked { false };
};
