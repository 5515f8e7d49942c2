#pragma once

#include "engine/core/WeakRef.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"
#include "radio/unit/BaseDevice.h"
#include "radio/unit/BaseDeviceState.h"
#include "radio/unit/IGPSConnected.h"
#include "world/gps/GPSScreens.h"
#include "world/gps/GPSZoomSetting.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Collider;
class GameObject;
class Text;
}

namespace Simulation::GPS {

// The plotter's four event names.
struct GPSEventsState {
    static constexpr char const* GPSOFFEVENT = "GPSOFFEVENT";
    static constexpr char const* GPSINITIALIZEDEVENT = "GPSINITIALIZEDEVENT";
    static constexpr char const* GPSONEVENT = "GPSONEVENT";
    static constexpr char const* GPSBROKEEVENT = "GPSBROKEEVENT";
};

enum class GPSButtonIDEnum {
    POWERONOFF = 0,
    UP = 1,
    DOWN = 2,
    LEFT = 3,
    RIGHT = 4,
    ZOOMIN = 5,
    ZOOMOUT = 6,
    SHOWDATA = 7,
    FOLLOWSHIP = 8,
    GPSDATA = 9,
    DIMMER = 10,
};

// The GPS chart plotter on the bridge: off, starting up (5 s), on, or broken. While on it shows the
// yacht's position, date and time, course and speed and every 0.5 s pushes its fix to the radios
// connected to it; off or broken, it resets their fix once. The plotter runs the states, the keys,
// the timed routines and the chart's camera; its screen's pages, read-outs and brightness are
// driven by its GPSScreens (`screens()`).
class GPSDevice final : public BaseDevice {
public:
    GPSDevice();
    ~GPSDevice() override;

    std::string_view className() const override { return "GPSDevice"; }
    std::string typeName() const override { return "GPSDevice"; }
    // state, page, dimmer, followingShip and the texts shown.
    void describe(Engine::Description& out) const override;

    void initStateMachine() override;
    void DimmerClick();

    // Key handlers, passed to the current state.
    void powerOnOffClickDown();
    void powerOnOffClickUP();
    void UpClickDown();
    void UpClickUp();
    void DownClickDown();
    void DownClickUp();
    void LeftClickDown();
    void LeftClickUp();
    void RightClickDown();
    void RightClickUp();
    void ZoomInClickDown();
    void ZoomInClickUp();
    void ZoomOutClickDown();
    void ZoomOutClickUp();
    void ShowDataClick();
    void FollowShipClick();
    void GPSDataClick();

    void addDevice(IGPSConnected* device);
    void loadConnectedDevices();
    void notifyConnectedDevices();
    void notifyGPSPowerOff();
    // The screen's read-outs from the plotter's own fix, in the read-outs' language.
    void updateGUIData();
    void PowerOn();
    void PowerOff();
    // The page key: the data page in place of the strip, or back, filled at once.
    void ShowGPSData();
    void StarTurningOff();
    void StopTurningOff();
    void startInitialization();
    void stopInitialization();
    void startButtonPressed(GPSButtonIDEnum buttonID);
    void stopButtonPressed();

    // Directions of a map move: the four pans (up is north, +z) and the two zoom steps.
    enum Direcciones {
        ARRIBA = 0,
        ABAJO = 1,
        IZQUIERDA = 2,
        DERECHA = 3,
        ADELANTE = 4,
        ATRAS = 5,
    };
    // One map move: a pan by the level's step (refused in follow mode, or when it would take the
    // chart's centre out of the bounds), or one zoom level in or out; any other number does nothing.
    void MoveCamera(int direccion);
    // A held arrow or zoom key: one move at once, then after 1 s one every 0.1 s until stopped.
    void StartMoveCamera(int direction);
    // Stops every map move under way.
    void StopMoveCamera();
    // Follow mode on or off: while on, the chart stays centred on the yacht.
    void FollowShip();
    // Applies the current zoom level: the chart's size, the ocean's tiling and the scale label.
    void updateMiniMapZoomVizSettings();

    // The texts of the read-outs.
    static std::string dateTimeText(Engine::DateTime const& time, std::string_view languageCode);
    static std::string courseText(int heading);
    static std::string speedText(int speed);

    // Scene settings.
    std::vector<Engine::WeakRef<Engine::GameObject>> connectedGODevices;
    Engine::WeakRef<Engine::GameObject> ship;
    bool followingShip { false };
    // The chart: its camera (carrying a GPSCameraController), the collider whose box bounds the
    // panning, the ocean (its renderer's material is tiled by the zoom) and the scale label.
    Engine::WeakRef<Engine::GameObject> secondaryCamera;
    Engine::WeakRef<Engine::Collider> logicBounds;
    Engine::WeakRef<Engine::GameObject> oceanTileIcon;
    Engine::WeakRef<Engine::Text> scaleText;
    // The language code of the read-outs ("ES" puts the day first); the trainee's when there is one.
    std::string languageCode;

    // The screen's pages, read-outs and brightness; the scene sets their members as the plotter's.
    GPSScreens& screens() { return m_screens; }
    GPSScreens const& screens() const { return m_screens; }
    // The screen's brightness and the data page's, as scenarios set and check them.
    std::shared_ptr<Engine::Material> displayMaterial() const { return m_screens.displayMaterial(); }
    std::shared_ptr<Engine::Material> dataPageMaterial() const { return m_screens.dataPageMaterial(); }
    int connectedCount() const { return static_cast<int>(connectedDevices.size()); }
    // The current zoom level's index in the zoom table (empty until the scene starts).
    int zoomLevel() const { return m_zoomLevel; }
    // The scale label's text for a level: "1 nm", "1683 m".
    static std::string scaleLabel(GPSZoomSetting const& setting);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    Engine::Routine initializationCR();
    Engine::Routine PoweringOffCR();
    Engine::Routine notifyDataCR();
    Engine::Routine buttonPressedCR();
    Engine::Routine MoveCameraCR(int direction);
    Engine::Routine followShip();
    void buildZoomTable();

    std::vector<IGPSConnected*> connectedDevices;
    GPSButtonIDEnum m_pressedButton { GPSButtonIDEnum::POWERONOFF };
    float m_timeHeld { 0 };
    std::vector<GPSZoomSetting> m_zoomSettings;
    int m_zoomLevel { 2 };
    GPSScreens m_screens;
};

// One key of the plotter: its press and release go to the plotter's handler for that key.
class GPSKey final : public Engine::Component, public Engine::PointerEventReceiver {
public:
    std::string typeName() const override { return "GPSKey"; }
    bool handlesPointerEvent(Engine::PointerEventType type) const override;
    void onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data) override;

    GPSButtonIDEnum key { GPSButtonIDEnum::POWERONOFF };
    Engine::WeakRef<GPSDevice> device;
};

}
