// Feeds mutated scenario and NPC-dialog documents to the reader and the checker: every input must
// be read or refused with messages, never crash, hang or trip a sanitizer.
//
//   scenario-document-fuzz [--count N] [--seed S] [--dump INDEX FILE] DOCUMENT...
//
// Input i is made from seed S and i alone, so any input can be written out again with --dump and
// read by vhf-trainer --check-scenarios. The default is a short run for CTest; pass a large --count
// for a long one. Prints the inputs read, how many were refused, and the slowest input.

#include "scenario/ScenarioCheck.h"
#include "scenario/ScenarioDocuments.h"
#include "scenario/ScenarioTypes.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Simulation::Scenario;

// Pieces that reach the reader's corners: class names (also abstract and foreign ones), numbers at
// and past their type's range, the forms refused on purpose, and markup that breaks structure.
std::vector<std::string> tokens()
{
    std::vector<std::string> out { "NaN", "INF", "-INF", "1e39", "1e400", "-1e-50", "2147483647", "2147483648", "-2147483649",
        "0x10", "1,5", "1.5e3", "007", "", " ", "true", "TRUE", "1", "0", "ALLSHIPS", "DISTRESS", "99999999999999999999999999999.5",
        "15.0754", "1e5", "../clip", "a/b", "a\\b", "..", "<!DOCTYPE x>", "<!ENTITY e SYSTEM \"file:///etc/passwd\">", "&e;",
        "&amp;", "&#0;", "&#xD800;", "]]>", "<![CDATA[x]]>", "<", ">", "</", "/>", "\"", "'", "=", "<x>", "</x>",
        "xsi:type=\"", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"", "xmlns:q=\"urn:other\" q:type=\"SetChannel\"",
        "<dscMessage xsi:type=\"ACKDSCMessage\">", "</dscMessage>", "<_actions>", "</_actions>", "<Action xsi:type=\"SetChannel\">",
        "</Action>", "<scenarioSteps>", "<ScenarioStep>", "idScenario=\"1\"", "DialogID=\"1\"", "\xEF\xBB\xBF", "\xC3\x28", "\xFF" };
    for (std::string const& name : scenarioTypes().typeNames())
        out.push_back(name);
    return out;
}

class Mutator {
public:
    Mutator(std::vector<std::string> corpus, std::uint64_t seed)
        : m_corpus(std::move(corpus))
        , m_tokens(tokens())
        , m_seed(seed)
    {
    }

    std::string make(std::uint64_t index) const
    {
        std::mt19937_64 rng(m_seed * 0x9E3779B97F4A7C15ull + index);
        std::string text = m_corpus[rng() % m_corpus.size()];
        int count = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < count; ++k)
            mutate(text, rng);
        return text;
    }

private:
    void mutate(std::string& text, std::mt19937_64& rng) const
    {
        auto pos = [&](std::size_t limit) { return limit ? static_cast<std::size_t>(rng() % (limit + 1)) : 0; };
        switch (rng() % 10) {
        case 0: // flip a byte
            if (!text.empty())
                text[pos(text.size() - 1)] ^= static_cast<char>(1 + rng() % 255);
            break;
        case 1: // drop a range
            if (!text.empty()) {
                std::size_t at = pos(text.size() - 1);
                text.erase(at, 1 + rng() % 64);
            }
            break;
        case 2: // repeat a range
            if (!text.empty()) {
                std::size_t at = pos(text.size() - 1);
                std::string piece = text.substr(at, 1 + rng() % 256);
                text.insert(pos(text.size()), piece);
            }
            break;
        case 3: // cut the document short
            text.resize(pos(text.size()));
            break;
        case 4:
        case 5: // put in a token
            text.insert(pos(text.size()), m_tokens[rng() % m_tokens.size()]);
            break;
        case 6: { // replace an element's text (between '>' and '<') with a token
            std::size_t at = text.find('>', pos(text.size()));
            std::size_t end = at == std::string::npos ? at : text.find('<', at);
            if (end != std::string::npos)
                text.replace(at + 1, end - at - 1, m_tokens[rng() % m_tokens.size()]);
            break;
        }
        case 7: { // replace an attribute value with a token
            std::size_t at = text.find("=\"", pos(text.size()));
            std::size_t end = at == std::string::npos ? at : text.find('"', at + 2);
            if (end != std::string::npos)
                text.replace(at + 2, end - at - 2, m_tokens[rng() % m_tokens.size()]);
            break;
        }
        case 8: { // nest a message inside itself many times
            std::size_t at = text.find("<message>");
            if (at != std::string::npos) {
                std::string open, close;
                int depth = 1 + static_cast<int>(rng() % 80);
                for (int d = 0; d < depth; ++d) {
                    open += "<dscMessage xsi:type=\"ACKDSCMessage\">";
                    close += "</dscMessage>";
                }
                text.insert(at + 9, open + close);
            }
            break;
        }
        default: { // move a line elsewhere, changing the order of members and items
            std::size_t start = text.find('\n', pos(text.size()));
            std::size_t end = start == std::string::npos ? start : text.find('\n', start + 1);
            if (end != std::string::npos) {
                std::string line = text.substr(start, end - start);
                text.erase(start, end - start);
                std::size_t to = text.find('\n', pos(text.size()));
                text.insert(to == std::string::npos ? text.size() : to, line);
            }
            break;
        }
        }
    }

    std::vector<std::string> m_corpus;
    std::vector<std::string> m_tokens;
    std::uint64_t m_seed;
};

// Everything the trainer does with a document: the checker reads every entry, and the runner's own
// selections read the ids it asks for.
int readAll(std::string const& text)
{
    ScenarioCheckReport report;
    checkScenarioDocument(text, "fuzz.xml", report);
    int made = report.scenarios + report.dialogs;
    for (int id : { 1, 3, 7 }) {
        made += readScenario(text, "fuzz.xml", id).object ? 1 : 0;
        made += readNPCDialog(text, "fuzz.xml", id).object ? 1 : 0;
    }
    return made;
}

std::string readFile(char const* file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "scenario-document-fuzz: cannot read " << file << '\n';
        std::exit(2);
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}

int main(int argc, char** argv)
{
    std::uint64_t count = 3000;
    std::uint64_t seed = 24;
    long long dumpIndex = -1;
    std::string dumpFile;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--count" && i + 1 < argc)
            count = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--dump" && i + 2 < argc) {
            dumpIndex = std::strtoll(argv[++i], nullptr, 10);
            dumpFile = argv[++i];
        } else
            corpus.push_back(readFile(argv[i]));
    }
    if (corpus.empty()) {
        std::cerr << "usage: scenario-document-fuzz [--count N] [--seed S] [--dump INDEX FILE] DOCUMENT...\n";
        return 2;
    }
    Mutator mutator(corpus, seed);
    if (dumpIndex >= 0) {
        std::ofstream(dumpFile, std::ios::binary) << mutator.make(static_cast<std::uint64_t>(dumpIndex));
        return 0;
    }

    // The unmutated documents must read, or the run proves little.
    for (std::string const& text : corpus)
        if (readAll(text) == 0) {
            std::cerr << "scenario-document-fuzz: a starting document reads nothing\n";
            return 1;
        }
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    Clock::duration slowest {};
    std::uint64_t slowestIndex = 0, reading = 0, wellFormed = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string text = mutator.make(i);
        auto t0 = Clock::now();
        reading += readAll(text) > 0 ? 1 : 0;
        wellFormed += Engine::XmlObjectDocument(text, "fuzz.xml").ok() ? 1 : 0;
        auto took = Clock::now() - t0;
        if (took > slowest) {
            slowest = took;
            slowestIndex = i;
        }
        if (count >= 100000 && (i + 1) % 100000 == 0)
            std::cout << (i + 1) << " inputs, " << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count() << " s" << std::endl;
    }
    auto total = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << count << " mutated inputs (seed " << seed << ") in " << total << " s: " << wellFormed << " well-formed, " << reading
              << " still gave a scenario or dialog; slowest input " << slowestIndex << " took "
              << std::chrono::duration<double, std::milli>(slowest).count() << " ms\n";
    return 0;
}
