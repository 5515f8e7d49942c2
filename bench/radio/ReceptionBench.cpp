/*
 * Times radio reception without a runtime or a scene: the whole receiver path for a voice chunk
 * and for a DSC call, then the distance and path loss calculations by themselves. WiredRadio
 * answers the receiver's questions through callbacks and counts what gets through, while prepare()
 * gives both kinds of transmission the same radio data. Each reception loop delivers one prebuilt
 * transmission again and again, so building it is not timed.
 */
#include "radio/model/ChannelsTableINT.h"
#include "radio/model/TestMessage.h"
#include "radio/model/VHFAudioTransmission.h"
#include "radio/model/VHFDSCTransmission.h"
#include "radio/reception/PathLoss.h"
#include "radio/reception/VHFDeviceReceiver.h"

#include <benchmark/benchmark.h>

using namespace Simulation;
using namespace Simulation::VHF;
using namespace Simulation::DecimalLiterals;

namespace {

// A radio wired as the radio unit wires its receiver: live own position, tuned channel 16, sensitivity
// −120 dBm, squelch level 2.
struct WiredRadio {
    WiredRadio()
    {
        // The callbacks capture this, so a WiredRadio has to stay where it was constructed: those
        // in a copy would still read and count in the first one.
        receiver.getCurrentChannel = [this] { return tuned; };
        receiver.currentPosition = [this] { return *own; };
        receiver.isDeviceActive = [] { return true; };
        receiver.antennaHeight = [] { return 6.0f; };
        receiver.rxSensitivity = [] { return -120.0f; };
        receiver.SQLLevel = [] { return 2.0f; };
        // Both handlers only count, which keeps the cost of acting on a message out of the
        // figures.
        receiver.onDSCMessageReception = [this](std::shared_ptr<DSCMessages::DSCMessage> const&) { ++heard; };
        receiver.rxAudio = [this](RadioTransmission const&) { ++heard; };
    }

    // Must precede the tuned channel, whose initialiser looks up channel 16 in this table.
    ChannelsTables::ChannelsTableINT plan;
    std::shared_ptr<ChannelsTables::VHFChannel> tuned { plan.getChannel("16") };
    std::shared_ptr<Position> own { std::make_shared<Position>("15.0754"_dec, "-75.5"_dec) };
    VHFDeviceReceiver receiver;
    long heard { 0 };
};

template <typename T>
void prepare(T& tx)
{
    // 156.8 MHz is channel 16, the one WiredRadio is tuned to.
    tx.frequency(156800000);
    tx.txPower(44.0f);
    tx.antennaHeight(6.0f);
    // About 4.9 nautical miles from the receiver: 2.9 north and 3.9 east.
    tx.sourcePosition(Position("15.12345"_dec, "-75.4321"_dec));
}

// One voice chunk on the tuned channel, heard: distance, path loss, sensitivity, squelch and channel.
void BM_ReceiveVoiceChunk(benchmark::State& state)
{
    WiredRadio radio;
    VHFAudioTransmission tx("Coast station");
    prepare(tx);
    tx.audioData.assign(3000, 0.0f);
    for (auto _ : state)
        radio.receiver.RXTransmission(tx);
    benchmark::DoNotOptimize(radio.heard);
}
BENCHMARK(BM_ReceiveVoiceChunk);

// One DSC call, heard and handed on.
void BM_ReceiveDSCCall(benchmark::State& state)
{
    WiredRadio radio;
    VHFDSCTransmission tx("002241022");
    prepare(tx);
    tx.message = std::make_shared<DSCMessages::TestMessage>();
    for (auto _ : state)
        radio.receiver.RXTransmission(tx);
    benchmark::DoNotOptimize(radio.heard);
}
BENCHMARK(BM_ReceiveDSCCall);

// Positions whose decimals need the slow conversion path (keyed minutes with 28 digits).
void BM_DistanceBetweenKeyedPositions(benchmark::State& state)
{
    // The minutes are added before the sign is applied, so that they count westwards: 75° 2' W is
    // -(75 + 2/60) = -75.033, whereas -75 + 2/60 would give -74.967.
    Position a(Decimal(15) + Position::setFloatMins(59), -(Decimal(75) + Position::setFloatMins(2)));
    Position b(Decimal(16) + Position::setFloatMins(1), -(Decimal(74) + Position::setFloatMins(31)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Position::CalculateDistance(a, b));
}
BENCHMARK(BM_DistanceBetweenKeyedPositions);

void BM_PathLoss(benchmark::State& state)
{
    double miles = 5.0;
    for (auto _ : state) {
        // Makes the compiler assume the distance may have changed, so it cannot compute the result
        // once and reuse it.
        benchmark::DoNotOptimize(miles);
        benchmark::DoNotOptimize(calculateSignalStrength(miles, 44.0, 6.0, 6.0, -120.0, 156.0));
    }
}
BENCHMARK(BM_PathLoss);

}
