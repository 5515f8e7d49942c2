/*
 * Adds the choice of font for the hemisphere fields to the keyed entry. The font depends on the
 * text in the label, so each path that writes a hemisphere sets the text first and calls
 * applyHemFont() afterwards.
 */
#include "dsc/screens/DisplayDSCPosTimeEdit.h"

#include "engine/ui/Text.h"

namespace Simulation::VHF {

void DisplayDSCPosTimeEdit::initDisplay() { startEntry(); }

void DisplayDSCPosTimeEdit::loadDisplay(SimPosTimeData const& record)
{
    DisplayDSCPosTimeEntry::loadDisplay(record);
    applyHemFont(labelLatHem);
    applyHemFont(labelLonHem);
}

// startEntry() reaches this override through the virtual call, so each new entry also puts the
// option back to 1.
void DisplayDSCPosTimeEdit::hideLabels()
{
    DisplayDSCPosTimeEntry::hideLabels();
    _currentOption = 1;
}

void DisplayDSCPosTimeEdit::setHem(std::string const& hem, int index)
{
    LabelRef const label = index == kLatHemPosition ? labelLatHem : index == kLonHemPosition ? labelLonHem
                                                                                             : LabelRef {};
    bool const lat = index == kLatHemPosition;
    // Only lower-case "n" or "s" at position 4 and "e" or "w" at position 10 pass; anything else
    // leaves the field as it was.
    if (!label || !(hem == (lat ? "n" : "e") || hem == (lat ? "s" : "w")))
        return;
    setLabelText(label, hem);
    applyHemFont(label);
}

void DisplayDSCPosTimeEdit::hemReplaced(LabelRef const& label) { applyHemFont(label); }

void DisplayDSCPosTimeEdit::applyHemFont(LabelRef const& label)
{
    if (!label)
        return;
    auto* text = label->getComponent<Engine::Text>();
    if (!text)
        return;
    std::string const& font = labelText(label) == "-" ? fontDigital : fontChessType;
    if (!font.empty())
        text->font = font;
}

}
