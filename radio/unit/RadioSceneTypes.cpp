/*
 * Describes the radio's components to a scene-file registry, so that a scene can create them by
 * name and set their fields. Parents go in before the types derived from them, and the screens
 * before the device that refers to them. The device's builder is then handed to the installed DSC
 * part, which adds to the same type, so that part has to be installed before this runs. Keys,
 * animations and knobs come last.
 */
#include "radio/unit/RadioSceneTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "radio/screens/DisplayLabelFields.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/unit/DevicesAnimationController.h"
#include "radio/unit/KnobDragController.h"
#include "radio/unit/VHFDSCRegistration.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFKey.h"

namespace Simulation::VHF {

void registerRadioSceneTypes(Engine::TypeRegistry& r)
{
    // VHFDevice stands for the whole set: a repeated call on the same registry ends here, so a DSC
    // part installed after the first call adds nothing to it.
    if (r.find<VHFDevice>())
        return;

    // These pairs are written by hand, so a new key needs an entry here as well as in the
    // enumeration and kVHFButtonNames.
    r.addEnum<VHFButtonIDEnum>("VHFButtonIDEnum",
        { { "POWERONOFF", VHFButtonIDEnum::POWERONOFF }, { "DISTRESS", VHFButtonIDEnum::DISTRESS }, { "DIMM", VHFButtonIDEnum::DIMM },
            { "TAG", VHFButtonIDEnum::TAG }, { "HILO", VHFButtonIDEnum::HILO }, { "UIC", VHFButtonIDEnum::UIC }, { "UP", VHFButtonIDEnum::UP },
            { "DOWN", VHFButtonIDEnum::DOWN }, { "SCAN", VHFButtonIDEnum::SCAN }, { "CH16", VHFButtonIDEnum::CH16 }, { "DW", VHFButtonIDEnum::DW },
            { "DSCMENU", VHFButtonIDEnum::DSCMENU }, { "CLR", VHFButtonIDEnum::CLR }, { "ENT", VHFButtonIDEnum::ENT },
            { "PTT", VHFButtonIDEnum::PTT } });

    // The plotter registers the same bases; whichever area comes first does it.
    if (!r.find<BaseDevice>())
        r.add<BaseDevice, Engine::Component>("BaseDevice").abstract();
    // Checked apart from BaseDevice, so it is added even when only the parent was registered
    // before.
    if (!r.find<BaseDeviceGPSFeed>())
        r.add<BaseDeviceGPSFeed, BaseDevice>("BaseDeviceGPSFeed").abstract();

    r.add<Display, Engine::Component>("Display");
    auto mainScreen = r.add<DisplayMain, Display>("DisplayMain");
    // A label added to kDisplayMainLabels becomes a scene field without a change here.
    for (auto const& f : kDisplayMainLabels)
        mainScreen.field(f.name, f.member);
    auto fixedScreen = r.add<DisplayMainFixed, Display>("DisplayMainFixed");
    for (auto const& f : kDisplayMainFixedLabels)
        fixedScreen.field(f.name, f.member);
    r.add<DisplayTurningOff, Display>("DisplayTurningOff").field("labelTurningOff", &DisplayTurningOff::labelTurningOff);

    auto device = r.add<VHFDevice, BaseDeviceGPSFeed>("VHFDevice");
    // The three screens go through setters because they are stored in the object that screens()
    // returns, not in the device itself.
    device.colour("dimmerColors", &VHFDevice::dimmerColors)
        .field("goDisplay", &VHFDevice::goDisplay)
        .field("displayVHF", &VHFDevice::displayVHF)
        .field("audioSourceSQL", &VHFDevice::audioSourceSQL)
        .field("audioSourceRadio", &VHFDevice::audioSourceRadio)
        .field("audioSourceDSCDistress", &VHFDevice::audioSourceDSCDistress)
        .field("audioSourceDSCCountdown", &VHFDevice::audioSourceDSCCountdown)
        .field("audioSourceDSCSendingDistress", &VHFDevice::audioSourceDSCSendingDistress)
        .field("audioSourceDSCACKDistressReceived", &VHFDevice::audioSourceDSCACKDistressReceived)
        .field("audioSourceDSCCall", &VHFDevice::audioSourceDSCCall)
        .field("volumeDragController", &VHFDevice::volumeDragController)
        .field("sqlDragController", &VHFDevice::sqlDragController)
        .field("radioMixer", &VHFDevice::radioMixer)
        .reference<DisplayMain>("displayMain", [](VHFDevice& radio, Engine::WeakRef<DisplayMain> const& screen) { radio.screens().displayMain = screen; })
        .required()
        .reference<DisplayMainFixed>("displayMainFixed", [](VHFDevice& radio, Engine::WeakRef<DisplayMainFixed> const& screen) { radio.screens().displayMainFixed = screen; })
        .required()
        .reference<DisplayTurningOff>("displayTurningOff", [](VHFDevice& radio, Engine::WeakRef<DisplayTurningOff> const& screen) { radio.screens().displayTurningOff = screen; })
        .required()
        .field("antennaHeigth", &VHFDevice::antennaHeigth)
        .field("rxSensitivity", &VHFDevice::rxSensitivity);
    // The DSC screens and the radio's fields that refer to them come from the installed DSC part.
    if (auto registerDSC = installedVHFDSC().registerSceneTypes)
        registerDSC(r, device);

    r.add<VHFKey, Engine::Component>("VHFKey").field("key", &VHFKey::key).field("device", &VHFKey::device).field("animations", &VHFKey::animations);
    r.add<DevicesAnimationController, Engine::Component>("DevicesAnimationController");
    // Only set-up values are offered; startAngle is worked out during a drag and notifyDLG is
    // assigned in code. Changing min or max also rescales the level: with 5 and 255 the span is
    // 250, so 130 degrees reads 0.52.
    r.add<KnobDragController, Engine::Component>("KnobDragController")
        .field("cam", &KnobDragController::cam)
        .field("speed", &KnobDragController::speed)
        .field("min", &KnobDragController::min)
        .field("max", &KnobDragController::max)
        .field("isVol", &KnobDragController::isVol);
}

}
