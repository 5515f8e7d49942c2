#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

enum class MustExist { No,
    Yes };

// Turns a relative path (with '/' separators) into a path under `root`, refusing anything that
// could reach outside it: an empty or absolute path, a ".." component, a backslash or control
// character, a path that, once symbolic links are followed, is not inside the root, and a path
// through a broken link (which writing the file would follow).
// Throws ResourceError naming `relative`. With MustExist::Yes a missing file is an error too.
std::filesystem::path resolveUnder(std::filesystem::path const& root, std::string_view relative, MustExist mustExist = MustExist::Yes);

}
