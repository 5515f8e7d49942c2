/*
 * Runs the chart plotter as a state machine and drives its chart camera. A GPSKey turns pointer
 * events into calls on the plotter, which passes each to its current state; states such as
 * GPSInitializingState then call back into the plotter to start and stop its named routines. Those
 * routines time the start-up, the power-off countdown, held keys, map moves, ship following and
 * the half-second push of the fix to the screen and the radios. Pages and read-outs go through
 * m_screens. onCreate() has to register the states before the first changeState(), and onStart()
 * has to build the zoom table before a zoom level can be applied.
 */
#include "world/gps/GPSDevice.h"

#include "app/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "radio/unit/VHFDevice.h"
#include "world/gps/GPSCameraController.h"
#include "world/gps/GPSStates.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Simulation::GPS {

namespace {

    // Routines are started and stopped by these names, so both calls for one routine must use the
    // same constant.
    constexpr char const* kInitialization = "initializationCR";
    constexpr char const* kPoweringOff = "PoweringOffCR";
    constexpr char const* kNotifyData = "notifyDataCR";
    constexpr char const* kButtonPressed = "buttonPressedCR";
    constexpr char const* kMoveCamera = "MoveCameraCR";
    constexpr char const* kFollowShip = "followShip";

    void show(Engine::WeakRef<Engine::GameObject> const& ref, bool shown)
    {
        if (Engine::GameObject* object = ref.get())
            object->setActive(shown);
    }
    void setText(Engine::WeakRef<Engine::Text> const& ref, std::string text)
    {
        if (Engine::Text* t = ref.get())
            t->setText(std::move(text));
    }
    // %g keeps six significant digits and drops trailing zeros: 15.945f gives "15.945", 2.0 gives
    // "2".
    std::string number(double v)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }
    std::string two(int v)
    {
        char b[8];
        std::snprintf(b, sizeof b, "%02d", v);
        return b;
    }

}

GPSDevice::GPSDevice() = default;

GPSDevice::~GPSDevice() = default;

// The fix is reset and the states are registered before the change to off, since changeState() can
// only enter a state that is already registered.
void GPSDevice::onCreate()
{
    simPosTimeData = SimPosTimeData();
    initStateMachine();
    changeState(GPSEventsState::GPSOFFEVENT);
}

// The zoom table must exist before the plotter is switched on: while it is empty,
// updateMiniMapZoomVizSettings() and MoveCamera() return without doing anything.
void GPSDevice::onStart()
{
    loadConnectedDevices();
    buildZoomTable();
    m_zoomLevel = 2;
    // The chart opens over the yacht.
    if (Engine::GameObject* camera = secondaryCamera.get())
        if (Engine::GameObject* yacht = ship.get()) {
            // Only x and z are taken from the yacht; the camera keeps its own height above the
            // chart.
            glm::vec3 p = yacht->transform().position();
            auto& t = camera->transform();
            t.setPosition({ p.x, t.position().y, p.z });
        }
    m_screens.start();
}

// Run each frame because ChangeDimmer() only stores brightness levels; this turns them into
// colours, as it does for a level a scenario sets on the materials directly.
void GPSDevice::onUpdate() { m_screens.applyBrightness(); }

// Rows run from the widest view to the closest, and m_zoomLevel is an index into them. The first
// column must match the row's index, because scaleLabel() picks its unit by it, and MoveCamera()
// has the last index, 8, built into its zoom limit.
void GPSDevice::buildZoomTable()
{
    m_zoomSettings = {
        { 0, 300, 7.972f, 10000, 2 },
        { 1, 200, 10.63f, 7500, 1.5f },
        { 2, 150, 15.945f, 5000, 1 },
        { 3, 130, 15.945f, 4200, 1 },
        { 4, 110, 17.55f, 3400, 1683 },
        { 5, 95, 26.4f, 2600, 1122 },
        { 6, 80, 39.75f, 1800, 748 },
        { 7, 65, 79.5f, 1000, 374 },
        { 8, 50, 159, 200, 187 },
    };
}

void GPSDevice::initStateMachine()
{
    registerState(GPSEventsState::GPSOFFEVENT, std::make_unique<GPSPowerOffState>(*this));
    registerState(GPSEventsState::GPSINITIALIZEDEVENT, std::make_unique<GPSInitializingState>(*this));
    registerState(GPSEventsState::GPSONEVENT, std::make_unique<GPSPowerOnState>(*this));
    registerState(GPSEventsState::GPSBROKEEVENT, std::make_unique<GPSBrokeState>(*this));
}

// Keys.

namespace {
    // The cast is unchecked, so each state registered in initStateMachine() must derive from
    // GPSBaseState. The result is null while no state is current.
    GPSBaseState* stateOf(GPSDevice const& gps) { return static_cast<GPSBaseState*>(gps.currentState()); }
}

// Defines one plotter method per key event that passes it to the current state, or drops it when
// there is none. What a key does therefore depends on the state alone.
#define GPS_FORWARD(handler, op)              \
    void GPSDevice::handler()                 \
    {                                         \
        if (GPSBaseState* s = stateOf(*this)) \
            s->op();                          \
    }
GPS_FORWARD(powerOnOffClickDown, powerOnOffClickDown)
GPS_FORWARD(powerOnOffClickUP, powerOnOffClickUp)
GPS_FORWARD(UpClickDown, UpClickDown)
GPS_FORWARD(UpClickUp, UpClickUp)
GPS_FORWARD(DownClickDown, DownClickDown)
GPS_FORWARD(DownClickUp, DownClickUp)
GPS_FORWARD(LeftClickDown, LeftClickDown)
GPS_FORWARD(LeftClickUp, LeftClickUp)
GPS_FORWARD(RightClickDown, RightClickDown)
GPS_FORWARD(RightClickUp, RightClickUp)
GPS_FORWARD(ZoomInClickDown, ZoomInClickDown)
GPS_FORWARD(ZoomInClickUp, ZoomInClickUp)
GPS_FORWARD(ZoomOutClickDown, ZoomOutClickDown)
GPS_FORWARD(ZoomOutClickUp, ZoomOutClickUp)
GPS_FORWARD(ShowDataClick, ShowDataClick)
GPS_FORWARD(FollowShipClick, FollowShipClick)
GPS_FORWARD(GPSDataClick, GPSDataClick)
GPS_FORWARD(DimmerClick, DimmerClick)
#undef GPS_FORWARD

// The radios it feeds.

void GPSDevice::addDevice(IGPSConnected* device)
{
    // Nulls are dropped here, so the notify loops can use each pointer unchecked. The pointers are
    // plain ones: a radio must stay alive for as long as it is in the list.
    if (device)
        connectedDevices.push_back(device);
}

void GPSDevice::loadConnectedDevices()
{
    // Cleared first, so that loading again does not list a radio twice and have it told everything
    // twice.
    connectedDevices.clear();
    for (auto const& ref : connectedGODevices)
        if (Engine::GameObject* object = ref.get())
            addDevice(object->getComponent<VHF::VHFDevice>());
}

// Called on each beat of notifyDataCR(). A radio is told that the fix is live before it gets the
// values.
void GPSDevice::notifyConnectedDevices()
{
    for (IGPSConnected* device : connectedDevices) {
        device->GPSState(true);
        device->GPSUpdateDateTime(simPosTimeData.time());
        device->GPSUpdateHeading(simPosTimeData.heading());
        device->GPSUpdateSpeed(simPosTimeData.speed());
        device->GPSUpdatePosition(simPosTimeData.position()->latitude(), simPosTimeData.position()->longitude());
    }
}

// The reverse of notifyConnectedDevices(): the values are reset first, then the radio is told that
// the fix is gone.
void GPSDevice::notifyGPSPowerOff()
{
    for (IGPSConnected* device : connectedDevices) {
        device->GPSResetValues();
        device->GPSState(false);
    }
}

// Read-outs.

std::string GPSDevice::dateTimeText(Engine::DateTime const& t, std::string_view languageCode)
{
    // 7 March 2024 at 14:05:09 reads "07/03/2024 14:05:09" for "ES" and "03/07/2024 14:05:09" for
    // any other code.
    std::string date = languageCode == "ES" ? two(t.day) + "/" + two(t.month) : two(t.month) + "/" + two(t.day);
    char year[8];
    std::snprintf(year, sizeof year, "%04d", t.year);
    return date + "/" + year + " " + two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

std::string GPSDevice::courseText(int heading)
{
    char b[16];
    // Padded to three digits: a heading of 7 gives "007" before the sign.
    std::snprintf(b, sizeof b, "%03d", heading);
    return std::string(b) + "\u00BA";
}

std::string GPSDevice::speedText(int speed)
{
    char b[16];
    // The sign is dropped, so a speed of -4 reads "004kt".
    std::snprintf(b, sizeof b, "%03d", std::abs(speed));
    return std::string(b) + "kt";
}

// The plotter's own languageCode wins; the game's language is asked for only when that is empty.
// m_screens then fills just the pages that are on screen.
void GPSDevice::updateGUIData()
{
    Position const& p = *simPosTimeData.position();
    std::string code = languageCode;
    if (code.empty())
        if (GameManager* gm = GameManager::instance())
            code = gm->language.code;
    m_screens.updateGUIData(p, simPosTimeData.time(), simPosTimeData.heading(), simPosTimeData.speed(), code);
}

// Power.

void GPSDevice::PowerOn()
{
    // The zoom level outlives a power-off, so it is applied again here and the chart reopens at
    // the scale it was left at.
    m_screens.showChart();
    show(secondaryCamera, true);
    updateMiniMapZoomVizSettings();
    startRoutine(kNotifyData, notifyDataCR());
    simPosTimeData.isTimeUnknown(false);
}

void GPSDevice::PowerOff()
{
    stopRoutine(kNotifyData);
    // A pan under way stops with the screen.
    StopMoveCamera();
    // followShip() is not stopped by name: it finds this flag false when it next wakes and ends by
    // itself.
    followingShip = false;
    m_screens.hideChart();
    show(secondaryCamera, false);
}

// Refreshes the screen and the radios at once, then every 0.5 s until PowerOff() stops it. Each
// wait is worked out from the start time, so lateness does not build up: started at 10.0 and woken
// at 10.52, it waits 0.48 s to reach 11.0.
Engine::Routine GPSDevice::notifyDataCR()
{
    double start = Engine::Time::time();
    for (int beat = 1;; ++beat) {
        updateGUIData();
        notifyConnectedDevices();
        co_await Engine::seconds(start + 0.5 * beat - Engine::Time::time());
    }
}

void GPSDevice::ShowGPSData()
{
    // The page that has just appeared was not being filled while hidden, so it is filled now
    // instead of showing old values until the next beat.
    m_screens.swapStripAndPage();
    updateGUIData();
}

void GPSDevice::StarTurningOff()
{
    m_screens.showMessagePicture();
    // Stopping a countdown already under way makes each press count from five again.
    stopRoutine(kPoweringOff);
    startRoutine(kPoweringOff, PoweringOffCR());
}

// The countdown's text is left as it is; GPSInitializingState hides it afterwards with resetGUI(),
// and GPSPowerOffState with CancelPowerOff().
void GPSDevice::StopTurningOff()
{
    m_screens.showDataPicture();
    stopRoutine(kPoweringOff);
}

Engine::Routine GPSDevice::PoweringOffCR()
{
    if (GameManager* gm = GameManager::instance())
        m_screens.setPoweringOffText(gm->label("GPSPoweringOfflbl"));
    m_screens.showPoweringOff();
    double start = Engine::Time::time();
    int counter = 5;
    while (counter > 0) {
        m_screens.showPoweringOffCount(counter);
        // Second marks are counted from the start: 5 stays up until start + 1, 4 until start + 2,
        // and 1 until start + 5.
        co_await Engine::seconds(start + (6 - counter) - Engine::Time::time());
        --counter;
    }
    m_screens.showPoweringOffCount(0);
    m_screens.hidePoweringOff();
    // The state is looked up only now, since it may have changed during the five seconds. The cast
    // to GPSActiveState holds just for these two class names, so another state is left alone.
    if (auto* state = currentState(); state && (state->className() == "GPSInitializingState" || state->className() == "GPSPowerOnState"))
        static_cast<GPSActiveState*>(state)->doPowerOff();
}

void GPSDevice::startInitialization()
{
    // Never two start-ups at once.
    stopRoutine(kInitialization);
    startRoutine(kInitialization, initializationCR());
}

void GPSDevice::stopInitialization() { stopRoutine(kInitialization); }

Engine::Routine GPSDevice::initializationCR()
{
    // Each wait runs to its point on a 0.25 s grid from the start, so that frame steps do not add up
    // and the start-up takes its 5 s.
    double start = Engine::Time::time();
    int step = 0;
    // Each call moves one quarter second along the grid, the first to start + 0.25. The captured
    // variables live in the routine's own frame, so the references stay valid across the waits.
    auto next = [&start, &step] { return Engine::seconds(start + 0.25 * ++step - Engine::Time::time()); };
    // Two messages, "initializing" and then "acquiring", each blinking five times.
    if (GameManager* gm = GameManager::instance())
        m_screens.setStartUpTexts(gm->label("GPSInitializinglbl"), gm->label("GPSAcquiringlbl"));
    m_screens.showStartUp();
    // Two messages of five blinks with two waits each make 20 steps of 0.25 s, which is the 5 s.
    for (int message = 0; message < 2; ++message) {
        if (message == 1)
            m_screens.showAcquiring();
        for (int i = 0; i < 5; ++i) {
            m_screens.blinkStartUpMessage(false);
            co_await next();
            m_screens.blinkStartUpMessage(true);
            co_await next();
        }
    }
    m_screens.endStartUp();
    if (GPSBaseState* s = stateOf(*this))
        s->initializationComplete();
    // showStartUp() put the message background on the data page; the page's normal one goes back
    // before the page is next opened.
    m_screens.showDataPicture();
}

// Held keys.

void GPSDevice::startButtonPressed(GPSButtonIDEnum buttonID)
{
    m_timeHeld = 0;
    // Set before the routine starts, because buttonPressedCR() reads it on each pass. There is one
    // pressed key at a time: a second press takes over from the first.
    m_pressedButton = buttonID;
    stopRoutine(kButtonPressed);
    startRoutine(kButtonPressed, buttonPressedCR());
}

void GPSDevice::stopButtonPressed()
{
    m_timeHeld = 0;
    stopRoutine(kButtonPressed);
}

// Reports the key to the current state at once with a time of 0, then about once a second. The
// time held is measured from the clock and not counted in passes, so late wake-ups do not falsify
// it.
Engine::Routine GPSDevice::buttonPressedCR()
{
    double start = Engine::Time::realtimeSinceStartup();
    while (true) {
        m_timeHeld = static_cast<float>(Engine::Time::realtimeSinceStartup() - start);
        if (GPSBaseState* s = stateOf(*this))
            s->buttonPressed(m_pressedButton, m_timeHeld);
        co_await Engine::seconds(1);
    }
}

// The chart.

std::string GPSDevice::scaleLabel(GPSZoomSetting const& setting)
{
    // Levels 0 to 3 are in nautical miles and the rest in metres: level 1 gives "1.5 nm", level 5
    // "1122 m".
    return number(setting.Scale) + (setting.ZoomValue < 4 ? " nm" : " m");
}

// The camera, the ocean and the label are set independently, so one that is absent from the scene
// does not hold back the others. An index outside the table changes nothing.
void GPSDevice::updateMiniMapZoomVizSettings()
{
    if (m_zoomLevel < 0 || m_zoomLevel >= static_cast<int>(m_zoomSettings.size()))
        return;
    GPSZoomSetting const& level = m_zoomSettings[static_cast<std::size_t>(m_zoomLevel)];
    if (Engine::GameObject* camera = secondaryCamera.get())
        if (auto* controller = camera->getComponent<GPSCameraController>())
            controller->setOrthographicSize(level.CamOrthoSize);
    if (Engine::GameObject* ocean = oceanTileIcon.get())
        if (auto* renderer = ocean->getComponent<Engine::MeshRenderer>(); renderer && renderer->material)
            renderer->material->textureScale = { level.OceanIconTiling, level.OceanIconTiling };
    setText(scaleText, scaleLabel(level));
}

void GPSDevice::MoveCamera(int direccion)
{
    if (m_zoomLevel < 0 || m_zoomLevel >= static_cast<int>(m_zoomSettings.size()))
        return;
    switch (direccion) {
    case ARRIBA:
    case ABAJO:
    case IZQUIERDA:
    case DERECHA: {
        Engine::GameObject* camera = secondaryCamera.get();
        // A pan is pointless in follow mode, where followShip() puts the camera back over the
        // yacht on its next frame. Zooming stays possible.
        if (followingShip || !camera)
            return;
        float step = m_zoomSettings[static_cast<std::size_t>(m_zoomLevel)].MoveSpeed;
        glm::vec3 p = camera->transform().position();
        glm::vec3 next = p;
        if (direccion == ARRIBA)
            next.z += step;
        else if (direccion == ABAJO)
            next.z -= step;
        else if (direccion == IZQUIERDA)
            next.x -= step;
        else
            next.x += step;
        // A pan that would take the chart's centre out of the bounds is refused as a whole.
        if (Engine::Collider* bounds = logicBounds.get()) {
            Engine::Bounds box = bounds->bounds();
            // The box's own top is used as the height, so the camera's height plays no part and
            // only x and z are tested. With no bounds collider the pan is unlimited.
            if (!box.contains({ next.x, box.max.y, next.z }))
                return;
        }
        camera->transform().setPosition(next);
        return;
    }
    case ADELANTE:
        // From 7 the level can still go to 8, the last of the nine rows. A change in the number of
        // rows needs this limit changed too.
        if (m_zoomLevel <= 7) {
            ++m_zoomLevel;
            updateMiniMapZoomVizSettings();
        }
        return;
    case ATRAS:
        if (m_zoomLevel >= 1) {
            --m_zoomLevel;
            updateMiniMapZoomVizSettings();
        }
        return;
    default:
        return;
    }
}

void GPSDevice::StartMoveCamera(int direction) { startRoutine(kMoveCamera, MoveCameraCR(direction)); }

// Pans and zooms share one routine name, so this ends a held move whichever key began it.
void GPSDevice::StopMoveCamera() { stopRoutine(kMoveCamera); }

Engine::Routine GPSDevice::MoveCameraCR(int direction)
{
    // The repeats keep to a 0.1 s grid from the press, so that frame steps do not add up.
    MoveCamera(direction);
    double start = Engine::Time::time();
    for (int step = 0;; ++step) {
        // Step 0 wakes 1.0 s after the press, step 1 after 1.1 s, step 2 after 1.2 s. A zoom key
        // held past the last level goes on running, but MoveCamera() then changes nothing.
        co_await Engine::seconds(start + 1.0 + 0.1 * step - Engine::Time::time());
        MoveCamera(direction);
    }
}

void GPSDevice::FollowShip()
{
    bool wasOn = followingShip;
    followingShip = !followingShip;
    if (wasOn)
        stopRoutine(kFollowShip);
    else {
        // After a power-off, which only clears the flag, an old loop may still be waiting for its
        // next frame and would see the flag true again. Stopping it keeps a single loop running.
        stopRoutine(kFollowShip);
        startRoutine(kFollowShip, followShip());
    }
}

Engine::Routine GPSDevice::followShip()
{
    // Both objects are looked up each frame, so the loop survives one of them going missing and
    // resumes when it is there. The panning bounds are not applied here.
    while (followingShip) {
        Engine::GameObject* camera = secondaryCamera.get();
        Engine::GameObject* yacht = ship.get();
        if (camera && yacht) {
            glm::vec3 p = yacht->transform().position();
            auto& t = camera->transform();
            t.setPosition({ p.x, t.position().y, p.z });
        }
        co_await Engine::nextFrame();
    }
}

void GPSDevice::describe(Engine::Description& out) const
{
    auto* state = currentState();
    out.emplace_back("state", state ? std::string(state->className()) : "none");
    m_screens.describePage(out);
    out.emplace_back("followingShip", followingShip ? "true" : "false");
    out.emplace_back("zoom", std::to_string(m_zoomLevel));
    // The level's values are listed only when the index is in the table, which is empty until
    // onStart().
    if (m_zoomLevel >= 0 && m_zoomLevel < static_cast<int>(m_zoomSettings.size())) {
        GPSZoomSetting const& level = m_zoomSettings[static_cast<std::size_t>(m_zoomLevel)];
        out.emplace_back("scale", scaleLabel(level));
        out.emplace_back("chartSize", number(level.CamOrthoSize));
        out.emplace_back("tiling", number(level.OceanIconTiling));
        out.emplace_back("panStep", number(level.MoveSpeed));
    }
    if (Engine::GameObject* camera = secondaryCamera.get()) {
        glm::vec3 p = camera->transform().position();
        // Rounded to a tenth: 1234.56 is reported as 1234.6.
        out.emplace_back("chartX", number(std::round(p.x * 10.0) / 10.0));
        out.emplace_back("chartZ", number(std::round(p.z * 10.0) / 10.0));
    }
    out.emplace_back("connected", std::to_string(connectedDevices.size()));
    m_screens.describeTexts(out);
}

// States.

void GPSInitializingState::initState() { gps().startInitialization(); }

// Pressing power during the start-up abandons it and begins the countdown. The start-up is stopped
// first, so that it cannot change the screen under the countdown.
void GPSInitializingState::powerOnOffClickDown()
{
    gps().stopInitialization();
    gps().screens().resetGUI();
    gps().StarTurningOff();
}

// Letting go before the countdown ends calls it off and runs the start-up again from its
// beginning, not from where it was broken off.
void GPSInitializingState::powerOnOffClickUp()
{
    gps().StopTurningOff();
    gps().screens().resetGUI();
    gps().startInitialization();
}

void GPSPowerOffState::initState()
{
    // Nothing of a start-up or a countdown outlives the power: no data strip on a dead screen, no
    // stale countdown switching a later start-up off.
    gps().stopInitialization();
    gps().StopTurningOff();
    // The radios are reset in the same call in which PowerOff() stops the half-second push, so no
    // later beat gives them the fix back.
    gps().notifyGPSPowerOff();
    gps().PowerOff();
    gps().screens().CancelPowerOff();
}

// Keys.

bool GPSKey::handlesPointerEvent(Engine::PointerEventType type) const
{
    return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Up || type == Engine::PointerEventType::Click;
}

// The power, arrow and zoom keys act on press and release, so that a state can time how long they
// are held; the other four act on a completed click. With the plotter gone, events are ignored.
void GPSKey::onPointerEvent(Engine::PointerEventType type, Engine::PointerEventData const& data)
{
    (void)data;
    GPSDevice* gps = device.get();
    if (!gps)
        return;
    bool down = type == Engine::PointerEventType::Down;
    bool up = type == Engine::PointerEventType::Up;
    bool click = type == Engine::PointerEventType::Click;
    switch (key) {
    case GPSButtonIDEnum::POWERONOFF:
        // A click also reaches this case and matches neither test; void() gives that branch the
        // same type as the calls and does nothing.
        down ? gps->powerOnOffClickDown() : up ? gps->powerOnOffClickUP()
                                               : void();
        break;
    case GPSButtonIDEnum::UP:
        down ? gps->UpClickDown() : up ? gps->UpClickUp()
                                       : void();
        break;
    case GPSButtonIDEnum::DOWN:
        down ? gps->DownClickDown() : up ? gps->DownClickUp()
                                         : void();
        break;
    case GPSButtonIDEnum::LEFT:
        down ? gps->LeftClickDown() : up ? gps->LeftClickUp()
                                         : void();
        break;
    case GPSButtonIDEnum::RIGHT:
        down ? gps->RightClickDown() : up ? gps->RightClickUp()
                                          : void();
        break;
    case GPSButtonIDEnum::ZOOMIN:
        down ? gps->ZoomInClickDown() : up ? gps->ZoomInClickUp()
                                           : void();
        break;
    case GPSButtonIDEnum::ZOOMOUT:
        down ? gps->ZoomOutClickDown() : up ? gps->ZoomOutClickUp()
                                            : void();
        break;
    case GPSButtonIDEnum::SHOWDATA:
        if (click)
            gps->ShowDataClick();
        break;
    case GPSButtonIDEnum::FOLLOWSHIP:
        if (click)
            gps->FollowShipClick();
        break;
    case GPSButtonIDEnum::GPSDATA:
        if (click)
            gps->GPSDataClick();
        break;
    case GPSButtonIDEnum::DIMMER:
        if (click)
            gps->DimmerClick();
        break;
    }
}

}
