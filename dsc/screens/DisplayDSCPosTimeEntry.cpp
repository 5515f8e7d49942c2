/*
 * Keys a position and a time through one cursor index, currentLabelsIndex, which runs from 0 to 14
 * over eight text fields and becomes 15 when the entry is complete. Two parallel tables turn the
 * index into a field, its start and its width, and both stepping and moving rely on them. The
 * typed characters are kept only in the labels: stepCharacter() rewrites one of them and the
 * numeric getters parse the texts back. startEntry() resets the index and flags before it starts
 * the blink, which reads the index at each step.
 */
#include "dsc/screens/DisplayDSCPosTimeEntry.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"
#include "radio/model/SimPosTimeData.h"

#include <array>

namespace Simulation::VHF {

namespace {
    // Seconds the cursor stays lit and then dark, so a full blink takes 0.6 s.
    constexpr double kBlinkStep = 0.3;

    constexpr std::array<ScreenText, 17> kTexts { {
        { "LabelConfirm", "DSCPosTimeConfirmlbl" },
        { "LabelModify", "DSCEntryModifylbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
        { "LabelLatCaption", "DSCPosTimeLatlbl" },
        { "LabelLonCaption", "DSCPosTimeLonlbl" },
        { "LabelUTCCaption", "DSCPosTimeUTClbl" },
        { "LabelLegendKeys", "DSCPosTimeLegendlbl" },
        { "LabelError89", "DSCPosTimeError89lbl" },
        { "LabelError59", "DSCPosTimeError59lbl" },
        { "LabelError179", "DSCPosTimeError179lbl" },
        { "LabelError999", "DSCPosTimeError999lbl" },
        { "LabelError99", "DSCPosTimeError99lbl" },
        { "LabelError23", "DSCPosTimeError23lbl" },
        { "LabelErrorLatHem", "DSCPosTimeErrorLatHemlbl" },
        { "LabelErrorLongHem", "DSCPosTimeErrorLonHemlbl" },
        { "LabelUnknownHint", "DSCPosTimeUnknownlbl" },
    } };

    // Every field by its first position: 0 latitude degrees, 2 minutes, 4 N/S, 5 longitude degrees,
    // 8 minutes, 10 E/W, 11 UTC hours, 13 minutes.
    constexpr std::array<int, DisplayDSCPosTimeEntry::kPositions> kFieldStart { 0, 0, 2, 2, 4, 5, 5, 5, 8, 8, 10, 11, 11, 13, 13 };
    // Must stay in step with kFieldStart. Position 6, for example, has start 5 and width 3, which
    // makes it the second digit of the longitude degrees.
    constexpr std::array<int, DisplayDSCPosTimeEntry::kPositions> kFieldWidth { 2, 2, 2, 2, 1, 3, 3, 3, 2, 2, 1, 2, 2, 2, 2 };

    // Gives exactly `width` digits: the sign is dropped, short numbers get leading zeros and long
    // ones keep their last digits. With width 2, 7 becomes "07" and 123 becomes "23"; -5 with
    // width 3 becomes "005".
    std::string padded(long long value, int width)
    {
        std::string text = std::to_string(value < 0 ? -value : value);
        if (static_cast<int>(text.size()) < width)
            text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
        return text.substr(text.size() - static_cast<std::size_t>(width));
    }
}

DisplayDSCPosTimeEntry::DisplayDSCPosTimeEntry() { _numberOfOptions = Constants::OPTIONS_DISPLAY_POS_TIME; }

void DisplayDSCPosTimeEntry::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("latitude", labelText(labelLatDeg) + " " + labelText(labelLatMin) + " " + labelText(labelLatHem));
    out.emplace_back("longitude", labelText(labelLonDeg) + " " + labelText(labelLonMin) + " " + labelText(labelLonHem));
    out.emplace_back("utc", labelText(labelUTCHour) + " " + labelText(labelUTCMin));
    out.emplace_back("cursor", std::to_string(currentLabelsIndex));
    std::string banners;
    for (auto const& [label, name] : { std::pair { &labelError89, "labelError89" }, { &labelError59, "labelError59" }, { &labelError179, "labelError179" }, { &labelError999, "labelError999" }, { &labelError99, "labelError99" }, { &labelError23, "labelError23" }, { &labelErrorLatHem, "labelErrorLatHem" }, { &labelErrorLongHem, "labelErrorLongHem" } })
        if (isLabelActive(*label))
            banners += (banners.empty() ? "" : " ") + std::string(name);
    out.emplace_back("banner", banners.empty() ? "none" : banners);
    // The entry appears only when a flag is set; with both set it reads "position time".
    if (isUnknownPos || isUnknownTime)
        out.emplace_back("unknown", std::string(isUnknownPos ? "position" : "") + (isUnknownPos && isUnknownTime ? " " : "") + (isUnknownTime ? "time" : ""));
}

void DisplayDSCPosTimeEntry::onEnable()
{
    applyScreenTexts(gameObject(), kTexts);
    if (char const* key = titleKey()) {
        ScreenText const title[] { { "Title", key } };
        applyScreenTexts(gameObject(), title);
    }
}

void DisplayDSCPosTimeEntry::loadDisplay(SimPosTimeData const& record)
{
    // A record without a position is shown through this stand-by object, which is a local so that
    // the reference below stays valid until the fields are written.
    Position unknown;
    unknown.setPositionUnknown();
    Position const& position = record.position() ? *record.position() : unknown;
    setLabelText(labelLatDeg, padded(position.getLatDeg(), 2));
    // Minutes are cut, not rounded, so 59.9 shows as 59 and can never turn into 60.
    setLabelText(labelLatMin, padded(position.getLatMin().truncate().toInt64(), 2));
    setLabelText(labelLatHem, position.getLatHem());
    setLabelText(labelLonDeg, padded(position.getLongDeg(), 3));
    setLabelText(labelLonMin, padded(position.getLongMin().truncate().toInt64(), 2));
    setLabelText(labelLonHem, position.getLongHem());
    if (record.isTimeUnknown()) {
        setLabelText(labelUTCHour, padded(Constants::UNKNOWN_UTC_HOUR, 2));
        setLabelText(labelUTCMin, padded(Constants::UNKNOWN_UTC_MINUTES, 2));
    } else {
        setLabelText(labelUTCHour, padded(record.time().hour, 2));
        setLabelText(labelUTCMin, padded(record.time().minute, 2));
    }
}

// Switching on the field's start gives every position of a field the same label: 5, 6 and 7 all
// return the longitude degrees. After the range check, the default is reached only by start 13,
// the UTC minutes.
LabelRef DisplayDSCPosTimeEntry::fieldAt(int position) const
{
    if (position < 0 || position >= kPositions)
        return {};
    switch (kFieldStart[static_cast<std::size_t>(position)]) {
    case 0:
        return labelLatDeg;
    case 2:
        return labelLatMin;
    case 4:
        return labelLatHem;
    case 5:
        return labelLonDeg;
    case 8:
        return labelLonMin;
    case 10:
        return labelLonHem;
    case 11:
        return labelUTCHour;
    default:
        return labelUTCMin;
    }
}

int DisplayDSCPosTimeEntry::fieldWidth(int position)
{
    return position >= 0 && position < kPositions ? kFieldWidth[static_cast<std::size_t>(position)] : 0;
}

int DisplayDSCPosTimeEntry::fieldStart(int position)
{
    // kPositions is no field's start, so a position out of range cannot be taken for one inside a
    // field.
    return position >= 0 && position < kPositions ? kFieldStart[static_cast<std::size_t>(position)] : kPositions;
}

// One character that is not a digit makes the whole field 0, and so does an empty text. A result
// of 0 therefore does not prove that zeros were typed; "059" gives 59.
int DisplayDSCPosTimeEntry::fieldValue(LabelRef const& label)
{
    std::string const text = labelText(label);
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

void DisplayDSCPosTimeEntry::stepCharacter(bool up)
{
    // Only the character under the cursor, inside its own field, ever changes.
    if (currentLabelsIndex < 0 || currentLabelsIndex >= kPositions)
        return;
    LabelRef const field = fieldAt(currentLabelsIndex);
    int const width = fieldWidth(currentLabelsIndex);
    // Place of the cursor inside its field. At position 6 it is 6 - 5 = 1, so UP turns "179" into
    // "189"; the range of the field is not checked here.
    int const index = currentLabelsIndex - fieldStart(currentLabelsIndex);
    std::string text = labelText(field);
    // A field that lost its width takes it back before it is edited.
    char const filler = isHemPosition(currentLabelsIndex) ? '-' : '0';
    // This also guarantees that the index below falls inside the text. An empty two-digit field
    // becomes "00" before its digit is stepped.
    if (static_cast<int>(text.size()) != width)
        text = std::string(static_cast<std::size_t>(width), filler);
    char& c = text[static_cast<std::size_t>(index)];
    // The direction does not matter for a hemisphere: UP and DOWN both toggle the letter.
    if (isHemPosition(currentLabelsIndex)) {
        bool const lat = currentLabelsIndex == kLatHemPosition;
        char const first = lat ? 'n' : 'e';
        char const second = lat ? 's' : 'w';
        if (c == first) {
            c = second;
        } else if (c == second) {
            c = first;
        } else {
            // Reached when the character is neither letter, as with "-". The text is written
            // before hemReplaced() because an override may read the label; a plain toggle skips
            // that call, as one letter just replaces another.
            c = first;
            setLabelText(field, text);
            hemReplaced(field);
            return;
        }
    } else {
        // A character that is not a digit counts as 0, so UP makes it 1 and DOWN makes it 9.
        int const value = c >= '0' && c <= '9' ? c - '0' : 0;
        c = static_cast<char>('0' + (up ? incNumber(value) : decNumber(value)));
    }
    setLabelText(field, text);
}

void DisplayDSCPosTimeEntry::onButtonUp() { stepCharacter(true); }

void DisplayDSCPosTimeEntry::onButtonDown() { stepCharacter(false); }

void DisplayDSCPosTimeEntry::setActiveLabel()
{
    int const p = currentLabelsIndex;
    if (p < 0 || p >= kPositions)
        return;
    // Accepting position 14 only marks the entry complete. The field being edited and
    // stringPointer keep their last values, and further calls return at the check above.
    if (p == kPositions - 1) {
        currentLabelsIndex = kEntryComplete;
        return;
    }
    // Different starts mean that a field boundary is crossed: from 1 to 2 the start goes from 0 to
    // 2, so stringPointer restarts. From 5 to 6 both starts are 5, and it only advances.
    if (fieldStart(p + 1) != fieldStart(p)) {
        // The next field starts.
        editingLabel = fieldAt(p + 1);
        isHemdEdit = isHemPosition(p + 1);
        stringPointer = 0;
    } else {
        ++stringPointer;
    }
    currentLabelsIndex = p + 1;
}

// From position 7 this goes back to 5, so all three longitude digits are typed again. A completed
// entry, at index 15, is left alone.
void DisplayDSCPosTimeEntry::resetActiveLabel()
{
    if (currentLabelsIndex < 0 || currentLabelsIndex >= kPositions)
        return;
    currentLabelsIndex = fieldStart(currentLabelsIndex);
    editingLabel = fieldAt(currentLabelsIndex);
    isHemdEdit = isHemPosition(currentLabelsIndex);
    stringPointer = 0;
}

void DisplayDSCPosTimeEntry::setErrorLabel(int index)
{
    LabelRef const* banner = nullptr;
    // An unknown position has its own banners up to E/W. Index 7 picks labelError999, and 1, 3, 4,
    // 9 and 10 pick labelError99. The time positions from 11 on use the usual cases below.
    if (isUnknownPos && index >= 0 && index <= kLonHemPosition) {
        banner = index == 7 ? &labelError999 : &labelError99;
        // These positions are not the last of their field, so they have no banner.
        if (index == 0 || index == 2 || index == 5 || index == 6 || index == 8)
            banner = nullptr;
    } else {
        // Each case is the last position of a field; 3, 9 and 14 close the three minutes fields
        // and share a banner. Other positions show nothing.
        switch (index) {
        case 1:
            banner = &labelError89;
            break;
        case 3:
        case 9:
        case 14:
            banner = &labelError59;
            break;
        case 4:
            banner = &labelErrorLatHem;
            break;
        case 7:
            banner = &labelError179;
            break;
        case 10:
            banner = &labelErrorLongHem;
            break;
        case 12:
            banner = &labelError23;
            break;
        default:
            break;
        }
    }
    // Banners shown earlier stay up until hideErrorLabels() is called.
    if (banner)
        setLabelActive(*banner, true);
}

void DisplayDSCPosTimeEntry::hideErrorLabels()
{
    for (LabelRef const* label : { &labelError89, &labelError59, &labelError179, &labelError999, &labelError99, &labelError23, &labelErrorLatHem, &labelErrorLongHem })
        setLabelActive(*label, false);
}

LabelRef DisplayDSCPosTimeEntry::cursor(int index) const
{
    if (index < 0 || index >= static_cast<int>(pointers.size()))
        return {};
    return pointers[static_cast<std::size_t>(index)];
}

void DisplayDSCPosTimeEntry::setBlinkPointer()
{
    // Past the last cursor, as when the entry is complete, there is nothing to light and no blink
    // is started.
    if (currentLabelsIndex >= static_cast<int>(pointers.size()))
        return;
    setLabelActive(cursor(currentLabelsIndex), true);
    startRoutine("pointerBlink", pointerBlink());
}

void DisplayDSCPosTimeEntry::stopPointerBlink()
{
    if (currentLabelsIndex >= static_cast<int>(pointers.size()))
        return;
    // The routine stops before the cursor is hidden, otherwise its next step could light it again.
    // The cursor hidden is the one at the current index, so call this before setActiveLabel() or
    // resetActiveLabel() moves it.
    stopRoutine("pointerBlink");
    setLabelActive(cursor(currentLabelsIndex), false);
}

void DisplayDSCPosTimeEntry::disablePointers()
{
    for (auto const& p : pointers)
        setLabelActive(p, false);
}

void DisplayDSCPosTimeEntry::setActiveLabels()
{
    for (LabelRef const* label : { &pointer, &labelConfirm, &labelModify, &labelPrev, &labelExit })
        setLabelActive(*label, true);
    setLabelActive(labelLegend, false);
}

void DisplayDSCPosTimeEntry::hideLabels()
{
    for (LabelRef const* label : { &pointer, &labelConfirm, &labelModify, &labelPrev, &labelExit })
        setLabelActive(*label, false);
    setLabelActive(labelLegend, true);
}

void DisplayDSCPosTimeEntry::startEntry()
{
    stopRoutine("pointerBlink");
    stringPointer = 0;
    isUnknownTime = false;
    isHemdEdit = false;
    isUnknownPos = false;
    // Set before setBlinkPointer() below, which lights the cursor at this index.
    currentLabelsIndex = 0;
    disablePointers();
    hideErrorLabels();
    // A virtual call: a subclass can add its own reset to the start of an entry.
    hideLabels();
    editingLabel = labelLatDeg;
    setBlinkPointer();
}

// Never ends by itself; it runs until the routine named "pointerBlink" is stopped. It begins with
// the lit phase, matching the cursor that setBlinkPointer() has just shown.
Engine::Routine DisplayDSCPosTimeEntry::pointerBlink()
{
    bool shown = true;
    while (true) {
        // The position is read at every step, so the blink follows the cursor as ENT moves it.
        setLabelActive(cursor(currentLabelsIndex), shown);
        co_await Engine::seconds(kBlinkStep);
        shown = !shown;
    }
}

}
