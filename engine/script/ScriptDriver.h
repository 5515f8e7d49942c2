#pragma once

#include "engine/core/HeadlessRunner.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A script line that cannot be carried out; the driver reports it as "script:LINE: message".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives a runtime headless from a script: one command per line, blank lines and '#' comments
// ignored. Built-in commands:
//   scene NAME        load a registered scene and run one frame (a scene that fails to build
//                     is an error of the script)
//   wait SECONDS      advance the game by that much at the fixed frame delta (at most what
//                     the runner can count)
//   inspect NAME      print `key: value` lines of every component of the active object NAME
//   log on|off        echo the engine log to standard output
// Other parts of the program add their own commands with addCommand.
class ScriptDriver {
public:
    struct Context {
        ScriptDriver& driver;
        HeadlessRunner& runner;
        Runtime& runtime;
        std::ostream& out;
        std::vector<std::string> const& args;
    };
    using Command = std::function<void(Context&)>;

    ScriptDriver(HeadlessRunner& runner, std::ostream& out);

    // Adds or replaces a command. `usage` is shown in errors ("usage: press NAME").
    void addCommand(std::string name, std::string usage, Command command);

    // Runs a whole script; returns 0, or 2 after printing "script:LINE: message" to `err`.
    // A line longer than kMaxLineLength is an error (an endless stream is never read whole).
    int run(std::istream& script, std::ostream& err);
    // Runs the script file at `path`, or standard input for "-"; anything other than a regular
    // file (a folder, a device, a pipe) is refused with "vhf-trainer: ..." on `err` and 2.
    int runFile(std::string const& path, std::ostream& err);

    static constexpr std::size_t kMaxLineLength = 4096;
    // Runs one line (throws ScriptError).
    void runLine(std::string const& line);

    // Numbers of commands. Every number a command reads goes through these: plain decimal
    // notation filling the whole word, finite, and within the command's range.
    // A finite number ("2", "-0.5", "1e3"); nothing for anything else ("1e400", "inf", "0x10", "3m").
    static std::optional<double> toNumber(std::string_view text);
    // A whole number in decimal digits with an optional minus sign ("12", "-1"); nothing for a
    // fraction, an exponent or a value past what a long long holds.
    static std::optional<long long> toWholeNumber(std::string_view text);
    // The number in `text` when it lies in [low, high]; otherwise a ScriptError
    // "WHAT must be a number from LOW to HIGH, not 'TEXT'".
    static double number(std::string_view text, double low, double high, std::string_view what);
    // The whole number in `text` when it lies in [low, high]; otherwise a ScriptError
    // "WHAT must be a whole number from LOW to HIGH, not 'TEXT'".
    static long long wholeNumber(std::string_view text, long long low, long long high, std::string_view what);
    // Any finite number; otherwise a ScriptError "'TEXT' is not a number".
    static double parseNumber(std::string const& text);
    // The active object with this name, or a ScriptError.
    GameObject& activeObject(std::string const& name) const;
    std::ostream& out() { return m_out; }
    // A file named by a script: a relative name is taken from the script file's folder, or from
    // the working folder when only that has it (and always for standard input).
    std::filesystem::path resolve(std::string const& name) const;

    static std::vector<std::string> split(std::string const& line);

private:
    struct Entry {
        std::string usage;
        Command command;
    };
    HeadlessRunner& m_runner;
    std::ostream& m_out;
    std::map<std::string, Entry> m_commands;
    std::filesystem::path m_scriptFolder;
};

}
