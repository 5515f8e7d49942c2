/*
 * Lets a number be keyed one digit at a time, for screens that derive from it. The text in
 * labelManualSet is the only copy of the number; stringPointer selects both the digit that UP and
 * DOWN change and the entry of pointers that blinks as its mark. Three named routines blink the
 * mark, the whole number and the invalid notice, and stopping one depends on using the name it was
 * started with.
 */
#include "dsc/screens/DisplayDSCManualSet.h"

#include "dsc/screens/BannerBlink.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr double kBlinkStep = 0.3;
    constexpr int kInvalidBlinkSteps = 5;

    constexpr std::array<ScreenText, 6> kTexts { {
        { "LabelNext", "DSCEntryNextlbl" },
        { "LabelModify", "DSCEntryModifylbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
        { "LabelInvalidMMSI", "DSCEntryInvalidlbl" },
        { "LabelHint", "DSCEntryHintlbl" },
    } };
}

DisplayDSCManualSet::DisplayDSCManualSet() { _numberOfOptions = Constants::OPTIONS_DISPLAY_MMSI; }

void DisplayDSCManualSet::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("digits", labelText(labelManualSet));
    out.emplace_back("stringPointer", std::to_string(stringPointer));
}

void DisplayDSCManualSet::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCManualSet::initDisplay()
{
    stringPointer = kLastDigit;
    disablePointers();
}

LabelRef DisplayDSCManualSet::cursor(int index) const
{
    // An index without a mark gives an empty reference, so callers can pass stringPointer
    // unchecked.
    if (index < 0 || index >= static_cast<int>(pointers.size()))
        return {};
    return pointers[static_cast<std::size_t>(index)];
}

void DisplayDSCManualSet::stepDigit(bool up)
{
    std::string text = labelText(labelManualSet);
    // An empty text or a cursor past its end leaves the number unchanged.
    if (stringPointer < 0 || stringPointer >= static_cast<int>(text.size()))
        return;
    char& c = text[static_cast<std::size_t>(stringPointer)];
    // Only digits are ever edited; anything else under the cursor is left alone.
    if (c < '0' || c > '9')
        return;
    int value = c - '0';
    // There is no carry: UP on the last digit of "999999999" gives "999999990".
    c = static_cast<char>('0' + (up ? incNumber(value) : decNumber(value)));
    setLabelText(labelManualSet, text);
}

void DisplayDSCManualSet::onButtonUp() { stepDigit(true); }

void DisplayDSCManualSet::onButtonDown() { stepDigit(false); }

void DisplayDSCManualSet::setBlinkPointer()
{
    setLabelActive(cursor(stringPointer), true);
    startRoutine("pointerBlink", pointerBlink());
}

void DisplayDSCManualSet::stopPointerBlink()
{
    stopRoutine("pointerBlink");
    // Only the mark at the present stringPointer is hidden, so stop the blink before moving the
    // cursor; disablePointers clears all marks.
    setLabelActive(cursor(stringPointer), false);
}

void DisplayDSCManualSet::hideLabels()
{
    for (LabelRef const* label : { &pointer, &labelModify, &labelNextPage, &labelPrevPage, &labelExit })
        setLabelActive(*label, false);
    // The option returns to 1, so a choice made earlier does not carry over to the next time the
    // options are shown.
    _currentOption = 1;
}

void DisplayDSCManualSet::setActiveLabels()
{
    // Stopping comes first because the blink may be in its dark half; the loop below then lights
    // the number for good.
    stopRoutine("labelMMSIBlink");
    for (LabelRef const* label : { &labelManualSet, &pointer, &labelModify, &labelNextPage, &labelPrevPage, &labelExit })
        setLabelActive(*label, true);
}

void DisplayDSCManualSet::invalidMMSI()
{
    startRoutine("invalidMMSIBlink", blinkBanner(labelInvalidMMSI, kInvalidBlinkSteps, kBlinkStep));
    stringPointer = kLastDigit;
    setLabelActive(cursor(0), false);
}

void DisplayDSCManualSet::disablePointers()
{
    for (auto const& p : pointers)
        setLabelActive(p, false);
}

Engine::Routine DisplayDSCManualSet::pointerBlink()
{
    bool shown = true;
    while (true) {
        // The index is read at every step, so the blink follows the cursor as ENT moves it.
        setLabelActive(cursor(stringPointer), shown);
        co_await Engine::seconds(kBlinkStep);
        shown = !shown;
    }
}

// Runs until setActiveLabels stops it under the name "labelMMSIBlink"; a routine started under
// another name would go on blinking.
Engine::Routine DisplayDSCManualSet::labelMMSIBlink()
{
    bool shown = true;
    while (true) {
        setLabelActive(labelManualSet, shown);
        co_await Engine::seconds(kBlinkStep);
        shown = !shown;
    }
}

}
