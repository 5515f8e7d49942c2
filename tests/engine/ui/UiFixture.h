#pragma once

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/PlacedElement.h"

#include <gtest/gtest.h>
#include <string>

// A runtime on a manual clock with one screen canvas of the reference size (1280 x 800) and
// helpers to hang UI elements on it.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
        : runner(runtime)
    {
        Engine::Canvas::resetScreenSize();
        canvasObject = &runtime.createObject("Canvas");
        canvas = &canvasObject->addComponent<Engine::Canvas>();
        canvasObject->addComponent<Engine::RectTransform>();
    }
    ~UiFixture() override { Engine::Canvas::resetScreenSize(); }

    // An element placed by its corners in its parent's units (anchors at the parent's lower-left).
    Engine::GameObject& element(std::string const& name, Engine::GameObject* parent, Engine::Rect at)
    {
        return TestSupport::placedElement(parent ? *parent : *canvasObject, name, at);
    }
    Engine::GameObject& imageElement(std::string const& name, Engine::GameObject* parent, Engine::Rect at)
    {
        Engine::GameObject& o = element(name, parent, at);
        o.addComponent<Engine::Image>();
        return o;
    }
    Engine::Text& textElement(std::string const& name, Engine::GameObject* parent, std::string text, std::string tag = "Untagged")
    {
        Engine::GameObject& o = element(name, parent, { 0, 0, 100, 20 });
        o.setTag(std::move(tag));
        auto& t = o.addComponent<Engine::Text>();
        t.text = std::move(text);
        return t;
    }
    static Engine::RectTransform& rectOf(Engine::GameObject& o) { return *o.getComponent<Engine::RectTransform>(); }

    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    Engine::GameObject* canvasObject { nullptr };
    Engine::Canvas* canvas { nullptr };
};

// Rectangles compared to a hundredth of a canvas unit.
inline void expectRect(Engine::Rect const& actual, Engine::Rect const& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}
