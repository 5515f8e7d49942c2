#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class Runtime;
class WaterSurface;
}

namespace Desktop {

// The sea's own drawing for the 3D pass: water surfaces with moving waves, and the wake trails as
// flat ribbons on the water. Both are single draw calls with cheap shaders, so the sea scene stays
// fast under a software renderer.
//
// Water: the surface is lit by the ambient light and the sun; wave trains ripple its normal,
// fading out with distance so far water never shimmers; crests carry the foam colour; the colour
// blends into the horizon colour far away. The detailed modes shade the mesh's every pixel with
// five trains, the sky's reflection at grazing angles and the sun's glitter. The simple mode,
// for slow machines, takes the surface as the flat rectangle of its mesh's bounds and shades
// only the vertices of a grid cast onto it from the viewport, with two trains and the horizon
// colour at grazing angles.
//
// Trails: every enabled trail becomes a ribbon through its pieces (and, while it emits, its
// object's place), as wide and as coloured as each piece's time of life gives, soft at its edges.
class SeaRenderer {
public:
    SeaRenderer();
    ~SeaRenderer();
    SeaRenderer(SeaRenderer const&) = delete;
    SeaRenderer& operator=(SeaRenderer const&) = delete;

    struct Lighting {
        glm::mat4 viewProjection { 1.0f };
        glm::vec3 eye { 0.0f };
        glm::vec3 ambient { 0.4f };
        glm::vec3 toSun { 0, 1, 0 };
        glm::vec3 sunColor { 0.0f };
        glm::vec4 skyTop { 0.3f, 0.5f, 0.8f, 1 };
        glm::vec4 skyHorizon { 0.8f, 0.9f, 1, 1 };
        double time { 0 };
    };

    // Draws one water surface whose mesh is bound as `vao` with `indexCount` indices, into the
    // current viewport.
    void drawWater(Engine::WaterSurface const& water, Engine::Material const& material, Engine::Mesh const& mesh, glm::mat4 const& model, GLuint vao,
        GLsizei indexCount, Lighting const& lighting);
    // Draws every enabled trail of the scene, blended over what is drawn.
    void drawTrails(Engine::Runtime& runtime, Lighting const& lighting);

    // Vertices of the trails drawn by the last drawTrails (statistics, tests).
    std::size_t trailVertices() const { return m_trailVertexCount; }

private:
    struct TrailVertex {
        glm::vec3 position;
        glm::vec4 color;
        glm::vec2 uv; // across (-1 left edge, 1 right edge), along (metres from the head)
    };

    // The water's shader, simple (0) and detailed (1).
    struct WaterProgram {
        GLuint id { 0 };
        GLint model { -1 }, viewProjection { -1 }, eye { -1 }, waterColor { -1 }, horizonColor { -1 }, foamColor { -1 };
        GLint ambient { -1 }, toSun { -1 }, sunColor { -1 }, skyTop { -1 }, skyHorizon { -1 };
        GLint waves { -1 }, slopes { -1 }, inverseCalmDistance { -1 };
        GLint origins { -1 }, directions { -1 }, cells { -1 }, low { -1 }, high { -1 };
    };
    // Binds the simple water's grid, its triangles made anew when the number of cells changes.
    void useGrid(glm::ivec2 cells);

    WaterProgram m_water[2];
    GLuint m_gridVao { 0 }, m_gridEbo { 0 };
    glm::ivec2 m_gridCells { 0 };
    GLsizei m_gridIndexCount { 0 };
    GLuint m_trailProgram { 0 };
    GLint m_trailViewProjection { -1 };
    GLuint m_trailVao { 0 }, m_trailVbo { 0 }, m_trailEbo { 0 };
    std::vector<TrailVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::size_t m_trailVertexCount { 0 };
};

}
