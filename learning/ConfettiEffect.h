#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

#include <vector>

// Paper confetti raining over a UI rectangle: small coloured pieces that fall from above the top
// edge, sway and start again at the top once they have fallen below the bottom. It stands still
// until played; pausing hides nothing, stopping clears it.
class ConfettiEffect final : public Engine::Component {
public:
    int pieces { 90 };
    float fallSpeed { 260.0f }; // canvas units per second
    std::vector<Engine::Color> colors;

    void play();
    void pause() { m_playing = false; }
    bool isPlaying() const { return m_playing; }

    std::string typeName() const override { return "ConfettiEffect"; }
    void describe(Engine::Description& out) const override;

protected:
    void onUpdate() override;

private:
    struct Piece {
        Engine::WeakRef<Engine::GameObject> object;
        float x, y, speed, phase, sway;
    };
    void spawn();

    std::vector<Piece> m_pieces;
    bool m_playing { false };
    float m_time { 0 };
};
