#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// Draws a mesh with a material at its object's transform, in every camera that sees its layer.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> meshIn, std::shared_ptr<Material> materialIn)
        : mesh(std::move(meshIn))
        , material(std::move(materialIn))
    {
    }

    std::string typeName() const override { return "MeshRenderer"; }
    void describe(Description& out) const override;

    std::shared_ptr<Mesh> mesh;
    // Shared with other renderers; nothing is drawn without one.
    std::shared_ptr<Material> material;
    // Which cameras draw it (Camera::cullingMask): 0, the world's, unless it belongs to a view of
    // its own such as the plotter's chart.
    int layer { 0 };
};

}
