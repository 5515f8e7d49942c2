// Start-up cost on the shipped database: opening the live file with its version check, reading
// the language and the settings row, applying the quality and loading every label, then counting
// the launch. Should stay well under 20 ms.

#include "app/Constants.h"
#include "app/GameManager.h"
#include "app/MainMenuScene.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

GameDBM::Setup setupIn(std::filesystem::path const& folder)
{
    GameDBM::Setup setup;
    setup.dataFolder = folder;
    setup.shippedFolder = Engine::Paths::resourceRoot();
    setup.versionToCheck = GameManager::kExpectedDatabaseVersion;
    return setup;
}

// The database half of start-up: the manager (version check of an existing live file), the
// language, the settings row and all labels.
void BM_DatabaseStartupReads(benchmark::State& state)
{
    Engine::Log::setFileEnabled(false);
    TestSupport::TempFolder data("vhf-startup-bench");
    auto const& folder = data.path();
    GameDBM::createInstance(setupIn(folder)); // the first-run copy, outside the measurement
    GameDBM::resetInstance();
    for (auto _ : state) {
        GameDBM& db = GameDBM::createInstance(setupIn(folder));
        int rows = 0;
        for (auto id : { Constants::QUERY_LANG, Constants::QUERY_LOAD_SETTINGS, Constants::QUERY_LABELS }) {
            DBSession session(db);
            DBReader& reader = session.query(id);
            while (reader.read())
                ++rows;
        }
        benchmark::DoNotOptimize(rows);
        GameDBM::resetInstance();
    }
}
BENCHMARK(BM_DatabaseStartupReads)->Unit(benchmark::kMillisecond);

// The whole of start-up as the trainer does it: the main menu built, the application state made.
void BM_MainMenuStartup(benchmark::State& state)
{
    Engine::Log::setFileEnabled(false);
    TestSupport::TempFolder data("vhf-startup-bench");
    auto const& folder = data.path();
    Engine::Paths::setDataFolder(folder);
    GameDBM::createInstance(setupIn(folder));
    GameDBM::resetInstance();
    for (auto _ : state) {
        Engine::Runtime runtime;
        Engine::HeadlessRunner runner(runtime);
        registerMainMenuScene(runtime);
        runtime.scenes().loadSceneNow(Constants::MAIN_MENU_SCENE);
        benchmark::DoNotOptimize(GameManager::instance());
        state.PauseTiming();
        GameDBM::resetInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainMenuStartup)->Unit(benchmark::kMillisecond);

// One command: the id looked up in the query catalogue (parsed at its first use).
void BM_LoadQuery(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GameDBM::querySql(Constants::QUERY_LABELS));
}
BENCHMARK(BM_LoadQuery)->Unit(benchmark::kMicrosecond);

}
