#pragma once

#include "app/db/DBCommand.h"
#include "app/db/DBConnection.h"
#include "app/db/DBReader.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class DataFolderLock;
}

// The single access point to the trainer's database.
//
// The live file "BRIMDATA" in the data folder holds every read and write of the running trainer.
// On first run it is copied from the database shipped among the resources; when the live file
// reports a version below the one this build expects, a fresh shipped copy "BRIMDATATEMP" is filled
// with the trainee's progress and then takes the live file's place. Both file changes end in one
// atomic rename, so a crash at any moment leaves either the old or the new database, never a
// broken one. A live file that cannot serve is rebuilt the same way, and set aside only once the
// rebuilt copy is complete: a start cut short after that finds the rebuilt copy and puts it in place.
//
// Callers reach the database through a DBSession on Instance(), which opens the connection, runs
// queries by id with bound parameters and closes the connection on every path; the lower-level calls
// below (OpenConnectionDB, LoadQuery, LoadParameters, CloseConnectionDB) are what the session uses.
class GameDBM {
public:
    // The database cannot be used and cannot be repaired from here: the data folder is missing,
    // not a folder, read-only or unreadable. what() says what is wrong and what the trainee can do.
    // spanish() says the same for a Spanish screen, the system's own reason left in English and
    // marked so; empty when only the English text exists.
    class Unavailable : public std::runtime_error {
    public:
        explicit Unavailable(std::string const& english, std::string spanish = {})
            : std::runtime_error(english)
            , m_spanish(std::move(spanish))
        {
        }
        std::string const& spanish() const { return m_spanish; }

    private:
        std::string m_spanish;
    };

    // Another trainer holds the data folder: this one touches nothing in it and ends.
    class InUse : public Unavailable {
    public:
        using Unavailable::Unavailable;
    };

    // A file of the data folder could not be read (an I/O error, a file that cannot be opened): not
    // damage, so nothing was moved, and the next start tries again.
    class ReadFailure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // What a failure of the database's files comes from, for the advice the trainee is given.
    enum class FailureCause {
        DiskFull, // free some space
        Busy, // another program holds the database: close it
        Damaged, // a file that cannot be repaired: moving it away starts afresh
        Other, // a read failure or anything else: starting again tries again
    };
    // The cause of `failure`, told by its database error code or its system error; Other when
    // neither names one of the causes above.
    static FailureCause causeOf(std::exception const& failure);

    // Moments of the file work at which a test may simulate a crash or a failure.
    enum class FilePhase {
        CopyHalfWritten, // half the shipped bytes are in the temporary copy
        CopyWritten, // the temporary copy is complete and flushed, not yet renamed
        UpgradeUserSaved, // the upgrade file holds the trainee's row, not the rest
        UpgradeFilled, // the upgrade file is complete and closed, the live file untouched
        SalvageWritten, // the scratch copy of a damaged file, its header mended, is written
        OldSetAside, // a rebuild has set the old live file aside; the rebuilt one is not yet in place
        // Reads of a rebuild, at which a test may simulate a read failure: before each read of the
        // damaged file's bytes (a std::system_error thrown here stands for that read's failure),
        // and before each kind of progress is read from the old file (an SQLite::Exception thrown
        // here stands for that read's failure).
        DamagedRead,
        ProgressRead,
    };

    struct Setup {
        std::filesystem::path dataFolder;
        std::filesystem::path shippedFolder;
        // The database version this build expects.
        int versionToCheck { 0 };
        // Reads a shipped file whole, blocking until done (by default through the engine's
        // resource reader, for a file under the resource root).
        std::function<std::vector<std::uint8_t>(std::filesystem::path const&)> readShipped;
        // Called at each FilePhase; may throw (a failure) or end the process (a crash).
        std::function<void(FilePhase)> faultHook;
    };

    static constexpr char const* dbName = "BRIMDATA";
    static constexpr char const* dbNameAux = "BRIMDATATEMP";
    // The scratch copy that progress is read from when the live file was damaged.
    static constexpr char const* dbNameSalvage = "BRIMDATASALVAGE";

    // The single manager. The first call makes it from the data folder, the resource root and the
    // database version the caller expects (copying or upgrading the database as it is made); later
    // calls return it as it is.
    static GameDBM& Instance(int versionToCheck);
    // The single manager made before (by the call above or createInstance). Throws std::logic_error
    // when none was made: nobody else knows which version the trainer expects.
    static GameDBM& Instance();
    // Forgets the single manager (tests and benchmarks that start again from other files).
    static void resetInstance();
    // Makes the manager that Instance() returns from an explicit setup.
    static GameDBM& createInstance(Setup setup);
    // The setup Instance(versionToCheck) uses.
    static Setup defaultSetup(int versionToCheck);

    explicit GameDBM(Setup setup);
    ~GameDBM();
    GameDBM(GameDBM const&) = delete;
    GameDBM& operator=(GameDBM const&) = delete;

    // Opens the live connection unless it is already open.
    void OpenConnectionDB();
    // A command whose SQL is the query resource's text for this id (empty for an unknown id),
    // on the live connection or on the one given.
    std::unique_ptr<DBCommand> LoadQuery(std::string_view idQuery);
    std::unique_ptr<DBCommand> LoadQuery(std::string_view idQuery, DBConnection& conn);
    // Appends a named text parameter to the command.
    void LoadParameters(DBCommand& dbcmd, std::string parameter, std::string value);
    // Disposes the command, clears the caller's reference and closes the live (or given) connection.
    void CloseConnectionDB(std::unique_ptr<DBCommand>& dbcmd);
    void CloseConnectionDB(std::unique_ptr<DBCommand>& dbcmd, DBConnection& conn);

    // The version the database on `conn` reports; opens and closes `conn`, also when it throws.
    int checkDBVersion(DBConnection& conn);
    // Replaces the file at pathCurrent with the shipped file at pathNew, atomically: the bytes go
    // to a temporary file in the same folder, are flushed, and the temporary file is renamed.
    void persistDB(std::filesystem::path const& pathCurrent, std::filesystem::path const& pathNew);
    // Carries the trainee's progress from the live file (pathCurrent) into the upgrade file
    // (pathNew), closes both, and renames the upgrade file over the live one.
    void updateDB(std::filesystem::path const& pathCurrent, std::filesystem::path const& pathNew);

    // Called before every command of this manager runs, with the command (tests follow which
    // queries ran, with which parameters, in which order).
    std::function<void(DBCommand const&)> executed;

    DBConnection& connection() { return *m_dbconnCurrent; }
    std::filesystem::path const& dbPath() const { return m_dbPath; }
    std::filesystem::path const& dbAuxPath() const { return m_dbAuxPath; }
    std::filesystem::path const& strPath() const { return m_strPath; }

    // The SQL text of a query id in the resource "Common/Querys", empty when there is none.
    static std::string querySql(std::string_view idQuery);
    // Every query id the resource holds, in document order.
    static std::vector<std::string> queryIds();

private:
    void prepareFiles();
    void checkDataFolder() const;
    // Takes the data folder for this trainer before anything in it is opened; throws InUse when
    // another trainer holds it.
    void lockDataFolder();
    void clearLeftover(std::filesystem::path const& leftover) const;
    // Clears the leftovers of the database engine's side files (journal, write-ahead log, shared
    // memory) beside one of the manager's scratch files.
    void clearSideFiles(std::filesystem::path const& database) const;
    // Sets aside whatever stands under the name of one of the live file's side files and is not
    // a plain file with one name that the trainer may read and write: the database engine opens
    // them by name, following links and waiting on pipes.
    void setAsideOddSideFiles() const;
    // With no live file, puts a rebuilt copy left by a start cut short in its place (one that is
    // not sound is then rebuilt as a damaged live file, with whatever progress it holds); beside a
    // live file, clears it as a leftover.
    void putRebuiltInPlace();
    // Moves a file that cannot serve as the database out of the way, under a free ".broken" name,
    // and logs it once it is done.
    std::filesystem::path setAside(std::filesystem::path const& path, std::string const& why) const;
    // Carries the trainee's row and progress from one connection to the other; `bestEffort`
    // skips what cannot be read (a repair) instead of failing (an upgrade).
    void copyProgress(DBConnection& from, DBConnection& to, bool bestEffort);
    // Whether a damaged file is an SQLite file at all (and may hold progress to carry over);
    // throws ReadFailure when it cannot be read.
    bool salvageable(std::filesystem::path const& damaged);
    // Up to `limit` bytes from the start of a file to salvage (`size`, when given, set to its
    // size); throws ReadFailure when it cannot be read.
    std::vector<std::uint8_t> readDamaged(std::filesystem::path const& path, std::size_t limit, std::uint64_t* size = nullptr);
    // The newest file a rebuild set aside as BRIMDATA.broken[.n] that is an SQLite file, if any.
    std::filesystem::path newestSetAside();
    // Builds a fresh live file from a shipped copy with what can still be read of the live one
    // (when `readLive`), which is set aside once the fresh copy is complete.
    void rebuild(std::string const& why, bool readLive = true);
    // Carries what can still be read from a damaged file into `into`, reading it read-only and
    // immutable, or a scratch copy of it whose header fields are mended when the database engine
    // would refuse them.
    void salvage(std::filesystem::path const& damaged, DBConnection& into);
    // Reads the live file's version into `version`; why the file cannot serve (its version
    // unreadable or, at this build's version, a table or column a query names missing or
    // renamed; for an older version, one that the upgrade reads), or empty when it can.
    std::string misfit(int& version);
    void upgrade();
    void fault(FilePhase phase);

    Setup m_setup;
    std::shared_ptr<Engine::DataFolderLock> m_folderLock;
    // The live file is a rebuilt copy left by a start cut short that was not sound: its rebuild
    // also reads the file set aside before it, for what the copy no longer holds.
    bool m_fromRebuiltCopy { false };
    std::unique_ptr<DBConnection> m_dbconnCurrent;
    std::unique_ptr<DBConnection> m_dbconnNew;
    std::filesystem::path m_dbAuxPath;
    std::filesystem::path m_dbPath;
    std::filesystem::path m_strPath;
};
