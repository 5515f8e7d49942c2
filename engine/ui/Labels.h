#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Runtime;

// Label texts of the current language, by key; a text object shows a label when its object's tag
// is the key.
using LabelMap = std::map<std::string, std::string>;

// The two characters backslash and 'n' become a line break, everywhere in the text.
std::string expandLineBreaks(std::string const& text);

// Scan: every active text (on an object active in the hierarchy) whose tag is a key of the map
// gets that label, with backslash-n turned into a line break. Other texts are left alone. Hidden
// panels are skipped, so a screen shows them around the scan. Returns how many texts were set.
int applyLabelsByScan(Runtime& runtime, LabelMap const& labels);
int applyLabelsByScan(Runtime& runtime, std::unordered_map<std::string, std::string> const& labels);

// Fixed list: for each key, the active object tagged with it (the first found) gets the label
// exactly as stored; a key without a label gives an empty text. A key whose object is missing or
// carries no text is skipped with a warning in the log. Returns how many texts were set.
int applyLabelsByKeys(Runtime& runtime, LabelMap const& labels, std::vector<std::string> const& keys);
int applyLabelsByKeys(Runtime& runtime, std::unordered_map<std::string, std::string> const& labels,
    std::vector<std::string> const& keys);

// The labels of the language in use, for screens that write labelled texts themselves (a radio
// screen filling its rows and captions). The application state publishes its map each time it
// loads the labels; until then the map is empty.
LabelMap const& publishedLabels();
void publishLabels(LabelMap labels);
// The published text of a key, exactly as stored; empty when there is none.
std::string publishedLabel(std::string_view key);

}
