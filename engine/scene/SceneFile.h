#pragma once

#include "engine/scene/TypeRegistry.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Runtime;
class SceneManager;

// A scene or prefab file that cannot be used, with where: what() reads "FILE:LINE: message"
// ("FILE: message", line 0, when the file itself cannot be read).
class SceneFileError : public std::runtime_error {
public:
    SceneFileError(std::string file, int line, std::string const& message);
    std::string const& file() const { return m_file; }
    int line() const { return m_line; }
    std::string const& message() const { return m_message; }

private:
    std::string m_file;
    int m_line;
    std::string m_message;
};

// A scene or prefab file read and checked whole: the XML, every type, field and value, and every
// reference between its objects. Only a document that passed all of that can be instantiated,
// so a bad file never leaves a half-made scene behind. The format is described in
// docs/scene-files.md.
//
// The document keeps pointers into the registry it was read with; keep that registry alive.
class SceneDocument {
public:
    enum class Kind { Scene,
        Prefab };

    // Reads a document from text; `fileName` names it in errors and resolves nothing.
    // Prefab instances inside are read from the resource root. Throws SceneFileError.
    static SceneDocument parse(std::string_view text, std::string fileName, TypeRegistry const& types);
    // Reads a document from a file under the resource root. Throws SceneFileError.
    static SceneDocument load(std::string_view resourcePath, TypeRegistry const& types);

    SceneDocument(SceneDocument&&) noexcept;
    SceneDocument& operator=(SceneDocument&&) noexcept;
    ~SceneDocument();

    Kind kind() const;
    std::string const& fileName() const;

    // Makes the document's objects: roots of the current scene, or children of `parent` (each
    // keeping its local transform, so a prefab keeps its layout under any parent). Their
    // components get onCreate/onEnable only once every field and reference is set. Returns the
    // objects made for the document's roots (a prefab has exactly one).
    std::vector<GameObject*> instantiate(Runtime& runtime, GameObject* parent = nullptr) const;

private:
    struct Impl;
    explicit SceneDocument(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// The registry scene files are read with by default: the engine's built-in types (see
// BuiltinTypes.h), plus whatever the application adds at start-up.
TypeRegistry& sceneTypes();

// Builds the objects of a scene file into the current scene. Throws SceneFileError.
void loadSceneFile(Runtime& runtime, std::string_view resourcePath, TypeRegistry const& types = sceneTypes());

// Makes a prefab's object tree under `parent` (or as a scene root) and returns its root.
// Throws SceneFileError, having made nothing.
GameObject& instantiatePrefab(Runtime& runtime, std::string_view resourcePath, GameObject* parent = nullptr,
    TypeRegistry const& types = sceneTypes());

// Registers a scene whose content is a scene file, read anew at every load. A file that fails
// to read fails the load (the scene manager logs "FILE:LINE: message" and keeps nothing of it).
void registerSceneFile(SceneManager& scenes, std::string name, std::string resourcePath,
    TypeRegistry const& types = sceneTypes());

}
