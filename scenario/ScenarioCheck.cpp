#include "scenario/ScenarioCheck.h"

#include "engine/resources/Resources.h"
#include "engine/scene/StrictXml.h"
#include "scenario/ScenarioDocuments.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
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

    // The languages the trainer speaks, each with its own recording of every voice message.
    constexpr char const* kVoiceLanguages[] = { "EN", "ES" };
    constexpr char const* kSeaScene = "scenes/Simulation";

    // The stations that messages may come from: the coast station and the ships that the sea
    // scene hands its scenario controller, by name, or why they could not be found.
    struct SeaSceneStations {
        std::set<std::string> names;
        std::string problem;
    };

    // The scene object at `path` ("NPC/Sirena"), each part the name of a <GameObject> child.
    pugi::xml_node objectAt(pugi::xml_node scene, std::string_view path)
    {
        pugi::xml_node at = scene;
        while (at && !path.empty()) {
            std::size_t slash = path.find('/');
            std::string part(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            at = at.find_child_by_attribute("GameObject", "name", part.c_str());
        }
        return at;
    }

    SeaSceneStations readSeaSceneStations()
    {
        SeaSceneStations out;
        std::string text;
        try {
            text = Engine::Resources::loadText(kSeaScene);
        } catch (std::exception const& ex) {
            out.problem = ex.what();
            return out;
        }
        pugi::xml_document scene;
        if (auto fault = Engine::loadStrictXml(scene, std::string_view(text))) {
            out.problem = std::string(kSeaScene) + ":" + std::to_string(fault->line) + ": " + fault->message;
            return out;
        }
        pugi::xml_node root = scene.child("Scene");
        pugi::xml_node manager = root.select_node("//ScenarioManager").node();
        if (!manager) {
            out.problem = std::string(kSeaScene) + " has no ScenarioManager";
            return out;
        }
        // A reference is written as an attribute or as a child element.
        auto reference = [](pugi::xml_node owner, char const* field) {
            pugi::xml_attribute a = owner.attribute(field);
            return std::string(a ? a.value() : owner.child(field).text().get());
        };
        auto add = [&](std::string const& path, char const* component) {
            pugi::xml_attribute name = objectAt(root, path).child(component).attribute("stationName");
            if (name)
                out.names.insert(name.value());
            else if (out.problem.empty())
                out.problem = std::string(kSeaScene) + ": no " + component + " with a stationName at '" + path + "'";
        };
        add(reference(manager, "coastalStation"), "CoastalStation");
        for (pugi::xml_node item : manager.child("stations").children("item"))
            add(item.text().get(), "StationBoatNPC");
        return out;
    }

    SeaSceneStations const& seaSceneStations()
    {
        static SeaSceneStations const stations = readSeaSceneStations();
        return stations;
    }

    // The class an item element names in xsi:type (whatever prefix the document binds to the
    // schema-instance namespace), or an empty text.
    std::string_view xsiType(pugi::xml_node n)
    {
        for (pugi::xml_attribute a : n.attributes()) {
            std::string_view name = a.name();
            if (name.size() < 6 || name.substr(name.size() - 5) != ":type")
                continue;
            std::string declaration = "xmlns:" + std::string(name.substr(0, name.size() - 5));
            for (pugi::xml_node up = n; up && up.type() == pugi::node_element; up = up.parent())
                if (pugi::xml_attribute bound = up.attribute(declaration.c_str()))
                    if (std::strcmp(bound.value(), "http://www.w3.org/2001/XMLSchema-instance") == 0)
                        return a.value();
        }
        return {};
    }

    // The element path of `n` below the entry element at `entryPath`, items numbered from 1 as
    // the reader numbers them.
    std::string pathOf(pugi::xml_node entry, std::string const& entryPath, pugi::xml_node n)
    {
        std::string path;
        for (; n && n != entry; n = n.parent()) {
            std::string part = n.name();
            if (part == "ScenarioStep" || part == "Action" || part == "ApprovalCondition") {
                int index = 1;
                for (pugi::xml_node before = n.previous_sibling(n.name()); before; before = before.previous_sibling(n.name()))
                    ++index;
                part += "[" + std::to_string(index) + "]";
            }
            path = "/" + part + path;
        }
        return entryPath + path;
    }

    // A member's element; the reader takes the last one when a member is given twice.
    pugi::xml_node member(pugi::xml_node owner, char const* name)
    {
        pugi::xml_node last;
        for (pugi::xml_node c : owner.children(name))
            last = c;
        return last;
    }

    std::string listed(std::set<std::string> const& names)
    {
        std::string out;
        for (auto const& n : names)
            out += (out.empty() ? "" : ", ") + n;
        return out;
    }

    // What the trainer needs of an entry that reads cleanly before it can play it: every station
    // that speaks or calls is in the sea scene, every voice is recorded in every language, and a
    // scenario's first step waits for the start button.
    void checkPlayable(Engine::XmlObjectDocument const& document, pugi::xml_node entry, std::string const& entryPath,
        Scenario const* scenario, ScenarioCheckReport& report)
    {
        SeaSceneStations const& stations = seaSceneStations();
        bool stationsTold = false;
        for (pugi::xpath_node const& selected : entry.select_nodes(".//Action")) {
            pugi::xml_node action = selected.node();
            std::string_view type = xsiType(action);
            bool voice = type == "TransmitComunication";
            if (!voice && type != "TransmitDSCMessage")
                continue;
            if (voice) {
                pugi::xml_node file = member(action, "fileName");
                std::string clip = file.text().get();
                if (clip.empty()) {
                    pugi::xml_node at = file ? file : action;
                    add(report, document, DocumentMessage::Severity::Error, at, pathOf(entry, entryPath, at), "no fileName is given, so the station has no voice clip to speak");
                } else {
                    std::string missing;
                    std::string firstMissing;
                    for (char const* language : kVoiceLanguages) {
                        std::string resource = TransmitComunication::clipFolder(language) + "/" + clip;
                        if (Engine::Resources::exists(resource, Engine::ResourceKind::Audio))
                            continue;
                        missing += std::string(missing.empty() ? "" : " and ") + language;
                        if (firstMissing.empty())
                            firstMissing = resource;
                    }
                    if (!missing.empty())
                        add(report, document, DocumentMessage::Severity::Error, file, pathOf(entry, entryPath, file),
                            "the voice clip '" + clip + "' is missing for " + missing + " (no " + firstMissing + " among the trainer's resources); the station would not speak");
                }
            }
            pugi::xml_node station = member(action, "stationName");
            std::string name = station.text().get();
            if (!stations.problem.empty()) {
                if (!stationsTold)
                    add(report, document, DocumentMessage::Severity::Warning, action, pathOf(entry, entryPath, action),
                        "station names are not checked: the sea scene's stations cannot be read (" + stations.problem + ")");
                stationsTold = true;
            } else if (!stations.names.count(name)) {
                pugi::xml_node at = station ? station : action;
                add(report, document, DocumentMessage::Severity::Error, at, pathOf(entry, entryPath, at),
                    (station ? "no station of the sea scene is named '" + name + "'" : std::string("no stationName is given"))
                        + (voice ? "; the voice message would be skipped" : "; the call would never be sent")
                        + " (the stations: " + listed(stations.names) + ")");
            }
        }
        if (!scenario || scenario->scenarioSteps.empty())
            return;
        pugi::xml_node first = member(entry, "scenarioSteps").child("ScenarioStep");
        auto const& conditions = scenario->scenarioSteps[0]->_approvalConditions;
        int starts = 0;
        for (auto const& c : conditions)
            starts += dynamic_cast<ButtonStartPressedCondition const*>(c.get()) ? 1 : 0;
        if (starts == 0)
            add(report, document, DocumentMessage::Severity::Error, first, pathOf(entry, entryPath, first),
                "the first step does not wait for the start button: give it one condition, a ButtonStartPressedCondition, or it runs while the intro is still shown");
        else if (conditions.size() > 1)
            add(report, document, DocumentMessage::Severity::Warning, first, pathOf(entry, entryPath, first),
                "the first step has conditions besides its ButtonStartPressedCondition; they are never prepared (the first step's conditions are not initialised) and hold the start back; move them to the next step");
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
                if (read.object)
                    checkPlayable(document, n, path, read.object.get(), report);
            } else {
                auto read = readNPCDialog(document, *id);
                report.messages.insert(report.messages.end(), read.messages.begin(), read.messages.end());
                report.dialogs += read.object ? 1 : 0;
                if (read.object)
                    checkPlayable(document, n, path, nullptr, report);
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
