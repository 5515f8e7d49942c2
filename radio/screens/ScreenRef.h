#pragma once

#include "engine/core/WeakRef.h"
#include "radio/screens/Display.h"

namespace Simulation::VHF {

// The radio's reference to one of its screens, held by the screen's own class. It also keeps the same
// screen as a plain Display, so that the radio unit can show it, reset its option and place the
// pointer without knowing the class: the DSC screens are defined above the radio unit, which sees only
// their declarations. Reads as null once the screen is destroyed.
template <class T>
class ScreenRef {
public:
    using Screen = T;

    ScreenRef() = default;
    // Assigning needs the screen's whole class (the code that assigns it sees it).
    ScreenRef(Engine::WeakRef<T> const& screen)
        : m_screen(screen)
        , m_display(screen)
    {
    }

    T* get() const { return m_screen.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return static_cast<bool>(m_display); }
    // The same screen as a plain screen of the radio.
    Display* display() const { return m_display.get(); }

private:
    Engine::WeakRef<T> m_screen;
    Engine::WeakRef<Display> m_display;
};

}
