#include "world/gps/GPSDevice.h"

#include "app/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/unit/VHFDevice.h"
#include "world/gps/GPSCameraController.h"
#include "world/gps/GPSStates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Simulation::GPS {

namespace {

    constexpr char const* kInitialization = "initializationCR";
    constexpr char const* kPoweringOff = "PoweringOffCR";
    constexpr char const* kNotifyData = "notifyDataCR";
    constexpr char const* kButtonPressed = "buttonPressedCR";
    constexpr char const* kMoveCamera = "MoveCameraCR";
    constexpr char const* kFollowShip = "followShip";

    template <class C>
    void show(Engine::WeakRef<C> const& ref, bool shown)
    {
        if (C* c = ref.get()) {
            if constexpr (std::is_same_v<C, Engine::GameObject>)
                c->setActive(shown);
            else
                c->gameObject().setActive(shown);
        }
    }
    template <class C>
    bool shownNow(Engine::WeakRef<C> const& ref)
    {
        if (C* c = ref.get()) {
            if constexpr (std::is_same_v<C, Engine::GameObject>)
                return c->activeInHierarchy();
            else
                return c->gameObject().activeInHierarchy();
        }
        return false;
    }
    void setText(Engine::WeakRef<Engine::Text> const& ref, std::string text)
    {
        if (Engine::Text* t = ref.get())
            t->setText(std::move(text));
    }
    std::string changeCase(std::string text, bool upper)
    {
        for (auto& c : text)
            if (static_cast<unsigned char>(c) < 0x80)
                c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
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

GPSDevice::GPSDevice()
    : m_dataPageMaterial(std::make_shared<Engine::Material>())
{
}

GPSDevice::~GPSDevice() = default;

void GPSDevice::onCreate()
{
    simPosTimeData = SimPosTimeData();
    initStateMachine();
    changeState(GPSEventsState::GPSOFFEVENT);
}

void GPSDevice::onStart()
{
    loadConnectedDevices();
    if (auto material = displayMaterial())
        material->setFloat("_EmissiveIntensity", 0.1f);
    if (Engine::Image* page = gpsDataPanelGO.get())
        m_dataPageColor = page->color;
    buildZoomTable();
    m_zoomLevel = 2;
    // The chart opens over the yacht.
    if (Engine::GameObject* camera = secondaryCamera.get())
        if (Engine::GameObject* yacht = ship.get()) {
            glm::vec3 p = yacht->transform().position();
            auto& t = camera->transform();
            t.setPosition({ p.x, t.position().y, p.z });
        }
    applyBrightness();
}

void GPSDevice::onUpdate() { applyBrightness(); }

void GPSDevice::applyBrightness()
{
    // The screen glows brighter with each step of the dimmer (0.1 to 0.4), dimmest still legible;
    // the data page's own light (0 to 0.375) lifts its background on top of that.
    if (auto material = displayMaterial()) {
        float glow = std::clamp(0.7333f + 0.6667f * material->getFloat("_EmissiveIntensity"), 0.0f, 1.0f);
        material->color = glm::vec4(glm::vec3(glow), material->color.a);
    }
    if (Engine::Image* page = gpsDataPanelGO.get(); page && m_dataPageColor.r >= 0.0f) {
        float lift = 1.0f + 2.0f * std::clamp(m_dataPageMaterial->getFloat("_EmissiveIntensity"), 0.0f, 1.0f);
        page->color = glm::vec4(glm::min(glm::vec3(m_dataPageColor) * lift, glm::vec3(1.0f)), m_dataPageColor.a);
    }
}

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

std::shared_ptr<Engine::Material> GPSDevice::displayMaterial() const
{
    if (Engine::GameObject* screen = display.get())
        if (auto* renderer = screen->getComponent<Engine::MeshRenderer>())
            return renderer->material;
    return nullptr;
}

std::shared_ptr<Engine::Material> GPSDevice::dataPageMaterial() const { return m_dataPageMaterial; }

// Keys.

namespace {
    GPSBaseState* stateOf(GPSDevice const& gps) { return static_cast<GPSBaseState*>(gps.currentState()); }
}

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
    if (device)
        connectedDevices.push_back(device);
}

void GPSDevice::loadConnectedDevices()
{
    connectedDevices.clear();
    for (auto const& ref : connectedGODevices)
        if (Engine::GameObject* object = ref.get())
            addDevice(object->getComponent<VHF::VHFDevice>());
}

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
    std::string date = languageCode == "ES" ? two(t.day) + "/" + two(t.month) : two(t.month) + "/" + two(t.day);
    char year[8];
    std::snprintf(year, sizeof year, "%04d", t.year);
    return date + "/" + year + " " + two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

std::string GPSDevice::courseText(int heading)
{
    char b[16];
    std::snprintf(b, sizeof b, "%03d", heading);
    return std::string(b) + "\u00BA";
}

std::string GPSDevice::speedText(int speed)
{
    char b[16];
    std::snprintf(b, sizeof b, "%03d", std::abs(speed));
    return std::string(b) + "kt";
}

void GPSDevice::updateGUIData()
{
    Position const& p = *simPosTimeData.position();
    std::string code = languageCode;
    if (code.empty())
        if (GameManager* gm = GameManager::instance())
            code = gm->language.code;
    auto fill = [&](auto const& lat, auto const& lon, auto const& dt, auto const& cog, auto const& sog) {
        setText(lat, p.latitudeToString());
        setText(lon, p.longitudeToString());
        setText(dt, dateTimeText(simPosTimeData.time(), code));
        setText(cog, courseText(simPosTimeData.heading()));
        setText(sog, speedText(simPosTimeData.speed()));
    };
    if (shownNow(mapDataPanelGO))
        fill(MAPLatitudeTextGO, MAPLongitudeTextGO, MAPDateTimeTextGO, MAPCogTextGO, MAPSogTextGO);
    if (shownNow(gpsDataPanelGO))
        fill(GPSLatitudeTextGO, GPSLongitudeTextGO, GPSDateTimeTextGO, GPSCogTextGO, GPSSogTextGO);
}

// Power.

void GPSDevice::PowerOn()
{
    show(miniMapGO, true);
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
    followingShip = false;
    show(miniMapGO, false);
    show(gpsDataPanelGO, false);
    show(secondaryCamera, false);
}

Engine::Routine GPSDevice::notifyDataCR()
{
    double start = Engine::Time::time();
    for (int beat = 1;; ++beat) {
        updateGUIData();
        notifyConnectedDevices();
        co_await Engine::seconds(start + 0.5 * beat - Engine::Time::time());
    }
}

void GPSDevice::ChangeDimmer()
{
    auto material = displayMaterial();
    float d = material ? material->getFloat("_EmissiveIntensity") : 0.0f;
    float p = m_dataPageMaterial->getFloat("_EmissiveIntensity");
    // Wraps once it reaches the top step, so a level set off the steps never climbs for ever.
    if (d >= 0.399f) {
        d = 0.1f;
        p = 0.0f;
    } else {
        d += 0.1f;
        p += 0.125f;
    }
    if (material)
        material->setFloat("_EmissiveIntensity", d);
    m_dataPageMaterial->setFloat("_EmissiveIntensity", p);
}

void GPSDevice::ShowData() { show(mapDataPanelGO, !shownNow(mapDataPanelGO)); }

void GPSDevice::ShowGPSData()
{
    gpsDataShowing = !gpsDataShowing;
    show(gpsDataPanelGO, gpsDataShowing);
    show(GPSDataGO, gpsDataShowing);
    show(mapDataPanelGO, !gpsDataShowing);
    updateGUIData();
}

void GPSDevice::resetGUI()
{
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, false);
    show(poweringOffTextGO, false);
    show(GPSDataGO, false);
    show(gpsDataPanelGO, true);
}

void GPSDevice::CancelPowerOff()
{
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, false);
    show(poweringOffTextGO, false);
    show(GPSDataGO, false);
    show(gpsDataPanelGO, false);
}

void GPSDevice::setDataPicture(std::string const& sprite)
{
    if (Engine::Image* image = gpsDataPanelGO.get())
        image->sprite = sprite;
}

void GPSDevice::StarTurningOff()
{
    setDataPicture(gpsOnOffBackground);
    stopRoutine(kPoweringOff);
    startRoutine(kPoweringOff, PoweringOffCR());
}

void GPSDevice::StopTurningOff()
{
    setDataPicture(gpsDataBackground);
    stopRoutine(kPoweringOff);
}

Engine::Routine GPSDevice::PoweringOffCR()
{
    show(gpsDataPanelGO, true);
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, false);
    show(GPSDataGO, false);
    show(poweringOffTextGO, true);
    double start = Engine::Time::time();
    int counter = 5;
    while (counter > 0) {
        setText(poweringOffTextGO, "Powering Off \n " + std::to_string(counter));
        co_await Engine::seconds(start + (6 - counter) - Engine::Time::time());
        --counter;
    }
    setText(poweringOffTextGO, "Powering Off \n 0");
    show(poweringOffTextGO, false);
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
    auto next = [&start, &step] { return Engine::seconds(start + 0.25 * ++step - Engine::Time::time()); };
    setDataPicture(gpsOnOffBackground);
    show(mapDataPanelGO, false); // the strip comes with the fix, at the end
    show(miniMapGO, true);
    show(gpsCanvas, true);
    show(gpsDataPanelGO, true);
    show(GPSInitializatingTextGO, true);
    for (int i = 0; i < 5; ++i) {
        if (Engine::Text* t = GPSInitializatingTextGO.get())
            t->setText(changeCase(t->text, false));
        co_await next();
        if (Engine::Text* t = GPSInitializatingTextGO.get())
            t->setText(changeCase(t->text, true));
        co_await next();
    }
    show(GPSInitializatingTextGO, false);
    show(GPSAcquiringSatTextGO, true);
    for (int i = 0; i < 5; ++i) {
        if (Engine::Text* t = GPSAcquiringSatTextGO.get())
            t->setText(changeCase(t->text, false));
        co_await next();
        if (Engine::Text* t = GPSAcquiringSatTextGO.get())
            t->setText(changeCase(t->text, true));
        co_await next();
    }
    show(GPSAcquiringSatTextGO, false);
    show(gpsDataPanelGO, false);
    show(mapDataPanelGO, true);
    if (GPSBaseState* s = stateOf(*this))
        s->initializationComplete();
    setDataPicture(gpsDataBackground);
}

// Held keys.

void GPSDevice::startButtonPressed(GPSButtonIDEnum buttonID)
{
    m_timeHeld = 0;
    m_pressedButton = buttonID;
    stopRoutine(kButtonPressed);
    startRoutine(kButtonPressed, buttonPressedCR());
}

void GPSDevice::stopButtonPressed()
{
    m_timeHeld = 0;
    stopRoutine(kButtonPressed);
}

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
    return number(setting.Scale) + (setting.ZoomValue < 4 ? " nm" : " m");
}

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
            if (!box.contains({ next.x, box.max.y, next.z }))
                return;
        }
        camera->transform().setPosition(next);
        return;
    }
    case ADELANTE:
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

void GPSDevice::StopMoveCamera() { stopRoutine(kMoveCamera); }

Engine::Routine GPSDevice::MoveCameraCR(int direction)
{
    // The repeats keep to a 0.1 s grid from the press, so that frame steps do not add up.
    MoveCamera(direction);
    double start = Engine::Time::time();
    for (int step = 0;; ++step) {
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
        stopRoutine(kFollowShip);
        startRoutine(kFollowShip, followShip());
    }
}

Engine::Routine GPSDevice::followShip()
{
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
    std::string page = "none";
    if (shownNow(gpsDataPanelGO))
        page = "data";
    else if (shownNow(mapDataPanelGO))
        page = "chart+strip";
    else if (shownNow(miniMapGO))
        page = "chart";
    out.emplace_back("page", page);
    out.emplace_back("gpsDataShowing", gpsDataShowing ? "true" : "false");
    char b[32];
    auto material = displayMaterial();
    std::snprintf(b, sizeof b, "%.3f", material ? material->getFloat("_EmissiveIntensity") : 0.0f);
    out.emplace_back("dimmer", b);
    std::snprintf(b, sizeof b, "%.3f", m_dataPageMaterial->getFloat("_EmissiveIntensity"));
    out.emplace_back("dataPageDimmer", b);
    out.emplace_back("followingShip", followingShip ? "true" : "false");
    out.emplace_back("zoom", std::to_string(m_zoomLevel));
    if (m_zoomLevel >= 0 && m_zoomLevel < static_cast<int>(m_zoomSettings.size())) {
        GPSZoomSetting const& level = m_zoomSettings[static_cast<std::size_t>(m_zoomLevel)];
        out.emplace_back("scale", scaleLabel(level));
        out.emplace_back("chartSize", number(level.CamOrthoSize));
        out.emplace_back("tiling", number(level.OceanIconTiling));
        out.emplace_back("panStep", number(level.MoveSpeed));
    }
    if (Engine::GameObject* camera = secondaryCamera.get()) {
        glm::vec3 p = camera->transform().position();
        out.emplace_back("chartX", number(std::round(p.x * 10.0) / 10.0));
        out.emplace_back("chartZ", number(std::round(p.z * 10.0) / 10.0));
    }
    out.emplace_back("connected", std::to_string(connectedDevices.size()));
    auto text = [&](char const* name, Engine::WeakRef<Engine::Text> const& ref) {
        if (!shownNow(ref))
            return;
        std::string shown = ref.get()->text;
        for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at))
            shown.replace(at, 1, "\\n");
        out.emplace_back(name, shown);
    };
    text("initializing", GPSInitializatingTextGO);
    text("acquiring", GPSAcquiringSatTextGO);
    text("poweringOff", poweringOffTextGO);
    text("mapLatitude", MAPLatitudeTextGO);
    text("mapLongitude", MAPLongitudeTextGO);
    text("mapDateTime", MAPDateTimeTextGO);
    text("mapCog", MAPCogTextGO);
    text("mapSog", MAPSogTextGO);
    text("latitude", GPSLatitudeTextGO);
    text("longitude", GPSLongitudeTextGO);
    text("dateTime", GPSDateTimeTextGO);
    text("cog", GPSCogTextGO);
    text("sog", GPSSogTextGO);
}

// States.

void GPSInitializingState::initState() { gps().startInitialization(); }

void GPSInitializingState::powerOnOffClickDown()
{
    gps().stopInitialization();
    gps().resetGUI();
    gps().StarTurningOff();
}

void GPSInitializingState::powerOnOffClickUp()
{
    gps().StopTurningOff();
    gps().resetGUI();
    gps().startInitialization();
}

void GPSPowerOffState::initState()
{
    // Nothing of a start-up or a countdown outlives the power: no data strip on a dead screen, no
    // stale countdown switching a later start-up off.
    gps().stopInitialization();
    gps().StopTurningOff();
    gps().notifyGPSPowerOff();
    gps().PowerOff();
    gps().CancelPowerOff();
}

// Keys.

bool GPSKey::handlesPointerEvent(Engine::PointerEventType type) const
{
    return type == Engine::PointerEventType::Down || type == Engine::PointerEventType::Up || type == Engine::PointerEventType::Click;
}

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
