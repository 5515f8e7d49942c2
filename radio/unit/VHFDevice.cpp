/*
 * Runs the radio's state machine, key input, timed routines and start-up, and leaves display,
 * channels, reception and DSC work to the parts it holds. A key event enters through keyDown,
 * keyUp or keyClick, is routed to a small handler, and ends as a call on the current state, which
 * decides what the key means. Two once-a-second routines pass the position record and GPS power to
 * the screens, while a third reports how long a key has been held. initializeDevice has to run
 * before keys have any effect: until it has registered the states and entered the off state, there
 * is no state to receive them.
 */
#include "radio/unit/VHFDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "radio/screens/Display.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/states/VHFBaseState.h"
#include "radio/states/VHFDualWatchState.h"
#include "radio/states/VHFMainMenuState.h"
#include "radio/states/VHFOffState.h"
#include "radio/states/VHFScanState.h"
#include "radio/states/VHFScanStatePriority.h"
#include "radio/unit/VHFDSCRegistration.h"
#include "radio/unit/VHFDSCServices.h"
#include "radio/unit/VHFStateEvents.h"

#include <utility>

#include <algorithm>
#include <cstdio>

namespace Simulation::VHF {

namespace {
    // "%g" keeps up to six significant digits and drops trailing zeros, so 0.5 gives "0.5" and 1.0
    // gives "1". The longest such text, with sign and exponent, fits well within the 32
    // characters.
    std::string formatNumber(double value)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
}

// The parts receive *this while the radio is still being constructed. VHFDeviceChannels only
// stores the reference; a part's constructor that called back into the radio could reach members
// that are not built yet.
VHFDevice::VHFDevice() = default;

VHFDevice::~VHFDevice() = default;

// The cast is unchecked, so registering a state that does not derive from VHFBaseState would make
// every key call undefined. A null current state stays null, which is why the callers test the
// result.
VHFBaseState* VHFDevice::currentVHFState() const
{
    // Only radio states are ever registered on the radio (initStateMachine), so the current state is one.
    return static_cast<VHFBaseState*>(_currentState);
}

// Reports the radio as text pairs in a fixed order. Values that may not exist yet, such as the
// state, the lit screen or the tuned channel, become empty strings, so the set of names written
// here stays the same.
void VHFDevice::describe(Engine::Description& out) const
{
    out.emplace_back("state", _currentState ? std::string(_currentState->className()) : std::string());
    // Only a screen that is lit counts as shown: a radio switched off shows none.
    Display const* shown = m_display.currentDisplay.get();
    bool lit = shown && shown->getDisplay().activeInHierarchy();
    out.emplace_back("screen", lit ? shown->objectName() : std::string());
    out.emplace_back("option", lit ? std::to_string(shown->currentOption()) : std::string());
    out.emplace_back("plan", m_channels.getChannelTableType());
    auto const& tuned = m_channels.currentChannel();
    out.emplace_back("channel", tuned ? tuned->channelNumber() : std::string());
    // With no tuned channel this reads "low", so an empty "channel" entry is what tells the two
    // cases apart.
    out.emplace_back("power", tuned && tuned->fullPower() ? "high" : "low");
    std::string tagged;
    if (m_channels._currentTaggedList) {
        // Joins the numbers with single spaces in tagging order: tagging 16 and then 06 gives "16
        // 06". An empty list gives an empty string.
        for (auto const& channel : *m_channels._currentTaggedList) {
            if (!tagged.empty())
                tagged += ' ';
            tagged += channel->channelNumber();
        }
    }
    out.emplace_back("tagged", tagged);
    out.emplace_back("taggedCount", std::to_string(m_channels.taggedChannelListSize()));
    out.emplace_back("dimmer", std::to_string(m_display.dimmerLevel()));
    out.emplace_back("volume", formatNumber(m_reception.volumeLevel()));
    out.emplace_back("squelch", formatNumber(m_reception.SQLLevel()));
    out.emplace_back("pttPressed", _isPTTPressed ? "true" : "false");
    out.emplace_back("receiving", m_reception.isReceivingSignal() ? "true" : "false");
    out.emplace_back("gpsPowerOn", _GPSPowerOn ? "true" : "false");
    // Any mode other than 1 is reported as "gps", including the 2 that initializeDevice sets.
    out.emplace_back("posSource", _posSourceMode == 1 ? "manual" : "gps");
    // What the position display shows of the record in use.
    SimPosTimeData const& record = *_currentPosTimeData;
    out.emplace_back("latitude", record.position()->latitudeForDisplay());
    out.emplace_back("longitude", record.position()->longitudeForDisplay());
    out.emplace_back("utc", record.isTimeUnknown() ? SimPosTimeData::getTimeUnknown() : record.time().format("HH:mm"));
    // The DSC logs, and how many received calls the trainee has not read yet.
    out.emplace_back("txOthers", std::to_string(m_logs.txMemoryOthersMessages.size()));
    out.emplace_back("txDistress", std::to_string(m_logs.txMemoryDistressMessages.size()));
    out.emplace_back("distressFromRedButton", m_dsc._distressSendedFromRedButton ? "true" : "false");
    out.emplace_back("rxOthers", std::to_string(m_logs.rxMemoryOthersMessages.size()));
    out.emplace_back("rxDistress", std::to_string(m_logs.rxMemoryDistressMessages.size()));
    std::size_t unread = 0;
    // Counts over both received logs together: two unread entries in one and one in the other give
    // 3.
    for (auto const* log : { &m_logs.rxMemoryOthersMessages, &m_logs.rxMemoryDistressMessages })
        for (auto const& entry : *log)
            unread += entry.isRead() ? 0 : 1;
    out.emplace_back("unread", std::to_string(unread));
    // The services append their own entries to the same list, after the radio's. Without services
    // the list ends at "unread".
    if (m_dsc.dscServices)
        m_dsc.dscServices->describe(out);
}

// The order of the steps matters. The main screen is set first because updateChannelInterface does
// nothing unless that screen is shown, and the channel table comes before that refresh because it
// needs a tuned channel. The states are registered before changeState, which names the one to
// enter by its event.
void VHFDevice::initializeDevice()
{
    m_display.setDisplay(m_screenRefs.displayMain.get());

    m_channels.createChannelTable();
    m_reception.wireKnobs();
    m_channels.updateChannelInterface();

    m_reception.createReceiver();

    // displayVHF stays unset when goDisplay is missing or has no image, so code that colours the
    // backlight has to allow for that.
    if (goDisplay)
        if (auto* image = goDisplay->getComponent<Engine::Image>())
            displayVHF = image->refAs<Engine::Image>();

    _MMSIAgenda = std::make_unique<VHF::MenuAgenda>();

    m_dsc.posRequestMode(3);
    // The mode, the two labels and the record chosen below must agree: GPS is the source, its
    // label is lit, and _currentPosTimeData points to the GPS record.
    _posSourceMode = 2;
    if (m_screenRefs.displayMainFixed) {
        m_screenRefs.displayMainFixed->setGPSLabel(true);
        m_screenRefs.displayMainFixed->setManualLabel(false);
    }

    m_dsc.isCoastalDevice(false);

    // Both records start as unknown, so switching the source before any data has arrived shows no
    // stale position or time.
    for (SimPosTimeData* record : { &_GPSPosTimeData, &_ManualPosTimeData }) {
        record->position()->setPositionUnknown();
        record->isTimeUnknown(true);
    }
    // This is a plain pointer to one of the radio's own two records, not a copy; later changes to
    // the GPS record are seen through it at once.
    _currentPosTimeData = &_GPSPosTimeData;

    m_logs.clear();

    m_dsc.createProcessors();
    m_dsc.createServices();
    initStateMachine();
    changeState(VHFStateEvents::VHFOFFEVENT);

    // Both calls pass the level the reception part already holds, so the applied volume and the
    // knob start from the same value.
    m_reception.setVolumeLevel(m_reception.volumeLevel());
    m_reception.setVolumeKnob(m_reception.volumeLevel());
}

// The event name given with each state is the key that changeState uses, and the state machine
// takes ownership of the state. If no DSC part is installed the radio still gets its own states
// and only a warning is logged.
void VHFDevice::initStateMachine()
{
    registerState(std::string(VHFStateEvents::VHFOFFEVENT), std::make_unique<VHFOffState>(*this));
    registerState(std::string(VHFStateEvents::VHFONEVENT), std::make_unique<VHFMainMenuState>(*this));
    registerState(std::string(VHFStateEvents::VHFSCANEVENT), std::make_unique<VHFScanState>(*this));
    registerState(std::string(VHFStateEvents::VHFSCANEVENTPRIORITY), std::make_unique<VHFScanStatePriority>(*this));
    registerState(std::string(VHFStateEvents::VHFDWEVENT), std::make_unique<VHFDualWatchState>(*this));
    // The menu, call and answer states belong to the DSC part, which the radio unit does not see.
    if (auto registerStates = installedVHFDSC().registerStates)
        registerStates(*this);
    else
        Engine::Log::warning("VHFDevice: no DSC part installed; the radio has no DSC states");
}

// Watchers.

void VHFDevice::startUpdatePos() { startRoutine(updatePosDisplay()); }

void VHFDevice::startCheckGPSStatus() { startRoutine(checkGPSStatus()); }

Engine::Routine VHFDevice::updatePosDisplay()
{
    // The loop has no exit of its own and ends only when the routine is stopped from outside. The
    // screen and the record are looked up on each pass, so a change of position source shows
    // within about a second.
    while (true) {
        if (m_screenRefs.displayMain)
            m_screenRefs.displayMain->updatePOS(currentPosTimeData());
        co_await Engine::seconds(1.0);
    }
}

Engine::Routine VHFDevice::checkGPSStatus()
{
    while (true) {
        // The label means "no GPS", hence the negation: it is lit while _GPSPowerOn is false.
        if (m_screenRefs.displayMainFixed)
            m_screenRefs.displayMainFixed->setNoGPSLabel(!_GPSPowerOn);
        co_await Engine::seconds(1.0);
    }
}

// initializeDevice creates the agenda, so it must have run before a station is added; running it
// again replaces the agenda, and stations added earlier have to be added again.
void VHFDevice::addElementToAgenda(std::string const& name, std::string const& mmsi)
{
    _MMSIAgenda->addItem(std::make_shared<MenuItem>(name, mmsi));
}

// Hold reporting.

void VHFDevice::startButtonPressed(VHFButtonIDEnum id)
{
    // One hold at a time: a reporter left running from an earlier key would report this key's id with
    // the old key's time and could fire its long press (a distress alert, a power-off) on a mere tap.
    stopRoutine("buttonPressedCR");
    // Set before the routine starts, because buttonPressedCR reads the key from this field for
    // each report.
    buttonID = id;
    timeButtonDown = 0;
    startRoutine("buttonPressedCR", buttonPressedCR());
}

// Clears the held time as well, so no reader sees the length of a hold that has ended.
void VHFDevice::stopButtonPressed()
{
    timeButtonDown = 0;
    stopRoutine("buttonPressedCR");
}

Engine::Routine VHFDevice::buttonPressedCR()
{
    // The held time is measured from this clock reading rather than by adding up the waits, so
    // late wake-ups do not accumulate an error. A key held for 1.2 s is reported at about 0, 0.5
    // and 1.0 s.
    double pressedAt = Engine::Time::realtimeSinceStartup();
    while (true) {
        timeButtonDown = static_cast<float>(Engine::Time::realtimeSinceStartup() - pressedAt);
        // The state is fetched again for each report. If a long press changes the state while the
        // key is still down, later reports go to the new state unless stopButtonPressed is called.
        if (VHFBaseState* state = currentVHFState())
            state->buttonPressed(buttonID, timeButtonDown);
        co_await Engine::seconds(0.5);
    }
}

// Keys.

#define VHF_FORWARD(handler, operation)              \
    void VHFDevice::handler()                        \
    {                                                \
        if (VHFBaseState* state = currentVHFState()) \
            state->operation();                      \
    }

// Each line defines one handler that drops the key when there is no current state. The two names
// on a line can differ, as with buttonDWClick and DWClickDown, so check the second one to find the
// state method that is called.
VHF_FORWARD(powerOnOffClickDown, powerOnOffClickDown)
VHF_FORWARD(powerOnOffClickUP, powerOnOffClickUp)
VHF_FORWARD(buttonDistressClickDown, DistressClickDown)
VHF_FORWARD(buttonDistressClickUp, DistressClickUp)
VHF_FORWARD(dimmerClick, DimmerClick)
VHF_FORWARD(buttonTagClickDown, TagClickDown)
VHF_FORWARD(buttonTagClickUp, TagClickUp)
VHF_FORWARD(buttonHiLoClick, HiLoClick)
VHF_FORWARD(buttonChGroupClick, GroupChClick)
VHF_FORWARD(buttonUpClickDown, UpClickDown)
VHF_FORWARD(buttonUpClickUp, UpClickUp)
VHF_FORWARD(buttonDownClickDown, DownClickDown)
VHF_FORWARD(buttonDownClickUp, DownClickUp)
VHF_FORWARD(buttonScanClickDown, ScanClickDown)
VHF_FORWARD(buttonScanClickUp, ScanClickUp)
VHF_FORWARD(buttonCH16ClickDown, CH16ClickDown)
VHF_FORWARD(buttonCH16ClickUp, Ch16ClickUp)
VHF_FORWARD(buttonDWClick, DWClickDown)
VHF_FORWARD(buttonMenuClickDown, MenuDSCClickDown)
VHF_FORWARD(buttonMenuClickUp, MenuDSCClickUp)
VHF_FORWARD(buttonClrClickDown, ClrClickDown)
VHF_FORWARD(buttonClrClickUp, ClrClickUp)
VHF_FORWARD(buttonClrClick, ClrClick)
VHF_FORWARD(buttonENTClickDown, EntClickDown)
VHF_FORWARD(buttonENTClickUp, EntClickUp)
VHF_FORWARD(buttonPTTClickDown, PTTClickDown)
VHF_FORWARD(buttonPTTClickUp, PTTClickUp)

#undef VHF_FORWARD

void VHFDevice::keyDown(VHFButtonIDEnum id)
{
    // DIMM, HILO, UIC and DW go to handlers that complete the action here. The other keys send
    // only their press, and the state may wait for the release or a hold report before acting.
    switch (id) {
    case VHFButtonIDEnum::POWERONOFF:
        powerOnOffClickDown();
        break;
    case VHFButtonIDEnum::DISTRESS:
        buttonDistressClickDown();
        break;
    case VHFButtonIDEnum::DIMM:
        dimmerClick();
        break;
    case VHFButtonIDEnum::TAG:
        buttonTagClickDown();
        break;
    case VHFButtonIDEnum::HILO:
        buttonHiLoClick();
        break;
    case VHFButtonIDEnum::UIC:
        buttonChGroupClick();
        break;
    case VHFButtonIDEnum::UP:
        buttonUpClickDown();
        break;
    case VHFButtonIDEnum::DOWN:
        buttonDownClickDown();
        break;
    case VHFButtonIDEnum::SCAN:
        buttonScanClickDown();
        break;
    case VHFButtonIDEnum::CH16:
        buttonCH16ClickDown();
        break;
    case VHFButtonIDEnum::DW:
        buttonDWClick();
        break;
    case VHFButtonIDEnum::DSCMENU:
        buttonMenuClickDown();
        break;
    case VHFButtonIDEnum::CLR:
        buttonClrClickDown();
        break;
    case VHFButtonIDEnum::ENT:
        buttonENTClickDown();
        break;
    case VHFButtonIDEnum::PTT:
        buttonPTTClickDown();
        break;
    }
}

void VHFDevice::keyUp(VHFButtonIDEnum id)
{
    // There is no default case, so compilers that check enum switches can point out a key that is
    // added to the enum but not handled here.
    switch (id) {
    case VHFButtonIDEnum::POWERONOFF:
        powerOnOffClickUP();
        break;
    case VHFButtonIDEnum::DISTRESS:
        buttonDistressClickUp();
        break;
    case VHFButtonIDEnum::TAG:
        buttonTagClickUp();
        break;
    case VHFButtonIDEnum::UP:
        buttonUpClickUp();
        break;
    case VHFButtonIDEnum::DOWN:
        buttonDownClickUp();
        break;
    case VHFButtonIDEnum::SCAN:
        buttonScanClickUp();
        break;
    case VHFButtonIDEnum::CH16:
        buttonCH16ClickUp();
        break;
    case VHFButtonIDEnum::DSCMENU:
        buttonMenuClickUp();
        break;
    case VHFButtonIDEnum::CLR:
        buttonClrClickUp();
        break;
    case VHFButtonIDEnum::ENT:
        buttonENTClickUp();
        break;
    case VHFButtonIDEnum::PTT:
        buttonPTTClickUp();
        break;
    // DIMM, HI/LO, UIC and DW act on the press only.
    case VHFButtonIDEnum::DIMM:
    case VHFButtonIDEnum::HILO:
    case VHFButtonIDEnum::UIC:
    case VHFButtonIDEnum::DW:
        break;
    }
}

// CLR is the one key with a separate click handler; clicks on other keys are ignored because their
// press and release have already been passed on.
void VHFDevice::keyClick(VHFButtonIDEnum id)
{
    if (id == VHFButtonIDEnum::CLR)
        buttonClrClick();
}

// Leaves _GPSPowerOn untouched and hands the report to the current state. With no current state
// the report is dropped.
void VHFDevice::GPSState(bool state)
{
    if (VHFBaseState* current = currentVHFState())
        current->GPSState(state);
}

}
