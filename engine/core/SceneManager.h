#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class Runtime;

// The outcome of a background scene load.
struct SceneLoad {
    std::string name;
    bool isDone { false };
};

// Scenes by name. A load is deferred to the end of the frame; it ends every object that is not
// kept across loads (with its routines), then builds the new scene.
class SceneManager {
public:
    using Builder = std::function<void(Runtime&)>;

    explicit SceneManager(Runtime& runtime)
        : m_runtime(runtime)
    {
    }

    void registerScene(std::string name, Builder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Marks a registered scene as one made for testing: listed apart from the trainee's.
    void markForTesting(std::string_view name);
    // "no scene named 'NAME'; the scenes are: A, B, C" for a name that is not registered, with
    // "; scenes for testing: T, U" after them when some are marked.
    std::string unknownSceneMessage(std::string_view name) const;

    // Loads at the end of this frame. An unknown name is logged and ignored (returns false).
    bool loadScene(std::string_view name);
    // The same, reporting completion through the returned record.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    // Loads at once (start-up, tests); not from inside a frame. False when the name is unknown
    // or the scene failed to build (see lastLoadError).
    bool loadSceneNow(std::string_view name);
    // Why the last scene load failed to build ("FILE:LINE: message"), empty when it succeeded.
    std::string const& lastLoadError() const { return m_lastError; }

    std::string const& activeSceneName() const { return m_active; }
    bool loadPending() const { return !m_pending.empty(); }

    // Called by the runtime at the end of each frame.
    void processPendingLoad();

    // Called after each scene is built (before its first frame).
    std::function<void(std::string const&)> sceneLoaded;

private:
    Runtime& m_runtime;
    std::map<std::string, Builder, std::less<>> m_builders;
    std::set<std::string, std::less<>> m_forTesting;
    std::string m_active;
    std::string m_pending;
    std::string m_lastError;
    std::shared_ptr<SceneLoad> m_pendingRecord;
};

}
