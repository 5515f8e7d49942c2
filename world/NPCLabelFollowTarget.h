#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "world/gps/GPSCameraController.h"

#include <glm/glm.hpp>

// A ship's name label on the plotter's chart: every frame the chart is drawn it stands at the
// ship's position plus an offset (whose z the chart camera moves with the zoom), plus the shift the
// chart camera gives it to keep it clear of the icons around it.
class NPCLabelFollowTarget final : public Engine::Component {
public:
    std::string typeName() const override { return "NPCLabelFollowTarget"; }

    Engine::WeakRef<Engine::GameObject> target;
    glm::vec3 offset { 0.0f };
    glm::vec3 clearance { 0.0f };

    // Stands over the target now.
    void follow();

protected:
    void onUpdate() override;

private:
    ChartShown m_chartShown;
};
