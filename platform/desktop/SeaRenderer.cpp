#include "platform/desktop/SeaRenderer.h"

#include "platform/desktop/GLHelpers.h"

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Desktop {

namespace {

    // The sine and cosine of a phase in turns, from one reduction: parabolas through the sine's
    // zeros and peaks, bent to within a thousandth of the true curve (no one sees the difference on
    // a wave, and a software renderer draws it several times faster than sin and cos).
    char const* kSinCos = R"(
vec2 sinCos(float turns)
{
    vec2 u = fract(vec2(turns, turns + 0.25)) * 2.0 - 1.0;
    vec2 y = 4.0 * u * (1.0 - abs(u));
    y = 0.225 * (y * abs(y) - y) + y;
    return -y;
}
)";

    // What both kinds of water work out alike at a point of the surface, in the vertices or the
    // pixels: the way to the eye, and the water's colour lit through the normal the waves' slope
    // tilts it to, with its share of reflection (Schlick's approximation).
    char const* kWaterLight = R"(
uniform vec3 uEye;
uniform vec4 uWaterColor;
uniform vec4 uHorizonColor;
uniform vec4 uFoamColor;
uniform vec3 uAmbient;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uInverseCalmDistance;

// Returns how much of the waves shows there: 1 at the eye, none from the calm distance on.
float towardsEye(vec3 world, out vec3 view, out float dist)
{
    vec3 toEye = uEye - world;
    float squared = dot(toEye, toEye);
    float inverse = inversesqrt(squared);
    dist = squared * inverse;
    view = toEye * inverse;
    return clamp(1.0 - dist * uInverseCalmDistance, 0.0, 1.0);
}

vec3 litWater(vec2 slope, vec3 view, out vec3 normal, out vec3 light, out float fresnel)
{
    normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    float facing = max(dot(normal, view), 0.0);
    light = uAmbient + uSunColor * max(dot(normal, uToSun), 0.0) * 0.6;
    float f = 1.0 - facing;
    float f2 = f * f;
    fresnel = 0.02 + 0.98 * f2 * f2 * f;
    return uWaterColor.rgb * light;
}
)";

    char const* kWaterVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

    // Waves are sums of travelling sines (deep-water speed grows with length); only their slope
    // is used, to tilt the normal. Far away they fade to a flat, hazy surface. Each wave comes
    // reckoned for this frame (SeaRenderer::drawWater): its phase in turns is dot(xy, position)
    // + z, its crest height w × sine, its slope uSlope × cosine. Five trains, the sky's reflection
    // and the sun's glitter, shaded for every pixel.
    char const* kWaterFragment = R"(
#define WAVES 5
in vec3 vWorld;
uniform vec4 uSkyTop;
uniform vec4 uSkyHorizon;
uniform vec4 uWave[WAVES];
uniform vec2 uSlope[WAVES];
out vec4 fragColor;

void main()
{
    vec3 view;
    float dist;
    float near = towardsEye(vWorld, view, dist);

    vec2 slope = vec2(0.0);
    float height = 0.0;
    for (int i = 0; i < WAVES; ++i) {
        vec2 sc = sinCos(dot(uWave[i].xy, vWorld.xz) + uWave[i].z);
        height += uWave[i].w * sc.x;
        slope += uSlope[i] * sc.y;
    }
    slope *= near * near;
    vec3 normal, light;
    float fresnel;
    vec3 color = litWater(slope, view, normal, light, fresnel);
    vec3 r = reflect(-view, normal);
    vec3 sky = mix(uSkyHorizon.rgb, uSkyTop.rgb, sqrt(clamp(r.y, 0.0, 1.0)));
    color = mix(color, sky, fresnel * 0.45);
    // The 180th power, by squaring: 180 = 128 + 32 + 16 + 4.
    float g = max(dot(r, uToSun), 0.0);
    float g4 = g * g;
    g4 *= g4;
    float g16 = g4 * g4;
    g16 *= g16;
    float g32 = g16 * g16;
    float g128 = g32 * g32;
    g128 *= g128;
    float glitter = g128 * g32 * g16 * g4;
    color += uSunColor * glitter * 1.2 * near;
    float crest = smoothstep(0.055, 0.085, height) * near;
    color = mix(color, uFoamColor.rgb * light, crest * 0.55);
    float haze = 1.0 - exp2(dist * (-1.0 / (3200.0 * 0.6931472)));
    color = mix(color, uHorizonColor.rgb, haze);
    fragColor = vec4(color, 1.0);
}
)";

    // The simple water is shaded at the vertices of a grid laid over the viewport (a vertex every
    // kCellPixels pixels each way) and cast onto the surface, so that the pixels only take the
    // colour between them. Each vertex is where the ray through its point of the viewport meets
    // the surface's rectangle, or, above the horizon or past the rectangle, its edge that way. A wave
    // train a grid cell cannot hold three times over (far away, or across the line of sight)
    // fades out before it would flicker; then two trains light the surface, the horizon colour
    // shows at grazing angles, crests carry foam and the colour fades into the horizon's.
    char const* kSimpleWaterVertex = R"(
#define WAVES 2
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uOrigin[3];
uniform vec3 uDirection[3];
uniform vec2 uCells;
uniform vec3 uLow;
uniform vec2 uHigh;
uniform vec4 uWave[WAVES];
uniform vec2 uSlope[WAVES];
out vec3 vColor;

// The surface's point (its own space) seen through a point of the viewport (-1 to 1 both ways).
// The ray's start and direction change evenly across the viewport: each comes as its value at
// the centre and its change for a unit of x and of y (the start is the eye in perspective: a
// camera for far things has its near plane under the water).
vec3 onSurface(vec2 ndc)
{
    vec3 origin = uOrigin[0] + ndc.x * uOrigin[1] + ndc.y * uOrigin[2];
    vec3 direction = uDirection[0] + ndc.x * uDirection[1] + ndc.y * uDirection[2];
    // Along the ray's way over the surface, to the rectangle's edge, or nearer where it meets it.
    vec2 way = direction.xz;
    vec2 toEdge = abs(mix(uLow.xz, uHigh, step(0.0, way)) - origin.xz) / max(abs(way), vec2(1.0e-6));
    float along = min(toEdge.x, toEdge.y);
    float rise = uLow.y - origin.y;
    if (direction.y * rise > 0.0)
        along = min(along, rise / direction.y);
    vec2 p = clamp(origin.xz + way * along, uLow.xz, uHigh);
    return vec3(p.x, uLow.y, p.y);
}

void main()
{
    int columns = int(uCells.x) + 1;
    vec2 cell = vec2(float(gl_VertexID % columns), float(gl_VertexID / columns));
    vec2 side = 2.0 / uCells;
    vec2 ndc = cell * side - 1.0;
    vec3 local = onSurface(ndc);
    vec4 world = uModel * vec4(local, 1.0);
    gl_Position = uViewProjection * world;
    // The cell's sides on the water, for how finely the grid holds each wave train.
    vec2 across = (mat3(uModel) * (onSurface(ndc + vec2(side.x, 0.0)) - local)).xz;
    vec2 up = (mat3(uModel) * (onSurface(ndc + vec2(0.0, side.y)) - local)).xz;

    vec3 view;
    float dist;
    float near = towardsEye(world.xyz, view, dist);

    vec2 slope = vec2(0.0);
    float height = 0.0;
    for (int i = 0; i < WAVES; ++i) {
        float turnsPerCell = max(abs(dot(uWave[i].xy, across)), abs(dot(uWave[i].xy, up)));
        float held = clamp(3.0 - 6.0 * turnsPerCell, 0.0, 1.0);
        vec2 sc = sinCos(dot(uWave[i].xy, world.xz) + uWave[i].z) * held;
        height += uWave[i].w * sc.x;
        slope += uSlope[i] * sc.y;
    }
    slope *= near * near;
    vec3 normal, light;
    float fresnel;
    vec3 color = litWater(slope, view, normal, light, fresnel);
    color = mix(color, uHorizonColor.rgb * light, fresnel * 0.5);
    float crest = smoothstep(0.055, 0.085, height) * near;
    color = mix(color, uFoamColor.rgb * light, crest * 0.55);
    float haze = 1.0 - exp2(dist * (-1.0 / (3200.0 * 0.6931472)));
    vColor = mix(color, uHorizonColor.rgb, haze);
}
)";

    char const* kSimpleWaterFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main()
{
    fragColor = vec4(vColor, 1.0);
}
)";

    // Pixels between the simple water's vertices, each way.
    constexpr int kCellPixels = 16;

    char const* kTrailVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUV;
void main()
{
    vColor = aColor;
    vUV = aUV;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

    // Foam is brightest at the ribbon's edges (the arms of a wake) and broken into streaks along it.
    char const* kTrailFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
out vec4 fragColor;
void main()
{
    float across = abs(vUV.x);
    float profile = (0.5 + 0.5 * across * across) * (1.0 - smoothstep(0.82, 1.0, across));
    // Two sines (of radians), by the water's cheap parabolas.
    vec2 u = fract(vec2(vUV.y * 1.7 + vUV.x * 4.0, vUV.y * 0.43 - vUV.x * 7.0) * 0.15915494) * 2.0 - 1.0;
    vec2 y = 4.0 * u * (1.0 - abs(u));
    y = 0.225 * (y * abs(y) - y) + y;
    float streaks = 0.78 + 0.22 * y.x * y.y;
    fragColor = vec4(vColor.rgb, vColor.a * profile * streaks);
}
)";

    GLint uniform(GLuint program, char const* name) { return glGetUniformLocation(program, name); }

}

SeaRenderer::SeaRenderer()
{
    for (int detailed = 0; detailed < 2; ++detailed) {
        std::string header = "#version 330 core\n";
        std::string shared = header + kSinCos + kWaterLight;
        std::string vertex = detailed ? kWaterVertex : shared + kSimpleWaterVertex;
        std::string fragment = detailed ? shared + kWaterFragment : kSimpleWaterFragment;
        WaterProgram& p = m_water[detailed];
        p.id = buildProgram("water", vertex.c_str(), fragment.c_str());
        p.model = uniform(p.id, "uModel");
        p.viewProjection = uniform(p.id, "uViewProjection");
        p.eye = uniform(p.id, "uEye");
        p.waterColor = uniform(p.id, "uWaterColor");
        p.horizonColor = uniform(p.id, "uHorizonColor");
        p.foamColor = uniform(p.id, "uFoamColor");
        p.ambient = uniform(p.id, "uAmbient");
        p.toSun = uniform(p.id, "uToSun");
        p.sunColor = uniform(p.id, "uSunColor");
        p.skyTop = uniform(p.id, "uSkyTop");
        p.skyHorizon = uniform(p.id, "uSkyHorizon");
        p.waves = uniform(p.id, "uWave");
        p.slopes = uniform(p.id, "uSlope");
        p.inverseCalmDistance = uniform(p.id, "uInverseCalmDistance");
        p.origins = uniform(p.id, "uOrigin");
        p.directions = uniform(p.id, "uDirection");
        p.cells = uniform(p.id, "uCells");
        p.low = uniform(p.id, "uLow");
        p.high = uniform(p.id, "uHigh");
    }
    m_trailProgram = buildProgram("trail", kTrailVertex, kTrailFragment);
    m_trailViewProjection = uniform(m_trailProgram, "uViewProjection");
    glGenVertexArrays(1, &m_gridVao);
    glGenBuffers(1, &m_gridEbo);
    glGenVertexArrays(1, &m_trailVao);
    glGenBuffers(1, &m_trailVbo);
    glGenBuffers(1, &m_trailEbo);
    glBindVertexArray(m_trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_trailVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_trailEbo);
    auto stride = static_cast<GLsizei>(sizeof(TrailVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(TrailVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(TrailVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(TrailVertex, uv)));
    glBindVertexArray(0);
}

SeaRenderer::~SeaRenderer()
{
    glDeleteVertexArrays(1, &m_gridVao);
    glDeleteBuffers(1, &m_gridEbo);
    glDeleteVertexArrays(1, &m_trailVao);
    glDeleteBuffers(1, &m_trailVbo);
    glDeleteBuffers(1, &m_trailEbo);
    for (WaterProgram& p : m_water)
        glDeleteProgram(p.id);
    glDeleteProgram(m_trailProgram);
}

void SeaRenderer::drawWater(Engine::WaterSurface const& water, Engine::Material const& material, Engine::Mesh const& mesh, glm::mat4 const& model, GLuint vao,
    GLsizei indexCount, Lighting const& lighting)
{
    using Mode = Engine::WaterSurface::WaterMode;
    bool detailed = water.waterMode != Mode::Simple;
    glm::vec4 horizon = material.hasProperty("_HorizonColor") ? material.getColor("_HorizonColor") : lighting.skyHorizon;
    glm::vec4 foam = material.hasProperty("_FoamColor") ? material.getColor("_FoamColor") : glm::vec4(1.0f);
    // The refractive look shows the water clearer and a little brighter close to the eye.
    glm::vec4 body = material.color;
    if (water.waterMode == Mode::Refractive)
        body = glm::vec4(glm::vec3(body) * 1.12f, body.a);

    // The wave trains, longest first: their directions on the water and lengths (× waveLength).
    static constexpr glm::vec2 kDirections[5] = { { 0.80f, 0.60f }, { -0.45f, 0.89f }, { 0.99f, -0.12f }, { 0.28f, 0.96f }, { -0.83f, -0.56f } };
    static constexpr double kLengths[5] = { 1.0, 0.62, 0.41, 0.27, 0.17 };
    int count = detailed ? 5 : 2;
    double waveLength = water.waveLength > 0.1f ? water.waveLength : 0.1f;
    glm::vec4 waves[5];
    glm::vec2 slopes[5];
    for (int i = 0; i < count; ++i) {
        double length = waveLength * kLengths[i];
        // Turns travelled by now, whole turns dropped (in double: the clock runs for hours).
        double travelled = static_cast<double>(water.waveSpeed) * std::sqrt(kLengths[i]) * lighting.time / length;
        double offset = -(travelled - std::floor(travelled));
        waves[i] = glm::vec4(kDirections[i] / static_cast<float>(length), static_cast<float>(offset), static_cast<float>(0.035 * kLengths[i]));
        // Crest height 0.035 × length, so the slope's amplitude is 0.035 × 2π whatever the length.
        slopes[i] = kDirections[i] * (0.035f * 6.2831853f * water.roughness);
    }

    WaterProgram const& p = m_water[detailed ? 1 : 0];
    glDisable(GL_CULL_FACE);
    glUseProgram(p.id);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
    glUniform3fv(p.eye, 1, glm::value_ptr(lighting.eye));
    glUniform4fv(p.waterColor, 1, glm::value_ptr(body));
    glUniform4fv(p.horizonColor, 1, glm::value_ptr(horizon));
    glUniform4fv(p.foamColor, 1, glm::value_ptr(foam));
    glUniform3fv(p.ambient, 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(p.toSun, 1, glm::value_ptr(lighting.toSun));
    glUniform3fv(p.sunColor, 1, glm::value_ptr(lighting.sunColor));
    glUniform4fv(p.skyTop, 1, glm::value_ptr(lighting.skyTop));
    glUniform4fv(p.skyHorizon, 1, glm::value_ptr(lighting.skyHorizon));
    glUniform4fv(p.waves, count, glm::value_ptr(waves[0]));
    glUniform2fv(p.slopes, count, glm::value_ptr(slopes[0]));
    glUniform1f(p.inverseCalmDistance, static_cast<float>(1.0 / (waveLength * 90.0)));
    glDisable(GL_BLEND);
    if (detailed) {
        glBindVertexArray(vao);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    } else {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        glm::ivec2 cells((viewport[2] + kCellPixels - 1) / kCellPixels, (viewport[3] + kCellPixels - 1) / kCellPixels);
        cells = glm::max(cells, glm::ivec2(1));
        useGrid(cells);
        glm::vec3 low = mesh.boundsMin(), high = mesh.boundsMax();
        // The rays through the viewport in the surface's own space, reckoned in double: the
        // near plane may be centimetres from the eye and the far one kilometres.
        glm::dmat4 toView = glm::inverse(glm::dmat4(lighting.viewProjection));
        glm::dmat4 toLocal = glm::inverse(glm::dmat4(model));
        auto unproject = [&](double x, double y, double z) {
            glm::dvec4 world = toView * glm::dvec4(x, y, z, 1.0);
            return glm::dvec3(toLocal * glm::dvec4(glm::dvec3(world) / world.w, 1.0));
        };
        auto direction = [&](double x, double y) { return unproject(x, y, 1.0) - unproject(x, y, -1.0); };
        glm::mat4 const& m = lighting.viewProjection;
        bool perspective = m[0][3] != 0.0f || m[1][3] != 0.0f || m[2][3] != 0.0f;
        glm::dvec3 centre = perspective ? glm::dvec3(toLocal * glm::dvec4(glm::dvec3(lighting.eye), 1.0)) : unproject(0, 0, -1);
        glm::vec3 origins[3] = { glm::vec3(centre), glm::vec3(0.0f), glm::vec3(0.0f) };
        if (!perspective) {
            origins[1] = glm::vec3(unproject(1, 0, -1) - centre);
            origins[2] = glm::vec3(unproject(0, 1, -1) - centre);
        }
        glm::dvec3 ahead = direction(0, 0);
        glm::vec3 directions[3] = { glm::vec3(ahead), glm::vec3(direction(1, 0) - ahead), glm::vec3(direction(0, 1) - ahead) };
        glUniform3fv(p.origins, 3, glm::value_ptr(origins[0]));
        glUniform3fv(p.directions, 3, glm::value_ptr(directions[0]));
        glUniform2f(p.cells, static_cast<float>(cells.x), static_cast<float>(cells.y));
        glUniform3f(p.low, low.x, low.y, low.z);
        glUniform2f(p.high, high.x, high.z);
        // Only the rows of cells where the surface lies within the camera's depth range: each
        // triangle costs the software renderer its setup, drawn or clipped away. A row is kept
        // when one of its corners (sampled along it) lies in the range, or its two edges lie on
        // different sides of it.
        glm::dmat4 world = glm::dmat4(model), clip = glm::dmat4(lighting.viewProjection) * world;
        auto side = [&](double x, double y) {
            glm::dvec3 from = glm::dvec3(origins[0]) + x * glm::dvec3(origins[1]) + y * glm::dvec3(origins[2]);
            glm::dvec3 way = glm::dvec3(directions[0]) + x * glm::dvec3(directions[1]) + y * glm::dvec3(directions[2]);
            double rise = static_cast<double>(low.y) - from.y;
            if (way.y * rise <= 0.0)
                return 2;
            glm::dvec4 at = clip * glm::dvec4(from + way * (rise / way.y), 1.0);
            if (at.w <= 0.0 || at.z < -at.w)
                return 0;
            return at.z > at.w ? 2 : 1;
        };
        constexpr int kSamples = 9;
        int first = cells.y, last = -1;
        int below[kSamples];
        for (int row = 0; row <= cells.y; ++row) {
            double y = row * 2.0 / cells.y - 1.0;
            bool needed = false;
            for (int i = 0; i < kSamples; ++i) {
                int here = side(i * 2.0 / (kSamples - 1) - 1.0, y);
                needed = needed || (row > 0 && (here == 1 || below[i] == 1 || here != below[i]));
                below[i] = here;
            }
            if (needed) {
                first = std::min(first, row - 1);
                last = row - 1;
            }
        }
        if (last >= first) {
            auto perRow = static_cast<std::size_t>(cells.x) * 6;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(perRow * static_cast<std::size_t>(last - first + 1)), GL_UNSIGNED_INT,
                reinterpret_cast<void const*>(perRow * static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
        }
    }
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

void SeaRenderer::useGrid(glm::ivec2 cells)
{
    glBindVertexArray(m_gridVao);
    if (cells == m_gridCells)
        return;
    m_gridCells = cells;
    auto columns = static_cast<std::uint32_t>(cells.x) + 1;
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(cells.x) * static_cast<std::size_t>(cells.y) * 6);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(cells.y); ++row)
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            std::uint32_t a = row * columns + column, b = a + columns;
            indices.insert(indices.end(), { a, a + 1, b, a + 1, b + 1, b });
        }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_gridEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    m_gridIndexCount = static_cast<GLsizei>(indices.size());
}

void SeaRenderer::drawTrails(Engine::Runtime& runtime, Lighting const& lighting)
{
    m_vertices.clear();
    m_indices.clear();
    std::vector<glm::vec3> centre;
    std::vector<float> life;
    for (Engine::TrailRenderer* trail : runtime.findObjectsOfType<Engine::TrailRenderer>()) {
        if (!trail->isActiveAndEnabled())
            continue;
        auto const& points = trail->points();
        centre.clear();
        life.clear();
        for (auto const& p : points) {
            float f = trail->lifeOf(p);
            if (f >= 1.0f)
                continue;
            centre.push_back(p.position);
            life.push_back(f < 0 ? 0 : f);
        }
        if (trail->emitting) {
            centre.push_back(trail->gameObject().transform().position());
            life.push_back(0.0f);
        }
        if (centre.size() < 2)
            continue;
        auto first = static_cast<std::uint32_t>(m_vertices.size());
        float along = 0;
        for (std::size_t i = 0; i < centre.size(); ++i) {
            glm::vec3 before = centre[i > 0 ? i - 1 : i];
            glm::vec3 after = centre[i + 1 < centre.size() ? i + 1 : i];
            glm::vec2 d(after.x - before.x, after.z - before.z);
            float length = glm::length(d);
            glm::vec2 dir = length > 1e-4f ? d / length : glm::vec2(0, 1);
            // Across the way the ribbon runs, in the plane of the water.
            glm::vec3 side(dir.y, 0, -dir.x);
            float half = trail->widthAt(life[i]) * 0.5f;
            glm::vec4 color = trail->evaluate(life[i]);
            if (i > 0)
                along += glm::distance(centre[i], centre[i - 1]);
            m_vertices.push_back({ centre[i] - side * half, color, { -1.0f, along } });
            m_vertices.push_back({ centre[i] + side * half, color, { 1.0f, along } });
        }
        for (std::uint32_t i = 0; i + 1 < centre.size(); ++i) {
            std::uint32_t a = first + i * 2;
            m_indices.insert(m_indices.end(), { a, a + 1, a + 2, a + 1, a + 3, a + 2 });
        }
    }
    m_trailVertexCount = m_vertices.size();
    if (m_indices.empty())
        return;
    glBindVertexArray(m_trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_trailVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(TrailVertex)), m_vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_trailEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint32_t)), m_indices.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glUseProgram(m_trailProgram);
    glUniformMatrix4fv(m_trailViewProjection, 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

}
