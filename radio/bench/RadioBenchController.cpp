#include "radio/bench/RadioBenchController.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void RadioBenchController::onCreate()
{
    if (!radio)
        return;
    radio->mmsi(mmsi);
    radio->antennaHeigth = antennaHeigth;
    radio->initializeDevice();
    radio->addElementToAgenda("Vigo Radio", "002241022");
    radio->addElementToAgenda("Sirena", "224123456");
    if (switchOn) {
        radio->powerOnOffClickDown();
        radio->powerOnOffClickUP();
    }
}

}
