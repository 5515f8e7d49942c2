#include "platform/desktop/SeaRenderer.h"

#include "platform/desktop/GLHelpers.h"

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace Desktop {

namespace {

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
    // is used, to tilt the normal. Far away they fade to a flat, hazy surface.
    char const* kWaterFragment = R"(#version 330 core
in vec3 vWorld;
uniform vec3 uEye;
uniform float uTime;
uniform vec4 uWaterColor;
uniform vec4 uHorizonColor;
uniform vec4 uFoamColor;
uniform vec3 uAmbient;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec4 uSkyTop;
uniform vec4 uSkyHorizon;
uniform int uWaves;
uniform bool uDetailed;
uniform float uWaveLength;
uniform float uWaveSpeed;
uniform float uRoughness;
out vec4 fragColor;

const vec2 kDirections[5] = vec2[5](vec2(0.80, 0.60), vec2(-0.45, 0.89), vec2(0.99, -0.12), vec2(0.28, 0.96), vec2(-0.83, -0.56));
const float kLengths[5] = float[5](1.0, 0.62, 0.41, 0.27, 0.17);

void main()
{
    vec3 toEye = uEye - vWorld;
    float dist = length(toEye);
    vec3 view = toEye / dist;
    float near = clamp(1.0 - dist / (uWaveLength * 90.0), 0.0, 1.0);

    vec2 slope = vec2(0.0);
    float height = 0.0;
    for (int i = 0; i < uWaves; ++i) {
        float len = uWaveLength * kLengths[i];
        float k = 6.2831853 / len;
        float phase = k * dot(kDirections[i], vWorld.xz) - k * uWaveSpeed * sqrt(kLengths[i]) * uTime;
        float amplitude = len * 0.035;
        height += amplitude * sin(phase) / uWaveLength;
        slope += amplitude * k * kDirections[i] * cos(phase);
    }
    slope *= uRoughness * near * near;
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));

    float facing = max(dot(normal, view), 0.0);
    vec3 light = uAmbient + uSunColor * max(dot(normal, uToSun), 0.0) * 0.6;
    vec3 color = uWaterColor.rgb * light;
    float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);
    if (uDetailed) {
        vec3 r = reflect(-view, normal);
        vec3 sky = mix(uSkyHorizon.rgb, uSkyTop.rgb, sqrt(clamp(r.y, 0.0, 1.0)));
        color = mix(color, sky, fresnel * 0.45);
        float glitter = pow(max(dot(r, uToSun), 0.0), 180.0);
        color += uSunColor * glitter * 1.2 * near;
    } else {
        color = mix(color, uHorizonColor.rgb * light, fresnel * 0.5);
    }
    float crest = smoothstep(0.055, 0.085, height) * near;
    color = mix(color, uFoamColor.rgb * light, crest * 0.55);
    float haze = 1.0 - exp(-dist / 3200.0);
    color = mix(color, uHorizonColor.rgb, haze);
    fragColor = vec4(color, 1.0);
}
)";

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
    float streaks = 0.78 + 0.22 * sin(vUV.y * 1.7 + vUV.x * 4.0) * sin(vUV.y * 0.43 - vUV.x * 7.0);
    fragColor = vec4(vColor.rgb, vColor.a * profile * streaks);
}
)";

    GLint uniform(GLuint program, char const* name) { return glGetUniformLocation(program, name); }

}

SeaRenderer::SeaRenderer()
{
    m_waterProgram = buildProgram("water", kWaterVertex, kWaterFragment);
    m_trailProgram = buildProgram("trail", kTrailVertex, kTrailFragment);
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
    glDeleteVertexArrays(1, &m_trailVao);
    glDeleteBuffers(1, &m_trailVbo);
    glDeleteBuffers(1, &m_trailEbo);
    glDeleteProgram(m_waterProgram);
    glDeleteProgram(m_trailProgram);
}

void SeaRenderer::drawWater(Engine::WaterSurface const& water, Engine::Material const& material, glm::mat4 const& model, GLuint vao, GLsizei indexCount,
    Lighting const& lighting)
{
    using Mode = Engine::WaterSurface::WaterMode;
    bool detailed = water.waterMode != Mode::Simple;
    glm::vec4 horizon = material.hasProperty("_HorizonColor") ? material.getColor("_HorizonColor") : lighting.skyHorizon;
    glm::vec4 foam = material.hasProperty("_FoamColor") ? material.getColor("_FoamColor") : glm::vec4(1.0f);
    // The refractive look shows the water clearer and a little brighter close to the eye.
    glm::vec4 body = material.color;
    if (water.waterMode == Mode::Refractive)
        body = glm::vec4(glm::vec3(body) * 1.12f, body.a);

    glDisable(GL_CULL_FACE);
    glUseProgram(m_waterProgram);
    glUniformMatrix4fv(uniform(m_waterProgram, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(uniform(m_waterProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
    glUniform3fv(uniform(m_waterProgram, "uEye"), 1, glm::value_ptr(lighting.eye));
    glUniform1f(uniform(m_waterProgram, "uTime"), lighting.time);
    glUniform4fv(uniform(m_waterProgram, "uWaterColor"), 1, glm::value_ptr(body));
    glUniform4fv(uniform(m_waterProgram, "uHorizonColor"), 1, glm::value_ptr(horizon));
    glUniform4fv(uniform(m_waterProgram, "uFoamColor"), 1, glm::value_ptr(foam));
    glUniform3fv(uniform(m_waterProgram, "uAmbient"), 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(uniform(m_waterProgram, "uToSun"), 1, glm::value_ptr(lighting.toSun));
    glUniform3fv(uniform(m_waterProgram, "uSunColor"), 1, glm::value_ptr(lighting.sunColor));
    glUniform4fv(uniform(m_waterProgram, "uSkyTop"), 1, glm::value_ptr(lighting.skyTop));
    glUniform4fv(uniform(m_waterProgram, "uSkyHorizon"), 1, glm::value_ptr(lighting.skyHorizon));
    glUniform1i(uniform(m_waterProgram, "uWaves"), detailed ? 5 : 2);
    glUniform1i(uniform(m_waterProgram, "uDetailed"), detailed ? 1 : 0);
    glUniform1f(uniform(m_waterProgram, "uWaveLength"), water.waveLength > 0.1f ? water.waveLength : 0.1f);
    glUniform1f(uniform(m_waterProgram, "uWaveSpeed"), water.waveSpeed);
    glUniform1f(uniform(m_waterProgram, "uRoughness"), water.roughness);
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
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
    glUniformMatrix4fv(uniform(m_trailProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
}

}
