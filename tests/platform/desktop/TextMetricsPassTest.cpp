// Texts measured without a window (how a lesson page knows how tall to make each block) take as
// many lines, and as much height, as the window then paints.

#include "WindowFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace {

constexpr glm::vec4 kBackground { 0.0f, 0.0f, 0.0f, 1.0f };

class TextMetricsPass : public WindowFixture { };

}

TEST_F(TextMetricsPass, MeasuredHeightHoldsEveryPaintedLine)
{
    struct Case {
        char const* what;
        std::string text;
        float size;
        float width;
    } const cases[] = {
        { "English body text", "Channel 16 is the international channel for distress, urgency and safety traffic by voice, and for calling. It is the channel everybody listens to, so it must be kept free. Leave it as soon as contact is made.", 22.0f, 904.0f },
        { "Spanish with accents and bold", "El canal 16 (<b>156,800 MHz</b>) es el canal internacional para el tráfico de <b>socorro, urgencia y seguridad</b> en voz, y para las llamadas. Es el canal que todos escuchan, por eso hay que mantenerlo libre; pasa a un canal de trabajo en cuanto haya contacto.", 22.0f, 904.0f },
        { "bold heading, narrow", "<b>Recepción de una alerta de socorro: acuse de recibo y retransmisión</b>", 28.0f, 420.0f },
        { "table cell", "cuatro tres grados dos dos minutos norte, cero cero ocho grados dos cinco minutos oeste (o una demora y distancia desde un punto conocido)", 20.0f, 300.0f },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto spans = Engine::parseRichText(c.text, Engine::Colors::white, c.size);
        float height = Engine::TextMetrics::measure({}, spans, c.width).y;
        ASSERT_GT(height, c.size * 1.5f) << "each case wraps to several lines";
        int top = 60;
        open([&](Engine::Runtime& rt) {
            auto& cv = canvas(rt);
            image(cv, "Background", { 0, 0, kWidth, kHeight }, kBackground);
            auto& text = element(cv, "Text", { 40, static_cast<float>(kHeight - top) - height, c.width, height }).addComponent<Engine::Text>();
            text.text = c.text;
            text.fontSize = c.size;
        });
        Desktop::Picture p = frame();
        auto ink = [](glm::u8vec4 px) { return px.r > 60; };
        int lowest = -1;
        for (int y = 0; y < kHeight; ++y)
            if (countPixels(p, 0, y, kWidth, 1, ink) > 0)
                lowest = y;
        ASSERT_GE(lowest, 0);
        // The painted block ends inside the measured box, and on its last line (not a line short).
        EXPECT_LE(lowest, top + static_cast<int>(height) + 1);
        EXPECT_GT(lowest, top + static_cast<int>(height - c.size));
        // Nothing is painted past the width it was measured at.
        EXPECT_EQ(countPixels(p, 40 + static_cast<int>(c.width) + 2, 0, kWidth - 42 - static_cast<int>(c.width), kHeight, ink), 0);
    }
}
