/*
 * Holds the "Int" plan as a constant table and has the base class turn each row into a channel.
 * The rows are already in sorted key order, so insertion order and navigation order agree.
 */
#include "radio/model/ChannelsTableINT.h"

namespace Simulation::ChannelsTables {

namespace {

    constexpr auto S = PlanChannel::Mode::Simplex;
    constexpr auto D = PlanChannel::Mode::Duplex;
    constexpr auto L = PlanChannel::Power::FixedLow;

    // The plan in navigation order: number, simplex (S) or duplex (D), and L for the channels whose
    // power is fixed low.
    constexpr PlanChannel kPlan[] = {
        { "01", D }, { "02", D }, { "03", D }, { "04", D }, { "05", D }, { "06", S },
        { "07", D }, { "08", S }, { "09", S }, { "10", S, L }, { "11", S, L }, { "12", S },
        { "13", S }, { "14", S }, { "15", S, L }, { "16", S }, { "17", S, L }, { "18", D },
        { "19", D }, { "20", D }, { "21", D }, { "22", D }, { "23", D }, { "24", D },
        { "25", D }, { "26", D }, { "27", D }, { "28", D }, { "60", D }, { "61", D },
        { "62", D }, { "63", D }, { "64", D }, { "65", D }, { "66", D }, { "67", S },
        { "68", S }, { "69", S }, { "71", S }, { "72", S }, { "73", S }, { "74", S },
        { "75", S, L }, { "76", S, L }, { "77", S }, { "78", D }, { "79", D }, { "80", D },
        { "81", D }, { "82", D }, { "83", D }, { "84", D }, { "85", D }, { "86", D },
        { "87", S }, { "88", S }
    };

}

// Channel 01 sends on 156.050 MHz and receives on 160.650 MHz; 87 is simplex and uses 157.375 MHz
// both ways.
ChannelsTableINT::ChannelsTableINT() { addPlanChannels("Int", kPlan); }

}
