/*
 * Writes label texts into the scene's text objects by matching object tags to label keys. One
 * function walks the objects and looks up each tag; the other walks a list of keys and looks up
 * each object. Only the scan passes its texts through withLineBreaks.
 */
#include "app/LabelTexts.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace LabelTexts {

std::string withLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is; the length test also
        // keeps the look-ahead in range.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

int applyByScan(Engine::Runtime& runtime, LabelMap const& labels)
{
    int set = 0;
    runtime.forEachObject(
        [&](Engine::GameObject& object) {
            if (!object.activeInHierarchy())
                return true;
            auto label = labels.find(object.tag());
            if (label == labels.end())
                return true;
            for (auto* text : object.getComponents<Engine::Text>()) {
                text->setText(withLineBreaks(label->second));
                ++set;
            }
            return true;
        },
        false);
    return set;
}

int applyFixedList(Engine::Runtime& runtime, LabelMap const& labels, std::span<std::string_view const> keys)
{
    int set = 0;
    for (auto key : keys) {
        Engine::GameObject* object = runtime.findWithTag(key);
        if (!object)
            continue;
        auto* text = object->getComponent<Engine::Text>();
        // A tagged object without a text is passed over and not counted.
        if (!text)
            continue;
        auto label = labels.find(key);
        text->setText(label == labels.end() ? std::string() : label->second);
        ++set;
    }
    return set;
}

}
