#pragma once

#include <string>
#include <string_view>

namespace Engine::SceneResources {

// The whole text of a file under the resource root. The path is relative to the root; absolute
// paths, ".." steps and links that lead out of the root are refused. Throws std::runtime_error
// with the path and the reason.
std::string readText(std::string_view resourcePath);

}
