/*
 * Holds the display modes, the current size and the full-screen flag in one shared state. A
 * requested resolution is stored and then passed to the handler, if one is set; a size reported
 * through setCurrentSize is only stored, so the two paths cannot call each other in a loop.
 */
#include "engine/services/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

    // Headless runs draw on the window's screen (1280 x 800, 16:10), so that a script sees the
    // views, fields of view and pixels a window shows.
    struct ScreenState {
        std::vector<Resolution> modes { { 1280, 800, 60 } };
        int width { 1280 };
        int height { 800 };
        bool fullScreen { false };
        std::function<void(int, int, FullScreenMode)> handler;
    };

    ScreenState& screen()
    {
        static ScreenState state;
        return state;
    }

}

std::vector<Resolution> const& Screen::resolutions() { return screen().modes; }

void Screen::setSupportedResolutions(std::vector<Resolution> modes)
{
    // Refusing an empty list keeps at least one mode in the state, so a caller may take the last
    // one unchecked.
    if (modes.empty())
        return;
    std::sort(modes.begin(), modes.end(), [](Resolution const& a, Resolution const& b) {
        long long areaA = static_cast<long long>(a.width) * a.height;
        long long areaB = static_cast<long long>(b.width) * b.height;
        if (areaA != areaB)
            return areaA < areaB;
        // Equal areas need a tie-break: 1024 x 1000 and 1280 x 800 both cover 1,024,000 pixels,
        // and the narrower comes first.
        if (a.width != b.width)
            return a.width < b.width;
        return a.refreshRate < b.refreshRate;
    });
    // unique drops only neighbouring duplicates, so it has to follow the sort.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    screen().modes = std::move(modes);
}

void Screen::setResolution(int width, int height, FullScreenMode mode)
{
    if (width <= 0 || height <= 0)
        return;
    auto& s = screen();
    s.width = width;
    s.height = height;
    s.fullScreen = mode == FullScreenMode::FullScreen;
    // Called last, so a handler that reads the screen back sees the new values.
    if (s.handler)
        s.handler(width, height, mode);
}

int Screen::width() { return screen().width; }
int Screen::height() { return screen().height; }
bool Screen::fullScreen() { return screen().fullScreen; }

void Screen::setCurrentSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    screen().width = width;
    screen().height = height;
}

void Screen::setResolutionHandler(std::function<void(int, int, FullScreenMode)> handler)
{
    screen().handler = std::move(handler);
}

// Drops the handler too; it must be set again afterwards.
void Screen::reset() { screen() = ScreenState {}; }

}
