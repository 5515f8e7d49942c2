#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace Engine {

class GameObject;
class ScriptDriver;

// Adds the pointer commands to a script driver:
//   press NAME          pointer down on the active object NAME
//   release NAME        pointer up of the pointer that pressed NAME
//   click NAME          press and release
//   drag NAME DX DY     press, move by DX, DY reference-canvas pixels (y up) in five steps, release
//   pointer down|move|up X Y
//                       the mouse at window pixel X, Y (from the top-left corner, y down, as a
//                       screenshot reads), routed as the window routes it; down prints
//                       "pointer down on NAME" (or "nothing") for the object it pressed
//   pointer wheel X Y DY [DX]
//                       the mouse wheel turned DY notches away from the user (DX to the right)
//                       with the mouse at window pixel X, Y; prints "pointer wheel on NAME" (or
//                       "nothing") for the scroll view that took it
//   print NAME          one line "object name: text" per active text under NAME, NAME first, then
//                       depth-first; line breaks print as backslash-n, backslashes doubled
// The pointer goes down on the object's centre on the screen: a UI element's rectangle centre, or
// for a 3D object the screen point of its collider's bounds centre. When something unrelated
// covers that point (a panel over a key), the command fails and names it. An object off the
// screen, or one that nothing on the screen would hit, gets the events directly. Each pressed
// object holds its own pointer, so several may be held at once.
void addPointerCommands(ScriptDriver& driver);

// Where a pointer would press the object, in screen points; nothing when it is not on the screen.
std::optional<glm::vec2> screenPointOf(GameObject& object);

// One line per active text under `object` (itself first), as `print` writes them.
std::string describeTexts(GameObject& object);

}
