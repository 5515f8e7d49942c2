#pragma once

#include "dsc/screens/DisplayDSCPosTimeEntry.h"

namespace Simulation::VHF {

// The position and UTC time that a distress alert will carry: shown with its options (1 confirm,
// 2 edit, 3 previous, 4 exit) and keyed on the same fields when the trainee chooses to edit them.
class DisplayDSCPosTime final : public DisplayDSCPosTimeEntry {
public:
    std::string typeName() const override { return "DisplayDSCPosTime"; }

    // Opens on the record to confirm: no cursor, options shown, no banner.
    void initDisplay() override;
    // Keying starts on the first latitude digit.
    void initEditing();

    // The one-line texts of the position and time.
    void loadInfo(std::string const& latitude, std::string const& longitude, std::string const& utc);
    void loadPosTimeInfo(SimPosTimeData const& posTimeData);

    LabelRef LabelLatitude;
    LabelRef LabelLongitude;
    LabelRef LabelUTC;

protected:
    char const* titleKey() const override { return "DSCPosTimeTitlelbl"; }
};

}
