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

    // What a channel shown or keyed is for an answer: one that `table` (the channels the answer may
    // propose) holds and the plan in use holds too; one the table lacks (or none); or one of the
    // table that the plan in use lacks, which the radio could not tune.
    enum class Check {
        Valid,
        Invalid,
        NotInPlan,
    };

    template <class Table, class Plan>
    static Check check(std::string const& channel, Table const& table, Plan const* plan)
    {
        if (!table.getChannel(channel))
            return Check::Invalid;
        return plan && plan->getChannel(channel) ? Check::Valid : Check::NotInPlan;
    }

    // One ENT while keying. On the first digit the cursor moves to the second; on the second the
    // channel is checked by `isValid()` (a Check): keying ends when it holds, otherwise the screen
    // shows why it is refused and keying starts again on the first digit.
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
        Check const result = isValid();
        if (result == Check::Valid) {
            keying = false;
            return;
        }
        if (result == Check::NotInPlan)
            screen->channelNotInPlan();
        else
            screen->invalidChannel();
        screen->setBlinkPointer();
    }

    // The channel in the screen's field, as it stands, for the answer: none (or a channel the table
    // lacks) is Invalid, and the trainee keys one first, rather than the radio tuning a dead channel.
    template <class Screen, class Table, class Plan>
    static Check checkShown(Screen const& screen, Table const& table, Plan const* plan)
    {
        if (screen.showsNoChannel())
            return Check::Invalid;
        return check(screen.getChannel(), table, plan);
    }

    // Option 1 (answer with the channel shown): sends when the channel shown may go out; otherwise
    // keying starts, after the banner that says the plan in use lacks the channel when it is so.
    template <class Screen, class Table, class Plan, class Send, class StartKeying>
    static void answerAsShown(Screen& screen, Table const& table, Plan const* plan, Send&& send, StartKeying&& startKeying)
    {
        Check const shown = checkShown(screen, table, plan);
        if (shown == Check::Valid) {
            send();
            return;
        }
        if (shown == Check::NotInPlan)
            screen.channelNotInPlan();
        startKeying();
    }
};

}
