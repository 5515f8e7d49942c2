/*
 * Builds application components from scene text and reads them back. Built-in and application
 * types are registered in one table, a small document is parsed against it, and its objects are
 * instantiated in a runtime whose build is opened first and aborted at the end.
 */
#include "app/AppSceneTypes.h"
#include "app/FPSDisplay.h"
#include "app/GameManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"

#include <gtest/gtest.h>

TEST(AppSceneTypes, ASceneFileSetsTheVersionTheApplicationStateExpects)
{
    Engine::TypeRegistry types;
    // Both registrations come before the parse, which is handed the filled table.
    Engine::registerBuiltinSceneTypes(types);
    registerAppSceneTypes(types);
    auto doc = Engine::SceneDocument::parse(R"(<Scene>
  <GameObject name="GameManager" tag="GOGameManager">
    <GameManager versionToCheck="7"/>
  </GameObject>
  <GameObject name="FPS"><FPSDisplay/></GameObject>
</Scene>)",
        "test.xml", types);
    Engine::Runtime runtime;
    runtime.beginBuild();
    auto roots = doc.instantiate(runtime);
    // Stops the test on a wrong count, because the checks below index both roots in document
    // order.
    ASSERT_EQ(roots.size(), 2u);
    auto* gm = roots[0]->getComponent<GameManager>();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->versionToCheck, 7);
    EXPECT_NE(roots[1]->getComponent<FPSDisplay>(), nullptr);
    // Not started: the application state would open the database.
    runtime.abortBuild();
}
