// The main menu: the splash once per launch, the settings panels, the language reload and the
// modes that this build does not have yet.

#include "tests/app/MenuTestSupport.h"

#include "app/Constants.h"
#include "app/HideOnPointerClick.h"
#include "app/MainMenuController.h"
#include "app/Splash.h"

#include "engine/audio/AudioSource.h"
#include "engine/services/Advertising.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace AppTest;

namespace {

// The tests read the menu through the lines the controller describes and through the scene's
// objects. launch() has to come first in each test, because the runtime and gm that these helpers
// use exist only after it.
class MainMenu : public MenuLaunch {
protected:
    MainMenuController& menu() const
    {
        // Looked up at each call and not kept, so that after a scene reload the caller gets the
        // controller of the scene now loaded.
        auto* found = runtime->findObjectOfType<MainMenuController>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Gives the value of the first line with this key, or an empty string when there is none, so a
    // missing key fails a comparison with a panel name.
    std::string describe(std::string const& key) const
    {
        Engine::Description lines;
        menu().describe(lines);
        for (auto const& [k, v] : lines)
            if (k == key)
                return v;
        return {};
    }
    // The true also finds objects in a closed panel, so the colours can be read before the
    // settings are opened. The object must exist and carry an Image.
    Engine::Color colour(std::string const& image) const { return runtime->find(image, true)->getComponent<Engine::Image>()->color; }
    bool tapPlaying() const { return gm->audio && gm->audio->isPlaying(); }
};

}

TEST_F(MainMenu, TheSplashShowsOncePerLaunchThenHidesItself)
{
    launch("UPDATE User SET Language = 1");
    EXPECT_EQ(describe("panels"), "splash");
    // Showing the splash uses up the flag in GameManager, which is why the second load of the menu
    // below shows none.
    EXPECT_FALSE(gm->showSplash);
    finishSplash();
    EXPECT_EQ(describe("panels"), "none");

    // Back on the menu later in the same launch: no splash.
    runtime->scenes().loadScene(Constants::MAIN_MENU_SCENE);
    runner->step();
    runner->step();
    EXPECT_EQ(describe("panels"), "none");
    EXPECT_FALSE(runtime->findWithTag("Splash"));
    EXPECT_TRUE(Engine::Advertising::bannerVisible());
}

TEST_F(MainMenu, TheCurrentLanguageOrQualityChangesNothing)
{
    launch("UPDATE User SET Language = 1, QualitySettings = 2");
    finishSplash();
    click("LanguageButton");
    // Opening the panel plays the tap as well; without the stop, tapPlaying() would report that
    // sound and not the next click.
    gm->audio->stop(); // no sound device moves the tap on here
    click("HighButtonLanguage");
    EXPECT_FALSE(runtime->scenes().loadPending());
    EXPECT_FALSE(tapPlaying());
    EXPECT_EQ(stored("Language"), 1);

    click("CloseLanguageButton");
    click("ConfButton");
    gm->audio->stop();
    click("HighButton");
    EXPECT_FALSE(tapPlaying()) << "choosing the current level plays no tap";
    EXPECT_EQ(colour("HighButton"), MainMenuController::kSelected);
    EXPECT_EQ(colour("LowButton"), MainMenuController::kUnselected);
    EXPECT_EQ(stored("QualitySettings"), 2);

    // The stored levels are High 2, Medium 1 and Low 0, so this is a real change: it plays the
    // tap, is written as 0 and moves the selected colour.
    click("LowButton");
    EXPECT_TRUE(tapPlaying());
    EXPECT_EQ(stored("QualitySettings"), 0);
    EXPECT_EQ(colour("LowButton"), MainMenuController::kSelected);
    EXPECT_EQ(colour("HighButton"), MainMenuController::kUnselected);
    EXPECT_TRUE(runtime->find("LowButton", true)->getComponent<Engine::Button>()->interactable) << "the buttons take input again";
}

TEST_F(MainMenu, SpanishReloadsTheMenuWithTheLanguagePanelOpenAndOneApplicationState)
{
    launch("UPDATE User SET Language = 1");
    finishSplash();
    click("LanguageButton");
    click("MediumButtonLanguage");
    EXPECT_TRUE(runtime->scenes().loadPending());
    runner->step();
    runner->step();
    // The reload must leave exactly one GameManager, the instance from before it, since that
    // object carries state such as showSplash from one load of the menu to the next.
    EXPECT_EQ(runtime->findObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(GameManager::instance(), gm);
    EXPECT_EQ(describe("panels"), "language");
    EXPECT_EQ(describe("language"), "ES");
    EXPECT_FALSE(gm->changedLang);
    EXPECT_EQ(stored("Language"), 2);
    auto* title = runtime->find("LearnButton")->findChild("Title")->getComponent<Engine::Text>();
    EXPECT_EQ(title->text, "Aprender");

    // The marker sits on the Spanish button.
    auto* marker = runtime->find("LanguageSelector")->getComponent<Engine::RectTransform>();
    auto* spanish = runtime->find("MediumButtonLanguage")->getComponent<Engine::RectTransform>();
    EXPECT_EQ(marker->anchoredPosition, spanish->anchoredPosition);
}

TEST_F(MainMenu, AQualityOfNonePaintsEveryQualityButtonUnselected)
{
    launch("UPDATE User SET Language = 1, QualitySettings = 1");
    EXPECT_EQ(colour("MediumButton"), MainMenuController::kSelected);
    gm->quality->setQuality(QualitySetting::None);
    menu().updateQualityButtons();
    for (char const* button : { "HighButton", "MediumButton", "LowButton" }) {
        SCOPED_TRACE(button);
        EXPECT_EQ(colour(button), MainMenuController::kUnselected);
        // The line above would pass with whatever value the constant had; this one pins the colour
        // itself.
        EXPECT_EQ(colour(button), Engine::colorFromRgba8(210, 104, 73, 255));
    }
}

TEST_F(MainMenu, ModesThatAreNotInTheBuildStayOnTheMenu)
{
    launch("UPDATE User SET Language = 1");
    finishSplash();
    for (char const* mode : { "LearnButton", "SimulationButton" }) {
        SCOPED_TRACE(mode);
        click(mode);
        EXPECT_FALSE(runtime->scenes().loadPending());
        EXPECT_TRUE(Engine::Advertising::bannerVisible()) << "the banner stays while the menu does";
    }
    click("TriviaButton");
    EXPECT_EQ(describe("panels"), "topic");
    click("ProfessionalButton");
    EXPECT_EQ(describe("panels"), "none");
    EXPECT_TRUE(Engine::Advertising::bannerVisible());

    // A scene that exists by the time of the click is loaded, the banner removed first.
    runtime->scenes().registerScene(std::string(Constants::LEARN_HOME_SCENE), [](Engine::Runtime&) {});
    // The same click as in the loop now leads to a load, because the scene is registered. Its
    // empty builder is enough, since no frame runs afterwards to build it.
    click("LearnButton");
    EXPECT_TRUE(runtime->scenes().loadPending());
    EXPECT_FALSE(Engine::Advertising::bannerVisible());
}

TEST_F(MainMenu, TheAboutPanelClosesWithAClickAnywhereAndShowsTheVersion)
{
    launch("UPDATE User SET Language = 1");
    finishSplash();
    click("InfoButton");
    EXPECT_EQ(describe("panels"), "about");
    auto* version = runtime->find("AboutPanel")->findChild("Version")->getComponent<Engine::Text>();
    EXPECT_EQ(version->text, "v" + Engine::Application::version());
    // The panel closes through its HideOnPointerClick component, while click() goes through a
    // Button, so the event is handed over directly.
    runtime->find("AboutPanel")->getComponent<HideOnPointerClick>()->onPointerEvent(Engine::PointerEventType::Click, {});
    EXPECT_EQ(describe("panels"), "none");
}

TEST_F(MainMenu, ExitRecordsTheTimeOfUseAndQuits)
{
    launch("UPDATE User SET Language = 1");
    finishSplash();
    click("ExitButton");
    runner->step();
    EXPECT_TRUE(runtime->quitRequested());
    auto events = analytics();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("\"Application.Quit\""), std::string::npos);
    // The 3 seconds come from finishSplash(), which advances the runner by 3.0; the single frames
    // add less than a whole second.
    EXPECT_NE(events.back().find("\"Uso en segundos\":3"), std::string::npos) << events.back();
}

// A first run in a window drawn in software starts at Low and says so once, in the settings, in
// the trainee's language; a reloaded menu (another language) does not say it again.
TEST_F(MainMenu, LowChosenForSoftwareDrawingIsSaidOnceInTheSettings)
{
    // Set before launch(), because the level is chosen while the menu starts: the stored -1
    // becomes 0, which is Low.
    Engine::Application::setDrawnInSoftware(true);
    launch("UPDATE User SET Language = 2, QualitySettings = -1");
    finishSplash();
    EXPECT_EQ(stored("QualitySettings"), 0);
    // Finds the note anew at each call; a pointer kept from before the language change would
    // belong to the menu that was unloaded.
    auto note = [&] { return runtime->find("SoftwareNote", true); };
    ASSERT_NE(note(), nullptr);
    EXPECT_FALSE(note()->activeInHierarchy()) << "nothing is said before the settings open";
    click("ConfButton");
    EXPECT_TRUE(note()->activeInHierarchy());
    EXPECT_EQ(note()->getComponent<Engine::Text>()->text.rfind("Se ha elegido Baja", 0), 0u) << note()->getComponent<Engine::Text>()->text;
    EXPECT_EQ(colour("LowButton"), MainMenuController::kSelected);
    click("CloseConfButton");
    click("ConfButton");
    EXPECT_FALSE(note()->activeInHierarchy()) << "said once";
    click("CloseConfButton");
    click("LanguageButton");
    click("HighButtonLanguage");
    runner->runFrames(3);
    click("CloseLanguageButton");
    click("ConfButton");
    EXPECT_FALSE(note()->activeInHierarchy()) << "not again after the menu reloads";
    // The setting outlives the test and SetUp() does not reset it, so it is put back here for the
    // tests that follow.
    Engine::Application::setDrawnInSoftware(false);
}
