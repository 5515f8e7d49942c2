#include "scenario/ScenarioCheck.h"

#include "app/db/GameDBM.h"
#include "engine/core/DataFile.h"
#include "engine/core/TextParsing.h"
#include "engine/resources/Resources.h"
#include "engine/scene/StrictXml.h"
#include "engine/scene/ValueText.h"
#include "radio/model/ChannelTypeTable.h"
#include "scenario/ScenarioDocuments.h"
#include "scenario/ScenarioTypes.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sys/stat.h>

namespace Simulation::Scenario {

namespace {

    using Engine::DocumentMessage;

    // Far more than any scenario document needs (the shipped exercises take some 64 KiB).
    constexpr std::uintmax_t kMaxDocumentBytes = 16 * 1024 * 1024;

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
    // scene hands its scenario controller, by name, or why they could not be found; and the number
    // of objective lines its objectives panel holds (0 when they could not be counted).
    struct SeaSceneStations {
        std::set<std::string> names;
        std::string problem;
        int objectiveLines { 0 };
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
        for ([[maybe_unused]] pugi::xml_node item : manager.child("objectives").children("item"))
            ++out.objectiveLines;
        return out;
    }

    SeaSceneStations const& seaSceneStations()
    {
        static SeaSceneStations const stations = readSeaSceneStations();
        return stations;
    }

    // The radio's help pages that a step's help button opens, or why they could not be counted.
    constexpr char const* kRadioHelp = "prefabs/simulation/TutorialVHF.xml";

    struct RadioHelpPages {
        int count { 0 };
        std::string problem;
    };

    RadioHelpPages readRadioHelpPages()
    {
        RadioHelpPages out;
        std::string text;
        try {
            text = Engine::Resources::loadText(kRadioHelp);
        } catch (std::exception const& ex) {
            out.problem = ex.what();
            return out;
        }
        pugi::xml_document prefab;
        if (auto fault = Engine::loadStrictXml(prefab, std::string_view(text))) {
            out.problem = std::string(kRadioHelp) + ":" + std::to_string(fault->line) + ": " + fault->message;
            return out;
        }
        pugi::xml_node root = prefab.child("Prefab");
        pugi::xml_node list = root.select_node("//PagedScrollList").node();
        pugi::xml_node pages = list ? objectAt(root, list.attribute("content").value()) : pugi::xml_node();
        if (!pages) {
            out.problem = std::string(kRadioHelp) + " has no paged list of pages";
            return out;
        }
        for ([[maybe_unused]] pugi::xml_node page : pages.children("GameObject"))
            ++out.count;
        return out;
    }

    RadioHelpPages const& radioHelpPages()
    {
        static RadioHelpPages const pages = readRadioHelpPages();
        return pages;
    }

    // The exercise questions of the trainer's database as the question panel reads them, in each
    // language the trainer speaks: whether one has a title, and how many options and right ones it has.
    constexpr int kQuestionLanguages[] = { 1, 2 };

    struct QuestionBank {
        struct Question {
            bool titled { false };
            int options { 0 };
            int right { 0 };
        };
        // By question id, then by language.
        std::map<int, std::map<int, Question>> questions;
        std::string problem;
    };

    QuestionBank readQuestionBank()
    {
        QuestionBank out;
        try {
            std::filesystem::path file = Engine::Resources::locate(GameDBM::dbName);
            SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
            SQLite::Statement titles(db, "SELECT IdScenarioQuestion, IdLanguage, Title FROM ScenarioQuestions");
            while (titles.executeStep())
                out.questions[titles.getColumn(0).getInt()][titles.getColumn(1).getInt()].titled = !titles.getColumn(2).getString().empty();
            SQLite::Statement options(db, "SELECT IdScenarioQuestion, IdLanguage, COUNT(*), SUM(Correct = 1) FROM ScenarioOptions GROUP BY IdScenarioQuestion, IdLanguage");
            while (options.executeStep()) {
                auto& q = out.questions[options.getColumn(0).getInt()][options.getColumn(1).getInt()];
                q.options = options.getColumn(2).getInt();
                q.right = options.getColumn(3).getInt();
            }
        } catch (std::exception const& ex) {
            out.problem = std::string("the trainer's database cannot be read: ") + ex.what();
        }
        return out;
    }

    QuestionBank const& questionBank()
    {
        static QuestionBank const bank = readQuestionBank();
        return bank;
    }

    // The channel numbers of the radio's three plans.
    std::set<std::string> const& planChannels()
    {
        static std::set<std::string> const numbers = [] {
            std::set<std::string> out;
            ChannelsTables::ChannelTypeTable plans;
            for (char const* name : { "Int", "USA", "CAN" })
                if (ChannelsTables::ChannelsTable* plan = plans.getChannelTable(name))
                    for (std::string const& key : plan->keys())
                        out.insert(key);
            return out;
        }();
        return numbers;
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

    // An element's text without the blanks the reader allows around a value.
    std::string trimmed(pugi::xml_node value) { return std::string(Engine::trimSpaces(value.text().get())); }

    // The boolean an element holds (already read as one), or `absent` without the element.
    bool isTrue(pugi::xml_node value, bool absent)
    {
        if (!value)
            return absent;
        std::string text = trimmed(value);
        return text == "true" || text == "1";
    }

    // The whole number an element holds (already read as one, so at most a leading "+" is left to
    // drop), or `absent` without the element.
    int wholeNumber(pugi::xml_node value, int absent)
    {
        if (!value)
            return absent;
        std::string_view text = Engine::trimSpaces(value.text().get());
        if (text.starts_with('+'))
            text.remove_prefix(1);
        return Engine::parseInt(text).value_or(absent);
    }

    std::vector<pugi::xml_node> items(pugi::xml_node owner, char const* list, char const* item)
    {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node n : member(owner, list).children(item))
            out.push_back(n);
        return out;
    }

    bool isMMSI(std::string_view text)
    {
        if (text.size() != 9)
            return false;
        for (char c : text)
            if (c < '0' || c > '9')
                return false;
        return true;
    }

    // Whether a member names a channel the radio tunes, shows or compares, told by the names the
    // scenario classes give such members, so that a new action or condition is checked without a
    // line here: a text member named `channel`, `channelNumber` or ending in `Channel`
    // (`watchChannel`, `subSequentChannel`), or a list of texts ending in `Channels`
    // (`taggedChannels`). A call's `subSequentChannel` is a channel object, checked by its
    // `channelNumber`; a channel's `channelType` names a plan, not a channel.
    bool namesChannel(Engine::FieldInfo const& f)
    {
        if (f.valueKind() != Engine::FieldKind::String)
            return false;
        std::string_view name = f.name;
        if (f.kind == Engine::FieldKind::List)
            return name.ends_with("Channels");
        return name == "channel" || name == "channelNumber" || name.ends_with("Channel");
    }

    // The channel members that may be left out or empty, or may name more than a channel of the
    // plans; every other one must name a channel of the plans.
    struct ChannelRule {
        char const* type;
        char const* member;
        // Empty or left out is allowed (always, or unless the boolean member named holds).
        bool optional;
        char const* requiredWith;
        // A call's channel: 70, the DSC channel calls go out on, and "none", no working channel.
        bool callValues;
    };
    constexpr ChannelRule kChannelRules[] = {
        // Empty: any working channel; "none": a call that proposes none.
        { "DSCMessageSentCondition", "subSequentChannel", true, nullptr, true },
        // Compared only while dual watch is on.
        { "DualWatchStateCondition", "watchChannel", true, "dwOn", false },
        // Read by nothing: the dual-watch channel is SetDualWatchChannel's.
        { "SetDualWatchState", "watchChannel", true, nullptr, false },
        { "VHFChannel", "channelNumber", false, nullptr, true },
    };

    ChannelRule const* channelRule(Engine::TypeInfo const& type, std::string_view member)
    {
        for (Engine::TypeInfo const* t = &type; t; t = t->base())
            for (ChannelRule const& rule : kChannelRules)
                if (t->name() == rule.type && member == rule.member)
                    return &rule;
        return nullptr;
    }

    // The class an element of a read entry was made as: the one its xsi:type names, else the
    // class its member declares.
    Engine::TypeInfo const* classOf(pugi::xml_node n, Engine::TypeInfo const* declared)
    {
        std::string_view named = Engine::trimSpaces(xsiType(n));
        if (named.empty())
            return declared;
        Engine::TypeInfo const* type = scenarioTypes().find(named);
        return type ? type : declared;
    }

    // Calls `found(element, type, field, value)` for every member that names a channel in the object
    // element `n` of class `type` and in the objects it holds (`value` null for a member left out),
    // as the reader made them: the later of a member given twice.
    template <class Found>
    void forEachChannelMember(pugi::xml_node n, Engine::TypeInfo const& type, Found const& found, int depth = 0)
    {
        if (depth > Engine::XmlObjectDocument::kMaxDepth)
            return;
        for (Engine::TypeInfo const* t = &type; t; t = t->base())
            for (Engine::FieldInfo const& f : t->ownFields())
                if (namesChannel(f))
                    found(n, type, f, member(n, f.name.c_str()));
        for (pugi::xml_node c : n.children()) {
            if (c.type() != pugi::node_element || member(n, c.name()) != c)
                continue;
            Engine::FieldInfo const* f = type.findField(c.name());
            if (!f || f->valueKind() != Engine::FieldKind::Object)
                continue;
            Engine::TypeInfo const* declared = scenarioTypes().find(f->target);
            if (f->kind == Engine::FieldKind::Object) {
                if (Engine::TypeInfo const* held = classOf(c, declared))
                    forEachChannelMember(c, *held, found, depth + 1);
                continue;
            }
            for (pugi::xml_node item : c.children())
                if (item.type() == pugi::node_element)
                    if (Engine::TypeInfo const* held = classOf(item, declared))
                        forEachChannelMember(item, *held, found, depth + 1);
        }
    }

    // A simple member's value as the reader reads it (its text through the reader's own parser), or
    // `absent` when it is not given; `absent` is the member's default.
    template <class T>
    T valueOf(pugi::xml_node item, char const* name, T absent)
    {
        pugi::xml_node value = member(item, name);
        Engine::TypeInfo const* type = classOf(item, nullptr);
        Engine::FieldInfo const* f = type ? type->findField(name) : nullptr;
        std::optional<std::string> text = value ? Engine::XmlObjectDocument::valueText(value) : std::nullopt;
        if (!f || !text)
            return absent;
        Engine::ParsedValue parsed = Engine::parseValueText(f->kind, *text, *f);
        T const* read = parsed.ok() ? std::get_if<T>(&parsed.value.data) : nullptr;
        return read ? *read : absent;
    }

    // The levels a trainee can set: the squelch knob from 0 to 1, read as levels 0 to 10; the
    // plotter's brightness steps, from 0.1 up by 0.1 as long as the last is below 0.4 (as the
    // plotter's dimmer key steps them); the radio's dimmer levels, one for each colour of its
    // dimmer table (0 to 3).
    constexpr float kSquelchLowest = 0;
    constexpr float kSquelchHighest = 10;
    std::vector<float> plotterBrightnessSteps()
    {
        std::vector<float> steps { 0.1f };
        while (steps.back() < 0.399f)
            steps.push_back(steps.back() + 0.1f);
        return steps;
    }

    constexpr char const* kRadioPanel = "prefabs/radio/VHFPanel.xml";

    struct RadioDimmerLevels {
        int count { 0 };
        std::string problem;
    };

    RadioDimmerLevels readRadioDimmerLevels()
    {
        RadioDimmerLevels out;
        std::string text;
        try {
            text = Engine::Resources::loadText(kRadioPanel);
        } catch (std::exception const& ex) {
            out.problem = ex.what();
            return out;
        }
        pugi::xml_document prefab;
        if (auto fault = Engine::loadStrictXml(prefab, std::string_view(text))) {
            out.problem = std::string(kRadioPanel) + ":" + std::to_string(fault->line) + ": " + fault->message;
            return out;
        }
        for ([[maybe_unused]] pugi::xml_node item : prefab.select_node("//VHFDevice/dimmerColors").node().children("item"))
            ++out.count;
        if (out.count == 0)
            out.problem = std::string(kRadioPanel) + " has no VHFDevice with dimmer colours";
        return out;
    }

    RadioDimmerLevels const& radioDimmerLevels()
    {
        static RadioDimmerLevels const levels = readRadioDimmerLevels();
        return levels;
    }

    std::string levelText(float value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }

    // What keeps an entry that reads cleanly from working as its author meant: values the trainer
    // cannot use (a channel no plan has, an MMSI that is not nine digits, an objective line the panel
    // lacks, a help page or a question that does not exist), and, for a scenario, a countdown that
    // ends at once, steps with nothing to wait for, an approval that is missing or cuts the exercise
    // short, and voices whose end nothing waits for.
    void findAuthoringFaults(Engine::XmlObjectDocument const& document, pugi::xml_node entry, std::string const& entryPath, Scenario const* scenario,
        ScenarioCheckReport& report)
    {
        auto error = [&](pugi::xml_node at, std::string what) {
            add(report, document, DocumentMessage::Severity::Error, at, pathOf(entry, entryPath, at), std::move(what));
        };
        auto warning = [&](pugi::xml_node at, std::string what) {
            add(report, document, DocumentMessage::Severity::Warning, at, pathOf(entry, entryPath, at), std::move(what));
        };
        std::set<std::string> const& channels = planChannels();
        // The value is the text the reader gives the member, blanks included: the radio compares
        // it as written.
        auto checkChannel = [&](pugi::xml_node at, std::string const& number, bool callValues) {
            if (channels.count(number) || (callValues && (number == "70" || number == "none")))
                return;
            if (number.empty()) {
                error(at, "no channel is given; name a channel of the radio's plans, such as 16");
                return;
            }
            std::string bare(Engine::trimSpaces(number));
            std::string blanks = bare != number && (channels.count(bare) || (callValues && (bare == "70" || bare == "none")))
                ? "; the blanks around it are part of the text, which the trainer compares as written: write <" + std::string(at.name()) + ">" + bare + "</" + at.name() + ">"
                : std::string();
            error(at, "channel '" + number + "' is in none of the radio's plans (Int, USA, CAN)" + (callValues ? "" : ", so the radio can never be on it") + blanks);
        };
        if (Engine::TypeInfo const* root = scenarioTypes().find(scenario ? "Scenario" : "NPCDialog"))
            forEachChannelMember(entry, *root, [&](pugi::xml_node owner, Engine::TypeInfo const& type, Engine::FieldInfo const& f, pugi::xml_node value) {
                ChannelRule const* rule = channelRule(type, f.name);
                bool callValues = rule && rule->callValues;
                if (f.kind == Engine::FieldKind::List) {
                    for (pugi::xml_node item : value.children())
                        if (item.type() == pugi::node_element)
                            checkChannel(item, Engine::XmlObjectDocument::valueText(item).value_or(std::string()), callValues);
                    return;
                }
                std::string number = value ? Engine::XmlObjectDocument::valueText(value).value_or(std::string()) : std::string();
                bool required = !rule || !rule->optional || (rule->requiredWith && isTrue(member(owner, rule->requiredWith), false));
                if (number.empty() && !required)
                    return;
                checkChannel(value ? value : owner, number, callValues);
            });

        for (pugi::xpath_node const& selected : entry.select_nodes(".//Action | .//ApprovalCondition")) {
            pugi::xml_node item = selected.node();
            std::string_view type = xsiType(item);
            // Ranges the trainee must bring a level into, and the squelch's upper limit.
            auto unreachable = [&](std::string const& what, float low, float high, std::string const& levels) {
                error(item, what + " from " + levelText(low) + " to " + levelText(high) + " holds no level the trainee can set (" + levels + "), so the condition never holds; give a range within those levels, lowest first");
            };
            if (type == "SQLLevelCondition") {
                auto low = static_cast<float>(valueOf(item, "minLevel", 0));
                auto high = static_cast<float>(valueOf(item, "maxLevel", 0));
                if (low > high || high < kSquelchLowest || low > kSquelchHighest)
                    unreachable("the squelch range", low, high, "the squelch goes from " + levelText(kSquelchLowest) + " to " + levelText(kSquelchHighest));
            }
            if (type == "SQLLimitCondition" && static_cast<float>(valueOf(item, "limit", 0)) < kSquelchLowest)
                error(item, "the squelch limit " + std::to_string(valueOf(item, "limit", 0)) + " is below the lowest squelch level, " + levelText(kSquelchLowest) + ": the condition fails the exercise at once; give a limit from 0 to 10");
            if (type == "GPSDimmerLevelCondition") {
                float low = valueOf(item, "minLevelDimmer", 0.0f);
                float high = valueOf(item, "maxLevelDimmer", 0.0f);
                std::vector<float> steps = plotterBrightnessSteps();
                std::string levels;
                bool met = false;
                for (float step : steps) {
                    met = met || (low <= step && step <= high);
                    levels += (levels.empty() ? "" : ", ") + levelText(step);
                }
                if (!met)
                    unreachable("the plotter brightness range", low, high, "the plotter's steps are " + levels);
            }
            if (type == "VHFDimmerLevelCondition") {
                RadioDimmerLevels const& dimmer = radioDimmerLevels();
                int low = valueOf(item, "minLevelDimmer", 0);
                int high = valueOf(item, "maxLevelDimmer", 0);
                if (!dimmer.problem.empty())
                    warning(item, "the radio's dimmer levels are not checked: " + dimmer.problem);
                else if (low > high || high < 0 || low > dimmer.count - 1)
                    unreachable("the radio dimmer range", static_cast<float>(low), static_cast<float>(high), "the radio's dimmer levels are 0 to " + std::to_string(dimmer.count - 1));
            }
            if (type == "ShowQuestion") {
                QuestionBank const& bank = questionBank();
                pugi::xml_node id = member(item, "idSimulationQuestion");
                int question = wholeNumber(id, 0);
                pugi::xml_node at = id ? id : item;
                if (!bank.problem.empty()) {
                    warning(at, "the question is not checked: " + bank.problem);
                    continue;
                }
                auto found = bank.questions.find(question);
                std::string missing;
                std::string faulty;
                for (std::size_t i = 0; i < std::size(kQuestionLanguages); ++i) {
                    std::string language = kVoiceLanguages[i];
                    QuestionBank::Question q;
                    if (found != bank.questions.end())
                        if (auto in = found->second.find(kQuestionLanguages[i]); in != found->second.end())
                            q = in->second;
                    if (!q.titled && q.options == 0)
                        missing += (missing.empty() ? "" : " and ") + language;
                    else if (!q.titled || q.options != 4 || q.right != 1)
                        faulty += (faulty.empty() ? "" : "; ") + language + ": " + (q.titled ? "" : "no title, ") + std::to_string(q.options) + " options, "
                            + std::to_string(q.right) + " right";
                }
                if (!missing.empty())
                    error(at, "question " + std::to_string(question) + " is not in the trainer's database for " + missing + "; the trainee would get a blank question with no right option");
                if (!faulty.empty())
                    error(at, "question " + std::to_string(question) + " needs a title and four options, one of them right (" + faulty + ")");
            }
        }

        // The stations' numbers: a call's sender and addressee, an address-book entry's.
        for (pugi::xpath_node const& selected : entry.select_nodes(".//mmsiEmitter | .//addressee/addressee | .//item/mmsi")) {
            pugi::xml_node mmsi = selected.node();
            std::string text = trimmed(mmsi);
            if (isMMSI(text))
                continue;
            // An all-ships call is addressed to nobody in particular.
            bool allShips = std::string_view(mmsi.name()) == "addressee" && trimmed(member(mmsi.parent(), "addresseeType")) == "ALLSHIPS";
            if (allShips && text.empty())
                continue;
            error(mmsi, (text.empty() ? std::string("no MMSI is given") : "MMSI '" + text + "' is not nine digits") + "; a station's number is nine digits, such as 224123450");
        }

        if (!scenario)
            return;

        // The objective lines the panel holds.
        int lines = seaSceneStations().objectiveLines;
        std::vector<pugi::xml_node> steps = items(entry, "scenarioSteps", "ScenarioStep");
        for (pugi::xml_node step : steps)
            for (pugi::xml_node condition : items(step, "_approvalConditions", "ApprovalCondition")) {
                pugi::xml_node order = member(condition, "conditionOrder");
                int line = wholeNumber(order, 0);
                if (lines > 0 && (line < 0 || line >= lines))
                    error(order ? order : condition, "objective line " + std::to_string(line) + " is not on the objectives panel, whose lines are 0 to " + std::to_string(lines - 1) + "; the condition would tick nothing");
            }

        pugi::xml_node time = member(entry, "timeLeft");
        if (time) {
            if (!(scenario->timeLeft > 0))
                error(time, "timeLeft " + trimmed(time) + " is no time at all: the countdown would end the exercise as failed at its first tick; give the seconds the trainee has, such as 300");
        } else {
            error(entry, "no timeLeft is given, so the countdown would end the exercise as failed at its first tick; give the seconds the trainee has, such as 300");
        }

        RadioHelpPages const& pages = radioHelpPages();
        bool pagesTold = false;
        int approvals = 0;
        for (std::size_t s = 0; s < steps.size(); ++s) {
            pugi::xml_node step = steps[s];
            pugi::xml_node help = member(step, "helpIndex");
            int page = wholeNumber(help, -1);
            if (help && page != -1) {
                if (!pages.problem.empty()) {
                    if (!pagesTold)
                        warning(help, "help pages are not checked: the radio's help pages cannot be read (" + pages.problem + ")");
                    pagesTold = true;
                } else if (page < 0 || page >= pages.count) {
                    error(help, "help page " + std::to_string(page) + " does not exist: the radio's help has pages 0 to " + std::to_string(pages.count - 1) + " (-1 for no help button)");
                }
            }
            // The first step's conditions are told about in checkPlayable.
            if (s > 0 && items(step, "_approvalConditions", "ApprovalCondition").empty())
                warning(step, "the step has no condition, so it is complete the moment it begins and the trainee has nothing to do in it; give it a condition, or move its actions to the step before");

            std::vector<pugi::xml_node> actions = items(step, "_actions", "Action");
            for (std::size_t a = 0; a < actions.size(); ++a) {
                pugi::xml_node action = actions[a];
                std::string_view type = xsiType(action);
                if (type == "ApprovalAction") {
                    ++approvals;
                    if (a + 1 < actions.size())
                        error(action, "the approval is not the step's last action: it ends the exercise 4 s after it starts, so the actions after it would never run");
                    else if (s + 1 < steps.size())
                        error(action, "the approval is in a step before the last: it ends the exercise, so the steps after it would never be reached");
                }
                if (type != "TransmitComunication")
                    continue;
                pugi::xml_node blocks = member(action, "isBlockCom");
                if (isTrue(blocks, true)) {
                    error(blocks ? blocks : action, "the voice holds its step (isBlockCom is true, as it is when not given): a voice stops the countdown and only the end of one that runs on starts it again, so the exercise would lose its time limit; give it isBlockCom false, make it the step's last action and put a FinishedCommunicationCondition in the next step");
                    continue;
                }
                if (a + 1 < actions.size())
                    warning(action, "the voice is not the step's last action: it may end before the next step begins, and then no step hears of its end; make it the step's last action");
                bool waited = false;
                if (s + 1 < steps.size())
                    for (pugi::xml_node condition : items(steps[s + 1], "_approvalConditions", "ApprovalCondition"))
                        waited = waited || xsiType(condition) == "FinishedCommunicationCondition";
                if (!waited)
                    error(action, std::string(s + 1 < steps.size() ? "the next step has no FinishedCommunicationCondition" : "no step follows the voice") + ", so nothing waits for the end of the voice and the countdown it stops would never run again; put a FinishedCommunicationCondition in the next step");
            }
        }
        if (approvals == 0)
            error(entry, "no step approves the exercise: give its last step an ApprovalAction as its last action, or the trainee can never pass it");
    }

    // The findings above, told in the order of the file's lines.
    void checkAuthoring(Engine::XmlObjectDocument const& document, pugi::xml_node entry, std::string const& entryPath, Scenario const* scenario,
        ScenarioCheckReport& report)
    {
        auto const first = static_cast<std::ptrdiff_t>(report.messages.size());
        findAuthoringFaults(document, entry, entryPath, scenario, report);
        std::stable_sort(report.messages.begin() + first, report.messages.end(),
            [](DocumentMessage const& a, DocumentMessage const& b) { return a.line < b.line; });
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
                auto read = readScenario(document, n, *id);
                report.messages.insert(report.messages.end(), read.messages.begin(), read.messages.end());
                report.scenarios += read.object ? 1 : 0;
                if (read.object) {
                    checkPlayable(document, n, path, read.object.get(), report);
                    checkAuthoring(document, n, path, read.object.get(), report);
                }
            } else {
                auto read = readNPCDialog(document, n, *id);
                report.messages.insert(report.messages.end(), read.messages.begin(), read.messages.end());
                report.dialogs += read.object ? 1 : 0;
                if (read.object) {
                    checkPlayable(document, n, path, nullptr, report);
                    checkAuthoring(document, n, path, nullptr, report);
                }
            }
        }
        if (&kind == &kDialogs)
            for (int id = kFirstDialog; id <= kLastDialog; ++id)
                if (!firstLine.count(id))
                    add(report, document, DocumentMessage::Severity::Error, document.xml().document_element(), kind.root,
                        "free practice plays dialogs " + std::to_string(kFirstDialog) + " to " + std::to_string(kLastDialog) + ", and dialog " + std::to_string(id) + " is missing");
    }

    // Reads an author's file whole, or says why not. Only a plain file is read: a pipe would hold
    // the check until someone writes to it, and a device such as /dev/zero never ends. Opening does
    // not wait, and the size is checked on the file that was opened, and again while reading.
    std::optional<std::string> readFile(std::string const& file, std::string& text)
    {
        int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return std::string("cannot be read: ") + std::strerror(errno);
        Engine::DataFile::Handle handle(fd);
        struct stat info { };
        if (::fstat(fd, &info) != 0)
            return std::string("cannot be read: ") + std::strerror(errno);
        if (!S_ISREG(info.st_mode))
            return std::string("not checked: it is ") + Engine::DataFile::kindName(info.st_mode) + ", not a plain file; give the path of a scenario or dialog document";
        auto tooLarge = [] {
            return "not checked: it is larger than " + std::to_string(kMaxDocumentBytes / (1024 * 1024)) + " MiB, far beyond any scenario or dialog document";
        };
        if (static_cast<std::uintmax_t>(info.st_size) > kMaxDocumentBytes)
            return tooLarge();
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        std::string why;
        // One byte past the limit tells a file that grows while it is read.
        auto bytes = Engine::DataFile::readFrom(handle, kMaxDocumentBytes + 1, why);
        if (!bytes)
            return "cannot be read: " + why;
        if (bytes->size() > kMaxDocumentBytes)
            return tooLarge();
        text.assign(bytes->begin(), bytes->end());
        return std::nullopt;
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
        if (auto refused = readFile(*file, text))
            cannotRead(*file, *refused);
        else
            checkScenarioDocument(text, *file, report);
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
