#include "scenario/Action.h"

namespace Simulation::Scenario {

Engine::Routine Action::oneFrame() { co_await Engine::nextFrame(); }

}
