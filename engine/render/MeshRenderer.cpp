#include "engine/render/MeshRenderer.h"

namespace Engine {

void MeshRenderer::describe(Description& out) const
{
    out.emplace_back("mesh", mesh ? mesh->name : std::string("none"));
    out.emplace_back("material", material ? material->name : std::string("none"));
}

}
