#pragma once

#include "radio/model/MenuItem.h"
#include "radio/screens/Display.h"

#include <string>
#include <vector>

namespace Simulation::VHF {

// One address-book entry being keyed: a name of 15 characters typed one character at a time from the
// screen's table (UP and DOWN step through it), then the nine digits of the MMSI. The mark under the
// character being keyed blinks beside the field in use. Once the MMSI is accepted the options appear:
// 1 confirm, 2 modify (the name again), 3 back to the list without storing.
class DisplayDSCMMSIAgendaEdit final : public Display {
public:
    static constexpr int kNameLength = 15;
    static constexpr int kMMSILength = 9;
    static constexpr int kOptions = 3;
    // Blank, A to Z, 0 to 9: what a DSC set's name entry offers.
    static constexpr char const* kDefaultCharacters = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    DisplayDSCMMSIAgendaEdit();
    std::string typeName() const override { return "DisplayDSCMMSIAgendaEdit"; }
    // name, MMSI, stringPointer, editing (name or mmsi), which warnings are shown.
    void describe(Engine::Description& out) const override;

    // Starts keying the name of an entry (both texts empty for a new one: 15 blanks and "999999999").
    // Editing puts the cursor just after the name, on the last position for a name that fills it.
    void loadDisplay(bool isEdit, std::string const& name, std::string const& mmsi);
    // The character under the cursor steps forward / back: through the table in the name (wrapping;
    // one outside the table becomes the first on UP, the last on DOWN), through 0 to 9 in the MMSI.
    void onButtonUp();
    void onButtonDown();

    // The entry as typed: the name without the blanks at either end, the MMSI, the type from its prefix.
    MenuItem getItem() const;
    // The name holds something other than blanks.
    bool isValidName() const;
    std::string getName() const { return labelText(labelName); }
    std::string getMMSI() const { return labelText(labelMMSI); }
    // The name's character under the cursor (a blank past the end).
    std::string getLastWord() const;
    // Blanks the name's character at `index` (0 to 14).
    void setBlank(int index);
    // The name's length without the blanks at either end.
    int trimmedNameLength() const;

    void startNameBlink();
    void stopNameBlink();
    void startMMSIBlink();
    void stopMMSIBlink();
    void startValidNameBlink();
    void startInvalidMMSIBlink();
    // Moves the blinking mark under the character at stringPointer at once (after the cursor moved).
    void placeSelector();

    // The options confirm, modify and previous with the pointer: shown / hidden.
    void setActiveLabels();
    void hidelabels();
    void initDisplay() override { hidelabels(); }
    void resetCurrentOption() override;

    static int incNumber(int number) { return number == 9 ? 0 : number + 1; }
    static int decNumber(int number) { return number == 0 ? 9 : number - 1; }
    static int incArrayIndex(int index) { return index >= 36 ? 0 : index + 1; }
    static int decArrayIndex(int index) { return index <= 0 ? 36 : index - 1; }

    LabelRef labelName;
    LabelRef labelMMSI;
    LabelRef labelNameSelector;
    LabelRef labelMMSISelector;
    LabelRef labelValidName;
    LabelRef labelInvalidMMSI;
    LabelRef labelConfirm;
    LabelRef labelModify;
    LabelRef labelPrev;
    LabelRef labelPointer;
    // The characters a name can hold, in the order UP steps through them (37, set in the scene).
    std::string alphaNumericValues { kDefaultCharacters };
    int stringPointer { 0 };
    bool isEditingName { true };

protected:
    void onEnable() override;

private:
    // The name as characters, so a Spanish letter of a station's name is never split.
    std::vector<std::string> nameCharacters() const;
    void writeName(std::vector<std::string> const& characters);
    void stepName(bool up);
    void stepDigit(bool up);
    // Puts a mark under the character `index` of its field.
    static void placeMark(LabelRef const& mark, LabelRef const& field, int index, int fieldLength);

    Engine::Routine labelNameSelectorBlink();
    Engine::Routine labelMMSISelectorBlink();
};

}
