#include "radio/model/ChannelsTableINT.h"

namespace Simulation::ChannelsTables {

ChannelsTableINT::ChannelsTableINT()
{
    ChannelTypeTable("Int");
    addPlanChannel("01", true);
    addPlanChannel("02", true);
    addPlanChannel("03", true);
    addPlanChannel("04", true);
    addPlanChannel("05", true);
    addPlanChannel("06", false);
    addPlanChannel("07", true);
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
    addPlanChannel("18", true);
    addPlanChannel("19", true);
    addPlanChannel("20", true);
    addPlanChannel("21", true);
    addPlanChannel("22", true);
    addPlanChannel("23", true);
    addPlanChannel("24", true);
    addPlanChannel("25", true);
    addPlanChannel("26", true);
    addPlanChannel("27", true);
    addPlanChannel("28", true);
    addPlanChannel("60", true);
    addPlanChannel("61", true);
    addPlanChannel("62", true);
    addPlanChannel("63", true);
    addPlanChannel("64", true);
    addPlanChannel("65", true);
    addPlanChannel("66", true);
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
    addPlanChannel("78", true);
    addPlanChannel("79", true);
    addPlanChannel("80", true);
    addPlanChannel("81", true);
    addPlanChannel("82", true);
    addPlanChannel("83", true);
    addPlanChannel("84", true);
    addPlanChannel("85", true);
    addPlanChannel("86", true);
    addPlanChannel("87", false);
    addPlanChannel("88", false);
    setFixedLowPower({ "10", "11", "15", "17", "75", "76" });
}

}
