/*
 * Shows and hides a blinking warning as an object tagged Player crosses this object's trigger. The
 * parent's tag sets the sense: under Terrain, entering shows the warning and leaving hides it,
 * while under Limit Bound it is the other way round. The blink is a routine started and stopped by
 * name that fades image and text together.
 */
#include "world/WarningBehaviour.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace Simulation {

namespace {
    constexpr char const* kBlink = "animateWarning";
}

void WarningBehaviour::describe(Engine::Description& out) const
{
    out.emplace_back("warning", warningShown() ? "shown" : "hidden");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(m_alpha));
    out.emplace_back("alpha", text);
}

bool WarningBehaviour::warningShown() const
{
    Engine::Image* image = warningImage.get();
    return image && image->gameObject().activeSelf();
}

void WarningBehaviour::activateWarning()
{
    if (Engine::Image* image = warningImage.get())
        image->gameObject().setActive(true);
    // Stopping first keeps a single blink running: a second activation restarts the fade from 0
    // instead of adding a routine that writes the same alpha.
    stopRoutine(kBlink);
    startRoutine(kBlink, animateWarning());
}

void WarningBehaviour::deactivateWarning()
{
    // m_alpha keeps its last value, so describe can report a non-zero alpha for a hidden warning.
    stopRoutine(kBlink);
    if (Engine::Image* image = warningImage.get())
        image->gameObject().setActive(false);
}

Engine::Routine WarningBehaviour::animateWarning()
{
    Engine::WeakRef<Engine::Image> image = warningImage;
    Engine::WeakRef<Engine::Text> label;
    if (image)
        if (auto* t = image->gameObject().getComponentInChildren<Engine::Text>(true))
            label = t->refAs<Engine::Text>();
    auto apply = [&](float alpha) {
        m_alpha = alpha;
        if (image)
            image->color.a = alpha;
        if (label)
            label->color.a = alpha;
    };
    float alpha = 0;
    apply(alpha);
    // The loop has no end of its own and runs until the routine is stopped. Steps of 0.01 per
    // frame make each fade about 100 frames long, so its pace follows the frame rate.
    while (true) {
        while (alpha < 1) {
            co_await Engine::nextFrame();
            alpha += 0.01f;
            if (alpha >= 1)
                alpha = 1;
            apply(alpha);
        }
        while (alpha > 0) {
            co_await Engine::nextFrame();
            alpha -= 0.01f;
            if (alpha < 0)
                alpha = 0;
            apply(alpha);
        }
    }
}

void WarningBehaviour::onTriggerEnter(Engine::Collider& other)
{
    if (!other.gameObject().compareTag("Player"))
        return;
    Engine::GameObject* parent = gameObject().parent();
    if (parent && parent->compareTag("Terrain"))
        activateWarning();
    else if (parent && parent->compareTag("Limit Bound"))
        deactivateWarning();
}

void WarningBehaviour::onTriggerExit(Engine::Collider& other)
{
    if (!other.gameObject().compareTag("Player"))
        return;
    Engine::GameObject* parent = gameObject().parent();
    if (parent && parent->compareTag("Terrain"))
        deactivateWarning();
    else if (parent && parent->compareTag("Limit Bound"))
        activateWarning();
}

}
