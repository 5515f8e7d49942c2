#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip;
class Sprite;

// What a resource name stands for; decides which file extensions are tried after the name.
enum class ResourceKind {
    File, // the exact file name only
    Text, // .xml, .txt, .json
    Audio, // .wav
    Sprite, // .png
    Prefab, // .prefab, .xml
};

// The files shipped with the trainer, under the read-only resource root (Paths::resourceRoot()),
// and the trainer's own files under the writable data folder (Paths::dataFolder()).
//
// Resource names are relative paths with '/' ("Common/Querys", "Audio/FX/05 - Simulation/
// CommunicationsES/call01"); the extension may be left out, as the documents do. A name never
// reaches outside its root: "..", absolute paths and links leading out are refused. Every failure
// (refused, missing, unreadable, undecodable) throws ResourceError with the name in its message;
// nothing is returned half-loaded.
//
// Clips and sprites are cached by file and shared: the same name gives the same object until
// clearCache(). Text and bytes are read afresh every time.
class Resources {
public:
    // The file a name stands for: the exact name when that file exists, else the name with each
    // of the kind's extensions in turn.
    static std::filesystem::path locate(std::string_view name, ResourceKind kind = ResourceKind::File);
    static bool exists(std::string_view name, ResourceKind kind = ResourceKind::File);

    // The whole file in one blocking call (the shipped database copy).
    static std::vector<std::uint8_t> readBytes(std::string_view name, ResourceKind kind = ResourceKind::File);
    // A text document (XML of queries, scenarios, dialogs, answers), UTF-8 as stored, with its
    // byte-order mark if it has one (the XML loader takes one, and refuses a second).
    static std::string loadText(std::string_view name);
    // A WAV clip, loaded in full (its loaded flag is set); named by its file name without extension.
    static std::shared_ptr<AudioClip> loadClip(std::string_view name);
    static std::shared_ptr<Sprite> loadSprite(std::string_view name);
    // Lets the cache drop a sprite whose pixels now live elsewhere (on the graphics card); holders
    // of the object keep it, and the next load reads the file again.
    static void releaseSprite(std::string_view name);
    // The raw XML of a prefab, as stored; reading it into objects belongs to the scene loader.
    static std::string loadPrefab(std::string_view name);

    static void clearCache();

    // A path for a file of the trainer's own under the data folder (which is created), confined
    // like resource names; the file need not exist.
    static std::filesystem::path dataPath(std::string_view name);
    // Whole-file read and write in the data folder; writing goes through a temporary file and a
    // rename, so a crash leaves the old file or the new one, never half of one. Only a plain file
    // with one name is read (never through a link, never a pipe): anything else is a ResourceError.
    static std::vector<std::uint8_t> readDataFile(std::string_view name);
    static void writeDataFile(std::string_view name, std::span<std::uint8_t const> bytes);
};

}
