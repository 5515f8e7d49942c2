#pragma once

#include "engine/core/WeakRef.h"
#include "radio/screens/ScreenRef.h"

#include <glm/glm.hpp>

#include <string>

namespace Simulation::VHF {

class Display;
class VHFDevice;

// The radio's display: which screen is shown, the menus' options, the menu pointer and the backlight
// (dimmer). It owns the shown screen and the dimmer level; the screens themselves are the radio's
// screens() and the colour table is set from the scene. Reached as VHFDevice::display().
class VHFDeviceDisplay final {
public:
    explicit VHFDeviceDisplay(VHFDevice& radio)
        : m_radio(radio)
    {
    }
    VHFDeviceDisplay(VHFDeviceDisplay const&) = delete;
    VHFDeviceDisplay& operator=(VHFDeviceDisplay const&) = delete;

    // Hides the shown screen, shows this one, prepares it and places the menu pointer.
    void setDisplay(Display* display);
    // The same for one of the radio's screens as held in its screens():
    // vhf.display().show(vhf.screens().displayCall).
    template <class S>
    void show(ScreenRef<S> const& screen)
    {
        setDisplay(screen.display());
    }
    template <class S>
    void show(Engine::WeakRef<S> const& screen)
    {
        setDisplay(screen.get());
    }
    // The 22 menu screens go back to their first option.
    void resetAllDisplays();
    // Switched off: the main screens and the shown one go dark, the TX label goes out, every menu
    // screen goes back to its first option and the backlight to level 0, not yet lit since power-on.
    void powerOff();
    // The shown screen's object name; empty when none is shown.
    std::string currentDisplayName() const;
    // Whether this screen is the one shown (set by setDisplay).
    bool isCurrentDisplay(Display const* display) const { return display && currentDisplay.get() == display; }
    // Places the active "pointer" object just left of the active object tagged with the option number.
    void checkPointer(int currentOption);
    void movePointerBackwards(int currentOption, int numberOfOptions);
    void movePointerForward(int currentOption, int numberOfOptions);

    // Dimmer: true steps 1, 2, ..., N-1, 1, ...; false goes to 0 (switched off).
    void changeDimmer(bool active);
    int dimmerLevel() const { return _dimmerLevel; }
    // A scenario may set any level; the colour applied is the table's last for a level beyond it.
    void dimmerLevel(int level);
    // The colour of a level, clamped into the table; black for an empty table.
    glm::vec4 dimmerColor(int level) const;
    // The backlight colour last applied to the display.
    glm::vec4 displayColor() const { return m_displayColor; }

    // The shown screen.
    Engine::WeakRef<Display> currentDisplay;
    // Whether the backlight has been lit since the radio was switched on.
    bool _dimmerStarted { false };

private:
    // Applies the current level's colour to the display's backlit surface.
    void applyDimmerColor();

    VHFDevice& m_radio;
    int _dimmerLevel { 0 };
    glm::vec4 m_displayColor { 0, 0, 0, 1 };
};

}
