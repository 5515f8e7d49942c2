#pragma once

#include "engine/routines/Routine.h"

#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// Runs every timed routine of the runtime.
//
// - Starting a routine runs it at once, inside the start call, up to its first wait.
// - Timed waits sit in due-time queues (one per clock), so a frame in which nothing falls due
//   costs a look at the queue tops, whatever the number of waiting routines.
// - In the routine phase of a frame, every routine that is due at the start of the phase is
//   resumed in order of due time, then in the order its wait began. Waits begun during the phase
//   fall due at the earliest in the next frame.
// - A stopped routine finishes the stretch it is running (if it is running), never resumes,
//   and its children stop with it. A routine whose body throws ends alone; the error is logged
//   with its name.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(Scheduler const&) = delete;
    Scheduler& operator=(Scheduler const&) = delete;

    // The scheduler of the current runtime.
    static Scheduler& current();

    // Starts a routine owned by `owner`. With ByName, `stopByName(owner, name)` stops it;
    // otherwise the name only labels it in the log.
    enum class StartKind { ByName,
        ByInstance };
    RoutineHandle start(Component* owner, std::string name, Routine routine, StartKind kind);

    bool isRunning(RoutineHandle handle) const;
    void stop(RoutineHandle handle);
    // Stops every routine of the owner started by this name (none started by instance).
    void stopByName(Component const* owner, std::string_view name);
    void stopAll(Component const* owner);
    void stopEverything();
    // Number of routines of the owner started by this name that are still running.
    int countByName(Component const* owner, std::string_view name) const;
    std::size_t runningCount() const { return m_entries.size(); }

    // The routine phase of a frame.
    void resumeDue();

    // Used by the awaitables.
    void waitGame(std::uint64_t id, double seconds);
    void waitReal(std::uint64_t id, double seconds);
    void waitNextFrame(std::uint64_t id);
    void waitUntil(std::uint64_t id, std::function<bool()> predicate);
    void waitFor(std::uint64_t id, std::uint64_t target);
    // Starts a child of `parent`; returns false when the child ended at once.
    bool startChild(std::uint64_t parent, Routine::Handle child);

private:
    struct Entry;
    struct QueueItem {
        double due;
        std::uint64_t seq;
        std::uint64_t id;
        bool operator>(QueueItem const& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    using MinQueue = std::priority_queue<QueueItem, std::vector<QueueItem>, std::greater<QueueItem>>;

    Entry* find(std::uint64_t id) const;
    std::uint64_t add(Component* owner, std::string name, Routine::Handle handle, bool byName, std::uint64_t parent);
    void run(std::uint64_t id);
    void finish(std::uint64_t id);
    void destroyEntry(std::uint64_t id);
    std::uint64_t beginWait(Entry& entry);

    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> m_entries;
    std::unordered_map<Component const*, std::vector<std::uint64_t>> m_byOwner;
    MinQueue m_gameQueue;
    MinQueue m_realQueue;
    std::vector<QueueItem> m_nextFrame;
    std::vector<QueueItem> m_predicates;
    std::uint64_t m_nextId { 1 };
    std::uint64_t m_nextSeq { 1 };
    Scheduler* m_previous { nullptr };
};

}
