#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// Components in hook order (executionOrder, then creation order) that one kind of frame pass
// calls. The hooks a pass runs may add members to the list and take them out.
class HookList {
public:
    // Adds a component under its order key; adding one already there does nothing.
    void insert(Component* component, int order, std::uint64_t serial);
    // Takes a component out; one not there is ignored.
    void erase(Component* component, int order, std::uint64_t serial);
    bool empty() const { return size() == 0; }
    std::size_t size() const { return m_items.size() - m_dead; }

    // Calls visit(component) for each member in order, as a pass over a copy of the list taken
    // at the start would, except that a member added by an earlier call of the same pass is
    // still visited if it comes later in order, unless its serial is `serialLimit` or above
    // (added to its object after the pass began), and one taken out before its turn is skipped.
    template <class F>
    void forEach(std::uint64_t serialLimit, F&& visit);

private:
    struct Item {
        int order;
        std::uint64_t serial;
        Component* component;
        bool before(int o, std::uint64_t s) const { return order != o ? order < o : serial < s; }
    };
    std::vector<Item>::iterator find(int order, std::uint64_t serial);

    std::vector<Item> m_items;
    std::uint64_t m_version { 0 }; // goes up with every shift of the list, so a pass knows to find its place again
    // While a pass runs, a member taken out only has its component cleared (many leave in one pass,
    // as every component of a scene starts): the list is closed up once, as the pass ends.
    int m_passes { 0 };
    std::size_t m_dead { 0 };
};

inline std::vector<HookList::Item>::iterator HookList::find(int order, std::uint64_t serial)
{
    return std::lower_bound(m_items.begin(), m_items.end(), 0, [&](Item const& item, int) { return item.before(order, serial); });
}

inline void HookList::insert(Component* component, int order, std::uint64_t serial)
{
    auto it = find(order, serial);
    if (it != m_items.end() && it->component == component)
        return;
    if (it != m_items.end() && !it->component && it->order == order && it->serial == serial) {
        it->component = component; // back in its own place before the pass closed it up
        --m_dead;
        return;
    }
    m_items.insert(it, Item { order, serial, component });
    ++m_version;
}

inline void HookList::erase(Component* component, int order, std::uint64_t serial)
{
    auto it = find(order, serial);
    if (it == m_items.end() || it->component != component || !component)
        return;
    if (m_passes > 0) {
        it->component = nullptr;
        ++m_dead;
        return;
    }
    m_items.erase(it);
    ++m_version;
}

template <class F>
void HookList::forEach(std::uint64_t serialLimit, F&& visit)
{
    struct Pass {
        HookList& list;
        explicit Pass(HookList& l)
            : list(l)
        {
            ++list.m_passes;
        }
        ~Pass()
        {
            if (--list.m_passes == 0 && list.m_dead > 0) {
                std::erase_if(list.m_items, [](Item const& item) { return !item.component; });
                list.m_dead = 0;
                ++list.m_version;
            }
        }
    } pass(*this);
    std::uint64_t version = m_version;
    for (std::size_t i = 0; i < m_items.size();) {
        Item at = m_items[i];
        if (at.component && at.serial < serialLimit)
            visit(*at.component);
        if (m_version == version) {
            ++i;
            continue;
        }
        // The call changed the list: go on with the first member after this one.
        version = m_version;
        auto next = std::upper_bound(m_items.begin(), m_items.end(), 0, [&](int, Item const& item) {
            return !item.before(at.order, at.serial) && !(item.order == at.order && item.serial == at.serial);
        });
        i = static_cast<std::size_t>(next - m_items.begin());
    }
}

}
