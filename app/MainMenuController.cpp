/*
 * Drives the main menu: it ties the scene's buttons, found by name, to handlers that open scenes,
 * show or hide panels and change the graphics level or the language. onCreate binds the buttons
 * and gives the splash its end callback; onStart then collects the button images, paints the
 * current choices, fills the labels and hides the panels. The check that may open the school
 * prompt starts from onStart when there is no splash, and is otherwise left to the splash's
 * callback. The settings themselves live in GameManager, which is looked up at each use and may be
 * null.
 */
#include "app/MainMenuController.h"

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/Splash.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"
#include "app/web/NauticSchoolPromptController.h"
#include "app/web/Rest.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Labels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

void setActive(Engine::WeakRef<Engine::GameObject> const& object, bool active)
{
    if (object)
        object->setActive(active);
}

bool shown(Engine::WeakRef<Engine::GameObject> const& object) { return object && object->activeSelf(); }

void tap()
{
    if (GameManager* gm = GameManager::instance())
        gm->playTap();
}

// A missing object or image gives an empty reference and a warning, not a failure: the code that
// paints tests each reference first, so a menu without that button still runs.
Engine::WeakRef<Engine::Image> imageNamed(Engine::GameObject* parent, std::string const& name)
{
    Engine::GameObject* found = MainMenuController::FindTransform(parent, name);
    Engine::Image* image = found ? found->getComponent<Engine::Image>() : nullptr;
    if (!image) {
        Engine::Log::warning("MainMenu: no image '" + name + "' in the settings panels");
        return {};
    }
    return image->refAs<Engine::Image>();
}

}

std::vector<std::string> const& MainMenuController::labelKeys()
{
    static std::vector<std::string> const keys = { "TitleLearnlbl", "TitleTrivialbl", "TitleSimullbl", "ResumeLearnlbl",
        "ResumeTrivialbl", "ResumeSimullbl", "SelectTopiclbl", "SkipperTopiclbl", "ProfessionalTopiclbl", "OpNoDialoglbl",
        "OpYesDialoglbl", "RecommendationQuestionlbl", "SelectSchoollbl", "CancelEvallbl", "Sendlbl", "Returnlbl", "Graphicslbl",
        "HighQualitylbl", "MediumQualitylbl", "LowQualitylbl", "Languagelbl", "Configlbl", "ThankYoulbl", "DropCountrylbl",
        "DropSchoollbl" };
    return keys;
}

// These are compared with object tags, not object names: "LearnButton" here is a tag, while
// onCreate binds an object of that name.
std::vector<std::string> const& MainMenuController::ownLabelKeys()
{
    static std::vector<std::string> const keys = { "Langlbl", "Loadinglbl", "TapToContlbl", "Aboutlbl", "AboutTextlbl",
        "Exitlbl", "MenuTaglinelbl", "LearnButton", "StartTrivlbl", "StartSimullbl" };
    return keys;
}

// A null parent gives null, so callers can pass the pointer of an unset panel without testing it.
Engine::GameObject* MainMenuController::FindTransform(Engine::GameObject* parent, std::string const& name)
{
    return parent ? parent->findChild(name, true) : nullptr;
}

void MainMenuController::onCreate()
{
    if (auto* rest = getComponent<API::Rest>())
        m_rest = rest->refAs<API::Rest>();
    // The school prompt asks the service through the menu's web-service client.
    if (nauticSchoolController && !nauticSchoolController->rest)
        nauticSchoolController->rest = m_rest;
    m_splashActivated = false;
    GameManager* gm = GameManager::instance();
    Engine::Runtime& runtime = gameObject().runtime();
    Engine::GameObject* splashObject = nullptr;
    runtime.forEachObject([&](Engine::GameObject& o) {
        if (o.compareTag("Splash") && !o.isDestroyed())
            splashObject = &o;
        // Returning false ends the walk, so the first live object tagged Splash is the one used.
        return splashObject == nullptr;
    });
    Splash* splash = splashObject ? splashObject->getComponent<Splash>() : nullptr;

    bind("LearnButton", [this] { LearnClick(); });
    bind("TriviaButton", [this] { TriviaClick(); });
    bind("SimulationButton", [this] { SimulationClick(); });
    bind("ExitButton", [this] { ExitClick(); });
    bind("InfoButton", [this] { showInfo(); });
    bind("ConfButton", [this] { showConf(true); });
    bind("CloseConfButton", [this] { showConf(false); });
    bind("LanguageButton", [this] { showLanguage(true); });
    bind("CloseLanguageButton", [this] { showLanguage(false); });
    // GameManager::setQuality casts these numbers to QualitySetting, so they must follow the
    // values of that enum.
    bind("HighButton", [this] { setQuality(2); });
    bind("MediumButton", [this] { setQuality(1); });
    bind("LowButton", [this] { setQuality(0); });
    // Despite their names these two choose a language: 1 is English and 2 is Spanish, as in
    // Language::LanguageSettings.
    bind("HighButtonLanguage", [this] { setLanguage(1); });
    bind("MediumButtonLanguage", [this] { setLanguage(2); });
    bind("SkipperButton", [this] { topicSelected(false); });
    bind("ProfessionalButton", [this] { topicSelected(true); });
    bind("CloseTopicButton", [this] { closeTopicPanel(); });

    if (!splash)
        return;
    m_splash = splash->refAs<Splash>();
    // Set whenever a splash exists, even one that stays hidden below; onStart then leaves the
    // school check to OnSplashEnd.
    m_splashActivated = true;
    // Assigned before Init, so the callback is in place by the time the splash starts.
    splash->OnSplashEnd = [this] { onSplashEnd(); };
    bool show = gm && gm->showSplash;
    splashObject->setActive(show);
    if (show) {
        // The flag lives in GameManager, which outlasts the menu scene, so a menu loaded again in
        // the same launch keeps its splash hidden.
        gm->showSplash = false;
        splash->Init();
    }
}

// Looks the button up by object name in the whole runtime and adds the handler to its click
// listeners. A name without a button is logged and skipped, so the remaining buttons still get
// bound.
void MainMenuController::bind(std::string const& buttonName, std::function<void()> handler)
{
    Engine::GameObject* object = gameObject().runtime().find(buttonName, true);
    Engine::Button* button = object ? object->getComponent<Engine::Button>() : nullptr;
    if (!button) {
        Engine::Log::warning("MainMenu: no button '" + buttonName + "'");
        return;
    }
    button->onClick.addListener(std::move(handler));
}

void MainMenuController::onStart()
{
    uiReposition();
    Engine::Advertising::showBanner(Engine::BannerPosition::Bottom, Engine::BannerSize::SmartLandscape);

    Engine::GameObject* conf = panelConf.get();
    m_high = imageNamed(conf, "HighButton");
    m_medium = imageNamed(conf, "MediumButton");
    m_low = imageNamed(conf, "LowButton");
    // The language buttons sit in their own panel beside the graphics one.
    Engine::GameObject* language = panelLanguage ? panelLanguage.get() : conf;
    m_english = imageNamed(language, "HighButtonLanguage");
    m_spanish = imageNamed(language, "MediumButtonLanguage");
    m_languageSelector = imageNamed(language, "LanguageSelector");
    if (versiontxt)
        versiontxt->setText("v" + Engine::Application::version());

    // Both updates paint through the image references collected above; run any earlier, they would
    // find them empty and change nothing.
    updateQualityButtons();
    updateLanguageButtons();
    // The labels go in before hidePanels, while the panels have not yet been hidden here: filling
    // hidden ones would only bring warnings.
    changeLabels();
    hidePanels();
    setActive(panelInfo, false);
    setActive(panelLoading, false);
    if (!m_splashActivated)
        checkSchoolRecomendationStatus();
    GameManager* gm = GameManager::instance();
    // GameManager::changeLanguage sets changedLang before it reloads the menu, so the language
    // panel is open again after a change. Otherwise this call closes the panel without a sound.
    showLanguage(gm && gm->changedLang);
}

void MainMenuController::uiReposition()
{
    if (!configPanel)
        return;
    if (auto* rect = configPanel->getComponent<Engine::RectTransform>()) {
        // With position and size set to zero, the anchors alone decide the rectangle. In a parent
        // 1000 wide and 500 high it runs from 10 to 300 across and from 400 to 485 in height.
        rect->setAnchors({ 0.01f, 0.8f }, { 0.3f, 0.97f });
        rect->anchoredPosition = glm::vec2(0.0f);
        rect->sizeDelta = glm::vec2(0.0f);
    }
    if (auto* row = configPanel->getComponent<Engine::HorizontalLayoutGroup>())
        row->childAlignment = Engine::Alignment::MiddleLeft;
}

void MainMenuController::changeLabels()
{
    GameManager* gm = GameManager::instance();
    if (!gm)
        return;
    Engine::applyLabelsByKeys(gameObject().runtime(), gm->labels, labelKeys());
    // The menu's own texts may appear more than once and in hidden panels.
    auto const& own = ownLabelKeys();
    gameObject().runtime().forEachObject([&](Engine::GameObject& o) {
        // A key with no stored label empties the text, because GameManager::label answers an empty
        // string for it.
        if (std::find(own.begin(), own.end(), o.tag()) != own.end())
            if (auto* text = o.getComponent<Engine::Text>())
                text->setText(Engine::expandLineBreaks(gm->label(o.tag())));
        return true;
    });
}

void MainMenuController::updateQualityButtons()
{
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->quality)
        return;
    auto paint = [](Engine::WeakRef<Engine::Image> const& image, bool selected) {
        if (image)
            image->color = selected ? kSelected : kUnselected;
    };
    switch (gm->quality->Setting()) {
    // No button stands for None: the three comparisons below fail and all three buttons are
    // painted unselected.
    case QualitySetting::None:
    case QualitySetting::Low:
    case QualitySetting::Medium:
    case QualitySetting::High: {
        QualitySetting current = gm->quality->Setting();
        paint(m_low, current == QualitySetting::Low);
        paint(m_medium, current == QualitySetting::Medium);
        paint(m_high, current == QualitySetting::High);
        break;
    }
    default:
        break;
    }
}

void MainMenuController::updateLanguageButtons()
{
    GameManager* gm = GameManager::instance();
    if (!gm || !m_languageSelector)
        return;
    // Stays empty for an id other than 1 or 2, such as the 0 of a language not loaded yet; the
    // marker then keeps its place.
    Engine::WeakRef<Engine::Image> target;
    if (gm->language.language == 1)
        target = m_english;
    else if (gm->language.language == 2)
        target = m_spanish;
    if (!target)
        return;
    auto* marker = m_languageSelector->rectTransform();
    auto* button = target->rectTransform();
    if (!marker || !button)
        return;
    // The marker keeps its own size and takes the button's place.
    marker->anchorMin = button->anchorMin;
    marker->anchorMax = button->anchorMax;
    marker->pivot = button->pivot;
    // Anchors and position are relative to the parent, so the marker lands on the button only if
    // both have the same parent, or parents with the same rectangle.
    marker->anchoredPosition = button->anchoredPosition;
}

// The language, about and loading panels are not touched here; onStart sets those itself.
void MainMenuController::hidePanels()
{
    setActive(topicPanel, false);
    setActive(panelConf, false);
    if (nauticSchoolController)
        nauticSchoolController->closePrompt();
}

void MainMenuController::onSplashEnd() { checkSchoolRecomendationStatus(); }

void MainMenuController::checkSchoolRecomendationStatus()
{
    if (!nauticSchoolController)
        return;
    // Without its database the trainer shows why and asks nothing more.
    if (GameManager* gm = GameManager::instance(); gm && !gm->hasDatabase())
        return;
    // No row, a null and a 0 all count as unanswered; only a non-zero value keeps the prompt away.
    // The inner block ends the database session before getCountries starts the prompt.
    bool answered = false;
    {
        DBSession session(GameDBM::Instance());
        DBReader& rows = session.query(Constants::QUERY_RECOMMENDED_BY_CENTRE);
        answered = rows.read() && !rows.isNull(0) && rows.getInt(0) != 0;
    }
    if (answered)
        return;
    nauticSchoolController->getCountries();
}

void MainMenuController::openMode(std::string const& scene, std::string const& mode)
{
    Engine::Runtime& runtime = gameObject().runtime();
    // Tested before the banner is removed, so a menu that stays on screen keeps its banner
    // request.
    if (!runtime.scenes().hasScene(scene)) {
        Engine::Log::info("MainMenu: " + mode + " is not part of this build yet (no scene '" + scene + "'); staying on the menu");
        return;
    }
    Engine::Advertising::removeBanner();
    runtime.scenes().loadScene(scene);
}

void MainMenuController::LearnClick()
{
    Engine::Analytics::customEvent("Aprendizaje");
    tap();
    openMode(std::string(Constants::LEARN_HOME_SCENE), "learning");
}

void MainMenuController::SimulationClick()
{
    Engine::Analytics::customEvent("Simulation");
    tap();
    openMode(std::string(Constants::SIMULATION_HOME_SCENE), "the simulator");
}

void MainMenuController::TriviaClick()
{
    tap();
    setActive(topicPanel, true);
    // The title is written again at each opening, because a failed start in topicSelected may have
    // replaced it with the message about missing questions.
    if (Engine::GameObject* title = gameObject().runtime().findWithTag(Constants::SELECT_TOPIC_LBL))
        if (auto* text = title->getComponent<Engine::Text>())
            if (GameManager* gm = GameManager::instance())
                text->setText(gm->label(Constants::SELECT_TOPIC_LBL));
}

void MainMenuController::closeTopicPanel()
{
    tap();
    setActive(topicPanel, false);
}

// True stands for the professional topic and false for the skipper's, as bound in onCreate; the
// value is passed on to startTrivia.
void MainMenuController::topicSelected(bool topic)
{
    Engine::Analytics::customEvent(topic ? "Trivia - Pro" : "Trivia - Deportivo");
    // startTrivia may be unset. The topic panel then closes, and the banner has not been touched
    // yet.
    if (!startTrivia) {
        Engine::Log::info("MainMenu: the trivia quiz is not part of this build yet; staying on the menu");
        setActive(topicPanel, false);
        return;
    }
    Engine::Advertising::removeBanner();
    // The banner is already gone and startTrivia was handed the loading panel, so a failure has to
    // undo both. The topic panel is left as it is, to show the reason.
    if (!startTrivia(gameObject().runtime(), panelLoading.get(), topic)) {
        Engine::Log::warning("MainMenu: the trivia quiz could not start; staying on the menu");
        Engine::Advertising::showBanner(Engine::BannerPosition::Bottom, Engine::BannerSize::SmartLandscape);
        setActive(panelLoading, false);
        // The topic card says why, in place of its title.
        if (Engine::GameObject* title = gameObject().runtime().findWithTag(Constants::SELECT_TOPIC_LBL))
            if (auto* text = title->getComponent<Engine::Text>())
                if (GameManager* gm = GameManager::instance())
                    text->setText(Engine::expandLineBreaks(gm->label(Constants::NO_QUESTIONS_LBL)));
    }
}

void MainMenuController::ExitClick()
{
    // Sent before the quit request, with the seconds since start-up as its value.
    Engine::Analytics::customEvent("Application.Quit", { { "Uso en segundos", Engine::Time::realtimeSinceStartup() } });
    Engine::Application::quit();
}

void MainMenuController::showInfo()
{
    Engine::Analytics::customEvent("Show About");
    tap();
    setActive(panelInfo, true);
}

// Only opening plays the tap; closing is silent. Both go through showSoftwareNote, which hides the
// note again on closing.
void MainMenuController::showConf(bool value)
{
    if (value)
        tap();
    setActive(panelConf, value);
    showSoftwareNote(value);
}

void MainMenuController::showSoftwareNote(bool panelShown)
{
    Engine::GameObject* note = panelConf ? FindTransform(panelConf.get(), "SoftwareNote") : nullptr;
    if (!note)
        return;
    // The test below asks panelShown first, so closing the panel does not reach
    // takeSoftwareDrawingNote and cannot use up the one showing of the note.
    GameManager* gm = GameManager::instance();
    // Said once: the first time the settings open in the launch that chose Low for a window
    // drawn in software.
    bool show = panelShown && gm && gm->quality && gm->quality->takeSoftwareDrawingNote();
    if (show) {
        if (auto* text = note->getComponent<Engine::Text>())
            text->setText(gm->label("SoftwareLowNotelbl"));
    }
    // Also runs when the note is not due, which hides one left over from an earlier opening.
    note->setActive(show);
}

void MainMenuController::showLanguage(bool value)
{
    if (value)
        tap();
    setActive(panelLanguage, value);
    // Cleared on opening and on closing alike, so one change of language reopens the panel for one
    // reload only.
    if (GameManager* gm = GameManager::instance())
        gm->changedLang = false;
}

void MainMenuController::setQuality(int setting)
{
    GameManager* gm = GameManager::instance();
    if (!gm)
        return;
    Engine::Analytics::customEvent("Set Quality", { { "Quality:", static_cast<long long>(setting) } });
    std::vector<Engine::Button*> buttons;
    // The buttons are reached through the images found in onStart, as both sit on the same
    // objects; an image that was not found is left out.
    for (auto const* image : { m_high.get(), m_medium.get(), m_low.get() })
        if (image)
            if (auto* button = image->getComponent<Engine::Button>())
                buttons.push_back(button);
    // The buttons are locked while the level is applied and stored, and each way out of this
    // function must unlock them.
    for (auto* button : buttons)
        button->interactable = false;
    bool changed = false;
    // A failed save throws. The buttons are unlocked before the exception travels on, or they
    // would stay dead on a menu that remains open; GameManager has by then gone back to the
    // earlier level.
    try {
        changed = gm->setQuality(setting);
    } catch (...) {
        for (auto* button : buttons)
            button->interactable = true;
        throw;
    }
    // False means that the level did not change or was not stored, so there is no tap and the
    // colours stay.
    if (changed) {
        tap();
        updateQualityButtons();
    }
    for (auto* button : buttons)
        button->interactable = true;
}

void MainMenuController::setLanguage(int lang)
{
    GameManager* gm = GameManager::instance();
    // Choosing the language already in use stops here, which spares a database write and a reload
    // of the menu.
    if (!gm || lang == gm->language.language)
        return;
    tap();
    // Stores the language, reloads the labels, sets changedLang and asks for the main menu scene.
    // If it throws, the marker and the texts of this menu stay as they were.
    gm->changeLanguage(lang);
    updateLanguageButtons();
    // The menu is about to be rebuilt in the new language; only a menu that stays is relabelled
    // here (its hidden panels would only warn).
    if (!gameObject().runtime().scenes().loadPending())
        changeLabels();
}

void MainMenuController::describe(Engine::Description& out) const
{
    // The names of the open panels, separated by spaces: with the graphics and language panels
    // open it reads "graphics language".
    std::string panels;
    auto add = [&](char const* name, bool open) {
        if (!open)
            return;
        if (!panels.empty())
            panels += ' ';
        panels += name;
    };
    add("splash", m_splash && m_splash->gameObject().activeSelf());
    add("topic", shown(topicPanel));
    add("graphics", shown(panelConf));
    add("language", shown(panelLanguage));
    add("about", shown(panelInfo));
    add("loading", shown(panelLoading));
    add("school", nauticSchoolController && nauticSchoolController->gameObject().activeSelf());
    out.emplace_back("panels", panels.empty() ? std::string("none") : panels);
    GameManager* gm = GameManager::instance();
    out.emplace_back("language", gm ? gm->language.code : std::string());
    // Without a loaded quality this gives -1, the same value GameManager::describe uses.
    out.emplace_back("quality", gm && gm->quality ? std::to_string(static_cast<int>(gm->quality->Setting())) : std::string("-1"));
    auto colour = [](Engine::WeakRef<Engine::Image> const& image) -> std::string {
        if (!image)
            return "none";
        auto c = image->color;
        // Adding 0.5 before the cast rounds to the nearest whole number: 0.5 gives 127.5, then
        // 128, and 1.0 gives 255.
        auto byte = [](float v) { return std::to_string(static_cast<int>(v * 255.0f + 0.5f)); };
        return byte(c.r) + "," + byte(c.g) + "," + byte(c.b) + "," + byte(c.a);
    };
    out.emplace_back("highButton", colour(m_high));
    out.emplace_back("mediumButton", colour(m_medium));
    out.emplace_back("lowButton", colour(m_low));
    // The advertising layer is a stand-in that draws nothing: the screen holds no banner, whatever
    // was asked of it; what was asked is said apart.
    out.emplace_back("banner", "none on screen");
    out.emplace_back("bannerRequest", Engine::Advertising::bannerVisible() ? "shown" : "removed");
}
