/*
 * Runs coroutines cooperatively: a started routine gets an entry under a fresh id, runs at once up
 * to its first wait, and is resumed later. The co_await operators at the end record in the entry
 * what it waits for. Timed, frame and predicate waits also queue an item for resumeDue(), while a
 * wait on another routine is ended by finish() or destroyEntry(). Code that resumes a routine
 * looks entries up by id again afterwards, since routines can stop one another. A routine on the
 * call stack is only marked as stopped, and destroyed once it suspends or ends.
 */
#include "engine/routines/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace Engine {

namespace {
    Scheduler* g_current = nullptr;
}

// None means that no wait is pending. The paths that wake a routine compare the kind first, so a
// leftover from another sort of wait is passed over.
enum class WaitKind { None,
    Game,
    Real,
    NextFrame,
    Predicate,
    Routine };

// The record of one routine. `handle` does not free the coroutine frame by itself, so
// destroyEntry() must do it before the entry goes. Links to other routines are ids, not pointers,
// so a link to one that has ended simply finds nothing.
struct Scheduler::Entry {
    std::uint64_t id { 0 };
    std::string name;
    bool byName { false };
    Component* owner { nullptr };
    Routine::Handle handle;
    std::uint64_t parent { 0 };
    std::vector<std::uint64_t> children;
    std::vector<std::uint64_t> waiters; // routines awaiting this one's end
    bool running { false };
    bool stopped { false };
    WaitKind wait { WaitKind::None };
    std::uint64_t waitSeq { 0 }; // identifies the current wait; stale queue items carry older values
    std::function<bool()> predicate;
};

Scheduler::Scheduler()
    : m_previous(g_current)
{
    g_current = this;
}

Scheduler::~Scheduler()
{
    // Done while this scheduler is still the current one, because destructors inside the coroutine
    // frames may reach it through current().
    stopEverything();
    if (g_current == this)
        g_current = m_previous;
}

Scheduler& Scheduler::current()
{
    assert(g_current && "a Runtime (or Scheduler) must exist before routines are used");
    return *g_current;
}

Scheduler::Entry* Scheduler::find(std::uint64_t id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.get();
}

std::uint64_t Scheduler::add(Component* owner, std::string name, Routine::Handle handle, bool byName, std::uint64_t parent)
{
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->name = std::move(name);
    entry->byName = byName;
    entry->owner = owner;
    entry->handle = handle;
    entry->parent = parent;
    handle.promise().id = entry->id;
    std::uint64_t id = entry->id;
    m_entries.emplace(id, std::move(entry));
    m_byOwner[owner].push_back(id);
    if (parent)
        if (Entry* p = find(parent))
            p->children.push_back(id);
    return id;
}

RoutineHandle Scheduler::start(Component* owner, std::string name, Routine routine, StartKind kind)
{
    if (!routine.valid())
        return {};
    std::uint64_t id = add(owner, std::move(name), routine.release(), kind == StartKind::ByName, 0);
    // The first stretch runs before start() returns, so the routine may already have ended when
    // the caller gets its handle.
    run(id);
    return RoutineHandle { id };
}

bool Scheduler::startChild(std::uint64_t parentId, Routine::Handle child)
{
    Entry* parent = find(parentId);
    if (!parent) {
        child.destroy();
        return false;
    }
    std::uint64_t id = add(parent->owner, parent->name + "/child", child, false, parentId);
    // Registered before the run, so that a child that ends in its first stretch finds the parent
    // among its waiters.
    waitFor(parentId, id);
    run(id);
    // When the child ended at once, finish() already rescheduled the parent; tell the caller
    // not to suspend only if the parent is still waiting on nothing else.
    Entry* p = find(parentId);
    // A child that was stopped in its first stretch is gone too, but then destroyEntry() has given
    // the parent a next-frame wait, so `wait` is not None and the parent must stay suspended.
    if (p && !find(id) && p->wait == WaitKind::None)
        return false;
    return true;
}

bool Scheduler::isRunning(RoutineHandle handle) const
{
    Entry* e = find(handle.id);
    return e && !e->stopped;
}

void Scheduler::run(std::uint64_t id)
{
    Entry* entry = find(id);
    if (!entry || entry->stopped || entry->running)
        return;
    entry->running = true;
    entry->wait = WaitKind::None;
    Routine::Handle handle = entry->handle;
    handle.resume();
    entry = find(id); // the entry survives: running entries are never erased
    entry->running = false;
    if (handle.done()) {
        // A failure is logged and goes no further: finish() wakes the awaiting routines as after a
        // normal end.
        if (auto error = handle.promise().exception) {
            try {
                std::rethrow_exception(error);
            } catch (std::exception const& ex) {
                Log::error("routine '" + entry->name + "' failed: " + ex.what());
            } catch (...) {
                Log::error("routine '" + entry->name + "' failed with an unknown error");
            }
        }
        finish(id);
    } else if (entry->stopped) {
        // `running` is false by now, so this call gets past the early return in destroyEntry() and
        // frees the frame.
        destroyEntry(id);
    }
}

void Scheduler::finish(std::uint64_t id)
{
    Entry* entry = find(id);
    if (!entry)
        return;
    // Taken out first, or destroyEntry() would put the waiters off to the next phase, as it does
    // for a stopped routine.
    std::vector<std::uint64_t> waiters = std::move(entry->waiters);
    destroyEntry(id);
    // The routines that awaited this one go on at once, in the order they began to wait.
    for (std::uint64_t w : waiters) {
        Entry* waiter = find(w);
        if (!waiter || waiter->stopped || waiter->wait != WaitKind::Routine)
            continue;
        waiter->wait = WaitKind::None;
        // A waiter can still be running when it is a parent inside startChild(). Clearing its wait
        // is enough; resuming it here would re-enter a coroutine on the stack.
        if (!waiter->running)
            run(w);
    }
}

void Scheduler::destroyEntry(std::uint64_t id)
{
    Entry* entry = find(id);
    if (!entry)
        return;
    if (entry->running) {
        // It is on the call stack: it ends when its current stretch returns to us.
        entry->stopped = true;
        // Loops over a copy, because a child erases itself from this list when it is destroyed.
        for (std::uint64_t child : std::vector<std::uint64_t>(entry->children))
            stop(RoutineHandle { child });
        return;
    }
    entry->stopped = true;
    for (std::uint64_t child : std::vector<std::uint64_t>(entry->children))
        stop(RoutineHandle { child });
    if (entry->parent)
        if (Entry* p = find(entry->parent))
            std::erase(p->children, id);
    auto owned = m_byOwner.find(entry->owner);
    if (owned != m_byOwner.end()) {
        std::erase(owned->second, id);
        if (owned->second.empty())
            m_byOwner.erase(owned);
    }
    std::vector<std::uint64_t> waiters = std::move(entry->waiters);
    Routine::Handle handle = entry->handle;
    // Taken out of the map before the frame is destroyed, so that destructors of the routine's
    // locals that call the scheduler find this id already gone. The node keeps the entry alive
    // until they have run.
    auto node = m_entries.extract(id);
    handle.destroy();
    node.mapped().reset();
    // A routine that awaited a stopped one resumes in the next routine phase.
    for (std::uint64_t w : waiters) {
        Entry* waiter = find(w);
        if (waiter && !waiter->stopped && waiter->wait == WaitKind::Routine) {
            waiter->wait = WaitKind::NextFrame;
            waiter->waitSeq = m_nextSeq++;
            // Minus infinity sorts these ahead of the timed items in the next phase.
            m_nextFrame.push_back({ -std::numeric_limits<double>::infinity(), waiter->waitSeq, w });
        }
    }
}

void Scheduler::stop(RoutineHandle handle)
{
    if (Entry* e = find(handle.id); e && !e->stopped)
        destroyEntry(handle.id);
}

void Scheduler::stopByName(Component const* owner, std::string_view name)
{
    auto it = m_byOwner.find(owner);
    if (it == m_byOwner.end())
        return;
    // Ids are gathered first, since stop() edits the owner's list and may remove it. Children have
    // `byName` false, so they do not match here and end with their parent.
    std::vector<std::uint64_t> ids;
    for (std::uint64_t id : it->second)
        if (Entry* e = find(id); e && e->byName && e->name == name)
            ids.push_back(id);
    for (std::uint64_t id : ids)
        stop(RoutineHandle { id });
}

void Scheduler::stopAll(Component const* owner)
{
    auto it = m_byOwner.find(owner);
    if (it == m_byOwner.end())
        return;
    std::vector<std::uint64_t> ids = it->second;
    for (std::uint64_t id : ids)
        stop(RoutineHandle { id });
}

void Scheduler::stopEverything()
{
    std::vector<std::uint64_t> ids;
    ids.reserve(m_entries.size());
    for (auto const& [id, entry] : m_entries)
        ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (std::uint64_t id : ids)
        stop(RoutineHandle { id });
}

int Scheduler::countByName(Component const* owner, std::string_view name) const
{
    auto it = m_byOwner.find(owner);
    if (it == m_byOwner.end())
        return 0;
    int count = 0;
    for (std::uint64_t id : it->second)
        if (Entry* e = find(id); e && !e->stopped && e->byName && e->name == name)
            ++count;
    return count;
}

std::uint64_t Scheduler::beginWait(Entry& entry)
{
    // A new number makes older queue items of this routine stale: once it waits under 8, an item
    // holding 7 fails the check in resumeDue().
    entry.waitSeq = m_nextSeq++;
    return entry.waitSeq;
}

void Scheduler::waitGame(std::uint64_t id, double s)
{
    Entry* e = find(id);
    if (!e || e->stopped)
        return;
    e->wait = WaitKind::Game;
    m_gameQueue.push({ Time::time() + s, beginWait(*e), id });
}

void Scheduler::waitReal(std::uint64_t id, double s)
{
    Entry* e = find(id);
    if (!e || e->stopped)
        return;
    e->wait = WaitKind::Real;
    m_realQueue.push({ Time::realtimeSinceStartup() + s, beginWait(*e), id });
}

void Scheduler::waitNextFrame(std::uint64_t id)
{
    Entry* e = find(id);
    if (!e || e->stopped)
        return;
    e->wait = WaitKind::NextFrame;
    m_nextFrame.push_back({ Time::time(), beginWait(*e), id });
}

void Scheduler::waitUntil(std::uint64_t id, std::function<bool()> predicate)
{
    Entry* e = find(id);
    if (!e || e->stopped)
        return;
    e->wait = WaitKind::Predicate;
    e->predicate = std::move(predicate);
    // The condition is not tested here, even if it already holds. The 0 is a placeholder that
    // resumeDue() replaces.
    m_predicates.push_back({ 0, beginWait(*e), id });
}

void Scheduler::waitFor(std::uint64_t id, std::uint64_t target)
{
    Entry* e = find(id);
    Entry* t = find(target);
    if (!e || e->stopped)
        return;
    // No one would wake a routine waiting on a target that is gone, so it waits one frame instead.
    if (!t || t->stopped) {
        waitNextFrame(id);
        return;
    }
    e->wait = WaitKind::Routine;
    beginWait(*e);
    t->waiters.push_back(id);
}

// Collects what is due first, then sorts and runs it. Waits begun during the run go into the
// queues for the next call, so a loop on nextFrame() turns once per phase.
void Scheduler::resumeDue()
{
    std::vector<QueueItem> due;
    auto valid = [this](QueueItem const& item, WaitKind kind) {
        Entry* e = find(item.id);
        return e && !e->stopped && e->wait == kind && e->waitSeq == item.seq;
    };

    // Clocks are sums of frame deltas; a wait of exactly N frames must not slip a frame on rounding.
    constexpr double kTolerance = 1e-7;
    // In doubles, ten deltas of 0.1 add up to 0.9999999999999999, so a 1.0 second wait begun at 0
    // would miss its frame without the tolerance.
    double gameNow = Time::time() + kTolerance;
    while (!m_gameQueue.empty() && m_gameQueue.top().due <= gameNow) {
        if (valid(m_gameQueue.top(), WaitKind::Game))
            due.push_back(m_gameQueue.top());
        m_gameQueue.pop();
    }
    double realNow = Time::realtimeSinceStartup() + kTolerance;
    while (!m_realQueue.empty() && m_realQueue.top().due <= realNow) {
        if (valid(m_realQueue.top(), WaitKind::Real))
            due.push_back(m_realQueue.top());
        m_realQueue.pop();
    }
    std::vector<QueueItem> frameWaits;
    frameWaits.swap(m_nextFrame);
    for (auto const& item : frameWaits)
        if (valid(item, WaitKind::NextFrame))
            due.push_back(item);

    std::vector<QueueItem> predicates;
    predicates.swap(m_predicates);
    for (auto& item : predicates) {
        if (!valid(item, WaitKind::Predicate))
            continue;
        Entry* e = find(item.id);
        bool holds = false;
        try {
            holds = !e->predicate || e->predicate();
        } catch (std::exception const& ex) {
            Log::error("routine '" + e->name + "': wait condition failed: " + ex.what());
            stop(RoutineHandle { item.id });
            continue;
        }
        if (holds) {
            // Sorts it behind game waits that fell due earlier; equal times go by `seq`, the order
            // in which the waits began.
            item.due = gameNow;
            due.push_back(item);
        } else {
            m_predicates.push_back(item);
        }
    }

    std::sort(due.begin(), due.end(), [](QueueItem const& a, QueueItem const& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto const& item : due) {
        Entry* e = find(item.id);
        // An earlier routine in this phase may have stopped this one or made it wait anew.
        if (!e || e->stopped || e->waitSeq != item.seq || e->wait == WaitKind::None)
            continue;
        // Cleared before the run, because the routine may set a new predicate by waiting again.
        e->predicate = nullptr;
        run(item.id);
    }
}

bool RoutineHandle::running() const { return Scheduler::current().isRunning(*this); }

void RoutineHandle::await_suspend(Routine::Handle waiter) const
{
    Scheduler::current().waitFor(waiter.promise().id, id);
}

bool Routine::await_suspend(Handle parent)
{
    // release() hands over the frame, so the awaited Routine no longer destroys it. A false result
    // lets the parent go on without suspending.
    return Scheduler::current().startChild(parent.promise().id, release());
}

void WaitSeconds::await_suspend(Routine::Handle waiter) const { Scheduler::current().waitGame(waiter.promise().id, seconds); }
void WaitRealSeconds::await_suspend(Routine::Handle waiter) const { Scheduler::current().waitReal(waiter.promise().id, seconds); }
void WaitNextFrame::await_suspend(Routine::Handle waiter) const { Scheduler::current().waitNextFrame(waiter.promise().id); }
void WaitUntil::await_suspend(Routine::Handle waiter) const { Scheduler::current().waitUntil(waiter.promise().id, predicate); }

}
