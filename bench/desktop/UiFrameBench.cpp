// Frames per second of a busy UI page (500 texts, 200 images) in a 1280 x 800 window: the
// runtime's frame, the 3D and UI passes and the buffer swap, without vsync. Needs a display
// (Xvfb with Mesa's software renderer is what the project's machines measure).

#include "platform/desktop/DesktopApp.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

Engine::GameObject& element(Engine::GameObject& parent, std::string name, float x, float y, float w, float h)
{
    auto& o = parent.createChild(std::move(name));
    auto& rt = o.addComponent<Engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.0f);
    rt.anchoredPosition = { x, y };
    rt.sizeDelta = { w, h };
    return o;
}

void buildPage(Engine::Runtime& rt)
{
    auto& canvas = rt.createObject("Canvas");
    canvas.addComponent<Engine::Canvas>();
    canvas.addComponent<Engine::RectTransform>();
    // A grid of 200 tiles (20 × 10), each under texts, the way menu pages stack labels on panels.
    for (int i = 0; i < 200; ++i) {
        float x = static_cast<float>(i % 20) * 64.0f, y = static_cast<float>(i / 20) * 80.0f;
        auto& image = element(canvas, "Tile" + std::to_string(i), x + 2, y + 2, 60, 76).addComponent<Engine::Image>();
        image.color = { 0.1f + 0.004f * static_cast<float>(i), 0.3f, 0.5f, 1 };
        if (i % 4 == 0) {
            image.type = Engine::Image::Type::Filled;
            image.setFillAmount(0.6f);
        }
    }
    char const* words[] = { "CH 16", "DSC", "<b>DISTRESS</b>", "MMSI 224123456", "<color=#ffcc00>SQL</color> 5", "Canal de trabajo", "25 W", "ACK" };
    for (int i = 0; i < 500; ++i) {
        float x = static_cast<float>(i % 25) * 51.0f, y = static_cast<float>(i / 25) * 40.0f;
        auto& text = element(canvas, "Label" + std::to_string(i), x, y, 50, 38).addComponent<Engine::Text>();
        text.text = words[i % 8];
        text.fontSize = static_cast<float>(12 + (i % 3) * 2);
        text.font = i % 5 == 0 ? "DSEG7Classic-Regular" : "DejaVuSans";
        text.alignment = Engine::Alignment::MiddleCenter;
    }
}

void BM_UiPageFrame(benchmark::State& state)
{
    std::string why;
    if (!Desktop::DesktopApp::displayConfigured(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    Engine::Log::setConsoleLevel(Engine::LogLevel::Warning);
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    Desktop::WindowSettings settings;
    settings.audio = false;
    settings.vsync = false;
    Desktop::DesktopApp app(runtime, settings);
    runtime.scenes().registerScene("Page", buildPage);
    runtime.scenes().loadSceneNow("Page");
    // The first frames bake the fonts.
    for (int i = 0; i < 3; ++i) {
        runner.step();
        app.draw();
        app.present();
    }
    for (auto _ : state) {
        app.pumpEvents();
        runner.step();
        app.draw();
        app.present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UiPageFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}
