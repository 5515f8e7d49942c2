/*
 * Reports the mesh and material by name, and the layer only when it is not 0.
 */
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Engine {

void MeshRenderer::describe(Description& out) const
{
    out.emplace_back("mesh", mesh ? mesh->name : std::string("none"));
    out.emplace_back("material", material ? material->name : std::string("none"));
    if (layer != 0)
        out.emplace_back("layer", std::to_string(layer));
}

}
