#include "app/GameManager.h"

#include "app/Constants.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Advertising.h"
#include "engine/services/Application.h"

#include <stdexcept>

GameManager* GameManager::instance()
{
    if (auto* stored = Engine::singleInstance<GameManager>())
        return stored;
    if (!Engine::Runtime::exists())
        return nullptr;
    auto* found = Engine::Runtime::current().findObjectOfType<GameManager>();
    if (found)
        Engine::keepSingleInstance(*found);
    return found;
}

void GameManager::onCreate()
{
    // Every reload of the main menu brings a copy, which removes itself: the first one stays.
    if (!Engine::keepSingleInstance(*this))
        return;
    loadSettings();
    updateRunQty();
}

void GameManager::onStart()
{
    if (Engine::singleInstance<GameManager>() != this)
        return;
    Engine::Advertising::start(kAdvertisingPublisherId);
}

void GameManager::loadSettings()
{
    audio = getComponent<Engine::AudioSource>();

    // The first use of the database makes its manager, with the version this scene object expects.
    GameDBM& db = GameDBM::Instance(versionToCheck);
    int stored = 0;
    {
        DBSession session(db);
        DBReader& reader = session.query(Constants::QUERY_LANG);
        if (!reader.read())
            throw std::runtime_error("the database has no trainee row");
        stored = reader.getInt(0);
    }

    language = Language {};
    if (stored == -1) {
        bool spanish = Engine::Application::systemLanguage() == Engine::SystemLanguage::Spanish;
        setLanguage(static_cast<int>(spanish ? Language::LanguageSettings::Spanish : Language::LanguageSettings::English));
    } else {
        DBSession session(db);
        DBReader& reader = session.query(Constants::QUERY_GET_LANG, { { "IDLANGUAGE", stored } });
        if (!reader.read())
            throw std::runtime_error("the stored language " + std::to_string(stored) + " is not in the database");
        language.name = reader.getString(0);
        language.code = reader.getString(1);
        language.language = reader.getInt(2);
    }

    int storedQuality = 0;
    {
        DBSession session(db);
        DBReader& reader = session.query(Constants::QUERY_LOAD_SETTINGS);
        if (!reader.read())
            throw std::runtime_error("the database has no settings row");
        ftvSimul = reader.getInt(0) == 1;
        storedQuality = reader.getInt(1);
        RecommendedByCentre = reader.getInt(2) == 1;
        hasRatedApp = reader.getInt(3) == 1;
        runQty = reader.getInt(4);
    }

    quality = std::make_unique<Quality>(storedQuality);
    LoadLabels();
}

void GameManager::updateRunQty()
{
    runQty += 1;
    DBSession session(GameDBM::Instance());
    session.execute(Constants::QUERY_UPDATE_RUNQTY, { { "RUNQTY", runQty } });
}

void GameManager::LoadLabels()
{
    Engine::LabelMap loaded;
    {
        DBSession session(GameDBM::Instance());
        DBReader& reader = session.query(Constants::QUERY_LABELS);
        while (reader.read()) {
            std::string key = reader.getString(0);
            if (!loaded.emplace(key, reader.getString(1)).second)
                throw std::runtime_error("label key '" + key + "' appears twice in the database");
        }
    }
    // Replaced only once every row is read, so a failure keeps the labels shown so far.
    labels = std::move(loaded);
    // Screens that write labelled texts themselves (the radio's DSC screens) read them from here.
    Engine::publishLabels(labels);
}

std::string GameManager::label(std::string_view key) const
{
    auto it = labels.find(std::string(key));
    return it == labels.end() ? std::string() : it->second;
}

void GameManager::setLanguage(int lang)
{
    DBSession session(GameDBM::Instance());
    DBReader& reader = session.query(Constants::QUERY_GET_LANG, { { "IDLANGUAGE", lang } });
    if (!reader.read())
        throw std::runtime_error("there is no language " + std::to_string(lang) + " in the database");
    Language chosen;
    chosen.name = reader.getString(0);
    chosen.code = reader.getString(1);
    chosen.language = reader.getInt(2);

    session.execute(Constants::QUERY_UPDATE_LANG, { { "IDLANGUAGE", lang } });
    language = std::move(chosen);
}

void GameManager::changeLanguage(int lang)
{
    setLanguage(lang);
    LoadLabels();
    changedLang = true;
    gameObject().runtime().scenes().loadScene(Constants::MAIN_MENU_SCENE);
}

bool GameManager::setQuality(int setting)
{
    if (!quality)
        throw std::logic_error("GameManager::setQuality before the settings were loaded");
    if (quality->setQuality(static_cast<QualitySetting>(setting)))
        return quality->saveToDB();
    return false;
}

void GameManager::updateHasRatedApp()
{
    DBSession session(GameDBM::Instance());
    session.execute(Constants::QUERY_UPDATE_HASRATEDAPP, { { "APPRATE", 1 } });
    hasRatedApp = true;
}

void GameManager::updateFirstTimeViewSimul()
{
    DBSession session(GameDBM::Instance());
    session.execute(Constants::QUERY_UPDATE_FTV_SIMUL, { { "FTV", 0 } });
    ftvSimul = false;
}

int GameManager::adsShowed() { return ++m_adsShowed; }

void GameManager::showAdvertisement()
{
    int n = adsShowed();
    if (n % 3 != 0)
        Engine::Advertising::showInterstitial();
    else if (Engine::Advertising::isRewardedReady())
        Engine::Advertising::showRewarded();
}

void GameManager::playTap()
{
    if (audio)
        audio->play();
}

void GameManager::DestroyController(Engine::GameObject& controller) { controller.runtime().destroy(controller); }

void GameManager::describe(Engine::Description& out) const
{
    out.emplace_back("language", std::to_string(language.language));
    out.emplace_back("languageCode", language.code);
    out.emplace_back("quality", std::to_string(quality ? static_cast<int>(quality->Setting()) : -1));
    out.emplace_back("runQty", std::to_string(runQty));
    out.emplace_back("labels", std::to_string(labels.size()));
    out.emplace_back("ftvSimul", ftvSimul ? "true" : "false");
    out.emplace_back("hasRatedApp", hasRatedApp ? "true" : "false");
    out.emplace_back("scenarioid", std::to_string(scenarioid));
    out.emplace_back("adOccasions", std::to_string(m_adsShowed));
}
