/*
 * Checks how coroutine routines started on a component run, wait, stop and fail under simulated
 * time. Tracer supplies routines that append to a list of strings and the RoutineTest fixture owns
 * that list, so its order is the order of execution. A test starts routines, advances the runner
 * and compares the list. Starting already runs a routine up to its first wait, which is why some
 * tests clear the list after starting.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace {

// A component whose routines write what they do into a shared trace.
class Tracer final : public Engine::Component {
public:
    // Borrowed from the fixture. It must be set before a routine starts, because note() writes
    // through it unchecked; makeTracer does so.
    std::vector<std::string>* trace { nullptr };

    void note(std::string const& what) { trace->push_back(what); }

    // The label is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary would dangle once the routine has waited.
    Engine::Routine waitThenNote(std::string label, double delay)
    {
        note(label + ":start");
        co_await Engine::seconds(delay);
        note(label + ":end");
    }

    // Never ends by itself, so a running count of zero proves that something stopped it. It notes
    // before it waits, so starting one leaves a note at once.
    Engine::Routine tickEvery(std::string label, double period)
    {
        while (true) {
            note(label);
            co_await Engine::seconds(period);
        }
    }

    Engine::Routine realWait(std::string label, double delay)
    {
        co_await Engine::realSeconds(delay);
        note(label);
    }

    // Stops by name, so it has to be started under exactly "stopsItself"; under another name it
    // would go on to its last note.
    Engine::Routine stopsItself()
    {
        note("self:before");
        stopRoutine("stopsItself");
        note("self:after-stop"); // the current stretch finishes
        co_await Engine::nextFrame();
        note("self:resumed"); // never
    }

    Engine::Routine stopsOwner()
    {
        // Waits a frame first, so that routines started after this one are already running when
        // the stop comes.
        co_await Engine::nextFrame();
        note("owner:stopping");
        stopAllRoutines();
        note("owner:stretch-ends");
        co_await Engine::nextFrame();
        note("owner:resumed");
    }

    // Waits before throwing, so the exception arises while a later frame resumes the routine and
    // not inside startRoutine.
    Engine::Routine throwsAfter(double delay)
    {
        co_await Engine::seconds(delay);
        throw std::runtime_error("antenna fault");
    }

    Engine::Routine child(std::string label)
    {
        note(label + ":child-start");
        co_await Engine::seconds(0.5);
        note(label + ":child-end");
    }

    // Awaiting another routine suspends this one until the child has ended, so "parent-end" cannot
    // come before "child-end".
    Engine::Routine parent(std::string label)
    {
        note(label + ":parent-start");
        co_await child(label);
        note(label + ":parent-end");
    }

    // Ends without waiting even once; co_return is what makes the function a coroutine at all.
    Engine::Routine immediateChild()
    {
        co_return;
    }

    Engine::Routine parentOfImmediate()
    {
        co_await immediateChild();
        note("immediate:after");
    }

    // Reads the flag through a pointer on later frames, so the flag must live as long as the
    // routine waits.
    Engine::Routine waitsUntil(bool const* flag)
    {
        co_await Engine::until([flag] { return *flag; });
        note("until:done");
    }
};

class RoutineTest : public EngineFixture {
protected:
    // Gives the tracer its list before handing it out, so that routines may start on it at once.
    // Tests that need two owners pass different names.
    Tracer& makeTracer(std::string const& name = "Radio")
    {
        auto& object = runtime.createObject(name);
        auto& tracer = object.addComponent<Tracer>();
        tracer.trace = &trace;
        return tracer;
    }
    std::vector<std::string> trace;
};

TEST_F(RoutineTest, StartRunsAtOnceUpToFirstWait)
{
    auto& t = makeTracer();
    t.startRoutine("a", t.waitThenNote("a", 0.5));
    EXPECT_EQ(trace, (std::vector<std::string> { "a:start" }));
    // The wait is 0.5 s: 0.49 leaves it pending, and 0.02 more brings the total to 0.51.
    runner.advance(0.49);
    EXPECT_EQ(trace.size(), 1u);
    runner.advance(0.02);
    EXPECT_EQ(trace.back(), "a:end");
}

TEST_F(RoutineTest, SameFrameResumesByDueTimeThenWaitOrder)
{
    auto& t = makeTracer();
    runner.step();
    // All three fall due within the same 1/60 s frame.
    t.startRoutine("late", t.waitThenNote("late", 0.505));
    t.startRoutine("first", t.waitThenNote("first", 0.5));
    t.startRoutine("second", t.waitThenNote("second", 0.5));
    trace.clear();
    runner.advance(0.52);
    // "late" was started first and still comes last, so due time outranks the order of starting.
    // "first" and "second" share a due time and keep the order in which they began to wait.
    EXPECT_EQ(trace, (std::vector<std::string> { "first:end", "second:end", "late:end" }));
}

TEST_F(RoutineTest, StopByNameSparesInstancesStartedByHandle)
{
    auto& t = makeTracer();
    t.startRoutine("blink", t.tickEvery("named1", 0.3));
    t.startRoutine("blink", t.tickEvery("named2", 0.3));
    auto handle = t.startRoutine(t.tickEvery("instance", 0.3));
    // Starting a second routine under the same name does not replace the first; both run, and one
    // stop by name ends both.
    EXPECT_EQ(t.routineCount("blink"), 2);
    t.stopRoutine("blink");
    EXPECT_EQ(t.routineCount("blink"), 0);
    EXPECT_TRUE(handle.running());
    trace.clear();
    // Just over one period of 0.3 s, so each ticker still alive notes once and a surviving "blink"
    // would show.
    runner.advance(0.31);
    EXPECT_EQ(trace, (std::vector<std::string> { "instance" }));
    t.stopRoutine(handle);
    EXPECT_FALSE(handle.running());
    // Over three more periods pass, and the count must stay at the single note from before.
    runner.advance(1.0);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(RoutineTest, SelfStopFinishesStretchAndNeverResumes)
{
    auto& t = makeTracer();
    t.startRoutine("stopsItself", t.stopsItself());
    runner.advance(0.5);
    // The stretch after the stop still runs up to its next wait, and the frames that follow do not
    // bring the routine back.
    EXPECT_EQ(trace, (std::vector<std::string> { "self:before", "self:after-stop" }));
    EXPECT_EQ(t.routineCount("stopsItself"), 0);
}

TEST_F(RoutineTest, StoppingTheOwnerFromInsideARoutine)
{
    auto& t = makeTracer();
    t.startRoutine("stopsOwner", t.stopsOwner());
    t.startRoutine("other", t.tickEvery("other", 0.01));
    runner.advance(0.5);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "owner:resumed"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "owner:stretch-ends"), 1);
    // "other" would tick for ever, so an empty scheduler shows that stopAllRoutines reached the
    // owner's other routine as well as the caller.
    EXPECT_EQ(runtime.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines)
{
    auto& a = makeTracer("A");
    auto& b = makeTracer("B");
    a.startRoutine("tick", a.tickEvery("a", 0.1));
    b.startRoutine("tick", b.tickEvery("b", 0.1));
    a.gameObject().setActive(false);
    runtime.destroy(b.gameObject());
    runner.step(); // the destroy happens at the end of this frame
    // Drops the notes made at the start and any made during the frame above, so that what follows
    // shows only routines that outlived their owner.
    trace.clear();
    runner.advance(1.0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(runtime.scheduler().runningCount(), 0u);
    // Reactivation does not bring routines back; new ones may start.
    a.gameObject().setActive(true);
    a.startRoutine("tick", a.tickEvery("a2", 0.1));
    EXPECT_EQ(trace, (std::vector<std::string> { "a2" }));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLoggedWithItsName)
{
    auto& t = makeTracer();
    t.startRoutine("faulty", t.throwsAfter(0.2));
    t.startRoutine("healthy", t.tickEvery("healthy", 0.25));
    runner.advance(1.0);
    // The name in the log is the one given to startRoutine, not the name of the coroutine
    // function.
    EXPECT_TRUE(loggedContaining("routine 'faulty' failed: antenna fault"));
    EXPECT_EQ(t.routineCount("faulty"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "healthy"), 5); // 0, .25, .5, .75, 1.0
}

TEST_F(RoutineTest, AwaitedChildRunsToItsEndAndEndsWithItsParent)
{
    auto& t = makeTracer();
    t.startRoutine("p1", t.parent("p1"));
    EXPECT_EQ(trace, (std::vector<std::string> { "p1:parent-start", "p1:child-start" }));
    // The child waits 0.5 s. Its end and the parent's both fall within this stretch, without a
    // further advance.
    runner.advance(0.55);
    EXPECT_EQ(trace.back(), "p1:parent-end");

    trace.clear();
    t.startRoutine("p2", t.parent("p2"));
    // Stopped while it waits inside the child. Neither end may be noted afterwards, so the stop
    // must reach the child as well.
    t.stopRoutine("p2");
    runner.advance(1.0);
    EXPECT_EQ(trace, (std::vector<std::string> { "p2:parent-start", "p2:child-start" }));
    EXPECT_EQ(runtime.scheduler().runningCount(), 0u);

    trace.clear();
    t.startRoutine("imm", t.parentOfImmediate());
    // No time was advanced: a child that ends without waiting lets its parent carry on inside
    // startRoutine.
    EXPECT_EQ(trace, (std::vector<std::string> { "immediate:after" }));
}

TEST_F(RoutineTest, GameWaitsStopWhilePausedRealWaitsDoNot)
{
    auto& t = makeTracer();
    t.startRoutine("game", t.waitThenNote("game", 0.5));
    t.startRoutine("real", t.realWait("real", 0.5));
    // Set before a frame has run, so "game" still has its whole 0.5 s ahead. The pause belongs to
    // Time and not to this runtime, so it has to be lifted again below.
    Engine::Time::setPaused(true);
    runner.advance(1.0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "real"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "game:end"), 0);
    Engine::Time::setPaused(false);
    // 0.6 s covers the full 0.5 s wait; the second spent paused does not count towards it.
    runner.advance(0.6);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "game:end"), 1);
}

TEST_F(RoutineTest, UntilIsCheckedEachFrame)
{
    auto& t = makeTracer();
    bool ready = false;
    t.startRoutine("until", t.waitsUntil(&ready));
    runner.runFrames(5);
    EXPECT_TRUE(trace.empty());
    ready = true;
    // One frame is enough for the condition to be seen and the routine to go on.
    runner.step();
    EXPECT_EQ(trace, (std::vector<std::string> { "until:done" }));
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines)
{
    auto& t = makeTracer();
    t.gameObject().setActive(false);
    auto handle = t.startRoutine("tick", t.tickEvery("x", 0.1));
    // Starting on an inactive owner is answered with an invalid handle, not an exception. The
    // empty trace shows that not even the stretch before the first wait ran.
    EXPECT_FALSE(handle.valid());
    EXPECT_TRUE(trace.empty());
}

}
