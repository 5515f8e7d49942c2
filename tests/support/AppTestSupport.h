#pragma once

#include "app/db/GameDBM.h"
#include "tests/support/TempFolder.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>

namespace AppTest {

using TestSupport::TempFolder;

// The shipped database built for this build.
std::filesystem::path shippedDatabase();

// Runs SQL directly on a database file (setting up and checking files behind the manager's back).
void exec(std::filesystem::path const& file, std::string const& sql);
int queryInt(std::filesystem::path const& file, std::string const& sql);

// A manager setup on the given data folder that reads the shipped database from `shippedFolder`
// (the build's resource root when empty) and expects `versionToCheck` (this build's when 0).
GameDBM::Setup setupFor(std::filesystem::path const& dataFolder, std::filesystem::path const& shippedFolder = {},
    int versionToCheck = 0);

// True when the file is a whole database that answers the version query.
bool isWholeDatabase(std::filesystem::path const& file);

}
