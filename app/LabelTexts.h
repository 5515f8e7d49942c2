#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

// The two ways screens apply label texts to the scene's text objects (a text shows a label when
// its object's tag is the label's key).
namespace LabelTexts {

using LabelMap = std::map<std::string, std::string, std::less<>>;

// Scan: every active text whose tag is a key gets that label, with each backslash-n (the two
// characters) turned into a line break. Texts with other tags, and inactive ones, are left as
// they are; a screen that wants a hidden panel filled shows it first. Returns the texts set.
int applyByScan(Engine::Runtime& runtime, LabelMap const& labels);

// Fixed list: for each key, the one object tagged with it gets the label exactly as stored (no
// line breaks made); a key without a label gives an empty text. Returns the texts set.
int applyFixedList(Engine::Runtime& runtime, LabelMap const& labels, std::span<std::string_view const> keys);

// The label text as a scan shows it: backslash-n becomes a line break.
std::string withLineBreaks(std::string_view text);

}
