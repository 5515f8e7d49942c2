#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A resource or data file that cannot be found, read or decoded, or a path that would leave its
// root. The message names the path as it was asked for.
class ResourceError : public std::runtime_error {
public:
    ResourceError(std::string path, std::string const& reason)
        : std::runtime_error("resource \"" + path + "\": " + reason)
        , m_path(std::move(path))
        , m_reason(reason)
    {
    }
    std::string const& path() const { return m_path; }
    std::string const& reason() const { return m_reason; }

private:
    std::string m_path;
    std::string m_reason;
};

}
