#pragma once

#include "radio/screens/Display.h"

#include <string>
#include <vector>

namespace Simulation {
class SimPosTimeData;
}

namespace Simulation::VHF {

// Base of the two screens on which a position and a UTC time are keyed character by character:
// latitude degrees and minutes with N/S, longitude degrees and minutes with E/W, UTC hours and
// minutes, 15 editable positions in all, each with its own blinking cursor. The entry states move the
// cursor, check each field when its last character is accepted and read the fields back.
class DisplayDSCPosTimeEntry : public Display {
public:
    // The editable positions: 0-1 latitude degrees, 2-3 minutes, 4 N/S, 5-7 longitude degrees, 8-9
    // minutes, 10 E/W, 11-12 UTC hours, 13-14 minutes; kEntryComplete once the last one is accepted.
    static constexpr int kPositions = 15;
    static constexpr int kEntryComplete = 15;
    static constexpr int kLatHemPosition = 4;
    static constexpr int kLonHemPosition = 10;

    DisplayDSCPosTimeEntry();
    std::string typeName() const override { return "DisplayDSCPosTimeEntry"; }
    void describe(Engine::Description& out) const override;

    // Writes a position/time record into the fields: an unknown position reads 99 99 - 999 99 -, an
    // unknown time 88 88.
    virtual void loadDisplay(SimPosTimeData const& currentSimPosTimeData);

    // Step the character under the cursor: a digit up or down with wrap-around, a hemisphere letter
    // toggled (N/S, E/W; a letter not yet set becomes N or E).
    virtual void onButtonUp();
    virtual void onButtonDown();

    // The cursor to the next editable position.
    void setActiveLabel();
    // The cursor back to the first character of the field being edited.
    void resetActiveLabel();
    // The range banner of the field ending at that position; hideErrorLabels hides all eight.
    void setErrorLabel(int index);
    void hideErrorLabels();
    void setBlinkPointer();
    void stopPointerBlink();
    void disablePointers();
    // Options and pointer shown, legend hidden; hideLabels the other way round.
    void setActiveLabels();
    virtual void hideLabels();

    int getLatDeg() const { return fieldValue(labelLatDeg); }
    int getLatMin() const { return fieldValue(labelLatMin); }
    int getLonDeg() const { return fieldValue(labelLonDeg); }
    int getLonMin() const { return fieldValue(labelLonMin); }
    int getUTCHour() const { return fieldValue(labelUTCHour); }
    int getUTCMinutes() const { return fieldValue(labelUTCMin); }
    std::string getLatHem() const { return labelText(labelLatHem); }
    std::string getLonHem() const { return labelText(labelLonHem); }
    bool isSouthernHem() const { return getLatHem() == "s"; }
    bool isWesternHem() const { return getLonHem() == "w"; }

    static int incNumber(int number) { return number == 9 ? 0 : number + 1; }
    static int decNumber(int number) { return number == 0 ? 9 : number - 1; }

    // The field edited at a position, its width and its first position (kPositions: none).
    LabelRef fieldAt(int position) const;
    static int fieldWidth(int position);
    static int fieldStart(int position);
    static bool isHemPosition(int position) { return position == kLatHemPosition || position == kLonHemPosition; }

    LabelRef pointer;
    LabelRef labelConfirm;
    LabelRef labelModify;
    LabelRef labelPrev;
    LabelRef labelExit;
    LabelRef labelLatDeg;
    LabelRef labelLatMin;
    LabelRef labelLatHem;
    LabelRef labelLonDeg;
    LabelRef labelLonMin;
    LabelRef labelLonHem;
    LabelRef labelUTCHour;
    LabelRef labelUTCMin;
    LabelRef labelError89;
    LabelRef labelError59;
    LabelRef labelError179;
    LabelRef labelError999;
    LabelRef labelError99;
    LabelRef labelError23;
    LabelRef labelErrorLatHem;
    LabelRef labelErrorLongHem;
    LabelRef labelLegend;
    std::string fontChessType;
    std::string fontDigital;
    std::vector<LabelRef> pointers;

    int stringPointer { 0 };
    LabelRef editingLabel;
    int currentLabelsIndex { 0 };
    bool isHemdEdit { false };
    bool isUnknownPos { false };
    bool isUnknownTime { false };

protected:
    void onEnable() override;
    // The label key of the screen's title.
    virtual char const* titleKey() const { return nullptr; }
    // Entry from the first latitude digit, flags cleared, banners hidden, options hidden.
    void startEntry();
    // A hemisphere letter replaced the "-" of an unknown position.
    virtual void hemReplaced(LabelRef const&) { }
    void stepCharacter(bool up);
    LabelRef cursor(int index) const;
    static int fieldValue(LabelRef const& label);
    Engine::Routine pointerBlink();
};

}
