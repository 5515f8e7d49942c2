/*
 * Opens four scenes one after another on a data folder that cannot be created, and checks that
 * each shows the start-up problem and logs a single error. Every round gets its own runtime with
 * all scenes registered, after the shared database instance and the advertising state have been
 * reset.
 */
#include "scenario/ScenarioSceneTypes.h"
#include "scenario/SimulationScreens.h"

#include "app/GameManager.h"
#include "app/MainMenuScene.h"
#include "app/db/GameDBM.h"
#include "learning/LearningScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/services/Advertising.h"

#include "tests/support/LoggedErrors.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A scene opened directly (--scene NAME) on a data folder the trainer cannot use: the start-up
// problem screen comes up over it, and the log holds that one error and nothing that follows from it.
TEST(DirectScenes, OnAnUnusableDataFolderEachSaysOnlyWhy)
{
    TestSupport::TempFolder folder("vhf-direct-test");
    std::filesystem::path const& temp = folder.path();
    std::ofstream(temp / "aFile") << "x";
    // The folder would lie below a regular file, so it cannot be made, which gives the "Not a
    // directory" text expected below.
    Engine::Paths::setDataFolder(temp / "aFile" / "data");
    TestSupport::LoggedErrors logged;
    std::vector<std::string>& errors = logged.lines;
    for (char const* scene : { "Simulation", "SimulationHome", "LearnHome", "EvaluationEnd" }) {
        SCOPED_TRACE(scene);
        GameDBM::resetInstance();
        Engine::Advertising::reset();
        // Cleared for each scene, so the count of one covers this scene only.
        errors.clear();
        {
            Engine::Runtime runtime;
            Engine::HeadlessRunner runner(runtime);
            registerMainMenuScene(runtime);
            registerLearningScenes(runtime);
            Simulation::Scenario::registerScenarioScenes(runtime);
            registerSimulationHomeScene(runtime);
            ASSERT_TRUE(runtime.scenes().loadSceneNow(scene)) << runtime.scenes().lastLoadError();
            // Two seconds of frames give later errors time to show up.
            runner.runFrames(120);
            EXPECT_NE(runtime.find("StartupProblem"), nullptr);
            ASSERT_EQ(errors.size(), 1u) << errors.back();
            EXPECT_NE(errors.front().find("cannot be used: Not a directory"), std::string::npos) << errors.front();
        }
    }
    // Both settings outlive the test and are put back for those that follow.
    GameDBM::resetInstance();
    Engine::Paths::setDataFolder({});
}

}
