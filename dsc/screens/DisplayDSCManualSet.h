#pragma once

#include "radio/screens/Display.h"

#include <vector>

namespace Simulation::VHF {

// Base of the screens on which a number is typed digit by digit: UP and DOWN change the digit under
// the blinking cursor, ENT moves on to the next one (the states drive it and validate the number).
// Nine-digit screens start at the last digit (stringPointer 8).
class DisplayDSCManualSet : public Display {
public:
    DisplayDSCManualSet();
    std::string typeName() const override { return "DisplayDSCManualSet"; }
    void describe(Engine::Description& out) const override;

    // Every cursor hidden, editing from the ninth digit.
    void initDisplay() override;
    // The digit under the cursor goes up by one, 9 becoming 0.
    virtual void onButtonUp();
    // The digit under the cursor goes down by one, 0 becoming 9.
    virtual void onButtonDown();
    // Shows the cursor of the digit being edited and blinks it.
    virtual void setBlinkPointer();

    void stopPointerBlink();
    // True on the first digit, the last one typed.
    bool isLastDigit() const { return stringPointer == 0; }
    // Hides the pointer and the options (the digits stay) and goes back to option 1.
    void hideLabels();
    // Stops the digits' blink and shows the digits, the pointer and the options.
    void setActiveLabels();
    // Blinks the refused-number banner three times and goes back to the ninth digit.
    void invalidMMSI();
    void disablePointers();

    static int incNumber(int number) { return number == 9 ? 0 : number + 1; }
    static int decNumber(int number) { return number == 0 ? 9 : number - 1; }

    LabelRef pointer;
    LabelRef labelManualSet;
    LabelRef labelNextPage;
    LabelRef labelModify;
    LabelRef labelPrevPage;
    LabelRef labelExit;
    LabelRef labelInvalidMMSI;
    std::vector<LabelRef> pointers;
    int stringPointer { kLastDigit };

protected:
    static constexpr int kLastDigit = 8;

    void onEnable() override;
    void stepDigit(bool up);
    LabelRef cursor(int index) const;

    Engine::Routine pointerBlink();
    Engine::Routine labelMMSIBlink();
};

}
