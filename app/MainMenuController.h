#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Runtime;
class Text;
}

namespace API {
class NauticSchoolPromptController;
class Rest;
}

class GameManager;
class Splash;

// The main menu: the three modes (learning, the trivia quiz, the simulator), the settings row
// with its graphics and language panels, the about panel, the exit button and, after the first
// splash of a launch, the school question. Its buttons are found by object name when it is made.
class MainMenuController : public Engine::Component {
public:
    // Colours of the quality and language buttons (8-bit RGBA 151, 189, 64 and 210, 104, 73).
    static constexpr Engine::Color kSelected = Engine::colorFromRgba8(151, 189, 64, 255);
    static constexpr Engine::Color kUnselected = Engine::colorFromRgba8(210, 104, 73, 255);

    // Starts a trivia quiz of the chosen topic with the loading panel; set by the quiz module
    // when it is part of the build. Returns false when the quiz cannot start.
    static inline std::function<bool(Engine::Runtime&, Engine::GameObject* panelLoading, bool professional)> startTrivia;

    Engine::WeakRef<Engine::GameObject> panelInfo;
    Engine::WeakRef<Engine::GameObject> panelConf;
    Engine::WeakRef<Engine::GameObject> panelLanguage;
    Engine::WeakRef<Engine::GameObject> configPanel;
    Engine::WeakRef<API::NauticSchoolPromptController> nauticSchoolController;
    Engine::WeakRef<Engine::Text> versiontxt;
    Engine::WeakRef<Engine::GameObject> panelLoading;
    Engine::WeakRef<Engine::GameObject> topicPanel;

    std::string typeName() const override { return "MainMenuController"; }
    void describe(Engine::Description& out) const override;

    // Button handlers.
    void LearnClick();
    void TriviaClick();
    void SimulationClick();
    void ExitClick();
    void showInfo();
    void showConf(bool value);
    virtual void showLanguage(bool value);
    void setQuality(int setting);
    void setLanguage(int lang);
    void topicSelected(bool topic);
    void closeTopicPanel();

    void onSplashEnd();
    void checkSchoolRecomendationStatus();
    void hidePanels();
    void changeLabels();
    void updateQualityButtons();
    void updateLanguageButtons();
    void uiReposition();
    // Depth-first from `parent` (itself first), the first object of that name.
    static Engine::GameObject* FindTransform(Engine::GameObject* parent, std::string const& name);

    // The label keys the menu fills by the fixed list, in order.
    static std::vector<std::string> const& labelKeys();
    // Keys of the menu's own texts, filled wherever they appear, hidden panels included.
    static std::vector<std::string> const& ownLabelKeys();

    bool splashActivated() const { return m_splashActivated; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void bind(std::string const& buttonName, std::function<void()> handler);
    // Loads a mode's scene when it is part of the build; otherwise says so and stays.
    void openMode(std::string const& scene, std::string const& mode);
    // Shows the note on the Low quality a window drawn in software starts at, the first time the
    // settings open; hides it otherwise.
    void showSoftwareNote(bool panelShown);

    Engine::WeakRef<API::Rest> m_rest;
    Engine::WeakRef<Splash> m_splash;
    bool m_splashActivated { false };
    Engine::WeakRef<Engine::Image> m_high, m_medium, m_low;
    Engine::WeakRef<Engine::Image> m_english, m_spanish, m_languageSelector;
};
