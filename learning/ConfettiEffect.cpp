/*
 * Rains coloured rectangles over the object's area. The first play creates them as child objects,
 * and onUpdate then moves, sways and spins them each frame, sending those that leave the bottom
 * back to the top. Nothing moves until play has been called.
 */
#include "learning/ConfettiEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

void ConfettiEffect::play()
{
    // Pieces are created once; a later play reuses them.
    if (m_pieces.empty())
        spawn();
    m_playing = true;
}

void ConfettiEffect::spawn()
{
    auto* area = gameObject().getComponent<Engine::RectTransform>();
    glm::vec2 size = area ? area->size() : glm::vec2(1280.0f, 800.0f);
    // An empty palette is filled here, which also keeps the modulo below from dividing by zero.
    if (colors.empty())
        colors = { { 0.95f, 0.71f, 0.20f, 1.0f }, { 0.16f, 0.62f, 0.56f, 1.0f }, { 0.91f, 0.30f, 0.36f, 1.0f }, { 0.35f, 0.60f, 0.95f, 1.0f },
            { 1.0f, 1.0f, 1.0f, 1.0f } };
    for (int i = 0; i < pieces; ++i) {
        auto& object = gameObject().runtime().createObject("Confetti" + std::to_string(i + 1));
        object.setParent(&gameObject());
        auto& rect = object.addComponent<Engine::RectTransform>();
        // Anchored to the lower left corner, so positions run from there and falling means a
        // shrinking y.
        rect.anchorMin = rect.anchorMax = glm::vec2(0.0f, 0.0f);
        rect.sizeDelta = glm::vec2(Engine::Random::range(8.0f, 14.0f), Engine::Random::range(12.0f, 22.0f));
        auto& image = object.addComponent<Engine::Image>();
        image.raycastTarget = false;
        image.color = colors[static_cast<std::size_t>(i) % colors.size()];
        // Pieces start above the area, spread over one more height: in an area 800 high, y lies
        // between 800 and 1600, so they arrive one after another.
        Piece piece { object.ref(), Engine::Random::range(0.0f, size.x), size.y + Engine::Random::range(0.0f, size.y),
            fallSpeed * Engine::Random::range(0.6f, 1.3f), Engine::Random::range(0.0f, 6.28f), Engine::Random::range(10.0f, 40.0f) };
        rect.anchoredPosition = glm::vec2(piece.x, piece.y);
        m_pieces.push_back(piece);
    }
}

void ConfettiEffect::onUpdate()
{
    if (!m_playing)
        return;
    float dt = static_cast<float>(Engine::Time::deltaTime());
    m_time += dt;
    auto* area = gameObject().getComponent<Engine::RectTransform>();
    // Read each frame, so the return height follows a resized area.
    glm::vec2 size = area ? area->size() : glm::vec2(1280.0f, 800.0f);
    for (Piece& piece : m_pieces) {
        if (!piece.object)
            continue;
        piece.y -= piece.speed * dt;
        // A piece is at most 14 by 22, about 26 across its diagonal, so at 30 beyond an edge it is
        // out of sight however it is turned.
        if (piece.y < -30.0f)
            piece.y = size.y + 30.0f;
        auto* rect = piece.object->getComponent<Engine::RectTransform>();
        if (!rect)
            continue;
        rect->anchoredPosition = glm::vec2(piece.x + piece.sway * std::sin(m_time * 2.0f + piece.phase), piece.y);
        // Half a turn per second. The factor 57 turns the phase from radians to roughly degrees,
        // so pieces do not spin in step.
        piece.object->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, std::fmod(m_time * 180.0f + piece.phase * 57.0f, 360.0f)));
    }
}

void ConfettiEffect::describe(Engine::Description& out) const
{
    out.emplace_back("playing", m_playing ? "true" : "false");
    // Counts the pieces created, which is 0 before the first play.
    out.emplace_back("pieces", std::to_string(m_pieces.size()));
}
