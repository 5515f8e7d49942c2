/*
 * Builds a complete radio unit in code, without a prefab, and gives tests short helpers to press
 * keys and read back state, channel, screen and labels. The constructor creates the display with
 * its screens and labels, stores references to them in the device, and initialises the device
 * last. Keys go in through hold, which tap and powerOn build on, and time moves through the
 * runner.
 */
#pragma once

#include "dsc/DSCInstall.h"
#include "dsc/screens/DSCScreens.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "radio/screens/DisplayLabelFields.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/screens/DisplayTurningOff.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFScreenSlots.h"

#include <gtest/gtest.h>

#include <string>

namespace RadioTest {

using namespace Simulation::VHF;

// A radio unit with every screen and label of the panel, built in code, initialised and switched off,
// on a manual clock of 1/60 s frames.
class RadioPanelFixture : public ::testing::Test {
protected:
    RadioPanelFixture()
        : runner(runtime)
    {
        installDSC();
        Engine::GameObject& root = runtime.createObject("VHF");
        vhf = &root.addComponent<VHFDevice>();
        // Each level adds (0.2, 0.3, 0.1) to the one before, starting from black, so the four
        // differ and a test can tell them apart.
        vhf->dimmerColors = { { 0, 0, 0, 1 }, { 0.2f, 0.3f, 0.1f, 1 }, { 0.4f, 0.6f, 0.2f, 1 }, { 0.6f, 0.9f, 0.3f, 1 } };
        Engine::GameObject& panel = root.createChild("Display");
        display = &panel.addComponent<Engine::Image>();
        vhf->goDisplay = panel.ref();

        main = &screen<DisplayMain>(panel, "DisplayMain");
        // The table pairs a pointer to member with an object name, so a label added to it is
        // created and wired here without further code.
        for (auto const& f : kDisplayMainLabels)
            main->*f.member = label(main->gameObject(), f.name);
        vhf->displayMain = main->refAs<DisplayMain>();

        fixed = &screen<DisplayMainFixed>(panel, "DisplayMainFixed");
        for (auto const& f : kDisplayMainFixedLabels)
            fixed->*f.member = label(fixed->gameObject(), f.name);
        vhf->displayMainFixed = fixed->refAs<DisplayMainFixed>();

        turningOff = &screen<DisplayTurningOff>(panel, "DisplayTurningOff");
        turningOff->labelTurningOff = label(turningOff->gameObject(), "labelTurningOff");
        vhf->displayTurningOff = turningOff->refAs<DisplayTurningOff>();

        // The slots have different screen types. The type is taken from each member's own Screen
        // alias, so the generic lambda can add the right component for it.
        forEachVHFDSCScreenSlot([&](char const*, char const* objectName, auto member) {
            using Screen = typename std::remove_cvref_t<decltype(vhf->*member)>::Screen;
            vhf->*member = screen<Screen>(panel, objectName).template refAs<Screen>();
        });

        vhf->mmsi("224000001");
        // Runs after the screens, labels and MMSI are in place, so initialisation finds the
        // references already filled in.
        vhf->initializeDevice();
    }

    template <class S>
    S& screen(Engine::GameObject& panel, char const* name)
    {
        Engine::GameObject& object = panel.createChild(name);
        // Switched off before the component is added, so the screen is never active with a
        // half-wired set of labels.
        object.setActive(false);
        return object.addComponent<S>();
    }

    static LabelRef label(Engine::GameObject& parent, char const* name)
    {
        Engine::GameObject& object = parent.createChild(name);
        object.setActive(false);
        object.addComponent<Engine::Text>();
        return object.ref();
    }

    // Gives an empty string while the device has no current state, so tests can compare without a
    // null check.
    std::string state() const { return vhf->currentState() ? std::string(vhf->currentState()->className()) : std::string(); }
    std::string channel() const { return vhf->currentChannel()->channelNumber(); }
    std::string screenName() const { return vhf->currentDisplayName(); }
    static bool shown(LabelRef const& l) { return isLabelActive(l); }

    // A press, a hold of `seconds` on the manual clock, and the release.
    void hold(VHFButtonIDEnum key, double seconds)
    {
        vhf->keyDown(key);
        // With zero seconds the release follows the press with no frame in between, which is what
        // tap relies on.
        if (seconds > 0)
            runner.advance(seconds);
        vhf->keyUp(key);
    }
    void tap(VHFButtonIDEnum key) { hold(key, 0); }
    void powerOn()
    {
        tap(VHFButtonIDEnum::POWERONOFF);
        // One frame is run after the key so that work left for the next update is done before the
        // test looks.
        runner.step();
    }

    // Declared before the runner, which is constructed from it and must be destroyed first. The
    // raw pointers below refer to objects created in this runtime and are valid only as long as it
    // lives.
    Engine::Runtime runtime;
    Engine::HeadlessRunner runner;
    VHFDevice* vhf { nullptr };
    Engine::Image* display { nullptr };
    DisplayMain* main { nullptr };
    DisplayMainFixed* fixed { nullptr };
    DisplayTurningOff* turningOff { nullptr };
};

}
