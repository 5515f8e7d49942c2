#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

struct Resolution {
    int width { 0 };
    int height { 0 };
    int refreshRate { 0 };
    bool operator==(Resolution const&) const = default;
};

enum class FullScreenMode { Windowed,
    FullScreen };

// The screen the trainer draws on. The desktop front end reports the display's modes and the
// window's size, and carries out the changes the program asks for; headless runs keep the
// values only.
class Screen {
public:
    // The display's modes, smallest first: the last one is the largest.
    static std::vector<Resolution> const& resolutions();
    // Called by the front end; sorted here by area, then refresh rate. An empty list is ignored.
    static void setSupportedResolutions(std::vector<Resolution> modes);

    // Asks for a window size and mode; the front end's handler carries it out.
    static void setResolution(int width, int height, FullScreenMode mode);
    static int width();
    static int height();
    static bool fullScreen();
    // Called by the front end when the window's size really changes (no request is made).
    static void setCurrentSize(int width, int height);

    // Single target: the front end applies requested resolutions.
    static void setResolutionHandler(std::function<void(int width, int height, FullScreenMode mode)> handler);

    // Back to the headless defaults (tests): one mode, 1280 x 800, as the window opens.
    static void reset();
};

}
