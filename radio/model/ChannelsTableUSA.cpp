/*
 * Holds the "USA" plan as a constant table that the base class turns into channels. An "A" is part
 * of the key but does not enter the frequency, which follows from the two digits and the mode.
 */
#include "radio/model/ChannelsTableUSA.h"

namespace Simulation::ChannelsTables {

namespace {

    constexpr auto S = PlanChannel::Mode::Simplex;
    constexpr auto D = PlanChannel::Mode::Duplex;
    constexpr auto L = PlanChannel::Power::FixedLow;

    // The plan in navigation order: number, simplex (S) or duplex (D), and L for the channels whose
    // power is fixed low.
    constexpr PlanChannel kPlan[] = {
        { "01A", S }, { "05A", S }, { "06", S }, { "07A", S }, { "08", S }, { "09", S },
        { "10", S, L }, { "11", S, L }, { "12", S }, { "13", S }, { "14", S }, { "16", S },
        { "17", S, L }, { "18A", S }, { "19A", S }, { "20", D }, { "20A", S }, { "21A", S },
        { "22A", S }, { "23A", S }, { "24", D }, { "25", D }, { "26", D }, { "27", D },
        { "28", D }, { "63A", S }, { "65A", S }, { "66A", S }, { "67", S }, { "68", S },
        { "69", S }, { "71", S }, { "72", S }, { "73", S }, { "74", S }, { "77", S },
        { "78A", S }, { "79A", S }, { "80A", S }, { "81A", S }, { "82A", S }, { "83A", S },
        { "84", D }, { "85", D }, { "86", D }, { "87", S }, { "88A", S }
    };

}

// 20 and 20A both send on 157.000 MHz; 20 receives on 161.600 MHz, 20A on 157.000 MHz.
ChannelsTableUSA::ChannelsTableUSA() { addPlanChannels("USA", kPlan); }

}
