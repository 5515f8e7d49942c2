#pragma once

#include "engine/core/WeakRef.h"
#include "radio/model/DSCLogs.h"
#include "radio/model/MenuAgenda.h"
#include "radio/unit/BaseDeviceGPSFeed.h"
#include "radio/unit/VHFButtonIDEnum.h"
#include "radio/unit/VHFDeviceChannels.h"
#include "radio/unit/VHFDeviceDSC.h"
#include "radio/unit/VHFDeviceDisplay.h"
#include "radio/unit/VHFDeviceReception.h"
#include "radio/unit/VHFDeviceScan.h"
#include "radio/unit/VHFScreens.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioSource;
class Image;
}

class KnobDragController;

namespace Simulation::VHF {

class RadioTransmission;
class VHFBaseState;

// The simulated marine VHF-DSC radio unit: a face over its parts. It owns its states, keys, MMSI and
// address book; the display, channels, scan, reception, DSC calling and DSC logs are parts reached
// through display(), channels(), scan(), reception(), dsc() and logs(), and the screens through
// screens(). Its public fields are what the scene wires and the hooks scenarios set. It has no
// per-frame work: keys, knobs, received transmissions and its own timed routines drive it.
//
// Set-up, by the scene controller and in this order: mmsi, antennaHeigth, initializeDevice(),
// onSendMessage, addElementToAgenda for each station. After initialisation the radio is off.
class VHFDevice final : public BaseDeviceGPSFeed {
public:
    using DLGSelfTest = std::function<void(bool check)>;
    using DLGDisplayTest = std::function<void(bool check)>;
    using DLGDAlarmAudioTest = std::function<void(bool check)>;
    using DLGLoopbackTest = std::function<void(bool check)>;
    using DLGDistressCancel = std::function<void(bool done)>;
    using DLGDistressManualPos = std::function<void(bool done)>;
    using DLGTrafficCondition = std::function<void(bool trafficSelected)>;
    using SendMessageDLG = std::function<void(std::shared_ptr<RadioTransmission> message)>;

    VHFDevice();
    ~VHFDevice() override;

    std::string_view className() const override { return "VHFDevice"; }
    std::string typeName() const override { return "VHFDevice"; }
    // state, screen, plan, channel, power, tagged, dimmer, volume, squelch, pttPressed.
    void describe(Engine::Description& out) const override;

    // Builds plans, receiver, address book, logs, processors and states, and ends switched off.
    void initializeDevice();
    // Registers the radio's own 5 states, then the 16 DSC states of the installed DSC part
    // (VHFDSCRegistration.h).
    void initStateMachine() override;
    // The current state as a radio state; null before initialisation.
    VHFBaseState* currentVHFState() const;

    // Position display and GPS-status watchers (once a second while the radio is on).
    void startUpdatePos();
    void startCheckGPSStatus();
    // Has no effect on a running updater; power-off is what stops it.
    void stopUpdatePos() { }

    void addElementToAgenda(std::string const& name, std::string const& mmsi);
    VHF::MenuAgenda& MMSIAgenda() { return *_MMSIAgenda; }

    // Hold reporting: the current state hears a held key at once and then every 0.5 s with the real
    // seconds it has been held. A new press replaces any report still running.
    void startButtonPressed(VHFButtonIDEnum id);
    void stopButtonPressed();

    // The panel's pointer events by key: press, release, click (a press and release on the key).
    void keyDown(VHFButtonIDEnum id);
    void keyUp(VHFButtonIDEnum id);
    void keyClick(VHFButtonIDEnum id);

    // The plotter's power report goes to the current state.
    void GPSState(bool state) override;

    std::string const& mmsi() const { return _mmsi; }
    void mmsi(std::string value) { _mmsi = std::move(value); }

    // The display: the shown screen, menu options and pointer, and the backlight.
    VHFDeviceDisplay& display() { return m_display; }
    VHFDeviceDisplay const& display() const { return m_display; }
    // Channels, plans, tagged lists and transmit power.
    VHFDeviceChannels& channels() { return m_channels; }
    VHFDeviceChannels const& channels() const { return m_channels; }
    // Scan, priority scan and dual watch.
    VHFDeviceScan& scan() { return m_scan; }
    VHFDeviceScan const& scan() const { return m_scan; }
    // What the radio hears: receiver, squelch, volume and the stations' voices.
    VHFDeviceReception& reception() { return m_reception; }
    VHFDeviceReception const& reception() const { return m_reception; }
    // DSC entry and calling, carried out by the installed DSC part.
    VHFDeviceDSC& dsc() { return m_dsc; }
    VHFDeviceDSC const& dsc() const { return m_dsc; }
    // The DSC logs of calls sent and received, with their read marks; emptied at initialisation.
    DSCLogs& logs() { return m_logs; }
    DSCLogs const& logs() const { return m_logs; }
    // The screens of the display, one each, set from the scene.
    VHFScreens& screens() { return m_screenRefs; }
    VHFScreens const& screens() const { return m_screenRefs; }

    // Display and indicators (scene).
    std::vector<glm::vec4> dimmerColors;
    Engine::WeakRef<Engine::GameObject> goDisplay;
    // The display's backlit surface, whose colour the dimmer sets; taken from goDisplay at initialisation.
    Engine::WeakRef<Engine::Image> displayVHF;
    // Sound sources on the radio: squelch noise (also where the stations' voices come from), and the
    // DSC sounds.
    Engine::WeakRef<Engine::AudioSource> audioSourceSQL;
    Engine::WeakRef<Engine::AudioSource> audioSourceRadio;
    Engine::WeakRef<Engine::AudioSource> audioSourceDSCDistress;
    Engine::WeakRef<Engine::AudioSource> audioSourceDSCCountdown;
    Engine::WeakRef<Engine::AudioSource> audioSourceDSCSendingDistress;
    Engine::WeakRef<Engine::AudioSource> audioSourceDSCACKDistressReceived;
    Engine::WeakRef<Engine::AudioSource> audioSourceDSCCall;
    // The volume and squelch knobs.
    Engine::WeakRef<KnobDragController> volumeDragController;
    Engine::WeakRef<KnobDragController> sqlDragController;

    // Radio.
    float antennaHeigth { 6 };
    float rxSensitivity { -120 };
    // Mixer group of the stations' voice sources.
    std::string radioMixer { "Radio" };

    DLGSelfTest selfTestDLG;
    DLGDisplayTest displayTestDLG;
    DLGDAlarmAudioTest alarmAudioTestDLG;
    DLGLoopbackTest loopbackTestDLG;
    DLGDistressCancel distressCancelDLG;
    DLGDistressManualPos distressManualPosDLG;
    DLGTrafficCondition trafficConditionDLG;

    SendMessageDLG onSendMessage;

    std::unique_ptr<VHF::MenuAgenda> _MMSIAgenda;
    bool _isPTTPressed { false };
    // The key being held, and for how long (hold reporting).
    VHFButtonIDEnum buttonID { VHFButtonIDEnum::POWERONOFF };
    float timeButtonDown { 0 };

private:
    // The 27 key handlers, each passing the key to the current state.
    void powerOnOffClickDown();
    void powerOnOffClickUP();
    void buttonDistressClickDown();
    void buttonDistressClickUp();
    void dimmerClick();
    void buttonTagClickDown();
    void buttonTagClickUp();
    void buttonHiLoClick();
    void buttonChGroupClick();
    void buttonUpClickDown();
    void buttonUpClickUp();
    void buttonDownClickDown();
    void buttonDownClickUp();
    void buttonScanClickDown();
    void buttonScanClickUp();
    void buttonCH16ClickDown();
    void buttonCH16ClickUp();
    void buttonDWClick();
    void buttonMenuClickDown();
    void buttonMenuClickUp();
    void buttonClrClickDown();
    void buttonClrClickUp();
    void buttonClrClick();
    void buttonENTClickDown();
    void buttonENTClickUp();
    void buttonPTTClickDown();
    void buttonPTTClickUp();

    Engine::Routine buttonPressedCR();
    Engine::Routine updatePosDisplay();
    Engine::Routine checkGPSStatus();

    std::string _mmsi;
    DSCLogs m_logs;
    VHFScreens m_screenRefs;
    VHFDeviceDisplay m_display { *this };
    VHFDeviceChannels m_channels { *this };
    VHFDeviceReception m_reception { *this };
    VHFDeviceScan m_scan { *this };
    VHFDeviceDSC m_dsc { *this };
};

}
