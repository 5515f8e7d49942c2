// Recovery of the database files at start: the data folder check, the leftovers of a start cut
// short, the side files, the inspection of the live file and the rebuild of one that cannot serve
// with what progress can still be read from it.

#include "app/db/GameDBM.h"
#include "app/db/GameDBMFiles.h"

#include "app/db/QueryCatalogue.h"

#include "engine/core/DataFile.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/TextParsing.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using GameDBMFiles::kSideFileSuffixes;
using GameDBMFiles::partialPath;
using GameDBMFiles::removeSideFiles;
using GameDBMFiles::renameInto;
using GameDBMFiles::sideFile;
using GameDBMFiles::syncFolder;
using GameDBMFiles::throwErrno;
using GameDBMFiles::writeDurably;

namespace {

// Opens a file of the data folder for reading only, never through a link and never waiting on a
// pipe. A second name is no harm here: nothing is written.
Engine::DataFile::Handle openForReading(std::filesystem::path const& path, std::string& why, struct stat& info)
{
    Engine::DataFile::Handle file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        why = std::strerror(errno);
        return {};
    }
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "it is not a plain file";
        return {};
    }
    return file;
}

// Reads up to `limit` bytes from the start of the file; `size`, when given, is set to the whole
// file's size as the open file has it.
std::optional<std::vector<std::uint8_t>> readStart(std::filesystem::path const& path, std::size_t limit, std::string& why,
    std::uint64_t* size = nullptr)
{
    struct stat info { };
    Engine::DataFile::Handle file = openForReading(path, why, info);
    if (!file)
        return std::nullopt;
    if (size)
        *size = static_cast<std::uint64_t>(info.st_size);
    return Engine::DataFile::readFrom(file, limit, why);
}

// The 100 bytes of a database file's header, or nothing when the file is shorter.
std::optional<std::vector<std::uint8_t>> readHeader(std::filesystem::path const& path, std::string& why)
{
    auto bytes = readStart(path, 100, why);
    if (bytes && bytes->size() < 100) {
        why = "it is shorter than a database header";
        return std::nullopt;
    }
    return bytes;
}

std::uint32_t get4(std::vector<std::uint8_t> const& bytes, std::size_t at)
{
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) | (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

// The page size a damaged header no longer gives: the one the header's page count fits, else the
// smallest the first page's cells fit below. `bytes` are the start of a file of `size` bytes.
std::uint32_t guessPageSize(std::vector<std::uint8_t> const& bytes, std::uint64_t size)
{
    std::uint32_t const pages = get4(bytes, 28);
    for (std::uint32_t candidate = 512; candidate <= 65536; candidate *= 2)
        if (size % candidate == 0 && pages != 0 && std::uint64_t(pages) * candidate == size)
            return candidate;
    // The first page's b-tree header follows the file header: its cell pointers all lie below the
    // end of the page.
    std::uint32_t highest = 0;
    std::size_t const pointers = bytes.size() > 104 && bytes[100] == 0x0d ? 108 : 112;
    std::size_t const cells = bytes.size() > 104 ? (std::size_t(bytes[103]) << 8) | bytes[104] : 0;
    for (std::size_t i = 0; i < cells && pointers + 2 * i + 1 < bytes.size(); ++i)
        highest = std::max<std::uint32_t>(highest, (std::uint32_t(bytes[pointers + 2 * i]) << 8) | bytes[pointers + 2 * i + 1]);
    for (std::uint32_t candidate = 512; candidate <= 65536; candidate *= 2)
        if (size % candidate == 0 && candidate > highest)
            return candidate;
    return 4096;
}

// Puts back the header fields for which the database engine refuses a whole file, or reads it
// wrongly, though its pages are sound: the page size, the journal mode, the reserved bytes, the
// payload fractions, the page count, the schema format, the auto-vacuum fields and the text
// encoding. The trainer's files always hold the same values there (a rollback journal, no reserved
// bytes, no auto-vacuum, UTF-8 text). `bytes` are the start of a file of `size` bytes, its header
// at least. Whether anything was changed.
bool mendHeader(std::vector<std::uint8_t>& bytes, std::uint64_t size)
{
    bool mended = false;
    auto put = [&](std::size_t at, std::uint8_t value) {
        if (bytes[at] != value) {
            bytes[at] = value;
            mended = true;
        }
    };
    auto put4 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            put(at + static_cast<std::size_t>(i), static_cast<std::uint8_t>(value >> (24 - 8 * i)));
    };
    std::uint32_t pageSize = (std::uint32_t(bytes[16]) << 8) | bytes[17];
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        pageSize = guessPageSize(bytes, size);
        put(16, static_cast<std::uint8_t>(pageSize == 65536 ? 0 : pageSize >> 8));
        put(17, static_cast<std::uint8_t>(pageSize == 65536 ? 1 : 0));
    }
    put(18, 1);
    put(19, 1);
    put(20, 0);
    put(21, 64);
    put(22, 32);
    put(23, 32);
    if (std::uint64_t(get4(bytes, 28)) * pageSize != size)
        put4(28, static_cast<std::uint32_t>(size / pageSize));
    if (std::uint32_t format = get4(bytes, 44); format < 1 || format > 4)
        put4(44, 4);
    put4(52, 0);
    put4(56, 1);
    put4(64, 0);
    return mended;
}

// What the live file is worth.
struct LiveState {
    enum Kind {
        Missing,
        NotAFile, // a folder, a link, a pipe, a device: set aside, never opened
        Damaged, // not a database, or one that fails its integrity check: set aside
        Incomplete, // a sound database lacking what the trainer reads, or a file with a second name: rebuilt with its progress
        Usable,
    } kind { Missing };
    std::string why;
};

// Tables the trainer reads at every start, and those that must hold a row.
constexpr char const* kRequiredTables[] = { "DBVersion", "User", "Languages", "Labels", "Scenarios", "Questions", "Chapters" };
constexpr char const* kTablesWithARow[] = { "DBVersion", "User", "Languages" };

// How a Spanish screen gives the system's own words, which come in English.
std::string systemReasonEs(std::string const& reason) { return " Motivo del sistema (en inglés): " + reason + "."; }

// Only damage counts against a file: one that cannot be opened or read for another reason
// (permissions, a lock) is reported, not replaced. The whole integrity check runs, not the quick
// one: the file is small, and a damaged index passes the quick check.
LiveState inspectLive(std::filesystem::path const& path)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return { LiveState::Missing, {} };
        throwErrno("cannot look at", path);
    }
    if (!S_ISREG(info.st_mode))
        return { LiveState::NotAFile, std::string("it is ") + Engine::DataFile::kindName(info.st_mode) + ", not a database file" };
    // A second name may lie outside the data folder: the progress in it is read into a fresh copy
    // and this name is set aside, so the trainer never writes through to the other file.
    if (auto refused = Engine::DataFile::refusal(path))
        return { LiveState::Incomplete, *refused };
    // A file the trainee may not read (left by a start as another user) stays unreadable however
    // often the trainer starts: the trainee is told to mend its permissions, and nothing is moved.
    if (::access(path.c_str(), R_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        std::string const reason = std::strerror(errno);
        throw GameDBM::Unavailable("The database " + path.string() + " cannot be read (" + reason
                + "); it may belong to another user. Make it a file you can read and write, then start the trainer again. Your progress is kept in it.",
            "No se puede leer la base de datos " + path.string() + "." + systemReasonEs(reason)
                + " Puede ser de otro usuario. Haz que puedas leerla y escribirla y vuelve a abrir el entrenador. Tu progreso se conserva en ella.");
    }
    try {
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
        db.setBusyTimeout(DBConnection::kBusyTimeoutMs);
        SQLite::Statement check(db, "PRAGMA integrity_check");
        if (!check.executeStep() || check.getColumn(0).getString() != "ok")
            return { LiveState::Damaged, "it fails the database integrity check" };
        for (char const* table : kRequiredTables) {
            SQLite::Statement found(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
            found.bind(1, table);
            if (!found.executeStep() || found.getColumn(0).getInt() != 1) {
                // Without a version the file is not one of ours at all.
                if (std::strcmp(table, "DBVersion") == 0)
                    return { LiveState::Damaged, "it has no DBVersion table" };
                return { LiveState::Incomplete, std::string("its ") + table + " table is missing" };
            }
        }
        for (char const* table : kTablesWithARow) {
            SQLite::Statement rows(db, std::string("SELECT count(*) FROM ") + table);
            if (!rows.executeStep() || rows.getColumn(0).getInt() == 0)
                return { LiveState::Incomplete, std::string("its ") + table + " table is empty" };
        }
        // A sound file the engine will only read (a write version above 2 in its header, or no
        // write permission) would fail the first setting the trainee saves.
        if (sqlite3_db_readonly(db.getHandle(), "main") == 1) {
            std::string why;
            auto bytes = readHeader(path, why);
            if (bytes && (*bytes)[18] > 2)
                return { LiveState::Incomplete, "its header's write version is " + std::to_string((*bytes)[18]) + ", which the database engine only reads" };
            return { LiveState::Incomplete, "the database engine can only read it" };
        }
        return { LiveState::Usable, {} };
    } catch (SQLite::Exception const& e) {
        int code = e.getErrorCode() & 0xff;
        // A plain error on these fixed statements is the file's doing too: an unsupported
        // schema format in the header, or a schema that cannot be parsed.
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR)
            return { LiveState::Damaged, std::string("it is not a database (") + e.what() + ")" };
        throw;
    }
}

constexpr char kSQLiteMagic[] = "SQLite format 3";

}

void GameDBM::checkDataFolder() const
{
    std::filesystem::path const& folder = m_setup.dataFolder;
    std::string const what = " Make it a folder you can read and write, or start the trainer with VHF_TRAINER_DATA naming one"
                             " (VHF_TRAINER_DATA=/path/to/folder vhf-trainer).";
    std::string const whatEs = " Elige una carpeta en la que puedas leer y escribir, o arranca el entrenador con VHF_TRAINER_DATA"
                               " indicando una (VHF_TRAINER_DATA=/ruta/a/la/carpeta vhf-trainer).";
    std::string const name = folder.string();
    struct stat info { };
    if (::stat(folder.c_str(), &info) != 0) {
        int const missing = errno;
        // A folder that is not there is made here, and the reason it cannot be made (a read-only
        // file system, no permission, a file in the way) is the one the trainee needs to read.
        std::error_code ec;
        if (missing == ENOENT) {
            std::filesystem::create_directories(folder, ec);
            if (ec)
                throw Unavailable("The data folder " + name + " cannot be made: " + ec.message() + "." + what,
                    "No se puede crear la carpeta de datos " + name + "." + systemReasonEs(ec.message()) + whatEs);
        }
        if (missing != ENOENT || ::stat(folder.c_str(), &info) != 0)
            throw Unavailable("The data folder " + name + " cannot be used: " + std::strerror(missing) + "." + what,
                "No se puede usar la carpeta de datos " + name + "." + systemReasonEs(std::strerror(missing)) + whatEs);
    }
    if (!S_ISDIR(info.st_mode))
        throw Unavailable("The data folder " + name + " is a file, not a folder." + what,
            "La carpeta de datos " + name + " es un archivo, no una carpeta." + whatEs);
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        int const denied = errno;
        bool const readable = ::access(folder.c_str(), R_OK | X_OK) == 0;
        throw Unavailable("The data folder " + name + " cannot be " + (readable ? "written" : "read") + " (" + std::strerror(denied) + ")." + what,
            std::string(readable ? "No se puede escribir en" : "No se puede leer") + " la carpeta de datos " + name + "."
                + systemReasonEs(std::strerror(denied)) + whatEs);
    }
}

void GameDBM::lockDataFolder()
{
    Engine::DataFolderLock::Result result {};
    std::string why;
    m_folderLock = Engine::DataFolderLock::hold(m_setup.dataFolder, result, why);
    std::string const name = m_setup.dataFolder.string();
    if (result == Engine::DataFolderLock::Result::InUse)
        throw InUse("The trainer is already running with the data folder " + name
                + ". Use the trainer that is open, or close it and start this one again.",
            "El entrenador ya está abierto con la carpeta de datos " + name + ". Usa el que está abierto, o ciérralo y vuelve a abrir este.");
    // A file system without locks (some network shares): the trainer still starts, as before.
    if (result == Engine::DataFolderLock::Result::NotLocked)
        Engine::Log::warning("GameDBM: " + why + "; nothing keeps a second trainer off " + name);
}

void GameDBM::clearLeftover(std::filesystem::path const& leftover) const
{
    // An upgrade file or a partial copy is only ever the leftover of an interrupted start; the
    // live file was never touched by it. Something else under its name (a folder) is not ours to
    // delete, so it is set aside like a broken database.
    struct stat info { };
    if (::lstat(leftover.c_str(), &info) != 0)
        return;
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) {
        std::error_code ec;
        std::filesystem::remove(leftover, ec);
        if (ec)
            throw Unavailable("The leftover file " + leftover.string() + " cannot be removed (" + ec.message() + "). Make the data folder writable.",
                "No se puede borrar el archivo sobrante " + leftover.string() + "." + systemReasonEs(ec.message())
                    + " Haz que se pueda escribir en la carpeta de datos.");
        return;
    }
    setAside(leftover, std::string("it is ") + Engine::DataFile::kindName(info.st_mode) + " in the place of a temporary file");
}

std::filesystem::path GameDBM::setAside(std::filesystem::path const& path, std::string const& why) const
{
    std::filesystem::path aside = path;
    aside += ".broken";
    struct stat seen { };
    for (int n = 2; ::lstat(aside.c_str(), &seen) == 0; ++n) {
        aside = path;
        aside += ".broken." + std::to_string(n);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        std::string const reason = std::strerror(errno);
        throw Unavailable(path.string() + " cannot be used (" + why + ") and cannot be moved out of the way (" + reason
                + "). Make the data folder writable, or move the file away yourself.",
            "No se puede usar " + path.string() + " ni apartarlo." + systemReasonEs(reason)
                + " Haz que se pueda escribir en la carpeta de datos, o aparta el archivo tú mismo.");
    }
    syncFolder(path.parent_path());
    Engine::Log::error("GameDBM: " + path.string() + " cannot be used (" + why + "); moved it to " + aside.string());
    return aside;
}

void GameDBM::clearSideFiles(std::filesystem::path const& database) const
{
    for (char const* suffix : kSideFileSuffixes)
        clearLeftover(sideFile(database, suffix));
}

void GameDBM::setAsideOddSideFiles() const
{
    // A journal beside the live file is rolled back into it at the next open, and a write-ahead
    // log is read into it: each must be the trainer's own, a plain file with one name. Anything
    // else is moved away unopened; a plain journal is left for the engine's own recovery.
    for (char const* suffix : kSideFileSuffixes) {
        std::filesystem::path side = sideFile(m_dbPath, suffix);
        std::optional<std::string> refused = Engine::DataFile::refusal(side);
        if (!refused && ::access(side.c_str(), F_OK) == 0 && ::access(side.c_str(), R_OK | W_OK) != 0)
            refused = std::string("it cannot be read and written (") + std::strerror(errno) + ")";
        if (refused)
            setAside(side, *refused);
    }
}

void GameDBM::putRebuiltInPlace()
{
    // Beside a live file, the copy is the leftover of a start cut short before the copy was
    // complete: the live file was never touched. A rebuild sets the old live file aside only once
    // the rebuilt copy is complete and closed, so with no live file the copy holds the trainee's
    // progress, and it is never deleted: a sound one takes the live file's place; one that is not
    // takes it too, to be rebuilt below as a damaged live file with whatever progress it holds.
    struct stat info { };
    bool const noLiveFile = ::lstat(m_dbPath.c_str(), &info) != 0 && errno == ENOENT;
    if (!noLiveFile || ::lstat(m_dbAuxPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        clearLeftover(m_dbAuxPath);
        clearSideFiles(m_dbAuxPath);
        return;
    }
    std::string why;
    for (char const* suffix : kSideFileSuffixes)
        if (why.empty() && ::lstat(sideFile(m_dbAuxPath, suffix).c_str(), &info) == 0)
            why = std::string("a ") + suffix + " file stands beside it";
    if (why.empty()) {
        if (auto refused = Engine::DataFile::refusal(m_dbAuxPath))
            why = *refused;
    }
    if (why.empty()) {
        // A read failure here is not damage: it ends this start with nothing moved.
        LiveState copy = inspectLive(m_dbAuxPath);
        if (copy.kind != LiveState::Usable)
            why = copy.why;
    }
    // The copy was closed before the old file was set aside: what stands beside it now is no
    // journal of its own, and would be rolled into it.
    clearSideFiles(m_dbAuxPath);
    removeSideFiles(m_dbPath);
    renameInto(m_dbAuxPath, m_dbPath);
    if (why.empty()) {
        Engine::Log::error("GameDBM: the last start was cut short while it rebuilt " + m_dbPath.string() + "; the rebuilt copy " + m_dbAuxPath.string()
            + " takes its place");
        return;
    }
    m_fromRebuiltCopy = true;
    Engine::Log::error("GameDBM: the last start was cut short while it rebuilt " + m_dbPath.string() + "; the rebuilt copy " + m_dbAuxPath.string()
        + " is not sound (" + why + "): it takes its place, and is rebuilt with the progress it holds if it is found damaged");
}

void GameDBM::prepareFiles()
{
    checkDataFolder();
    // One trainer per data folder: two would each take the other's files for leftovers.
    lockDataFolder();
    // Before anything is opened: the database engine opens the live file's side files by name.
    setAsideOddSideFiles();
    std::filesystem::path salvagePath = m_setup.dataFolder / dbNameSalvage;
    for (auto const& leftover : { partialPath(m_dbAuxPath), partialPath(m_dbPath), salvagePath })
        clearLeftover(leftover);
    clearSideFiles(salvagePath);
    putRebuiltInPlace();

    LiveState live = inspectLive(m_dbPath);
    if (live.kind == LiveState::Damaged) {
        // Damaged, but an SQLite file: what progress can still be read is carried into a fresh
        // copy before the damaged file is set aside, as a repair does. A rebuilt copy that was
        // not sound is rebuilt even when nothing can be read from it: the file set aside before
        // it may still hold the progress.
        bool const readable = salvageable(m_dbPath);
        if (readable || m_fromRebuiltCopy) {
            rebuild(live.why, readable);
            return;
        }
    }
    if (live.kind == LiveState::NotAFile || live.kind == LiveState::Damaged) {
        // A live file that is no database (cut short by a copy of an older build, or something
        // else in its place) would break every start; the trainee starts afresh.
        setAside(m_dbPath, live.why);
        Engine::Log::error("GameDBM: starting from the shipped database");
        live.kind = LiveState::Missing;
    }
    if (live.kind == LiveState::Incomplete) {
        rebuild(live.why);
        return;
    }
    if (live.kind == LiveState::Usable) {
        m_dbconnCurrent = std::make_unique<DBConnection>(m_dbPath);
        int version = 0;
        if (std::string why = misfit(version); !why.empty()) {
            rebuild(why);
            return;
        }
        if (version < m_setup.versionToCheck)
            upgrade();
        return;
    }
    removeSideFiles(m_dbPath);
    persistDB(m_dbPath, m_strPath);
    m_dbconnCurrent = std::make_unique<DBConnection>(m_dbPath);
}

std::string GameDBM::misfit(int& version)
{
    DBConnection& conn = *m_dbconnCurrent;
    std::string why;
    try {
        std::shared_ptr<QueryCatalogue const> catalogue = QueryCatalogue::shipped();
        conn.open();
        sqlite3* handle = conn.database().getHandle();
        try {
            SQLite::Statement check(conn.database(), catalogue->sql("QueryCheckDBVersion"));
            if (!check.executeStep()) {
                conn.close();
                return "it reports no version";
            }
            version = check.getColumn(0).getInt();
        } catch (SQLite::Exception const& e) {
            conn.close();
            if (GameDBMFiles::readFailed(e))
                throw;
            return std::string("its version cannot be read (") + e.what() + ")";
        }
        // An older file is brought up to date by the upgrade, which reads only the progress: it
        // must fit the queries that read it, or the upgrade would fail at every start.
        constexpr char const* kUpgradeReads[] = { "QueryGetUser", "QueryGetScenariosStatus", "QueryGetQuestionsStatus", "QueryGetChaptersStatus" };
        bool const older = version < m_setup.versionToCheck;
        for (auto const& query : catalogue->queries()) {
            if (older && std::find(std::begin(kUpgradeReads), std::end(kUpgradeReads), query.id) == std::end(kUpgradeReads))
                continue;
            sqlite3_stmt* statement = nullptr;
            // Preparing names every table and column the query uses; nothing runs.
            int code = sqlite3_prepare_v2(handle, query.sql.c_str(), -1, &statement, nullptr);
            sqlite3_finalize(statement);
            if (code != SQLITE_OK) {
                SQLite::Exception const failure(sqlite3_errmsg(handle), code);
                // A read that failed is no misfit: it ends this start below, nothing moved.
                if (GameDBMFiles::readFailed(failure))
                    throw failure;
                why = "it does not fit the query " + query.id + " (" + failure.what() + ")";
                break;
            }
        }
    } catch (SQLite::Exception const& e) {
        if (GameDBMFiles::readFailed(e)) {
            conn.close();
            throw;
        }
        why = std::string("its tables cannot be read (") + e.what() + ")";
    }
    conn.close();
    return why;
}

std::vector<std::uint8_t> GameDBM::readDamaged(std::filesystem::path const& path, std::size_t limit, std::uint64_t* size)
{
    std::string why;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        fault(FilePhase::DamagedRead);
        bytes = readStart(path, limit, why, size);
    } catch (std::system_error const& e) {
        why = e.code().message();
    }
    if (!bytes)
        throw ReadFailure("cannot read " + path.string() + " (" + why + "); nothing was moved");
    return std::move(*bytes);
}

bool GameDBM::salvageable(std::filesystem::path const& damaged)
{
    std::vector<std::uint8_t> header = readDamaged(damaged, 100);
    return header.size() >= 100 && std::memcmp(header.data(), kSQLiteMagic, sizeof kSQLiteMagic) == 0;
}

std::filesystem::path GameDBM::newestSetAside()
{
    std::filesystem::path newest;
    int newestNumber = 0;
    std::string const base = std::string(dbName) + ".broken";
    std::error_code ec;
    for (auto const& entry : std::filesystem::directory_iterator(m_setup.dataFolder, ec)) {
        std::string const name = entry.path().filename().string();
        // BRIMDATA.broken is the first set aside, BRIMDATA.broken.2 the next, and so on.
        int number = 0;
        if (name == base)
            number = 1;
        else if (name.starts_with(base + "."))
            number = Engine::parseInt(std::string_view(name).substr(base.size() + 1)).value_or(0);
        struct stat info { };
        if (number > newestNumber && ::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            newest = entry.path();
            newestNumber = number;
        }
    }
    if (!newest.empty() && !salvageable(newest))
        newest.clear();
    return newest;
}

void GameDBM::rebuild(std::string const& why, bool readLive)
{
    if (m_dbconnCurrent)
        m_dbconnCurrent->close();
    try {
        persistDB(m_dbAuxPath, m_strPath);
        m_dbconnNew = std::make_unique<DBConnection>(m_dbAuxPath);
        // The file set aside before a rebuilt copy that was not sound is read first: the copy,
        // newer, then has the last word on whatever it still holds.
        if (m_fromRebuiltCopy) {
            if (std::filesystem::path earlier = newestSetAside(); !earlier.empty()) {
                Engine::Log::error("GameDBM: reading the progress of " + earlier.string() + " too, for what the rebuilt copy no longer holds");
                salvage(earlier, *m_dbconnNew);
            }
        }
        if (readLive)
            salvage(m_dbPath, *m_dbconnNew);
        m_dbconnNew.reset();
    } catch (...) {
        // Nothing of the old file was moved: the next start reads it again.
        m_dbconnNew.reset();
        std::error_code ec;
        std::filesystem::remove(m_dbAuxPath, ec);
        removeSideFiles(m_dbAuxPath);
        throw;
    }
    fault(FilePhase::UpgradeFilled);
    // The rebuilt copy is complete and closed: from here on a start cut short finds it, the
    // old file under its own name first, then set aside with the rebuilt copy beside it.
    removeSideFiles(m_dbPath);
    std::filesystem::path aside = setAside(m_dbPath, why);
    fault(FilePhase::OldSetAside);
    renameInto(m_dbAuxPath, m_dbPath);
    m_dbconnCurrent = std::make_unique<DBConnection>(m_dbPath);
    Engine::Log::error("GameDBM: rebuilt " + m_dbPath.string() + " from the shipped database with the progress that could be read from "
        + aside.string());
}

void GameDBM::salvage(std::filesystem::path const& damaged, DBConnection& into)
{
    // The first page at any page size: the header, and the cells a lost page size is found by.
    // A file that cannot be read is no damaged file: the rebuild ends, and nothing is moved.
    std::uint64_t size = 0;
    std::vector<std::uint8_t> start = readDamaged(damaged, 65536, &size);
    // A header field out of range makes the engine refuse the whole file, though its pages are
    // sound: the reading goes through a scratch copy with the field put back.
    std::optional<std::vector<std::uint8_t>> mended;
    if (start.size() >= 100 && mendHeader(start, size)) {
        mended = readDamaged(damaged, std::numeric_limits<std::size_t>::max());
        if (mended->size() < 100)
            throw ReadFailure("cannot read " + damaged.string() + " (it changed while it was read); nothing was moved");
        std::copy(start.begin(), start.begin() + 100, mended->begin());
    }
    std::filesystem::path scratch = m_setup.dataFolder / dbNameSalvage;
    auto removeScratch = [&] {
        std::error_code ec;
        std::filesystem::remove(scratch, ec);
        removeSideFiles(scratch);
    };
    try {
        std::filesystem::path source = damaged;
        if (mended) {
            writeDurably(scratch, *mended, mended->size(), [] {});
            fault(FilePhase::SalvageWritten);
            source = scratch;
        }
        // Read-only and immutable: a read-write reader refuses a schema entry that a reader
        // only reads past, and would roll a journal beside the file into it. What cannot be read
        // for damage is left at the shipped value; a failure to read or to write ends the rebuild.
        DBConnection old(source, DBConnection::Mode::ReadDamaged);
        copyProgress(old, into, true);
    } catch (...) {
        into.close();
        removeScratch();
        throw;
    }
    into.close();
    removeScratch();
}
