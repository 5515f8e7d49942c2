// Feeds the scene and prefab reader and the script driver with mutated copies of the shipped
// scenes, prefabs and end-to-end scripts, and checks that each one is either used or refused
// cleanly: a SceneFileError or a script error, never a crash, a hang, another exception or a
// sanitizer report. Every input is made from the seed and its own index alone, so any input of
// a long run can be made again with --first N --scenes 1.
//
//   vhf_reader_fuzz [--seed S] [--scenes N] [--scripts N] [--first I] [--timeout SECONDS]
//                   [--resources DIR] [--sources DIR] [--save FILE] [--quiet]
//   vhf_reader_fuzz --replay FILE NAME     reads and builds a saved input as the file NAME

#include "app/AppSceneTypes.h"
#include "app/MainMenuScene.h"
#include "dsc/DSCInstall.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioScriptCommands.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/input/PointerCommands.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "radio/bench/RadioBenchController.h"
#include "radio/bench/RadioScenes.h"
#include "radio/bench/RadioScriptCommands.h"
#include "radio/unit/RadioSceneTypes.h"
#include "radio/unit/VHFDevice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// In the sanitizer build, a crash report is followed by the input that caused it.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define VHF_FUZZ_HAVE_SANITIZER_CALLBACK 1
#endif

namespace fs = std::filesystem;

namespace {

struct Options {
    std::uint64_t seed { 1 };
    long long scenes { 1000 };
    long long scripts { 0 };
    long long first { 0 };
    unsigned timeout { 30 };
    fs::path resources { VHF_BINARY_DIR "/resources" };
    fs::path sources { VHF_SOURCE_DIR };
    std::string save { "reader-fuzz-input.txt" };
    bool quiet { false };
    // A saved input to read and build again, named as the file it was made from.
    std::string replay;
    std::string replayName { "scenes/Replay.xml" };
};

// The trainer's test scene counts clicks with a component of the program itself; the fuzz reads
// that scene with a stand-in of the same fields.
class ClickCounter final : public Engine::Component {
public:
    std::string typeName() const override { return "ClickCounter"; }
    Engine::WeakRef<Engine::Button> button;
    Engine::WeakRef<Engine::Text> label;
};

struct Sample {
    std::string name; // as the reader names it: a resource path, or the script's file name
    std::string text;
};

// The input being tried, kept where a crash or a hang can still write it out.
std::string g_current;
std::string g_currentLabel;
std::string g_savePath;

void saveCurrent()
{
    if (FILE* f = std::fopen(g_savePath.c_str(), "wb")) {
        std::fwrite(g_current.data(), 1, g_current.size(), f);
        std::fclose(f);
    }
    std::fprintf(stderr, "reader fuzz: input %s saved to %s\n", g_currentLabel.c_str(), g_savePath.c_str());
}

void onHang(int)
{
    // Only async-signal-safe calls would be strictly right here; the process ends anyway and
    // the input matters more than a clean exit.
    std::fprintf(stderr, "reader fuzz: HANG on input %s\n", g_currentLabel.c_str());
    saveCurrent();
    std::_Exit(3);
}

std::uint64_t splitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Rng {
public:
    Rng(std::uint64_t seed, std::uint64_t index, std::uint64_t stream)
        : m_state(seed * 0x100000001B3ull ^ index * 0x9E3779B97F4A7C15ull ^ stream)
    {
        splitMix(m_state);
    }
    std::uint64_t next() { return splitMix(m_state); }
    // In [0, n), n > 0.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }

private:
    std::uint64_t m_state;
};

constexpr std::size_t kMaxInput = 2 * 1024 * 1024;

// Pieces that reach the reader's and the driver's edges: broken characters, markup, nesting,
// numbers past their ranges, paths that leave the resource root.
std::array<std::string_view, 44> const kTokens = {
    "&#0;",
    "&#x0;",
    "&#xD800;",
    "&#xDFFF;",
    "&#1114112;",
    "&#99999999999999999999;",
    "&#7;",
    "&#x41;",
    "\xED\xA0\x80",
    "\xF4\x90\x80\x80",
    "\xC0\xAF",
    "\xC3",
    "\xFF",
    "\x01",
    std::string_view("\0", 1),
    "<GameObject name=\"F\">",
    "</GameObject>",
    "<GameObject name=\"\"/>",
    "<GameObject name=\" \">",
    "<PrefabInstance prefab=\"prefabs/radio/VHFPanel.xml\"/>",
    "<PrefabInstance prefab=\"../../etc/passwd\"/>",
    "<item>",
    "</item>",
    "<!DOCTYPE x>",
    "<![CDATA[",
    "]]>",
    "<!--",
    "-->",
    "<?pi?>",
    "\"\"",
    "\" \"",
    "=\"",
    "1e999",
    "-2147483649",
    "2147483648",
    "nan",
    "inf",
    "-0",
    "1e308",
    "VHF/Display",
    "/",
    "..",
    "&amp;",
    "&lt;",
};

std::array<std::string_view, 24> const kScriptTokens = {
    "35791395",
    "1e9",
    "1e308",
    "-1",
    "nan",
    "inf",
    "0",
    "0.0000001",
    "2147483647",
    "\"\"",
    "\"",
    "#",
    "scene",
    "wait",
    "press",
    "release",
    "click",
    "drag",
    "inspect",
    "print",
    "audio",
    "transmit dsc",
    "transmit voice",
    "log on",
};

void insertAt(std::string& s, std::size_t at, std::string_view piece)
{
    if (s.size() + piece.size() <= kMaxInput)
        s.insert(at, piece);
}

void mutateBytes(std::string& s, Rng& rng, std::vector<Sample> const& corpus, bool script)
{
    std::size_t const n = s.size();
    std::size_t at = n ? rng.below(n + 1) : 0;
    switch (rng.below(11)) {
    case 0: // flip bits
        if (n)
            s[rng.below(n)] ^= static_cast<char>(1u << rng.below(8));
        break;
    case 1: { // a byte that matters to markup or encodings
        static constexpr char kBytes[] = { '\0', '\xFF', '\xC3', '\xED', '<', '>', '"', '&', '/', '\n', ' ', '=', '#', '0', '\'', ';' };
        if (n)
            s[rng.below(n)] = kBytes[rng.below(sizeof kBytes)];
        break;
    }
    case 2:
    case 3: // a token
        if (script && rng.chance(60))
            insertAt(s, at, kScriptTokens[rng.below(kScriptTokens.size())]);
        else
            insertAt(s, at, kTokens[rng.below(kTokens.size())]);
        break;
    case 4: { // delete a range
        std::size_t length = rng.chance(10) ? rng.below(n + 1) : rng.below(64) + 1;
        if (at < n)
            s.erase(at, std::min(length, n - at));
        break;
    }
    case 5: { // copy a range elsewhere
        if (!n)
            break;
        std::size_t from = rng.below(n);
        std::size_t length = std::min<std::size_t>(rng.below(256) + 1, n - from);
        insertAt(s, at, s.substr(from, length));
        break;
    }
    case 6: { // repeat a range many times: deep nesting, long lines, huge lists
        if (!n)
            break;
        std::size_t from = rng.below(n);
        std::size_t length = std::min<std::size_t>(rng.below(48) + 1, n - from);
        std::string piece = s.substr(from, length);
        std::size_t times = rng.below(rng.chance(20) ? 8000 : 200) + 2;
        std::string repeated;
        for (std::size_t i = 0; i < times && repeated.size() + piece.size() < kMaxInput / 2; ++i)
            repeated += piece;
        insertAt(s, from, repeated);
        break;
    }
    case 7: { // splice a piece of another sample
        Sample const& other = corpus[rng.below(corpus.size())];
        if (other.text.empty())
            break;
        std::size_t from = rng.below(other.text.size());
        std::size_t length = std::min<std::size_t>(rng.below(512) + 1, other.text.size() - from);
        std::size_t cut = at < n ? std::min<std::size_t>(rng.below(512), n - at) : 0;
        s.replace(at, cut, other.text.substr(from, length));
        if (s.size() > kMaxInput)
            s.resize(kMaxInput);
        break;
    }
    case 8: // cut short
        s.resize(at);
        break;
    case 9: { // empty a quoted value
        std::size_t open = s.find('"', at);
        std::size_t close = open == std::string::npos ? open : s.find('"', open + 1);
        if (close != std::string::npos)
            s.erase(open + 1, close - open - 1);
        break;
    }
    case 10: { // deep nesting of elements, closed or not
        std::string open = script ? "scene RadioBench\n" : "<GameObject name=\"N\">";
        // Each scene load of a script costs a whole build, so a script repeats it less.
        std::size_t times = script ? rng.below(20) + 1 : rng.below(rng.chance(30) ? 10000 : 300) + 1;
        std::string block;
        for (std::size_t i = 0; i < times; ++i)
            block += open;
        if (!script && rng.chance(50))
            for (std::size_t i = 0; i < times; ++i)
                block += "</GameObject>";
        insertAt(s, at, block);
        break;
    }
    }
}

// Line-level changes that keep a script readable, so that runs get past the first line.
void mutateLines(std::string& s, Rng& rng)
{
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.empty())
        return;
    std::size_t i = rng.below(lines.size());
    switch (rng.below(4)) {
    case 0:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    case 1:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(rng.below(lines.size() + 1)), lines[i]);
        break;
    case 2: { // one word replaced
        std::string& line = lines[i];
        std::size_t space = line.rfind(' ');
        std::string token(kScriptTokens[rng.below(kScriptTokens.size())]);
        line = space == std::string::npos ? token : line.substr(0, space + 1) + token;
        break;
    }
    case 3:
        std::swap(lines[i], lines[rng.below(lines.size())]);
        break;
    }
    s.clear();
    for (auto const& line : lines)
        s += line + "\n";
}

std::string readFile(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Sample> sceneCorpus(fs::path const& resources)
{
    std::vector<Sample> out;
    for (char const* folder : { "scenes", "prefabs" }) {
        if (!fs::is_directory(resources / folder))
            continue;
        for (auto const& entry : fs::recursive_directory_iterator(resources / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".xml")
                out.push_back({ entry.path().lexically_relative(resources).generic_string(), readFile(entry.path()) });
    }
    std::sort(out.begin(), out.end(), [](Sample const& a, Sample const& b) { return a.name < b.name; });
    return out;
}

std::vector<Sample> scriptCorpus(fs::path const& sources)
{
    std::vector<Sample> out;
    for (auto const& entry : fs::recursive_directory_iterator(sources / "tests"))
        if (entry.is_regular_file() && entry.path().extension() == ".script")
            out.push_back({ entry.path().filename().string(), readFile(entry.path()) });
    std::sort(out.begin(), out.end(), [](Sample const& a, Sample const& b) { return a.name < b.name; });
    return out;
}

// Only files that read as shipped are worth mutating: a file whose types this program does not
// register (the main menu's, made with the trainee's database) would only test the first refusal.
std::vector<Sample> usableScenes(std::vector<Sample> all, Engine::TypeRegistry const& types)
{
    std::vector<Sample> out;
    for (Sample& sample : all) {
        try {
            Engine::SceneDocument::parse(sample.text, sample.name, types);
            out.push_back(std::move(sample));
        } catch (Engine::SceneFileError const& e) {
            std::cout << "reader fuzz: leaving out " << sample.name << " (" << e.what() << ")\n";
        }
    }
    std::cout << "reader fuzz: " << out.size() << " shipped scene and prefab files to mutate" << std::endl;
    return out;
}

struct Tally {
    long long used { 0 };
    long long refused { 0 };
    long long findings { 0 };
    double slowest { 0 };
    long long slowestIndex { -1 };
};

void finding(Tally& tally, std::string const& what)
{
    ++tally.findings;
    std::cout << "FINDING on input " << g_currentLabel << ": " << what << '\n';
    saveCurrent();
}

// One mutated scene or prefab: read, and when it reads, made and run for a few frames.
void fuzzScene(Options const& options, std::vector<Sample> const& corpus, Engine::TypeRegistry const& types, long long index, Tally& tally)
{
    Rng rng(options.seed, static_cast<std::uint64_t>(index), 0x5CE7E);
    Sample const& base = corpus[rng.below(corpus.size())];
    std::string text = base.text;
    // Mostly one change, so that many inputs still read and get built and run.
    std::size_t mutations = index < 0 ? 0 : rng.chance(60) ? 1
                                                           : rng.below(4) + 1;
    for (std::size_t i = 0; i < mutations; ++i)
        mutateBytes(text, rng, corpus, false);
    g_current = text;
    g_currentLabel = "scene " + std::to_string(index) + " (from " + base.name + ")";

    std::optional<Engine::SceneDocument> document;
    try {
        document.emplace(Engine::SceneDocument::parse(text, base.name, types));
    } catch (Engine::SceneFileError const& e) {
        ++tally.refused;
        if (e.file().empty() || std::string_view(e.what()).find(e.file()) != 0)
            finding(tally, std::string("an error that does not name its file: ") + e.what());
        return;
    } catch (std::exception const& e) {
        finding(tally, std::string("not a scene-file error: ") + e.what());
        return;
    }
    ++tally.used;
    try {
        Engine::Runtime runtime;
        Engine::HeadlessRunner runner(runtime);
        runtime.beginBuild();
        document->instantiate(runtime);
        runtime.endBuild();
        runner.runFrames(3);
    } catch (std::exception const& e) {
        finding(tally, std::string("a file that read cleanly failed to build or run: ") + e.what());
    }
}

// One mutated script, run against the trainer's bench scenes and commands. The game time a
// script may wait is bounded so that a long mutated wait keeps the run short; the bound is
// checked as the real command checks it.
void fuzzScript(Options const& options, std::vector<Sample> const& corpus, long long index, Tally& tally)
{
    Rng rng(options.seed, static_cast<std::uint64_t>(index), 0x5C819);
    Sample const& base = corpus[rng.below(corpus.size())];
    std::string text = base.text;
    std::size_t mutations = rng.below(4) + 1;
    for (std::size_t i = 0; i < mutations; ++i) {
        if (rng.chance(60))
            mutateLines(text, rng);
        else
            mutateBytes(text, rng, corpus, true);
    }
    g_current = text;
    g_currentLabel = "script " + std::to_string(index) + " (from " + base.name + ")";

    Engine::Runtime runtime;
    Engine::HeadlessRunner runner(runtime);
    Engine::NullAudioOutput audio(Engine::AudioMixer::main());
    audio.attach(runtime);
    // As the trainer registers them: the menu first (with the trainer's state the bench holds too).
    registerMainMenuScene(runtime);
    Simulation::VHF::registerRadioScenes(runtime);
    std::ostringstream out;
    Engine::ScriptDriver driver(runner, out);
    Engine::addPointerCommands(driver);
    Engine::addAudioCommands(driver);
    Simulation::VHF::addRadioCommands(driver);
    double budget = 8.0;
    driver.addCommand("wait", "wait SECONDS", [&budget](Engine::ScriptDriver::Context& ctx) {
        if (ctx.args.size() != 1)
            throw Engine::ScriptError("usage: wait SECONDS");
        double seconds = Engine::ScriptDriver::parseNumber(ctx.args[0]);
        if (seconds < 0 || seconds > ctx.runner.maxAdvance())
            throw Engine::ScriptError("wait out of range");
        double now = std::min(seconds, budget);
        budget -= now;
        if (now > 0)
            ctx.runner.advance(now);
    });
    driver.addCommand("log", "log on|off", [](Engine::ScriptDriver::Context&) {});
    std::istringstream in(text);
    std::ostringstream err;
    try {
        int rc = driver.run(in, err);
        ++(rc == 0 ? tally.used : tally.refused);
        if (rc != 0 && err.str().rfind("script:", 0) != 0)
            finding(tally, "a script error without its line: " + err.str());
    } catch (std::exception const& e) {
        finding(tally, std::string("an exception escaped the driver: ") + e.what());
    }
    audio.detach();
    Engine::AudioMixer::main().reset();
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "reader fuzz: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--seed")
            options.seed = std::stoull(value());
        else if (arg == "--scenes")
            options.scenes = std::stoll(value());
        else if (arg == "--scripts")
            options.scripts = std::stoll(value());
        else if (arg == "--first")
            options.first = std::stoll(value());
        else if (arg == "--timeout")
            options.timeout = static_cast<unsigned>(std::stoul(value()));
        else if (arg == "--resources")
            options.resources = value();
        else if (arg == "--sources")
            options.sources = value();
        else if (arg == "--save")
            options.save = value();
        else if (arg == "--quiet")
            options.quiet = true;
        else if (arg == "--replay") {
            options.replay = value();
            options.replayName = value();
        } else {
            std::cerr << "reader fuzz: unknown option " << arg << '\n';
            return false;
        }
    }
    return true;
}

}

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options))
        return 2;
    g_savePath = options.save;
#ifdef VHF_FUZZ_HAVE_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(saveCurrent);
#endif
    std::signal(SIGALRM, onHang);
    Engine::Log::setFileEnabled(false);
    Engine::Log::setConsoleLevel(Engine::LogLevel::Error);
    Engine::Paths::setResourceRoot(options.resources);
    // The trainer's state in the bench and menu scenes opens a database: one of the fuzz's own.
    fs::path data = fs::temp_directory_path() / ("vhf-reader-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(data);
    Engine::Paths::setDataFolder(data);

    // The types the bench and the test scenes are read with: the engine's, the radio's with its
    // DSC screens, the bench controller, and the stand-in above.
    Engine::TypeRegistry types;
    Engine::registerBuiltinSceneTypes(types);
    Simulation::VHF::installDSC();
    Simulation::VHF::registerRadioSceneTypes(types);
    types.add<Simulation::VHF::RadioBenchController, Engine::Component>("RadioBenchController")
        .field("radio", &Simulation::VHF::RadioBenchController::radio)
        .field("mmsi", &Simulation::VHF::RadioBenchController::mmsi)
        .field("antennaHeigth", &Simulation::VHF::RadioBenchController::antennaHeigth)
        .field("switchOn", &Simulation::VHF::RadioBenchController::switchOn);
    types.add<ClickCounter, Engine::Component>("ClickCounter").field("button", &ClickCounter::button).field("label", &ClickCounter::label);
    registerAppSceneTypes(types);
    std::vector<Sample> scenes = usableScenes(sceneCorpus(options.resources), types);
    std::vector<Sample> scripts = scriptCorpus(options.sources);
    if (scenes.empty() || (options.scripts > 0 && scripts.empty())) {
        std::cerr << "reader fuzz: no shipped files under " << options.resources << " or " << options.sources << '\n';
        return 2;
    }

    if (!options.replay.empty()) {
        Tally tally;
        std::vector<Sample> one { { options.replayName, readFile(options.replay) } };
        auto t0 = std::chrono::steady_clock::now();
        fuzzScene(options, one, types, -1, tally);
        std::cout << "replay: " << tally.used << " used, " << tally.refused << " refused, " << tally.findings << " findings, "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << " s" << std::endl;
        return tally.findings == 0 ? 0 : 1;
    }

    auto started = std::chrono::steady_clock::now();
    auto run = [&](char const* kind, long long count, auto&& one) {
        Tally tally;
        for (long long i = options.first; i < options.first + count; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            alarm(options.timeout);
            one(i, tally);
            alarm(0);
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (seconds > tally.slowest) {
                tally.slowest = seconds;
                tally.slowestIndex = i;
            }
            if (!options.quiet && (i - options.first + 1) % 10000 == 0)
                std::cout << kind << ": " << (i - options.first + 1) << " inputs, " << tally.findings << " findings" << std::endl;
        }
        if (count > 0)
            std::cout << kind << " inputs " << options.first << " to " << options.first + count - 1 << " of seed " << options.seed
                      << ": " << tally.used << " used, " << tally.refused << " refused cleanly, " << tally.findings
                      << " findings; slowest input " << tally.slowestIndex << " took " << tally.slowest << " s" << std::endl;
        return tally.findings;
    };
    long long findings = run("scene", options.scenes, [&](long long i, Tally& t) { fuzzScene(options, scenes, types, i, t); });
    findings += run("script", options.scripts, [&](long long i, Tally& t) { fuzzScript(options, scripts, i, t); });
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "reader fuzz: " << total << " s in all" << std::endl;
    std::error_code ec;
    fs::remove_all(data, ec);
    return findings == 0 ? 0 : 1;
}
