#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Color.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Text;
}

class ConfettiEffect;
class QuizController;
class RateApp;

// The grade screen ("EvaluationEnd"): the score of the quiz just finished, its grade band with the
// band's comment, picture, colour and sound (confetti for the best band), and the two ways on:
// back to the main menu or a new quiz of the same kind.
class EvaluationGradeGUIManager final : public Engine::Component {
public:
    Engine::WeakRef<ConfettiEffect> confeti;
    Engine::WeakRef<Engine::Image> face;
    std::string happyFace;
    std::string normalFace;
    std::string badFace;
    Engine::Color excelColor { 0.16f, 0.62f, 0.56f, 1.0f };
    Engine::Color goodColor { 0.88f, 0.62f, 0.24f, 1.0f };
    Engine::Color badColor { 0.78f, 0.33f, 0.24f, 1.0f };
    std::shared_ptr<Engine::AudioClip> fxGradeBad;
    std::shared_ptr<Engine::AudioClip> fxGradeGood;
    std::shared_ptr<Engine::AudioClip> fxGradeExcelent;
    Engine::WeakRef<RateApp> ratePanel;
    Engine::WeakRef<Engine::GameObject> loadingPanel;
    // "3 / 5 · 60", and the two buttons.
    Engine::WeakRef<Engine::Text> scoreText;
    Engine::WeakRef<Engine::Button> backButton;
    Engine::WeakRef<Engine::Button> tryAgainButton;

    Engine::AudioSource* audio { nullptr };
    int grade { -1 };
    int score { 0 };
    QuizController* qC { nullptr };

    // Button handlers. Both first offer the rating prompt when it is due (see RateApp).
    void ToMainMenu();
    void TryAgain();

    // The grade band of a score and its comment, from the database; (-1, "") when no band holds it.
    static std::pair<int, std::string> GradeScore(int score);

    std::string typeName() const override { return "EvaluationGradeGUIManager"; }
    void describe(Engine::Description& out) const override;

protected:
    void onCreate() override;
    void onStart() override;

private:
    void Calculate();
    // Shows the rating prompt instead of acting, when it is due; true when it was shown.
    bool offerRating();
    void wire(Engine::WeakRef<Engine::Button> const& button, void (EvaluationGradeGUIManager::*handler)());

    std::string m_comment;
};
