#pragma once

namespace Simulation::VHF {

// The radio's DSC call handling (reception filing, the call alarm, sending, the working channels, the
// countdowns, the distress circuit), made by the installed DSC part (VHFDSCRegistration.h) and held
// by the radio as VHFDevice::dscServices. VHFDevice keeps the names of these operations as its face
// and forwards them here, so the radio unit never includes the DSC part's headers.
class VHFDSCServices {
public:
    virtual ~VHFDSCServices() = default;
};

}
