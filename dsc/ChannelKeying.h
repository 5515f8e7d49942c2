#pragma once

#include <string>

namespace Simulation::VHF {

// What the two states that let the trainee key a working channel share (answering a received call,
// and answering one from the log): the two digits keyed on a number screen, the first ENT moving
// the cursor to the second and the second checking the channel. `Screen` is a number screen with a
// refused-channel banner (DisplayDSCRxAble, DisplayDSCRxMessageACK).
struct ChannelKeying {
    // Keying starts: the cursor of the screen's digit blinks.
    template <class Screen>
    static void start(Screen* screen, bool& keying)
    {
        if (screen)
            screen->setBlinkPointer();
        keying = true;
    }

    // One ENT while keying. On the first digit the cursor moves to the second; on the second the
    // channel is checked by `isValid()`: keying ends when it holds, otherwise the screen shows the
    // refused channel and keying starts again on the first digit.
    template <class Screen, class Valid>
    static void enter(Screen* screen, bool& keying, Valid&& isValid)
    {
        if (!screen)
            return;
        if (screen->stringPointer == 0) {
            screen->stopPointerBlink();
            screen->stringPointer = 1;
            screen->setBlinkPointer();
            return;
        }
        screen->stopPointerBlink();
        screen->stringPointer = 0;
        if (isValid()) {
            keying = false;
            return;
        }
        screen->invalidChannel();
        screen->setBlinkPointer();
    }

    // The channel in the screen's field may go out with the answer as it stands: a channel, not
    // "none", that `table` (the channels the answer may propose) holds. Otherwise the trainee keys
    // one first, rather than the radio tuning a dead channel.
    template <class Screen, class Table>
    static bool canSendAsShown(Screen const& screen, Table const& table)
    {
        std::string const channel = screen.getChannel();
        return channel != Screen::kNoChannel && table.getChannel(channel);
    }
};

}
