#include "app/MainMenuScene.h"

#include "app/AppSceneTypes.h"
#include "app/Constants.h"
#include "app/FPSDisplay.h"
#include "app/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Labels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

std::string qualityLabelKey(QualitySetting setting)
{
    switch (setting) {
    case QualitySetting::Low:
        return std::string(Constants::LOW_QUALITY);
    case QualitySetting::Medium:
        return std::string(Constants::MEDIUM_QUALITY);
    case QualitySetting::High:
        return std::string(Constants::HIGH_QUALITY);
    default:
        return {};
    }
}

// The plain screen of the main menu: the language and the graphics quality in force, in the
// trainee's language. The two headings are labels applied by scan; the values are written here.
class MainMenuStatus final : public Engine::Component {
public:
    std::string typeName() const override { return "MainMenuStatus"; }

    Engine::Text* languageValue { nullptr };
    Engine::Text* qualityValue { nullptr };

    void describe(Engine::Description& out) const override
    {
        out.emplace_back("language", languageValue ? languageValue->text : std::string());
        out.emplace_back("quality", qualityValue ? qualityValue->text : std::string());
    }

protected:
    void onStart() override
    {
        GameManager* gm = GameManager::instance();
        if (!gm)
            return;
        Engine::applyLabelsByScan(gameObject().runtime(), gm->labels);
        if (languageValue)
            languageValue->setText(gm->language.name);
        if (qualityValue)
            qualityValue->setText(gm->quality ? gm->label(qualityLabelKey(gm->quality->Setting())) : std::string());
    }
};

Engine::Text& addText(Engine::GameObject& parent, std::string name, std::string tag, glm::vec2 position, float size)
{
    auto& object = parent.createChild(std::move(name));
    if (!tag.empty())
        object.setTag(std::move(tag));
    auto& rect = object.addComponent<Engine::RectTransform>();
    rect.setAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.anchoredPosition = position;
    rect.sizeDelta = glm::vec2(600.0f, 48.0f);
    auto& text = object.addComponent<Engine::Text>();
    text.fontSize = size;
    text.alignment = Engine::Alignment::MiddleCenter;
    return text;
}

}

void buildMainMenuScene(Engine::Runtime& runtime)
{
    auto& manager = runtime.createObject("GameManager");
    manager.setTag(std::string(Constants::GO_GAMEMANAGER));
    auto& tap = manager.addComponent<Engine::AudioSource>();
    try {
        tap.clip = Engine::Resources::loadClip("Audio/FX/Common/Tap");
    } catch (Engine::ResourceError const& e) {
        // Buttons still work without their click.
        Engine::Log::warning(std::string("MainMenu: no tap sound: ") + e.what());
    }
    auto& gm = manager.addComponent<GameManager>();
    gm.versionToCheck = GameManager::kExpectedDatabaseVersion;

    auto& canvasObject = runtime.createObject("MainMenuStatus");
    canvasObject.addComponent<Engine::RectTransform>();
    canvasObject.addComponent<Engine::Canvas>();
    auto& status = canvasObject.addComponent<MainMenuStatus>();
    addText(canvasObject, "LanguageTitle", std::string(Constants::LANGUAGE), { 0.0f, 90.0f }, 28.0f);
    status.languageValue = &addText(canvasObject, "LanguageValue", {}, { 0.0f, 40.0f }, 36.0f);
    addText(canvasObject, "QualityTitle", std::string(Constants::QUALITY), { 0.0f, -40.0f }, 28.0f);
    status.qualityValue = &addText(canvasObject, "QualityValue", {}, { 0.0f, -90.0f }, 36.0f);
    auto& fps = addText(canvasObject, "FPS", {}, { 0.0f, -360.0f }, 16.0f);
    fps.gameObject().addComponent<FPSDisplay>();
}

void registerMainMenuScene(Engine::Runtime& runtime)
{
    if (!Engine::sceneTypes().find<GameManager>())
        registerAppSceneTypes(Engine::sceneTypes());
    runtime.scenes().registerScene(std::string(Constants::MAIN_MENU_SCENE), buildMainMenuScene);
}
