#include "app/MainMenuScene.h"

#include "app/Constants.h"
#include "app/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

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
// trainee's language.
class MainMenuStatus final : public Engine::Component {
public:
    std::string typeName() const override { return "MainMenuStatus"; }

    std::string languageLine;
    std::string qualityLine;

    void describe(Engine::Description& out) const override
    {
        out.emplace_back("language", languageLine);
        out.emplace_back("quality", qualityLine);
    }

protected:
    void onStart() override
    {
        GameManager* gm = GameManager::instance();
        if (!gm)
            return;
        languageLine = gm->label(Constants::LANGUAGE) + ": " + gm->language.name;
        std::string quality = gm->quality ? gm->label(qualityLabelKey(gm->quality->Setting())) : std::string();
        qualityLine = gm->label(Constants::QUALITY) + ": " + quality;
    }
};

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

    auto& screen = runtime.createObject("MainMenuStatus");
    screen.addComponent<MainMenuStatus>();
}

void registerMainMenuScene(Engine::Runtime& runtime)
{
    runtime.scenes().registerScene(std::string(Constants::MAIN_MENU_SCENE), buildMainMenuScene);
}
