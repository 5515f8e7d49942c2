/*
 * Turns a path relative to the resource root into the bytes of the file there, refusing the path
 * by its spelling first and by its resolved location second.
 */
#include "engine/scene/SceneResources.h"

#include "engine/core/Paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine::SceneResources {

std::string readText(std::string_view resourcePath)
{
    namespace fs = std::filesystem;
    std::string shown(resourcePath);
    fs::path relative(shown);
    // On Windows "C:x" and "\x" are not absolute, yet joining them to the root would replace part
    // of it, so root name and root directory are tested separately.
    if (shown.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        throw std::runtime_error("resource '" + shown + "': only paths relative to the resource root are allowed");
    for (auto const& part : relative)
        if (part == "..")
            throw std::runtime_error("resource '" + shown + "': '..' is not allowed in resource paths");

    std::error_code ec;
    fs::path root = fs::weakly_canonical(Paths::resourceRoot(), ec);
    fs::path full = fs::weakly_canonical(root / relative, ec);
    if (ec)
        throw std::runtime_error("resource '" + shown + "': " + ec.message());
    // A link inside the root may still point out of it.
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    // Compared step by step, not as strings: with root /a/res, the path /a/res2/x differs at
    // "res2" and is refused, though the text of the root is a prefix of it.
    if (rootEnd != root.end())
        throw std::runtime_error("resource '" + shown + "' lies outside the resource root");

    std::ifstream in(full, std::ios::binary);
    // Opening a directory as a stream succeeds on some platforms, hence the second test.
    if (!in || fs::is_directory(full))
        throw std::runtime_error("resource '" + shown + "' cannot be read (looked in " + root.string() + ")");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}
