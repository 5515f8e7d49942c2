/*
 * Bundles the functions that register the DSC screens and states and create the services into one
 * registration, and hands it to the radio unit.
 */
#include "dsc/DSCInstall.h"

#include "dsc/DSCRadioServices.h"
#include "dsc/DSCStates.h"
#include "dsc/screens/DSCScreenTypes.h"
#include "radio/unit/VHFDSCRegistration.h"

namespace Simulation::VHF {

void installDSC()
{
    VHFDSCRegistration registration;
    registration.registerSceneTypes = registerDSCScreenTypes;
    registration.registerStates = registerDSCStates;
    registration.createServices = createDSCServices;
    installVHFDSC(registration);
}

}
