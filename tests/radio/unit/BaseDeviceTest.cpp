/*
 * Tests the device's state machine and its position record without any radio on top. Two states
 * that write their begin and end calls to a shared journal are registered, so a test can compare
 * the exact order of transitions. The other tests cover an unknown event name, state lookup, and
 * an update of the position data in place.
 */
#include "radio/unit/BaseDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Simulation::BaseDevice;
using Simulation::BaseDeviceState;

// Stands in for a real state. Its own name differs from the key it is registered under, so a check
// on className shows which object was found, not which key was asked for.
class RecordingState final : public BaseDeviceState {
public:
    RecordingState(BaseDevice& owner, std::string name, std::vector<std::string>& journal)
        : BaseDeviceState(owner)
        , m_name(std::move(name))
        , m_journal(journal)
    {
    }
    std::string_view className() const override { return m_name; }
    void initState() override { m_journal.push_back("init " + m_name); }
    void endState() override { m_journal.push_back("end " + m_name); }

private:
    std::string m_name;
    // Held by reference, so the journal has to outlive the calls to initState and endState.
    std::vector<std::string>& m_journal;
};

struct Machine : ::testing::Test {
    Machine()
    {
        device = &runtime.createObject("Device").addComponent<BaseDevice>();
        device->registerState("A", std::make_unique<RecordingState>(*device, "StateA", journal));
        device->registerState("B", std::make_unique<RecordingState>(*device, "StateB", journal));
    }
    Engine::Runtime runtime;
    BaseDevice* device { nullptr };
    std::vector<std::string> journal;
};

TEST_F(Machine, ChangeStateEndsTheCurrentStateThenBeginsTheNextOneAndReentersItself)
{
    device->changeState("A");
    device->changeState("B");
    // Changing to the state already current is not skipped: B is ended and begun again, which
    // gives the last two journal entries.
    device->changeState("B");
    EXPECT_EQ(journal, (std::vector<std::string> { "init StateA", "end StateA", "init StateB", "end StateB", "init StateB" }));
    EXPECT_EQ(device->currentState()->className(), "StateB");
}

TEST_F(Machine, AnUnregisteredEventKeepsTheCurrentStateAndIsLogged)
{
    struct Seen {
        std::vector<std::string> lines;
    } seen;
    // The observer receives its context as a void pointer, so the lambda captures nothing and
    // casts the pointer back to Seen.
    int observer = Engine::Log::addObserver([](void* c, Engine::LogLevel, std::string_view m) { static_cast<Seen*>(c)->lines.emplace_back(m); }, &seen);
    device->changeState("A");
    device->changeState("VHFDISTRESSEVENT");
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // log holding a pointer to a local that is gone.
    Engine::Log::removeObserver(observer);

    EXPECT_EQ(journal, (std::vector<std::string> { "init StateA" })) << "the current state must not be ended for an unknown name";
    ASSERT_NE(device->currentState(), nullptr);
    EXPECT_EQ(device->currentState()->className(), "StateA");
    ASSERT_FALSE(seen.lines.empty());
    EXPECT_NE(seen.lines.back().find("VHFDISTRESSEVENT"), std::string::npos);
}

TEST_F(Machine, GetStateFindsRegisteredStatesOnly)
{
    EXPECT_EQ(device->getState("A")->className(), "StateA");
    // getNextState only looks the state up; the last check confirms that neither lookup made a
    // state current.
    EXPECT_EQ(device->getNextState("B")->className(), "StateB");
    EXPECT_EQ(device->getState("C"), nullptr);
    EXPECT_EQ(device->currentState(), nullptr);
}

TEST_F(Machine, UpdateSimPosTimeDataWritesIntoTheSamePositionObject)
{
    auto position = device->simPosTimeData.position();
    // Set first so that the final check proves the update clears the flag, rather than finding it
    // false from the start.
    device->simPosTimeData.isTimeUnknown(true);
    device->updateSimPosTimeData(43, -8, 6, 270, Engine::DateTime { 2024, 6, 1, 9, 5, 0 }, 0.02f);
    // Compares the pointers, not the coordinates: code that kept the position object from before
    // the update must see the new values through it.
    EXPECT_EQ(device->simPosTimeData.position(), position);
    EXPECT_EQ(position->latitude(), Simulation::Decimal(43));
    EXPECT_EQ(position->longitude(), Simulation::Decimal(-8));
    EXPECT_EQ(device->simPosTimeData.speed(), 6);
    EXPECT_EQ(device->simPosTimeData.heading(), 270);
    EXPECT_FALSE(device->simPosTimeData.isTimeUnknown());
}

}
