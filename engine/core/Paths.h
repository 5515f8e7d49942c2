#pragma once

#include <filesystem>

namespace Engine {

// Where the trainer keeps its files.
class Paths {
public:
    // The writable data folder: $VHF_TRAINER_DATA when set, else $XDG_DATA_HOME/vhf-trainer,
    // else ~/.local/share/vhf-trainer. Created on first use.
    static std::filesystem::path dataFolder();
    // The read-only resource root shipped with the application: $VHF_TRAINER_RESOURCES when set,
    // else the value given to setResourceRoot, else the folder the build configured.
    static std::filesystem::path resourceRoot();

    static void setDataFolder(std::filesystem::path const& folder);
    static void setResourceRoot(std::filesystem::path const& folder);
};

}
