/*
 * Gathers the ship's hull renderers, wake and sound once at the start, then a repeating routine
 * switches each by its distance to the reference object. Renderers added later are not covered.
 */
#include "world/HideAtDistance.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

#include <cstdio>

void HideAtDistance::onStart()
{
    // The hull is drawn by every renderer of the ship except those of its wake.
    Engine::GameObject* trails = gameObject().findChild("WaterTrails");
    if (trails)
        m_trails = trails->ref();
    gameObject().visit([&](Engine::GameObject& o) {
        if (&o == trails)
            return true;
        for (auto* r : o.getComponents<Engine::MeshRenderer>())
            m_renderers.push_back(r->refAs<Engine::MeshRenderer>());
        return true;
    });
    // The wake's own renderers are skipped above only at its root; keep them out entirely.
    if (trails)
        std::erase_if(m_renderers, [&](auto const& r) {
            for (Engine::GameObject* o = &r->gameObject(); o; o = o->parent())
                if (o == trails)
                    return true;
            return false;
        });
    if (auto* audio = gameObject().getComponentInChildren<Engine::AudioSource>(true))
        m_audio = audio->refAs<Engine::AudioSource>();
    startRoutine("checkDistance", checkDistance());
}

Engine::Routine HideAtDistance::checkDistance()
{
    while (true) {
        check();
        co_await Engine::seconds(kCheckSeconds);
    }
}

void HideAtDistance::check()
{
    Engine::GameObject* reference = refObject.get();
    // Without a reference nothing is switched, and the last state and distance stand.
    if (!reference)
        return;
    float d = glm::length(gameObject().transform().position() - reference->transform().position());
    m_lastDistance = d;
    // Exactly at `distance` the ship is already hidden, and a `distance` of 0 hides it always.
    m_hidden = !(d < distance);
    for (auto const& r : m_renderers)
        if (r)
            r->setEnabled(!m_hidden);
    // With `distance` 2000 the wake shows below 500.
    if (Engine::GameObject* trails = m_trails.get())
        trails->setActive(d < distance * 0.25f);
    if (Engine::AudioSource* audio = m_audio.get()) {
        if (d < audioDistance) {
            // Starts the sound only if it is silent, so a check every 2 s does not start it over.
            if (!audio->isPlaying())
                audio->play();
        } else {
            audio->stop();
        }
    }
}

bool HideAtDistance::wakeShown() const
{
    Engine::GameObject* trails = m_trails.get();
    return trails && trails->activeSelf();
}

void HideAtDistance::describe(Engine::Description& out) const
{
    out.emplace_back("hidden", m_hidden ? "true" : "false");
    out.emplace_back("wakeShown", wakeShown() ? "true" : "false");
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(m_lastDistance));
    out.emplace_back("distance", text);
}
