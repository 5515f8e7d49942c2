/*
 * Keys one address-book entry, with the two labels themselves holding the text: each step reads a
 * label, changes one character and writes the whole text back. isEditingName chooses whether UP
 * and DOWN act on the name or the MMSI, and stringPointer is the cursor for both, so it has to be
 * set anew when the field changes. loadDisplay fills both fields to their full width first, and
 * getItem turns what they hold into an entry. The blink routines read stringPointer at each step
 * and so follow the cursor.
 */
#include "dsc/screens/DisplayDSCMMSIAgendaEdit.h"

#include "dsc/screens/BannerBlink.h"
#include "dsc/screens/ScreenTexts.h"
#include "engine/ui/RectTransform.h"
#include "radio/model/Utf8Text.h"

#include <algorithm>
#include <array>

namespace Simulation::VHF {

namespace {
    constexpr double kBlinkStep = 0.3;
    constexpr int kWarningSteps = 3;
    constexpr int kLastNamePosition = DisplayDSCMMSIAgendaEdit::kNameLength - 1;

    constexpr std::array<ScreenText, 9> kTexts { {
        { "Title", "DSCBookEntryTitlelbl" },
        { "LabelSetName", "DSCBookNameCaptionlbl" },
        { "LabelSetMMSI", "DSCBookMMSICaptionlbl" },
        { "LabelValidName", "DSCBookEmptyNamelbl" },
        { "LabelInvalidMMSI", "DSCEntryInvalidlbl" },
        { "LabelHint", "DSCBookHintlbl" },
        { "LabelConfirm", "DSCBookConfirmlbl" },
        { "LabelModify", "DSCEntryModifylbl" },
        { "LabelPrev", "DSCPreviouslbl" },
    } };

    // The UTF-8 text split into its characters.
    std::vector<std::string> characters(std::string const& text)
    {
        std::vector<std::string> out;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t length = utf8Prefix(std::string_view(text).substr(i), 1).size();
            // A length of zero counts as one byte; without this the loop would never advance.
            if (length == 0)
                length = 1;
            out.push_back(text.substr(i, length));
            i += length;
        }
        return out;
    }

    // Cuts spaces at the ends only; a text of nothing but spaces becomes empty, which is what
    // isValidName tests for.
    std::string trimmed(std::string const& text)
    {
        auto first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return {};
        auto last = text.find_last_not_of(' ');
        return text.substr(first, last - first + 1);
    }
}

DisplayDSCMMSIAgendaEdit::DisplayDSCMMSIAgendaEdit() { _numberOfOptions = kOptions; }

void DisplayDSCMMSIAgendaEdit::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("name", "[" + getName() + "]");
    out.emplace_back("mmsi", getMMSI());
    out.emplace_back("stringPointer", std::to_string(stringPointer));
    out.emplace_back("editing", isEditingName ? "name" : "mmsi");
    out.emplace_back("emptyName", isLabelActive(labelValidName) ? "shown" : "hidden");
    out.emplace_back("invalidMMSI", isLabelActive(labelInvalidMMSI) ? "shown" : "hidden");
    // setActiveLabels and hidelabels switch the options together, so confirm alone tells whether
    // they are shown.
    out.emplace_back("options", isLabelActive(labelConfirm) ? "shown" : "hidden");
}

void DisplayDSCMMSIAgendaEdit::onEnable()
{
    applyScreenTexts(gameObject(), kTexts);
    setLabelActive(labelValidName, false);
    setLabelActive(labelInvalidMMSI, false);
}

void DisplayDSCMMSIAgendaEdit::resetCurrentOption()
{
    _currentOption = 1;
    stringPointer = 0;
}

std::vector<std::string> DisplayDSCMMSIAgendaEdit::nameCharacters() const { return characters(getName()); }

void DisplayDSCMMSIAgendaEdit::writeName(std::vector<std::string> const& chars)
{
    std::string text;
    for (auto const& c : chars)
        text += c;
    setLabelText(labelName, text);
}

// The cursor is set here only when editing. For a new entry it stays where it was, so
// resetCurrentOption has to put it on 0 beforehand.
void DisplayDSCMMSIAgendaEdit::loadDisplay(bool isEdit, std::string const& name, std::string const& mmsi)
{
    isEditingName = true;
    auto chars = characters(name);
    // Just after the name; a name that fills every position keeps the cursor on the last one.
    if (isEdit)
        stringPointer = std::min(static_cast<int>(chars.size()), kLastNamePosition);
    // Blanks fill the name up to 15 characters, giving every cursor position something to step:
    // "ANA" gets 12 blanks and, when edited, the cursor at 3. A longer name is not cut.
    while (static_cast<int>(chars.size()) < kNameLength)
        chars.emplace_back(" ");
    writeName(chars);
    std::string digits = mmsi;
    // Missing digits are added on the right as 9, so an empty MMSI becomes "999999999"; one of
    // nine or more characters is left as it is.
    if (digits.size() < static_cast<std::size_t>(kMMSILength))
        digits.append(static_cast<std::size_t>(kMMSILength) - digits.size(), '9');
    setLabelText(labelMMSI, digits);
    placeSelector();
}

void DisplayDSCMMSIAgendaEdit::stepName(bool up)
{
    if (stringPointer < 0 || stringPointer > kLastNamePosition || alphaNumericValues.empty())
        return;
    auto chars = nameCharacters();
    // The text may be shorter than the cursor position; blanks are added so that the access below
    // stays in range.
    while (static_cast<int>(chars.size()) <= stringPointer)
        chars.emplace_back(" ");
    auto& c = chars[static_cast<std::size_t>(stringPointer)];
    int const last = static_cast<int>(alphaNumericValues.size()) - 1;
    // The table is searched by single bytes, so a character of several bytes counts as not found.
    // In the default table UP turns Z into 0 and 9 into the blank, and DOWN turns the blank into
    // 9.
    auto found = c.size() == 1 ? alphaNumericValues.find(c[0]) : std::string::npos;
    int next;
    if (found == std::string::npos)
        // A character the table lacks (a small letter of a station's name): UP starts the table from
        // its first character, DOWN from its last.
        next = up ? 0 : last;
    else if (up)
        next = static_cast<int>(found) >= last ? 0 : static_cast<int>(found) + 1;
    else
        next = found == 0 ? last : static_cast<int>(found) - 1;
    c = std::string(1, alphaNumericValues[static_cast<std::size_t>(next)]);
    writeName(chars);
}

void DisplayDSCMMSIAgendaEdit::stepDigit(bool up)
{
    std::string text = getMMSI();
    if (stringPointer < 0 || stringPointer >= static_cast<int>(text.size()))
        return;
    char& c = text[static_cast<std::size_t>(stringPointer)];
    // Anything but a digit is left alone, because the arithmetic below holds only for 0 to 9.
    if (c < '0' || c > '9')
        return;
    // The digit wraps without carrying into its neighbour: UP on 9 gives 0 and DOWN on 0 gives 9.
    c = static_cast<char>('0' + (up ? incNumber(c - '0') : decNumber(c - '0')));
    setLabelText(labelMMSI, text);
}

void DisplayDSCMMSIAgendaEdit::onButtonUp()
{
    if (isEditingName)
        stepName(true);
    else
        stepDigit(true);
}

void DisplayDSCMMSIAgendaEdit::onButtonDown()
{
    if (isEditingName)
        stepName(false);
    else
        stepDigit(false);
}

MenuItem DisplayDSCMMSIAgendaEdit::getItem() const
{
    MenuItem item;
    item.name(trimmed(getName()));
    item.mmsi(getMMSI());
    // The type is derived from the MMSI just stored in the item, so this must come after it.
    item.type(MenuItem::typeForMMSI(item.mmsi()));
    return item;
}

bool DisplayDSCMMSIAgendaEdit::isValidName() const { return !trimmed(getName()).empty(); }

// Counts characters, not bytes, and keeps blanks inside the name: " ANA B " gives 5.
int DisplayDSCMMSIAgendaEdit::trimmedNameLength() const { return static_cast<int>(characters(trimmed(getName())).size()); }

std::string DisplayDSCMMSIAgendaEdit::getLastWord() const
{
    auto chars = nameCharacters();
    if (stringPointer < 0 || stringPointer >= static_cast<int>(chars.size()))
        return " ";
    return chars[static_cast<std::size_t>(stringPointer)];
}

void DisplayDSCMMSIAgendaEdit::setBlank(int index)
{
    if (index < 0 || index > kLastNamePosition)
        return;
    auto chars = nameCharacters();
    while (static_cast<int>(chars.size()) <= index)
        chars.emplace_back(" ");
    // The character is replaced, not removed, so those after it keep their positions.
    chars[static_cast<std::size_t>(index)] = " ";
    writeName(chars);
}

// Moves a mark sideways by changing only its horizontal anchors; its height and vertical place
// stay as the scene set them. Does nothing when a label or its rectangle is missing.
void DisplayDSCMMSIAgendaEdit::placeMark(LabelRef const& mark, LabelRef const& field, int index, int fieldLength)
{
    if (!mark || !field || fieldLength <= 0)
        return;
    auto* markRect = mark->getComponent<Engine::RectTransform>();
    auto* fieldRect = field->getComponent<Engine::RectTransform>();
    if (!markRect || !fieldRect)
        return;
    // The field is laid out exactly fieldLength characters wide in a fixed-pitch face.
    float const pitch = (fieldRect->anchorMax.x - fieldRect->anchorMin.x) / static_cast<float>(fieldLength);
    // A field from 0.10 to 0.85 with 15 characters has a pitch of 0.05, so index 3 starts at 0.25
    // and its mark runs from 0.255 to 0.295. The clamp keeps the mark inside the field for a
    // cursor out of range.
    float const left = fieldRect->anchorMin.x + pitch * static_cast<float>(std::clamp(index, 0, fieldLength - 1));
    markRect->anchorMin.x = left + pitch * 0.1f;
    markRect->anchorMax.x = left + pitch * 0.9f;
}

void DisplayDSCMMSIAgendaEdit::placeSelector()
{
    if (isEditingName)
        placeMark(labelNameSelector, labelName, stringPointer, kNameLength);
    else
        placeMark(labelMMSISelector, labelMMSI, stringPointer, kMMSILength);
}

void DisplayDSCMMSIAgendaEdit::startNameBlink()
{
    // The mark is moved before the blink starts, so it does not first appear under an old
    // position.
    placeSelector();
    startRoutine("labelNameSelectorBlink", labelNameSelectorBlink());
}

void DisplayDSCMMSIAgendaEdit::stopNameBlink()
{
    // The routine is stopped before the mark is hidden; left running, it would show the mark again
    // at a later step.
    stopRoutine("labelNameSelectorBlink");
    setLabelActive(labelNameSelector, false);
}

void DisplayDSCMMSIAgendaEdit::startMMSIBlink()
{
    placeSelector();
    startRoutine("labelMMSISelectorBlink", labelMMSISelectorBlink());
}

void DisplayDSCMMSIAgendaEdit::stopMMSIBlink()
{
    stopRoutine("labelMMSISelectorBlink");
    setLabelActive(labelMMSISelector, false);
}

// Each warning has a routine name of its own, so the two are started independently of each other
// and of the cursor blinks.
void DisplayDSCMMSIAgendaEdit::startValidNameBlink() { startRoutine("labelValidNameBlink", blinkBanner(labelValidName, kWarningSteps, kBlinkStep)); }

void DisplayDSCMMSIAgendaEdit::startInvalidMMSIBlink() { startRoutine("labelInvalidMMSIBlink", blinkBanner(labelInvalidMMSI, kWarningSteps, kBlinkStep)); }

void DisplayDSCMMSIAgendaEdit::setActiveLabels()
{
    for (LabelRef const* label : { &labelConfirm, &labelModify, &labelPrev, &labelPointer })
        setLabelActive(*label, true);
}

void DisplayDSCMMSIAgendaEdit::hidelabels()
{
    for (LabelRef const* label : { &labelConfirm, &labelModify, &labelPrev, &labelPointer })
        setLabelActive(*label, false);
}

Engine::Routine DisplayDSCMMSIAgendaEdit::labelNameSelectorBlink()
{
    bool shown = true;
    while (true) {
        // The mark is placed again at each step, so a cursor moved without placeSelector is caught
        // up with within 0.3 s.
        placeMark(labelNameSelector, labelName, stringPointer, kNameLength);
        setLabelActive(labelNameSelector, shown);
        co_await Engine::seconds(kBlinkStep);
        shown = !shown;
    }
}

Engine::Routine DisplayDSCMMSIAgendaEdit::labelMMSISelectorBlink()
{
    bool shown = true;
    while (true) {
        // The pitch here comes from nine characters, not fifteen, so each field needs its own
        // length passed with it.
        placeMark(labelMMSISelector, labelMMSI, stringPointer, kMMSILength);
        setLabelActive(labelMMSISelector, shown);
        co_await Engine::seconds(kBlinkStep);
        shown = !shown;
    }
}

}
