#include "app/GameManager.h"

#include "app/Constants.h"
#include "app/SaveFailedNotice.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/services/Advertising.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <limits>
#include <stdexcept>

#ifndef VHF_DATABASE_VERSION
#error "VHF_DATABASE_VERSION must be defined by the build"
#endif

int const GameManager::kExpectedDatabaseVersion = VHF_DATABASE_VERSION;

namespace {

// A plain text of the start-up problem screen: read, never pressed, never rich text.
void addProblemText(Engine::GameObject& object, std::string text, char const* font, int fontSize, Engine::Alignment alignment, Engine::Color colour)
{
    auto& t = object.addComponent<Engine::Text>();
    t.text = std::move(text);
    if (font)
        t.font = font;
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = colour;
    t.richText = false;
    t.raycastTarget = false;
}

}

GameManager::GameManager() { ++s_live; }

GameManager::~GameManager() { --s_live; }

GameManager* GameManager::instance()
{
    if (auto* stored = Engine::singleInstance<GameManager>())
        return stored;
    if (s_live == 0 || !Engine::Runtime::exists())
        return nullptr;
    // A scene opened on its own has no trainer's state, and its panels ask every frame: the scene
    // is walked again only once its objects changed.
    static std::uint64_t missedRuntime = 0;
    static std::uint64_t missedVersion = 0;
    Engine::Runtime& runtime = Engine::Runtime::current();
    if (runtime.serial() == missedRuntime && runtime.structureVersion() == missedVersion)
        return nullptr;
    auto* found = runtime.findObjectOfType<GameManager>();
    if (found)
        Engine::keepSingleInstance(*found);
    else {
        missedRuntime = runtime.serial();
        missedVersion = runtime.structureVersion();
    }
    return found;
}

void GameManager::onCreate()
{
    // Every reload of the main menu brings a copy, which removes itself: the first one stays.
    if (!Engine::keepSingleInstance(*this))
        return;
    // A press whose save fails (a full disk) ends that handler only; the screen the trainee
    // acted on says that the change was not saved, in the trainee's language.
    Engine::setHandlerFailureListener([](std::exception const& failure) { SaveFailedNotice::tell(failure); });
    try {
        loadSettings();
        updateRunQty();
    } catch (GameDBM::Unavailable const& e) {
        // Never a silent empty menu: the trainee reads what went wrong and what to do.
        startupProblem = e.what();
        startupProblemEs = e.spanish();
        alreadyRunning = dynamic_cast<GameDBM::InUse const*>(&e) != nullptr;
        // The folder is the other trainer's: not even a line of this one's log goes into it.
        if (alreadyRunning)
            Engine::Log::setFileEnabled(false);
    } catch (std::exception const& e) {
        std::string const folder = Engine::Paths::dataFolder().string();
        startupProblem = std::string("The trainer could not load its settings from its database: ") + e.what() + ". ";
        startupProblemEs = std::string("El entrenador no ha podido leer su configuración de la base de datos. Motivo (en inglés): ") + e.what() + ". ";
        // The advice of the cause: moving the file away abandons the progress, and only serves a
        // file that cannot be repaired.
        switch (GameDBM::causeOf(e)) {
        case GameDBM::FailureCause::DiskFull:
            startupProblem += "The disk that holds " + folder + " is full: free some space on it, then start the trainer again. Your progress is kept.";
            startupProblemEs += "El disco de " + folder + " está lleno: libera espacio en él y vuelve a abrir el entrenador. Tu progreso se conserva.";
            break;
        case GameDBM::FailureCause::Busy:
            startupProblem += "Another trainer or program is using the database in " + folder + ": close it, then start this trainer again.";
            startupProblemEs += "Otro entrenador u otro programa está usando la base de datos de " + folder
                + ": ciérralo y vuelve a abrir este entrenador.";
            break;
        case GameDBM::FailureCause::Damaged:
            startupProblem += "Close the trainer and start it again; if this message comes back, move the file BRIMDATA out of " + folder
                + " to start afresh.";
            startupProblemEs += "Cierra el entrenador y vuelve a abrirlo; si este mensaje vuelve, saca el archivo BRIMDATA de " + folder
                + " para empezar de cero.";
            break;
        case GameDBM::FailureCause::Other:
            startupProblem += "Close the trainer and start it again. Your progress stays in " + folder + ".";
            startupProblemEs += "Cierra el entrenador y vuelve a abrirlo. Tu progreso sigue en " + folder + ".";
            break;
        }
    }
    if (!startupProblem.empty()) {
        // The trainee's own words, as on the screen: no tag of ours before them.
        Engine::Log::error(startupProblem);
        showStartupProblem();
    }
}

void GameManager::showStartupProblem()
{
    bool spanish = Engine::Application::systemLanguage() == Engine::SystemLanguage::Spanish;
    Engine::GameObject& panel = gameObject().createChild("StartupProblem");
    auto& rect = panel.addComponent<Engine::RectTransform>();
    rect.anchorMin = { 0, 0 };
    rect.anchorMax = { 1, 1 };
    rect.sizeDelta = { 0, 0 };
    auto& canvas = panel.addComponent<Engine::Canvas>();
    canvas.sortingOrder = 1000; // over every other screen
    panel.addComponent<Engine::Image>().color = { 0.06f, 0.12f, 0.22f, 1.0f };

    Engine::GameObject& title = panel.createChild("Title");
    auto& titleRect = title.addComponent<Engine::RectTransform>();
    titleRect.anchoredPosition = { 0, 120 };
    titleRect.sizeDelta = { 900, 60 };
    char const* heading = alreadyRunning ? (spanish ? "El entrenador ya está abierto" : "The trainer is already running")
                                         : (spanish ? "El entrenador no puede arrancar" : "The trainer cannot start");
    addProblemText(title, heading, "DejaVuSans-Bold", 34,
        Engine::Alignment::MiddleCenter, { 1, 1, 1, 1 });

    Engine::GameObject& body = panel.createChild("Message");
    auto& bodyRect = body.addComponent<Engine::RectTransform>();
    bodyRect.anchoredPosition = { 0, -40 };
    bodyRect.sizeDelta = { 900, 240 };
    // The system's own reason comes in English; the rest of the screen in the trainee's language.
    std::string const shown = !spanish ? startupProblem : !startupProblemEs.empty() ? startupProblemEs
                                                                                    : "Motivo (en inglés): " + startupProblem;
    addProblemText(body, shown, nullptr, 20, Engine::Alignment::UpperCenter,
        { 0.88f, 0.92f, 0.97f, 1 });

    // The one way on from here: the trainer closes, to be started again on a folder that works.
    Engine::GameObject& exit = panel.createChild("StartupExitButton");
    auto& exitRect = exit.addComponent<Engine::RectTransform>();
    exitRect.anchoredPosition = { 0, -200 };
    exitRect.sizeDelta = { 220, 56 };
    exit.addComponent<Engine::Image>().color = { 0.93f, 0.42f, 0.34f, 1.0f };
    exit.addComponent<Engine::Button>().onClick.addListener([] { Engine::Application::quit(); });
    Engine::GameObject& exitLabel = exit.createChild("Label");
    auto& exitLabelRect = exitLabel.addComponent<Engine::RectTransform>();
    exitLabelRect.anchorMin = { 0, 0 };
    exitLabelRect.anchorMax = { 1, 1 };
    exitLabelRect.sizeDelta = { 0, 0 };
    addProblemText(exitLabel, spanish ? "Salir" : "Exit", "DejaVuSans-Bold", 22, Engine::Alignment::MiddleCenter, { 0.05f, 0.1f, 0.17f, 1 });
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
        bool found = false;
        {
            DBSession session(db);
            DBReader& reader = session.query(Constants::QUERY_GET_LANG, { { "IDLANGUAGE", stored } });
            if (reader.read()) {
                found = true;
                language.name = reader.getString(0);
                language.code = reader.getString(1);
                language.language = reader.getInt(2);
            }
        }
        if (!found) {
            // A language this build does not have: the one of the system, stored in its place.
            Engine::Log::warning("GameManager: stored language " + std::to_string(stored) + " is not in the database; using the system's");
            bool spanish = Engine::Application::systemLanguage() == Engine::SystemLanguage::Spanish;
            setLanguage(static_cast<int>(spanish ? Language::LanguageSettings::Spanish : Language::LanguageSettings::English));
        }
    }

    int storedQuality = 0;
    {
        DBSession session(db);
        DBReader& reader = session.query(Constants::QUERY_LOAD_SETTINGS);
        if (!reader.read())
            throw std::runtime_error("the database has no settings row");
        ftvSimul = reader.getInt(0) == 1;
        long long quality64 = reader.getInt64(1);
        RecommendedByCentre = reader.getInt(2) == 1;
        hasRatedApp = reader.getInt(3) == 1;
        long long runs = reader.getInt64(4);
        // Values from the file are checked before use: a damaged or edited row falls back to
        // the default, and says so.
        storedQuality = static_cast<int>(QualitySetting::None);
        if (quality64 >= static_cast<int>(QualitySetting::None) && quality64 <= static_cast<int>(QualitySetting::High))
            storedQuality = static_cast<int>(quality64);
        else
            Engine::Log::warning("GameManager: stored graphics quality " + std::to_string(quality64) + " is not a level; using the default");
        runQty = 0;
        if (runs >= 0 && runs <= std::numeric_limits<int>::max())
            runQty = static_cast<int>(runs);
        else
            Engine::Log::warning("GameManager: stored run count " + std::to_string(runs) + " is out of range; counting from 0");
    }

    quality = std::make_unique<Quality>(storedQuality);
    LoadLabels();
}

void GameManager::updateRunQty()
{
    // The count stops at its largest value rather than wrapping to a negative one.
    if (runQty < std::numeric_limits<int>::max())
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
    QualitySetting const before = quality->Setting();
    if (!quality->setQuality(static_cast<QualitySetting>(setting)))
        return false;
    try {
        return quality->saveToDB();
    } catch (...) {
        // Not stored, so not made: the level in use stays the one the settings show, and the
        // same choice, made again, is saved.
        quality->setQuality(before);
        throw;
    }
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
    if (!startupProblem.empty())
        out.emplace_back("startupProblem", startupProblem);
    out.emplace_back("adOccasions", std::to_string(m_adsShowed));
}
