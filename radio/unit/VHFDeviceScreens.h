#pragma once

#include <glm/glm.hpp>

#include <string>

namespace Simulation::VHF {

class Display;
class VHFDevice;

// The radio's display: which screen is shown, the menus' options, the menu pointer and the backlight
// (dimmer). The work behind VHFDevice's screen operations, which keep their names there.
class VHFDeviceScreens final {
public:
    explicit VHFDeviceScreens(VHFDevice& radio)
        : m_radio(radio)
    {
    }
    VHFDeviceScreens(VHFDeviceScreens const&) = delete;
    VHFDeviceScreens& operator=(VHFDeviceScreens const&) = delete;

    void setDisplay(Display* display);
    void resetAllDisplays();
    std::string currentDisplayName() const;
    void checkPointer(int currentOption);
    void movePointerBackwards(int currentOption, int numberOfOptions);
    void movePointerForward(int currentOption, int numberOfOptions);
    void changeDimmer(bool active);
    void dimmerLevel(int level);
    glm::vec4 dimmerColor(int level) const;
    // Applies the current level's colour to the display's backlit surface.
    void applyDimmerColor();

private:
    VHFDevice& m_radio;
};

}
