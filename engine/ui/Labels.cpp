/*
 * Writes labels into text objects whose tags match the label keys, and holds one program-wide
 * published label map. Both ways of applying labels use a small lookup function, so they work with
 * either map type. The scan starts from the texts and expands line breaks; the key list starts
 * from the keys and stores labels raw. The published map stands apart: neither way reads or fills
 * it.
 */
#include "engine/ui/Labels.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Engine {

namespace {

    using Lookup = std::function<std::string const*(std::string const&)>;

    // The result refers to the map and returns pointers into it, so it must not outlive the map.
    template <class Map>
    Lookup lookupIn(Map const& labels)
    {
        return [&labels](std::string const& key) -> std::string const* {
            auto it = labels.find(key);
            return it == labels.end() ? nullptr : &it->second;
        };
    }

    int scan(Runtime& runtime, Lookup const& find)
    {
        int count = 0;
        for (Text* text : runtime.findObjectsOfType<Text>()) {
            // Going from text to label means that several texts with the same tag all get it.
            if (std::string const* label = find(text->gameObject().tag())) {
                text->text = expandLineBreaks(*label);
                ++count;
            }
        }
        return count;
    }

    int byKeys(Runtime& runtime, Lookup const& find, std::vector<std::string> const& keys)
    {
        int count = 0;
        for (auto const& key : keys) {
            GameObject* object = runtime.findWithTag(key);
            Text* text = object ? object->getComponent<Text>() : nullptr;
            if (!text) {
                Log::warning("label '" + key + "': no active text tagged with it");
                continue;
            }
            std::string const* label = find(key);
            // A missing label blanks the text and still counts, so the result is the number of
            // texts written, not of labels found.
            text->text = label ? *label : std::string();
            ++count;
        }
        return count;
    }

}

std::string expandLineBreaks(std::string const& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length check lets a backslash at the very end be copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

int applyLabelsByScan(Runtime& runtime, LabelMap const& labels) { return scan(runtime, lookupIn(labels)); }
int applyLabelsByScan(Runtime& runtime, std::unordered_map<std::string, std::string> const& labels)
{
    return scan(runtime, lookupIn(labels));
}

int applyLabelsByKeys(Runtime& runtime, LabelMap const& labels, std::vector<std::string> const& keys)
{
    return byKeys(runtime, lookupIn(labels), keys);
}
int applyLabelsByKeys(Runtime& runtime, std::unordered_map<std::string, std::string> const& labels,
    std::vector<std::string> const& keys)
{
    return byKeys(runtime, lookupIn(labels), keys);
}

namespace {
    LabelMap& published()
    {
        // Built on the first call, so reading before anything is published finds an empty map.
        static LabelMap labels;
        return labels;
    }
}

LabelMap const& publishedLabels() { return published(); }

void publishLabels(LabelMap labels) { published() = std::move(labels); }

std::string publishedLabel(std::string_view key)
{
    auto const& labels = published();
    // The map compares std::string keys only, so the view is copied into one.
    auto it = labels.find(std::string(key));
    return it == labels.end() ? std::string() : it->second;
}

}
