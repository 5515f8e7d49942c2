/*
 * Pairs the click overrides with long-press handlers, and holds the flags that carry the outcome
 * of a hold over to the key's release.
 */
#pragma once

#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

// The normal channel state: the main channel screen, channel keys, plans, tags, power, scan and dual watch.
class VHFMainMenuState final : public VHFActiveState {
public:
    explicit VHFMainMenuState(BaseDevice& aDevice);
    std::string_view className() const override { return "VHFMainMenuState"; }

    void initState() override;
    // Stops the banners of received calls, traffic and acknowledgements, and the distress-acknowledged sound.
    void endState() override;

    void MenuDSCClickDown() override;
    void MenuDSCClickUp() override;
    void DWClickDown() override;
    void CH16ClickDown() override;
    void Ch16ClickUp() override;
    void ScanClickDown() override;
    void ScanClickUp() override;
    void UpClickDown() override;
    void UpClickUp() override;
    void DownClickDown() override;
    void DownClickUp() override;
    void TagClickDown() override;
    void TagClickUp() override;
    void HiLoClick() override;
    void GroupChClick() override;
    void ClrClickDown() override;
    void nextOption() override;
    void previousOption() override;

    // These handlers are reached through buttonsDelegates and return without acting while the time
    // held is below the key's threshold.
    void ButtonMenuDSCPressed(float elapsedTime);
    void ButtonDWPressed(float elapsedTime);
    void ButtonCH16Pressed(float elapsedTime);
    void ButtonScanPressed(float elapsedTime);
    void ButtonUpPressed(float elapsedTime);
    void ButtonDownPressed(float elapsedTime);
    void ButtonTagPressed(float elapsedTime);

    // Set once a CH16 hold has selected channel 9; it does not follow the key's position.
    bool _ch16BtnIsDown { false };
    // Set once a held UP or DOWN has begun to repeat, so that its release adds no step.
    bool _chSequence { false };
    bool _isAllTaggedChannels { false };
    // Set by a SCAN press and cleared by a long press that starts the priority scan.
    bool _isNormalScan { false };
    bool _comingFromPriority { false };

private:
    void stopMainScreenBanners(bool withUnableBlink);
};

}
