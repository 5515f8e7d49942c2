#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace TestSupport {

TempFolder::TempFolder(std::string const& prefix)
{
    // mkdtemp makes the folder under a name nobody else holds, so that tests run side by side.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    char* made = ::mkdtemp(buffer.data());
    if (!made)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    m_path = made;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}
