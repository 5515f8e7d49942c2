#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

// A fresh, empty folder under the system's temporary folder, named after `prefix`, removed with all
// it holds when the object ends. Throws when the folder cannot be made.
class TempFolder {
public:
    explicit TempFolder(std::string const& prefix = "vhf-test");
    ~TempFolder();
    TempFolder(TempFolder const&) = delete;
    TempFolder& operator=(TempFolder const&) = delete;
    std::filesystem::path const& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}
