#pragma once

namespace Simulation::VHF {

// Installs the DSC part on the radio unit (VHFDSCRegistration): the DSC screen classes and the
// radio's DSC screen fields for the scene files, the DSC states of every radio initialised from now
// on, and their DSC services. Call it once at start-up, before the radio's scene types are registered
// and before any radio is initialised; calling it again does no harm.
void installDSC();

}
