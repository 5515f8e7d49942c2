#include "scenario/actions/SetPlayerPosition.h"

#include "engine/core/Transform.h"
#include "scenario/ScenarioManager.h"

namespace Simulation::Scenario {

Engine::Routine SetPlayerPosition::executeAction(ScenarioManager& manager)
{
    Engine::GameObject* yacht = manager.yatch1.get();
    if (yacht) {
        Engine::Transform* transform = &yacht->transform();
        float north = _pos.transformLatToWorldUnits(_pos.latitude());
        float east = _pos.transformLonToWorldUnits(_pos.longitude());
        // The sea scene has east on +x, as the yacht's station reads its place back, so the yacht
        // then reports the latitude and longitude the scenario gave.
        glm::vec3 place = transform->localPosition();
        transform->setLocalPosition({ east, place.y, north });
    }
    return oneFrame();
}

}
