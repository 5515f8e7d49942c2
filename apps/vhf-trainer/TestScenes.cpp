/*
 * Registers four scenes for exercising the engine, the interface and the rating prompt, and marks
 * them as test scenes. Two are read from scene files and rely on the small components defined
 * here, whose fields are made known to the scene type registry first. The other two are built in
 * code by functions that receive the runtime. The components expose their state through
 * descriptions or a label, where a script can read the effect of what it did.
 */
#include "apps/vhf-trainer/TestScenes.h"

#include "app/RateApp.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// A beacon that flashes every half second of game time, for driving the engine by script.
class BeaconLight final : public Engine::Component {
public:
    std::string typeName() const override { return "BeaconLight"; }

    void describe(Engine::Description& out) const override
    {
        out.emplace_back("lit", m_lit ? "true" : "false");
        out.emplace_back("flashes", std::to_string(m_flashes));
    }

protected:
    void onStart() override { startRoutine("flashCR", flashCR()); }

private:
    Engine::Routine flashCR()
    {
        while (true) {
            co_await Engine::seconds(0.5);
            // The light flips at each wait but a flash is counted just when it goes on, so the
            // count grows once a second: 1 at 0.5 s, still 1 at 1.0 s, 2 at 1.5 s.
            m_lit = !m_lit;
            if (m_lit)
                ++m_flashes;
        }
    }

    bool m_lit { false };
    int m_flashes { 0 };
};

// Counts the clicks of a button into a label, so that a script sees its presses land.
class ClickCounter final : public Engine::Component {
public:
    std::string typeName() const override { return "ClickCounter"; }

    Engine::WeakRef<Engine::Button> button;
    Engine::WeakRef<Engine::Text> label;

protected:
    void onCreate() override
    {
        // Both references are filled from outside, through the fields registered below; without a
        // button the component does nothing. The listener captures `this`, so the component has to
        // live as long as the button can still call it.
        if (button)
            button->onClick.addListener([this] {
                ++m_clicks;
                // Tested at each click because the reference is weak. The count goes on without a
                // label, so the number shown later would include those clicks.
                if (label)
                    label->text = "Calls: " + std::to_string(m_clicks);
            });
    }

private:
    int m_clicks { 0 };
};

// Offers the rating prompt the way the simulation and grade screens do, so that a script can
// drive the prompt on its own.
class RatingOfferButton final : public Engine::Component {
public:
    std::string typeName() const override { return "RatingOfferButton"; }
    void describe(Engine::Description& out) const override
    {
        // A prompt that is itself active but sits under an inactive parent reads "hidden", as does
        // a missing one.
        out.emplace_back("prompt", prompt && prompt->gameObject().activeInHierarchy() ? "shown" : "hidden");
    }

    Engine::WeakRef<RateApp> prompt;

protected:
    void onCreate() override
    {
        // Unlike ClickCounter, this takes the button from its own object, so it must be placed on
        // the object that carries one.
        if (auto* button = getComponent<Engine::Button>())
            button->onClick.addListener([this] {
                if (prompt)
                    RateApp::offer(*prompt);
            });
    }
};

}

// Built once and handed out by reference; the views point at string literals, which last as long
// as the program. Each name has to match a scene registered in registerTestScenes, whose closing
// loop marks exactly these. A new test scene needs an entry here too, or it stays unmarked.
std::vector<std::string_view> const& testSceneNames()
{
    static std::vector<std::string_view> const names { "EngineTest", "RatingPromptTest", "RenderTest", "UiTest" };
    return names;
}

void registerTestScenes(Engine::Runtime& runtime)
{
    // A small interface read from a scene file, for driving the UI by script.
    auto& types = Engine::sceneTypes();
    // The registry is reached through a global accessor and may already hold the type, so a
    // repeated call does not add it twice.
    if (!types.find<ClickCounter>())
        types.add<ClickCounter, Engine::Component>("ClickCounter").field("button", &ClickCounter::button).field("label", &ClickCounter::label);
    Engine::registerSceneFile(runtime.scenes(), "UiTest", "scenes/test/UiTest.xml");
    // The rating prompt alone, offered by a button.
    if (!types.find<RatingOfferButton>())
        types.add<RatingOfferButton, Engine::Component>("RatingOfferButton").field("prompt", &RatingOfferButton::prompt);
    Engine::registerSceneFile(runtime.scenes(), "RatingPromptTest", "scenes/test/RatingPromptTest.xml");

    // Captures nothing and works on the runtime passed in, so it can run long after
    // registerTestScenes has returned.
    runtime.scenes().registerScene("EngineTest", [](Engine::Runtime& rt) {
        auto& beacon = rt.createObject("Beacon");
        beacon.addComponent<BeaconLight>();
        auto& hidden = rt.createObject("HiddenBeacon");
        hidden.addComponent<BeaconLight>();
        hidden.setActive(false);
    });

    // The 3D primitives under a day sky, for looking at the desktop renderer.
    runtime.scenes().registerScene("RenderTest", [](Engine::Runtime& rt) {
        auto& camera = rt.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Engine::Camera>();
        // Stands 14 units in front of the row at z 0, where the box and the buoy lie 4 units to
        // either side of the middle.
        camera.transform().setPosition({ 0, 4, -14 });
        camera.transform().setEulerAngles({ 12, 0, 0 });
        auto& sun = rt.createObject("Sun");
        sun.addComponent<Engine::Light>();
        sun.transform().setEulerAngles({ 50, -30, 0 });
        auto& environment = rt.createObject("Environment").addComponent<Engine::Environment>();
        // The material must exist before the two colours are set through the pointer.
        environment.sky = Engine::Material::make({ 0.62f, 0.78f, 0.92f, 1 });
        environment.sky->setColor("_SkyTopColor", { 0.18f, 0.42f, 0.78f, 1 });
        environment.sky->setColor("_GroundColor", { 0.25f, 0.3f, 0.35f, 1 });
        environment.ambientColor = glm::vec3(0.45f);
        // Returns the new object so that the caller can go on adjusting it, as the hull does to
        // turn itself by 35 degrees.
        auto add = [&](char const* name, std::shared_ptr<Engine::Mesh> mesh, glm::vec4 colour, glm::vec3 at) {
            auto& o = rt.createObject(name);
            o.addComponent<Engine::MeshRenderer>(std::move(mesh), Engine::Material::make(colour));
            o.transform().setPosition(at);
            return &o;
        };
        add("Sea", Engine::Mesh::plane(200, 200), { 0.1f, 0.3f, 0.45f, 1 }, { 0, 0, 40 });
        // The y position is half the height for the box (2 gives 1) and the buoy (3 gives 1.5),
        // which stands a mesh centred on its origin on the sea at y 0. Change size and position
        // together.
        add("Box", Engine::Mesh::box({ 2, 2, 2 }), { 0.85f, 0.2f, 0.15f, 1 }, { -4, 1, 0 });
        add("Buoy", Engine::Mesh::cylinder(0.8f, 3), { 0.95f, 0.8f, 0.1f, 1 }, { 4, 1.5f, 0 });
        add("Hull", Engine::Mesh::hull(8, 3, 1.2f), { 0.92f, 0.92f, 0.9f, 1 }, { 0, 1.2f, 6 })->transform().setEulerAngles({ 0, 35, 0 });
        // A display read-out over the scene, for the fonts and the UI pass.
        auto& canvas = rt.createObject("Canvas");
        canvas.addComponent<Engine::Canvas>();
        canvas.addComponent<Engine::RectTransform>().stretch();
        // Anchors and pivot share the parent's zero corner, so `at` is a plain offset from that
        // corner and `size` is the real size, independent of the parent's. The display at 40, 560
        // with 360 by 200 spans 40 to 400 and 560 to 760.
        auto place = [](Engine::GameObject& o, glm::vec2 at, glm::vec2 size) {
            auto& r = o.addComponent<Engine::RectTransform>();
            r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
            r.anchoredPosition = at;
            r.sizeDelta = size;
        };
        auto& panel = canvas.createChild("Display");
        place(panel, { 40, 560 }, { 360, 200 });
        panel.addComponent<Engine::Image>().color = { 0.55f, 0.65f, 0.45f, 0.95f };
        auto& channel = panel.createChild("Channel");
        // Measured inside the display: 20 plus 320 ends at 340 of 360, which leaves the same
        // margin of 20 on both sides.
        place(channel, { 20, 40 }, { 320, 140 });
        auto& digits = channel.addComponent<Engine::Text>();
        digits.text = "16";
        digits.font = "DSEG7Classic-Regular";
        digits.fontSize = 110;
        digits.color = { 0.1f, 0.12f, 0.1f, 1 };
        digits.alignment = Engine::Alignment::MiddleRight;
        auto& caption = panel.createChild("Caption");
        place(caption, { 20, 8 }, { 320, 36 });
        auto& label = caption.addComponent<Engine::Text>();
        label.text = "<b>DSC</b> <color=#a01010>DISTRESS</color> 25W";
        label.fontSize = 22;
        label.color = { 0.1f, 0.12f, 0.1f, 1 };
    });

    // Comes last, when all four names have been registered.
    for (std::string_view name : testSceneNames())
        runtime.scenes().markForTesting(name);
}
