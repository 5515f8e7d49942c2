/*
 * Switches the radio's screens, moves the menu pointer and sets the backlight colour. setDisplay
 * makes a screen the current one, prepares it and has checkPointer place the pointer beside its
 * current option; the two move methods change that option and place the pointer again. The dimmer
 * methods change the level and pass through applyDimmerColor, which looks the colour up and puts
 * it on the display surface. powerOff darkens the screens and brings options and backlight back to
 * their starting values.
 */
#include "radio/unit/VHFDeviceDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "radio/screens/Display.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/unit/VHFDevice.h"

#include <algorithm>

namespace Simulation::VHF {

void VHFDeviceDisplay::setDisplay(Display* display)
{
    if (!display)
        return;
    if (currentDisplay) {
        // Hiding comes before showing, so that choosing the screen already shown leaves it active.
        currentDisplay->getDisplay().setActive(false);
        currentDisplay = display->refAs<Display>();
        display->getDisplay().setActive(true);
    } else {
        currentDisplay = display->refAs<Display>();
    }
    // The option is read only after initDisplay, so a change made there is the one the pointer
    // follows.
    display->initDisplay();
    checkPointer(display->currentOption());
}

std::string VHFDeviceDisplay::currentDisplayName() const
{
    return currentDisplay ? currentDisplay->objectName() : std::string();
}

void VHFDeviceDisplay::resetAllDisplays()
{
    Display* const menus[] = { m_radio.screens().displayDSCMenu.display(), m_radio.screens().displayMain.get(), m_radio.screens().displayIndividual.display(), m_radio.screens().displaySetup.display(),
        m_radio.screens().displayAgenda.display(), m_radio.screens().displayMMSI.display(), m_radio.screens().displayTrafficFreq.display(), m_radio.screens().displayTrafficFreqNoManual.display(),
        m_radio.screens().displayConfirmTrafficFreq.display(), m_radio.screens().displayCall.display(), m_radio.screens().displayShipInDistress.display(), m_radio.screens().displayNatureOfDistress.display(),
        m_radio.screens().displayPosTime.display(), m_radio.screens().displayDissRelayCall.display(), m_radio.screens().displayDistressCall.display(), m_radio.screens().displayAllShips.display(),
        m_radio.screens().displayPosRequest.display(), m_radio.screens().displaySetupInternalTest.display(), m_radio.screens().displayMMSIAgenda.display(), m_radio.screens().displayMMSIAgendaEdit.display(),
        m_radio.screens().displayPosTimeEdit.display(), m_radio.screens().displayRxTraffic.display() };
    // Screens that do not exist are skipped. displayMainFixed is not in the list, as it is not
    // reset here.
    for (Display* screen : menus)
        if (screen)
            screen->resetCurrentOption();
}

void VHFDeviceDisplay::powerOff()
{
    m_radio.screens().displayMainFixed->getDisplay().setActive(false);
    m_radio.screens().displayMain->getDisplay().setActive(false);
    // A radio switched off by a scenario or at approval may be showing a DSC screen; a dead set shows
    // nothing at all.
    if (currentDisplay)
        currentDisplay->getDisplay().setActive(false);
    m_radio.screens().displayMainFixed->setTXLabel(false);
    // currentDisplay is kept, so currentDisplayName still names the last screen after power-off,
    // and the next setDisplay replaces it as usual.
    resetAllDisplays();
    changeDimmer(false);
    _dimmerStarted = false;
}

void VHFDeviceDisplay::movePointerBackwards(int currentOption, int numberOfOptions)
{
    if (!currentDisplay)
        return;
    // Options count from 1 and wrap: with 5 options, 3 goes to 2 and 1 goes to 5.
    currentDisplay->currentOption(currentOption > 1 ? currentOption - 1 : numberOfOptions);
    checkPointer(currentDisplay->currentOption());
}

void VHFDeviceDisplay::movePointerForward(int currentOption, int numberOfOptions)
{
    if (!currentDisplay)
        return;
    // Wraps the other way: with 5 options, 2 goes to 3 and 5 goes to 1.
    currentDisplay->currentOption(currentOption < numberOfOptions ? currentOption + 1 : 1);
    checkPointer(currentDisplay->currentOption());
}

void VHFDeviceDisplay::changeDimmer(bool active)
{
    // The index of the last colour. With 4 colours it is 3, so repeated steps give 1, 2, 3, 1;
    // level 0 is reached only by switching off. A level set outside the table, such as 7 or -1,
    // also steps to 1.
    int last = static_cast<int>(m_radio.dimmerColors.size()) - 1;
    if (active)
        _dimmerLevel = _dimmerLevel < 0 || _dimmerLevel >= last ? 1 : _dimmerLevel + 1;
    else
        _dimmerLevel = 0;
    applyDimmerColor();
}

void VHFDeviceDisplay::dimmerLevel(int level)
{
    // Stored as given, without clamping, so dimmerLevel() returns the number that was set even
    // when the colour comes from a clamped index.
    _dimmerLevel = level;
    applyDimmerColor();
}

glm::vec4 VHFDeviceDisplay::dimmerColor(int level) const
{
    // Must come before the clamp, whose upper bound would be -1 for an empty table, below its
    // lower bound.
    if (m_radio.dimmerColors.empty())
        return { 0, 0, 0, 1 };
    // With 4 colours, level 7 gives index 3 and level -2 gives index 0.
    auto index = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(m_radio.dimmerColors.size()) - 1));
    return m_radio.dimmerColors[index];
}

void VHFDeviceDisplay::applyDimmerColor()
{
    // A level beyond the colour table (a scenario may set any) takes the table's last colour.
    m_displayColor = dimmerColor(_dimmerLevel);
    if (m_radio.displayVHF)
        m_radio.displayVHF->color = m_displayColor;
}

void VHFDeviceDisplay::checkPointer(int currentOption)
{
    // Only the shown screen's objects are active, so option tags may repeat from screen to screen.
    Engine::Runtime& world = m_radio.gameObject().runtime();
    Engine::GameObject* pointer = world.findWithTag("pointer");
    Engine::GameObject* option = world.findWithTag(std::to_string(currentOption));
    // When either object is missing the pointer stays where it was.
    if (!pointer || !option)
        return;
    auto* pointerRect = pointer->getComponent<Engine::RectTransform>();
    auto* optionRect = option->getComponent<Engine::RectTransform>();
    if (!pointerRect || !optionRect)
        return;
    // A strip 0.05 of the screen wide, just left of the option, as tall as the option.
    pointerRect->anchorMax = { optionRect->anchorMin.x, optionRect->anchorMax.y };
    // An option spanning x 0.20 to 0.90 and y 0.60 to 0.70 gets a pointer spanning x 0.15 to 0.20
    // and the same y.
    pointerRect->anchorMin = { optionRect->anchorMin.x - 0.05f, optionRect->anchorMin.y };
    // Zero offset and zero extra size make the pointer fill exactly the anchors set above.
    pointerRect->anchoredPosition = { 0, 0 };
    pointerRect->sizeDelta = { 0, 0 };
    Engine::Log::debug("MOVIO PUNTERO");
}

}
