/*
 * Turns the keys of the main channel screen into channel, tag, scan, dual-watch and menu actions.
 * For keys with a short and a long action, the press starts hold reporting, and the reports come
 * back through buttonsDelegates to the long-press handlers with the seconds held. A flag prepared
 * by the press and changed by the long-press handler then tells the release whether the short
 * action is still due. The release, or a long press that acts once, ends the reporting.
 */
#include "radio/states/VHFMainMenuState.h"

#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

VHFMainMenuState::VHFMainMenuState(BaseDevice& aDevice)
    : VHFActiveState(aDevice)
{
    buttonsDelegates[VHFButtonIDEnum::DSCMENU] = [this](float t) { ButtonMenuDSCPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::DW] = [this](float t) { ButtonDWPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::CH16] = [this](float t) { ButtonCH16Pressed(t); };
    buttonsDelegates[VHFButtonIDEnum::SCAN] = [this](float t) { ButtonScanPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::UP] = [this](float t) { ButtonUpPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::DOWN] = [this](float t) { ButtonDownPressed(t); };
    buttonsDelegates[VHFButtonIDEnum::TAG] = [this](float t) { ButtonTagPressed(t); };
}

void VHFMainMenuState::initState()
{
    VHFDevice& vhf = *_device();
    // Without this guard, each return to this state from a menu or a scan would change the dimmer
    // again.
    if (!vhf.display()._dimmerStarted) {
        vhf.display().changeDimmer(true);
        vhf.display()._dimmerStarted = true;
    }
    vhf.display().show(vhf.screens().displayMain);
    vhf.screens().displayMainFixed->getDisplay().setActive(true);
    vhf.reception().startSQL();
    vhf.reception().playSQL(true);
    _isNormalScan = false;
    vhf.channels().updateChannelInterface();
    vhf.dsc()._isLongDistressGeneration = false;
}

void VHFMainMenuState::stopMainScreenBanners(bool withUnableBlink)
{
    VHFDevice& vhf = *_device();
    DisplayMain& main = *vhf.screens().displayMain;
    main.stopAllShipsBlink();
    main.stopGroupBlink();
    main.stopACKReceivedLabels();
    if (withUnableBlink)
        main.stopUnableBlink();
    main.stopDistressTraffic();
    main.stopDistressRelayTraffic();
    main.stopUnableToComplyLabels();
    main.stopAllShipsTraffic();
    vhf.reception().stopDistressACKReceivedSound();
}

void VHFMainMenuState::endState() { stopMainScreenBanners(false); }

void VHFMainMenuState::ClrClickDown()
{
    // Only the main channel screen can be current in this state, so the banners are stopped on it.
    stopMainScreenBanners(true);
}

void VHFMainMenuState::MenuDSCClickDown()
{
    VHFDevice& vhf = *_device();
    vhf.startButtonPressed(VHFButtonIDEnum::DSCMENU);
    vhf.display().show(vhf.screens().displayDSCMenu);
    vhf.screens().displayMainFixed->hideChannelLabels();
    vhf.changeState(VHFStateEvents::VHFMENUDSCEVENT);
}

void VHFMainMenuState::MenuDSCClickUp() { _device()->stopButtonPressed(); }

void VHFMainMenuState::ButtonMenuDSCPressed(float elapsedTime)
{
    if (elapsedTime < BUTTONPRESSEDMENUDSC)
        return;
    _device()->stopButtonPressed();
    _device()->changeState(VHFStateEvents::VHFMENUDSCEVENT);
}

void VHFMainMenuState::DWClickDown()
{
    VHFDevice& vhf = *_device();
    // Dual watch alternates the working channel with channel 16, so on 16 itself, or with no
    // channel tuned, the press does nothing.
    if (vhf.channels().currentChannel() && vhf.channels().currentChannel()->channelNumber() != "16")
        vhf.changeState(VHFStateEvents::VHFDWEVENT);
}

void VHFMainMenuState::ButtonDWPressed(float elapsedTime)
{
    if (elapsedTime < BUTTONPRESSEDDW)
        return;
    _device()->stopButtonPressed();
    _device()->changeState(VHFStateEvents::VHFDWEVENT);
}

void VHFMainMenuState::CH16ClickDown()
{
    _device()->startButtonPressed(VHFButtonIDEnum::CH16);
    // Cleared on every press: left set by an earlier long press, it would make the next short
    // press do nothing.
    _ch16BtnIsDown = false;
}

void VHFMainMenuState::ButtonCH16Pressed(float elapsedTime)
{
    // Reports come every 0.5 s, so those at 0, 0.5, 1.0 and 1.5 fall short and the one at 2.0
    // selects channel 9. The release then finds the flag set and does not tune channel 16 over it.
    if (elapsedTime < BUTTONPRESSEDCH16)
        return;
    _device()->channels().setChannel9();
    _ch16BtnIsDown = true;
    _device()->stopButtonPressed();
}

void VHFMainMenuState::Ch16ClickUp()
{
    if (_ch16BtnIsDown)
        return;
    _device()->channels().setChannel16();
    _device()->stopButtonPressed();
}

void VHFMainMenuState::ScanClickDown()
{
    _isNormalScan = true;
    _device()->startButtonPressed(VHFButtonIDEnum::SCAN);
}

void VHFMainMenuState::ButtonScanPressed(float elapsedTime)
{
    VHFDevice& vhf = *_device();
    // With nothing tagged, the hold is ignored and reporting goes on until the release stops it.
    if (elapsedTime < BUTTONPRESSEDSCAN || vhf.channels().taggedChannelListSize() == 0)
        return;
    _isNormalScan = false;
    vhf.stopButtonPressed();
    vhf.changeState(VHFStateEvents::VHFSCANEVENTPRIORITY);
}

void VHFMainMenuState::ScanClickUp()
{
    // initState clears the flag, so a release whose press came before this state began starts no
    // scan.
    if (!_isNormalScan)
        return;
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    // A plain scan needs two channels to move between: with one tagged, a short press starts
    // nothing, while a two-second hold still starts the priority scan.
    if (vhf.channels().taggedChannelListSize() > 1)
        vhf.changeState(VHFStateEvents::VHFSCANEVENT);
}

void VHFMainMenuState::UpClickDown()
{
    _device()->startButtonPressed(VHFButtonIDEnum::UP);
    _chSequence = false;
}

void VHFMainMenuState::ButtonUpPressed(float elapsedTime)
{
    if (elapsedTime < BUTTONPRESSEDUP)
        return;
    // Reporting is left running here, so each report from 1 s on moves one channel: a hold of 2.2
    // s steps at 1.0, 1.5 and 2.0, and the release adds no fourth step.
    _chSequence = true;
    _device()->channels().channelUp();
}

void VHFMainMenuState::UpClickUp()
{
    if (!_chSequence)
        _device()->channels().channelUp();
    _device()->stopButtonPressed();
}

void VHFMainMenuState::DownClickDown()
{
    _device()->startButtonPressed(VHFButtonIDEnum::DOWN);
    // The flag is shared with UP, so the latest press of either key decides whether a release
    // steps.
    _chSequence = false;
}

void VHFMainMenuState::ButtonDownPressed(float elapsedTime)
{
    if (elapsedTime < BUTTONPRESSEDDOWN)
        return;
    _chSequence = true;
    _device()->channels().channelDown();
}

void VHFMainMenuState::DownClickUp()
{
    if (!_chSequence)
        _device()->channels().channelDown();
    _device()->stopButtonPressed();
}

void VHFMainMenuState::TagClickDown()
{
    _device()->startButtonPressed(VHFButtonIDEnum::TAG);
    _isAllTaggedChannels = false;
}

void VHFMainMenuState::ButtonTagPressed(float elapsedTime)
{
    if (elapsedTime < BUTTONPRESSEDTAG)
        return;
    // The argument tells the two presses apart: true here after three seconds, false from the
    // release of a shorter press, and not both for one press.
    _device()->channels().setTag(true);
    _isAllTaggedChannels = true;
    _device()->stopButtonPressed();
}

void VHFMainMenuState::TagClickUp()
{
    if (!_isAllTaggedChannels)
        _device()->channels().setTag(false);
    _device()->stopButtonPressed();
}

void VHFMainMenuState::HiLoClick() { _device()->channels().setChannelPower(); }

void VHFMainMenuState::GroupChClick() { _device()->channels().changeChannelsTable(); }

void VHFMainMenuState::nextOption() { _device()->channels().channelUp(); }

void VHFMainMenuState::previousOption() { _device()->channels().channelDown(); }

}
