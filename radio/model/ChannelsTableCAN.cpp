/*
 * Builds the "CAN" plan in its constructor: it names the plan, adds the channels one by one in
 * sorted key order, and then marks those with fixed low power.
 */
#include "radio/model/ChannelsTableCAN.h"

namespace Simulation::ChannelsTables {

ChannelsTableCAN::ChannelsTableCAN()
{
    ChannelTypeTable("CAN");
    // The flag is true for a duplex channel and false for a simplex one.
    addPlanChannel("01", false);
    addPlanChannel("02", false);
    addPlanChannel("03", false);
    addPlanChannel("04A", false);
    addPlanChannel("05A", false);
    addPlanChannel("06", false);
    addPlanChannel("07A", false);
    addPlanChannel("08", false);
    addPlanChannel("09", false);
    addPlanChannel("10", false);
    addPlanChannel("11", false);
    addPlanChannel("12", false);
    addPlanChannel("13", false);
    addPlanChannel("14", false);
    addPlanChannel("15", false);
    addPlanChannel("16", false);
    addPlanChannel("17", false);
    addPlanChannel("18A", false);
    addPlanChannel("19A", false);
    addPlanChannel("20", true);
    addPlanChannel("21A", false);
    addPlanChannel("22A", false);
    addPlanChannel("23", true);
    addPlanChannel("24", true);
    addPlanChannel("25", true);
    addPlanChannel("26", true);
    addPlanChannel("27", true);
    addPlanChannel("28", true);
    addPlanChannel("60", true);
    addPlanChannel("61A", false);
    addPlanChannel("62A", false);
    addPlanChannel("63A", false);
    // 64 and 64A are separate channels, the first duplex and the second simplex. In sorted order
    // 64A follows 64 directly, so stepping up goes 64, 64A, 65A.
    addPlanChannel("64", true);
    addPlanChannel("64A", false);
    addPlanChannel("65A", false);
    addPlanChannel("67", false);
    addPlanChannel("68", false);
    addPlanChannel("69", false);
    addPlanChannel("71", false);
    addPlanChannel("72", false);
    addPlanChannel("73", false);
    addPlanChannel("74", false);
    addPlanChannel("75", false);
    addPlanChannel("76", false);
    addPlanChannel("77", false);
    addPlanChannel("78A", false);
    addPlanChannel("79A", false);
    addPlanChannel("80A", false);
    addPlanChannel("81A", false);
    addPlanChannel("82A", false);
    addPlanChannel("83A", false);
    addPlanChannel("84", true);
    addPlanChannel("85", true);
    addPlanChannel("86", true);
    // The duplex run ends at 86; 87 and 88 are simplex.
    addPlanChannel("87", false);
    addPlanChannel("88", false);
    // Each key listed here has a row above, so keep the two in step when a channel is renamed or
    // removed. The same six channels are fixed low in the "Int" plan.
    setFixedLowPower({ "10", "11", "15", "17", "75", "76" });
}

}
