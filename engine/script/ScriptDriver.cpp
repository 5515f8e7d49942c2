/*
 * Reads a script line by line, splits each line into words, and calls the handler stored under the
 * first word. runFile checks and opens the file and remembers its folder, run reads the lines and
 * numbers them, and runLine does the split and the lookup. Handlers get a Context holding the
 * driver, runner, runtime, output stream and arguments, and they signal failure by throwing. The
 * first exception ends the script: run turns it into one message with the line number and returns
 * 2. The number helpers give handlers one strict way to read numeric words.
 */
#include "engine/script/ScriptDriver.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>
#include <sys/stat.h>

namespace Engine {

ScriptDriver::ScriptDriver(HeadlessRunner& runner, std::ostream& out)
    : m_runner(runner)
    , m_out(out)
{
    addCommand("scene", "scene NAME", [](Context& ctx) {
        if (ctx.args.size() != 1)
            throw ScriptError("usage: scene NAME");
        if (!ctx.runtime.scenes().hasScene(ctx.args[0]))
            throw ScriptError(ctx.runtime.scenes().unknownSceneMessage(ctx.args[0]));
        ctx.runtime.scenes().loadScene(ctx.args[0]);
        // The load error is read only after this frame has run, so a failure that shows up during
        // the frame still ends the script here.
        ctx.runner.step();
        if (!ctx.runtime.scenes().lastLoadError().empty())
            throw ScriptError("scene '" + ctx.args[0] + "' failed to load: " + ctx.runtime.scenes().lastLoadError());
    });
    addCommand("wait", "wait SECONDS", [](Context& ctx) {
        if (ctx.args.size() != 1)
            throw ScriptError("usage: wait SECONDS");
        double seconds = parseNumber(ctx.args[0]);
        if (seconds < 0)
            throw ScriptError("wait needs a number of seconds of zero or more, not '" + ctx.args[0] + "'");
        // The limit is told in whole seconds, and held to as told: not a fraction beyond it.
        double const most = std::floor(ctx.runner.maxAdvance());
        if (seconds > most) {
            std::ostringstream told;
            told << static_cast<long long>(most);
            throw ScriptError("wait is at most " + told.str() + " seconds (the frames the runner can count), not '" + ctx.args[0] + "'");
        }
        if (seconds > 0)
            ctx.runner.advance(seconds);
    });
    addCommand("inspect", "inspect NAME", [](Context& ctx) {
        if (ctx.args.size() != 1)
            throw ScriptError("usage: inspect NAME");
        GameObject& object = ctx.driver.activeObject(ctx.args[0]);
        for (auto const& component : object.components()) {
            // Components already marked destroyed are left out of the output, though they may
            // still be in the object's list.
            if (component->isDestroyed())
                continue;
            Description lines;
            component->describe(lines);
            for (auto const& [key, value] : lines)
                ctx.out << key << ": " << value << '\n';
        }
    });
    addCommand("log", "log on|off", [](Context& ctx) {
        if (ctx.args.size() != 1 || (ctx.args[0] != "on" && ctx.args[0] != "off"))
            throw ScriptError("usage: log on|off");
        Log::setEcho(ctx.args[0] == "on");
    });
}

void ScriptDriver::addCommand(std::string name, std::string usage, Command command)
{
    // Assigning through the map index replaces an entry of the same name, so a later registration
    // can override a built-in command.
    m_commands[std::move(name)] = Entry { std::move(usage), std::move(command) };
}

// Quotes may open or close in the middle of a word and are dropped: a"b c"d gives the single word
// ab cd. There is no escape, so a word cannot contain a double quote.
std::vector<std::string> ScriptDriver::split(std::string const& line)
{
    // Words are separated by blanks; a double-quoted word may hold blanks.
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char ch : line) {
        if (quoted) {
            if (ch == '"')
                quoted = false;
            else
                word += ch;
        } else if (ch == '"') {
            quoted = true;
            // Set on the quote itself, so that "" yields an empty word instead of nothing.
            inWord = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is cleared before the next word
            // is collected.
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted)
        throw ScriptError("unterminated quote");
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::optional<double> ScriptDriver::toNumber(std::string_view text)
{
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Parsing must reach the end of the text: "3m" stops at the m and "0x10" at the x, and both
    // are refused. from_chars itself accepts "inf" and "nan", which is why the finite test is
    // needed; it also means callers can compare the result with a range without meeting a NaN.
    if (text.empty() || ec != std::errc {} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> ScriptDriver::toWholeNumber(std::string_view text)
{
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // "1.5" and "1e3" parse as 1 and stop early, so the end test refuses them; a value too large
    // for long long is refused through ec.
    if (text.empty() || ec != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

namespace {

    std::string shortest(double value)
    {
        // Large enough for both forms: fixed notation is used only below 1e15, so at most 15
        // digits and a sign, and the shortest form of a double takes at most 24 characters.
        char text[32];
        // Whole bounds read as whole numbers ("1000000", not "1e+06").
        bool whole = value == std::floor(value) && std::fabs(value) < 1e15;
        auto [end, ec] = whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed) : std::to_chars(text, text + sizeof text, value);
        return ec == std::errc {} ? std::string(text, end) : std::to_string(value);
    }

}

double ScriptDriver::number(std::string_view text, double low, double high, std::string_view what)
{
    std::optional<double> value = toNumber(text);
    if (!value || *value < low || *value > high)
        throw ScriptError(std::string(what) + " must be a number from " + shortest(low) + " to " + shortest(high) + ", not '" + std::string(text)
            + "'");
    return *value;
}

long long ScriptDriver::wholeNumber(std::string_view text, long long low, long long high, std::string_view what)
{
    std::optional<long long> value = toWholeNumber(text);
    if (!value || *value < low || *value > high)
        throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '"
            + std::string(text) + "'");
    return *value;
}

double ScriptDriver::parseNumber(std::string const& text)
{
    std::optional<double> value = toNumber(text);
    if (!value)
        throw ScriptError("'" + text + "' is not a number");
    return *value;
}

GameObject& ScriptDriver::activeObject(std::string const& name) const
{
    GameObject* object = m_runner.runtime().find(name);
    if (!object)
        throw ScriptError("no active object named '" + name + "'");
    return *object;
}

void ScriptDriver::runLine(std::string const& line)
{
    std::string trimmed = line;
    auto first = trimmed.find_first_not_of(" \t\r");
    // Only a # that is the first non-blank character starts a comment; later in the line it is an
    // ordinary part of a word.
    if (first == std::string::npos || trimmed[first] == '#')
        return;
    std::vector<std::string> words = split(trimmed);
    if (words.empty())
        return;
    auto it = m_commands.find(words[0]);
    if (it == m_commands.end())
        throw ScriptError("unknown command '" + words[0] + "'");
    std::vector<std::string> args(words.begin() + 1, words.end());
    // The context refers to the local args vector, so a command must not keep the context or its
    // arguments after it returns.
    Context ctx { *this, m_runner, m_runner.runtime(), m_out, args };
    it->second.command(ctx);
    m_out.flush();
}

namespace {

    enum class LineRead { Line,
        End,
        TooLong };

    // std::getline with a bound: reading stops at the limit instead of growing without end.
    LineRead readLine(std::istream& in, std::string& line, std::size_t limit)
    {
        line.clear();
        // The true argument stops the sentry from skipping leading whitespace, which would swallow
        // blank lines and put the line numbers in messages out of step.
        std::istream::sentry sentry(in, true);
        if (!sentry)
            return LineRead::End;
        std::streambuf* buffer = in.rdbuf();
        for (;;) {
            int ch = buffer->sbumpc();
            if (ch == std::char_traits<char>::eof()) {
                in.setstate(std::ios::eofbit);
                // A last line without a newline is still delivered; the end-of-file flag set above
                // makes the next call return End.
                return line.empty() ? LineRead::End : LineRead::Line;
            }
            if (ch == '\n')
                return LineRead::Line;
            // Tested after the newline check, so a line of exactly limit characters passes and
            // only one more character makes it too long. The rest of the line stays unread, so the
            // caller has to stop there.
            if (line.size() == limit)
                return LineRead::TooLong;
            line += static_cast<char>(ch);
        }
    }

}

std::filesystem::path ScriptDriver::resolve(std::string const& name) const
{
    std::filesystem::path path(name);
    if (path.is_absolute() || m_scriptFolder.empty())
        return path;
    // A name that only makes sense from the working folder (scripts written for it) keeps it.
    std::filesystem::path beside = m_scriptFolder / path;
    std::error_code ec;
    // The working folder wins only when the file is missing beside the script and present there.
    // If both have it, or neither does, the path beside the script is returned. The error_code
    // overloads keep a failed lookup from throwing.
    if (!std::filesystem::exists(beside, ec) && std::filesystem::exists(path, ec))
        return path;
    return beside;
}

int ScriptDriver::runFile(std::string const& path, std::ostream& err)
{
    if (path == "-")
        return run(std::cin, err);
    struct stat info { };
    // Checked before opening, because opening a pipe for reading can block until something writes
    // to it. stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat(path.c_str(), &info) != 0) {
        err << "vhf-trainer: cannot open script '" << path << "'\n";
        return 2;
    }
    if (!S_ISREG(info.st_mode)) {
        err << "vhf-trainer: script '" << path << "' is not a file (" << (S_ISDIR(info.st_mode) ? "a folder" : "a device or pipe")
            << "); give a script file, or - for standard input\n";
        return 2;
    }
    std::ifstream file(path);
    if (!file) {
        err << "vhf-trainer: cannot open script '" << path << "'\n";
        return 2;
    }
    // Set before the first line runs, since commands may call resolve. It is made absolute so that
    // a later change of working folder does not move it.
    m_scriptFolder = std::filesystem::absolute(path).parent_path();
    return run(file, err);
}

int ScriptDriver::run(std::istream& script, std::ostream& err)
{
    std::string line;
    int number = 0;
    for (;;) {
        LineRead read = readLine(script, line, kMaxLineLength);
        if (read == LineRead::End)
            break;
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        if (read == LineRead::TooLong) {
            err << "script:" << number << ": line longer than " << kMaxLineLength << " characters\n";
            return 2;
        }
        try {
            runLine(line);
        } catch (ScriptError const& ex) {
            err << "script:" << number << ": " << ex.what() << '\n';
            return 2;
        } catch (std::exception const& ex) {
            err << "script:" << number << ": " << ex.what() << '\n';
            return 2;
        }
    }
    return 0;
}

}
