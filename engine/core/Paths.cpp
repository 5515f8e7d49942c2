/*
 * Picks the data and resource folders from a stored override, the environment and a fallback. The
 * order differs: setDataFolder wins over the environment, while the environment wins over
 * setResourceRoot. An empty path or variable counts as unset.
 */
#include "engine/core/Paths.h"

#include <cstdlib>

#ifndef VHF_DEFAULT_RESOURCE_ROOT
#define VHF_DEFAULT_RESOURCE_ROOT "resources"
#endif

namespace Engine {

namespace {

    std::filesystem::path& dataOverride()
    {
        static std::filesystem::path p;
        return p;
    }

    std::filesystem::path& resourceOverride()
    {
        static std::filesystem::path p;
        return p;
    }

}

std::filesystem::path Paths::dataFolder()
{
    std::filesystem::path folder = dataOverride();
    if (folder.empty()) {
        if (char const* env = std::getenv("VHF_TRAINER_DATA"); env && *env)
            folder = env;
        else if (char const* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            folder = std::filesystem::path(xdg) / "vhf-trainer";
        else if (char const* home = std::getenv("HOME"); home && *home)
            folder = std::filesystem::path(home) / ".local" / "share" / "vhf-trainer";
        else
            folder = std::filesystem::temp_directory_path() / "vhf-trainer";
    }
    // Tried on every call. With the error code a failure does not throw, and the path is returned
    // even if the folder could not be made.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path Paths::resourceRoot()
{
    if (char const* env = std::getenv("VHF_TRAINER_RESOURCES"); env && *env)
        return env;
    if (!resourceOverride().empty())
        return resourceOverride();
    return VHF_DEFAULT_RESOURCE_ROOT;
}

// Passing an empty path clears the override, so the environment decides again.
void Paths::setDataFolder(std::filesystem::path const& folder) { dataOverride() = folder; }
void Paths::setResourceRoot(std::filesystem::path const& folder) { resourceOverride() = folder; }

}
