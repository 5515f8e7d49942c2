#include "scenario/ScenarioCheck.h"

#include "engine/resources/Resources.h"
#include "scenario/ScenarioDocuments.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace Simulation::Scenario {

namespace {

    using Engine::DocumentMessage;

    // The dialog ids free practice draws from.
    constexpr int kFirstDialog = 1;
    constexpr int kLastDialog = 5;

    struct Entries {
        char const* root;
        char const* element;
        char const* key;
        char const* xpath; // every entry element
    };
    Entries const kScenarios { "Scenarios", "Scenario", "idScenario", "Scenarios/*" };
    Entries const kDialogs { "NPCDialogs", "NPCDialog", "DialogID", "NPCDialogs/*" };

    std::optional<int> plainDecimal(std::string_view text)
    {
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || std::to_string(value) != text)
            return std::nullopt;
        return value;
    }

    void add(ScenarioCheckReport& report, Engine::XmlObjectDocument const& document, DocumentMessage::Severity severity,
        pugi::xml_node n, std::string path, std::string message)
    {
        report.messages.push_back({ severity, document.fileName(), document.lineOf(n), std::move(path), std::move(message) });
    }

    void checkEntries(Engine::XmlObjectDocument const& document, Entries const& kind, ScenarioCheckReport& report)
    {
        std::map<int, int> firstLine;
        for (pugi::xml_node n : document.selectAll(kind.xpath)) {
            std::string path = std::string(kind.root) + "/" + n.name();
            if (std::strcmp(n.name(), kind.element) != 0) {
                add(report, document, DocumentMessage::Severity::Warning, n, path, std::string("only <") + kind.element + "> elements are read here; element skipped");
                continue;
            }
            pugi::xml_attribute key = n.attribute(kind.key);
            if (!key) {
                add(report, document, DocumentMessage::Severity::Error, n, path, std::string("<") + kind.element + "> has no " + kind.key + " attribute, so it can never be selected");
                continue;
            }
            path += std::string("[@") + kind.key + "='" + key.value() + "']";
            std::optional<int> id = plainDecimal(key.value());
            if (!id) {
                add(report, document, DocumentMessage::Severity::Error, n, path, std::string(kind.key) + " \"" + key.value() + "\" is not a whole number written plainly (such as 3), so it can never be selected");
                continue;
            }
            if (auto [it, added] = firstLine.emplace(*id, document.lineOf(n)); !added) {
                add(report, document, DocumentMessage::Severity::Error, n, path, std::string(kind.key) + " " + key.value() + " is taken by the <" + kind.element + "> at line " + std::to_string(it->second) + ", which is the one always selected");
                continue;
            }
            if (&kind == &kScenarios) {
                auto read = readScenario(document, *id);
                report.messages.insert(report.messages.end(), read.messages.begin(), read.messages.end());
                report.scenarios += read.object ? 1 : 0;
            } else {
                auto read = readNPCDialog(document, *id);
                report.messages.insert(report.messages.end(), read.messages.begin(), read.messages.end());
                report.dialogs += read.object ? 1 : 0;
            }
        }
        if (&kind == &kDialogs)
            for (int id = kFirstDialog; id <= kLastDialog; ++id)
                if (!firstLine.count(id))
                    add(report, document, DocumentMessage::Severity::Error, document.xml().document_element(), kind.root,
                        "free practice plays dialogs " + std::to_string(kFirstDialog) + " to " + std::to_string(kLastDialog) + ", and dialog " + std::to_string(id) + " is missing");
    }

    bool readFile(std::string const& file, std::string& text)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return false;
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
        return true;
    }

}

int ScenarioCheckReport::errors() const
{
    int n = 0;
    for (auto const& m : messages)
        n += m.isError() ? 1 : 0;
    return n;
}

int ScenarioCheckReport::warnings() const
{
    return static_cast<int>(messages.size()) - errors();
}

void checkScenarioDocument(std::string_view text, std::string const& fileName, ScenarioCheckReport& report)
{
    Engine::XmlObjectDocument document(text, fileName);
    if (!document.ok()) {
        report.messages.push_back(document.parseError());
        return;
    }
    pugi::xml_node root = document.xml().document_element();
    if (std::strcmp(root.name(), kScenarios.root) == 0)
        checkEntries(document, kScenarios, report);
    else if (std::strcmp(root.name(), kDialogs.root) == 0)
        checkEntries(document, kDialogs, report);
    else
        add(report, document, DocumentMessage::Severity::Error, root, {}, "the root element is <" + std::string(root.name()) + ">; scenario documents start with <Scenarios> and dialog documents with <NPCDialogs>");
}

int runScenarioCheck(std::optional<std::string> const& file, std::ostream& out)
{
    ScenarioCheckReport report;
    std::vector<std::string> checked;
    auto cannotRead = [&](std::string name, std::string why) {
        report.messages.push_back({ DocumentMessage::Severity::Error, std::move(name), 0, {}, std::move(why) });
    };
    if (file) {
        std::string text;
        if (readFile(*file, text))
            checkScenarioDocument(text, *file, report);
        else
            cannotRead(*file, "cannot be read");
        checked.push_back(*file);
    } else {
        for (char const* resource : { kScenariosResource, kNPCDialogsResource }) {
            std::string name = resource;
            try {
                name = Engine::Resources::locate(resource, Engine::ResourceKind::Text).string();
                checkScenarioDocument(Engine::Resources::loadText(resource), name, report);
            } catch (std::exception const& ex) {
                cannotRead(name, ex.what());
            }
            checked.push_back(name);
        }
    }
    for (auto const& m : report.messages)
        out << m.text() << '\n';
    out << "checked";
    for (std::size_t i = 0; i < checked.size(); ++i)
        out << (i ? " and " : " ") << checked[i];
    out << ": " << report.scenarios << " scenarios and " << report.dialogs << " dialogs read, " << report.errors()
        << (report.errors() == 1 ? " error, " : " errors, ") << report.warnings() << (report.warnings() == 1 ? " warning" : " warnings") << '\n';
    return report.errors() > 0 ? 1 : 0;
}

}
