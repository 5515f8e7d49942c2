#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A multi-target event of a UI element (a button's click, a slider's value change). Listeners run
// in the order they were added; one added or removed while the event runs takes effect the next time.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener)
    {
        int id = m_nextId++;
        m_entries.push_back({ id, std::move(listener) });
        return id;
    }
    void removeListener(int id)
    {
        std::erase_if(m_entries, [id](Entry const& e) { return e.id == id; });
    }
    std::size_t count() const { return m_entries.size(); }

    void invoke(Args... args) const
    {
        auto entries = m_entries;
        for (auto const& e : entries)
            if (e.fn)
                e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_entries;
    int m_nextId { 1 };
};

}
