// A save that fails on a full disk, met through the window's own mouse events: the trainer goes
// on, and the screen the trainee clicked on says that the change was not saved.

#include "tests/platform/desktop/WindowFixture.h"
#include "tests/support/FullDisk.h"

#include "app/Configuration.h"
#include "app/GameManager.h"
#include "app/Quality.h"
#include "app/SaveFailedNotice.h"
#include "app/db/GameDBM.h"

#include "engine/ui/Button.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

using TestSupport::FullDisk;

class SaveFailureWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
            return;
        data = std::filesystem::temp_directory_path() / ("vhf-save-failure-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine::Paths::setDataFolder(data);
        GameDBM::resetInstance();
    }
    void TearDown() override
    {
        FullDisk::full = false;
        WindowFixture::TearDown();
        GameDBM::resetInstance();
        Engine::Paths::setDataFolder({});
        std::filesystem::remove_all(data);
    }

    int storedLanguage() const
    {
        SQLite::Database db(data / GameDBM::dbName, SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "SELECT Language FROM User");
        query.executeStep();
        return query.getColumn(0).getInt();
    }

    std::filesystem::path data;
};

}

TEST_F(SaveFailureWindow, AClickWhoseSaveMeetsAFullDiskKeepsTheTrainerRunningAndSaysSo)
{
    FullDisk disk;
    // The trainer's state (which opens the database) and a settings button that saves the
    // language, covering canvas x 540..740, y 300..380: window pixels x 540..740, y 420..500.
    open([](Engine::Runtime& rt) {
        rt.createObject("GameManager").addComponent<GameManager>();
        auto& root = canvas(rt);
        auto& settings = root.addComponent<Configuration>();
        image(root, "SpanishButton", { 540, 300, 200, 80 }, { 0.2f, 0.5f, 0.8f, 1 });
        rt.find("SpanishButton")->addComponent<Engine::Button>().onClick.addListener([&settings] { settings.changeToSpanish(); });
    });
    GameManager* gm = GameManager::instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->hasDatabase()) << gm->startupProblem;
    int const before = storedLanguage();
    ASSERT_NE(before, 2);

    FullDisk::full = true;
    pushMouse(SDL_MOUSEBUTTONDOWN, 640, 460);
    pushMouse(SDL_MOUSEBUTTONUP, 640, 460);
    ASSERT_NO_THROW(frame());
    Desktop::Picture shown = frame();
    keep(shown, "save-failed-notice");
    FullDisk::full = false;

    Engine::GameObject* notice = runtime.find(SaveFailedNotice::kObjectName);
    ASSERT_NE(notice, nullptr) << "the screen says nothing of the failed save";
    EXPECT_EQ(notice->getComponent<SaveFailedNotice>()->text, "The change was not saved: the disk is full. Free some space on it and try again.");
    // The strip is drawn along the top of the window, over the screen.
    EXPECT_GT(countPixels(shown, 400, 30, 480, 20, [](glm::u8vec4 p) { return p.r > 120 && p.g < 60 && p.b < 60; }), 480 * 20 / 2);
    EXPECT_EQ(storedLanguage(), before);

    // The trainer runs on: with room on the disk again, the same click saves.
    pushMouse(SDL_MOUSEBUTTONDOWN, 640, 460);
    pushMouse(SDL_MOUSEBUTTONUP, 640, 460);
    frame();
    EXPECT_EQ(storedLanguage(), 2);
}

TEST_F(SaveFailureWindow, AGraphicsLevelWhoseSaveFailsIsNotMadeAndTheSameChoiceLaterSaves)
{
    FullDisk disk;
    // A settings button that chooses Medium, as the main menu's does, at the same place.
    open([](Engine::Runtime& rt) {
        rt.createObject("GameManager").addComponent<GameManager>();
        auto& root = canvas(rt);
        image(root, "MediumButton", { 540, 300, 200, 80 }, { 0.2f, 0.5f, 0.8f, 1 });
        rt.find("MediumButton")->addComponent<Engine::Button>().onClick.addListener([] { GameManager::instance()->setQuality(1); });
    });
    GameManager* gm = GameManager::instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->hasDatabase()) << gm->startupProblem;
    ASSERT_NE(gm->quality->Setting(), QualitySetting::Medium);
    QualitySetting const before = gm->quality->Setting();

    FullDisk::full = true;
    pushMouse(SDL_MOUSEBUTTONDOWN, 640, 460);
    pushMouse(SDL_MOUSEBUTTONUP, 640, 460);
    ASSERT_NO_THROW(frame());
    FullDisk::full = false;
    EXPECT_NE(runtime.find(SaveFailedNotice::kObjectName), nullptr);
    EXPECT_EQ(gm->quality->Setting(), before) << "the level in use is not the one stored";

    pushMouse(SDL_MOUSEBUTTONDOWN, 640, 460);
    pushMouse(SDL_MOUSEBUTTONUP, 640, 460);
    frame();
    EXPECT_EQ(gm->quality->Setting(), QualitySetting::Medium);
    SQLite::Database db(data / GameDBM::dbName, SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT QualitySettings FROM User");
    ASSERT_TRUE(query.executeStep());
    EXPECT_EQ(query.getColumn(0).getInt(), static_cast<int>(QualitySetting::Medium));
}
