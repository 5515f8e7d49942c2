#include "platform/desktop/SceneRenderer.h"

#include "platform/desktop/GLHelpers.h"
#include "platform/desktop/SeaRenderer.h"
#include "platform/desktop/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace Desktop {

namespace {

    char const* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUVTransform;
out vec3 vNormal;
out vec2 vUV;
void main()
{
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV * uUVTransform.xy + uUVTransform.zw;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

    char const* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUV;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uEmission;
uniform bool uUnlit;
out vec4 fragColor;
void main()
{
    vec4 base = uColor * texture(uTexture, vUV);
    if (uUnlit) {
        fragColor = vec4(base.rgb + uEmission, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uToSun), 0.0);
    fragColor = vec4(base.rgb * (uAmbient + uSunColor * diffuse) + uEmission, base.a);
}
)";

    // A triangle covering the viewport; each pixel finds its view direction and takes the sky's
    // gradient by elevation.
    char const* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main()
{
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

    char const* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
out vec4 fragColor;
void main()
{
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float e = direction.y;
    fragColor = e >= 0.0 ? mix(uHorizon, uTop, sqrt(e)) : mix(uHorizon, uGround, sqrt(-e));
}
)";

    GLint uniform(GLuint program, char const* name) { return glGetUniformLocation(program, name); }

}

SceneRenderer::SceneRenderer(TextureCache& textures)
    : m_textures(textures)
{
    m_meshProgram = buildProgram("mesh", kMeshVertex, kMeshFragment);
    m_skyProgram = buildProgram("sky", kSkyVertex, kSkyFragment);
    glGenVertexArrays(1, &m_emptyVao);
}

SceneRenderer::~SceneRenderer()
{
    m_sea.reset();
    releaseMultisampled();
    for (auto& [key, mesh] : m_meshes)
        release(mesh);
    glDeleteVertexArrays(1, &m_emptyVao);
    glDeleteProgram(m_meshProgram);
    glDeleteProgram(m_skyProgram);
}

void SceneRenderer::setSamples(int samples)
{
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    // One sample is no smoothing at all; it would only cost a copy.
    samples = samples > 1 ? samples : 0;
    if (samples == m_samples)
        return;
    releaseMultisampled();
    m_samples = samples;
}

void SceneRenderer::releaseMultisampled()
{
    for (auto& [size, buffer] : m_multisampled) {
        glDeleteFramebuffers(1, &buffer.framebuffer);
        glDeleteRenderbuffers(1, &buffer.color);
        glDeleteRenderbuffers(1, &buffer.depth);
    }
    m_multisampled.clear();
}

GLuint SceneRenderer::multisampled(glm::ivec2 size)
{
    auto key = std::make_pair(size.x, size.y);
    if (auto it = m_multisampled.find(key); it != m_multisampled.end()) {
        it->second.used = true;
        return it->second.framebuffer;
    }
    Multisampled buffer;
    glGenFramebuffers(1, &buffer.framebuffer);
    glGenRenderbuffers(1, &buffer.color);
    glGenRenderbuffers(1, &buffer.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer.depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Draw straight into the target instead, unsmoothed, rather than show nothing.
        Engine::Log::warning("anti-aliasing: a " + std::to_string(m_samples) + "-sample framebuffer is not available here; drawing without it");
        glDeleteFramebuffers(1, &buffer.framebuffer);
        glDeleteRenderbuffers(1, &buffer.color);
        glDeleteRenderbuffers(1, &buffer.depth);
        m_samples = 0;
        return 0;
    }
    m_multisampled[key] = buffer;
    return buffer.framebuffer;
}

void SceneRenderer::dropUnusedMultisampled()
{
    // Buffers of sizes no longer drawn at (the window was resized) are let go.
    for (auto it = m_multisampled.begin(); it != m_multisampled.end();) {
        if (!it->second.used) {
            glDeleteFramebuffers(1, &it->second.framebuffer);
            glDeleteRenderbuffers(1, &it->second.color);
            glDeleteRenderbuffers(1, &it->second.depth);
            it = m_multisampled.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void SceneRenderer::release(GpuMesh& mesh)
{
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
    mesh = GpuMesh {};
}

SceneRenderer::GpuMesh const& SceneRenderer::upload(std::shared_ptr<Engine::Mesh> const& mesh)
{
    auto& gpu = m_meshes[mesh.get()];
    // A freed mesh's address can come back for a new one: the weak owner tells them apart.
    bool same = gpu.vao && gpu.owner.lock() == mesh;
    if (same && gpu.version == mesh->version())
        return gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    gpu.owner = mesh;
    gpu.version = mesh->version();
    gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Engine::MeshVertex)), mesh->vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)), mesh->indices.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(Engine::MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(Engine::MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(Engine::MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(Engine::MeshVertex, uv)));
    glBindVertexArray(0);
    return gpu;
}

void SceneRenderer::dropDeadMeshes()
{
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.owner.expired()) {
            release(it->second);
            it = m_meshes.erase(it);
        } else
            ++it;
    }
}

std::vector<Engine::Camera*> SceneRenderer::cameras(Engine::Runtime& runtime, bool toTextures) const
{
    std::vector<Engine::Camera*> found;
    for (Engine::Camera* camera : runtime.findObjectsOfType<Engine::Camera>())
        if (camera->isActiveAndEnabled() && camera->targetTexture.empty() != toTextures)
            found.push_back(camera);
    std::stable_sort(found.begin(), found.end(), [](Engine::Camera const* a, Engine::Camera const* b) { return a->depth < b->depth; });
    return found;
}

void SceneRenderer::renderTargets(Engine::Runtime& runtime)
{
    // A switched-off camera's texture exists too, blank, so that what shows it (the plotter's
    // chart while the plotter starts up) shows nothing rather than asking for a picture file.
    for (Engine::Camera* camera : runtime.findObjectsOfType<Engine::Camera>(true))
        if (!camera->targetTexture.empty())
            m_textures.renderTarget(camera->targetTexture, camera->targetSize);
    std::set<std::string> drawn;
    for (Engine::Camera* camera : cameras(runtime, true)) {
        auto& target = m_textures.renderTarget(camera->targetTexture, camera->targetSize);
        drawCamera(runtime, *camera, target.size, target.framebuffer, drawn.count(camera->targetTexture) > 0);
        drawn.insert(camera->targetTexture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool SceneRenderer::renderScreen(Engine::Runtime& runtime, glm::ivec2 screenSize)
{
    bool drewScreen = false;
    for (Engine::Camera* camera : cameras(runtime, false)) {
        drawCamera(runtime, *camera, screenSize, 0, drewScreen);
        drewScreen = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    dropDeadMeshes();
    dropUnusedMultisampled();
    return drewScreen;
}

void SceneRenderer::drawCamera(Engine::Runtime& runtime, Engine::Camera const& camera, glm::ivec2 targetSize, GLuint framebuffer, bool drawnBefore)
{
    glm::vec4 vp = camera.viewport;
    glm::ivec4 pixels(static_cast<int>(vp.x * targetSize.x), static_cast<int>(vp.y * targetSize.y),
        static_cast<int>(vp.z * targetSize.x), static_cast<int>(vp.w * targetSize.y));
    if (pixels.z <= 0 || pixels.w <= 0)
        return;
    // With anti-aliasing the camera draws into a multisampled copy of its target, resolved into
    // the target over its own viewport (the rest of the target is some other camera's).
    GLuint multisampledBuffer = m_samples > 1 ? multisampled(targetSize) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampledBuffer ? multisampledBuffer : framebuffer);
    drawView(runtime, camera, pixels, drawnBefore && camera.clearDepthOnly);
    if (multisampledBuffer) {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampledBuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(pixels.x, pixels.y, pixels.x + pixels.z, pixels.y + pixels.w,
            pixels.x, pixels.y, pixels.x + pixels.z, pixels.y + pixels.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
}

void SceneRenderer::drawView(Engine::Runtime& runtime, Engine::Camera const& camera, glm::ivec4 pixels, bool keepPicture)
{
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    glEnable(GL_SCISSOR_TEST);

    glm::mat4 view = camera.viewMatrix();
    glm::mat4 projection = camera.projectionMatrix(static_cast<float>(pixels.z) / static_cast<float>(pixels.w));
    glm::mat4 viewProjection = projection * view;

    Engine::Environment const* environment = Engine::Environment::current();
    glm::vec4 clear = camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearDepth(1.0);
    glClear(keepPicture ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Engine::Environment::SkyColors sky { clear, clear, clear };
    if (environment && environment->sky)
        sky = Engine::Environment::skyColors(*environment->sky);
    if (!keepPicture && camera.clearSky && environment && environment->sky) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(m_skyProgram);
        glm::mat4 inverse = glm::inverse(viewProjection);
        glUniformMatrix4fv(uniform(m_skyProgram, "uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform4fv(uniform(m_skyProgram, "uTop"), 1, glm::value_ptr(sky.top));
        glUniform4fv(uniform(m_skyProgram, "uHorizon"), 1, glm::value_ptr(sky.horizon));
        glUniform4fv(uniform(m_skyProgram, "uGround"), 1, glm::value_ptr(sky.ground));
        glBindVertexArray(m_emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    glm::vec3 ambient(0.4f);
    Engine::Light const* sun = nullptr;
    if (environment) {
        ambient = environment->ambientColor * environment->ambientIntensity;
        sun = environment->sunLight();
    } else {
        for (Engine::Light* light : runtime.findObjectsOfType<Engine::Light>())
            if (light->isActiveAndEnabled()) {
                sun = light;
                break;
            }
    }
    glm::vec3 toSun(0, 1, 0), sunColor(0.0f);
    if (sun) {
        toSun = -sun->direction();
        sunColor = sun->color * sun->intensity;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound clockwise seen from outside, and the camera keeps that handedness on screen.
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    auto useMeshProgram = [&] {
        glUseProgram(m_meshProgram);
        glUniformMatrix4fv(uniform(m_meshProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(uniform(m_meshProgram, "uAmbient"), 1, glm::value_ptr(ambient));
        glUniform3fv(uniform(m_meshProgram, "uToSun"), 1, glm::value_ptr(toSun));
        glUniform3fv(uniform(m_meshProgram, "uSunColor"), 1, glm::value_ptr(sunColor));
        glUniform1i(uniform(m_meshProgram, "uTexture"), 0);
        glActiveTexture(GL_TEXTURE0);
    };
    useMeshProgram();

    // Opaque surfaces first, then see-through ones from the farthest in, so glass and foam blend
    // over what lies behind them.
    struct Item {
        Engine::MeshRenderer const* renderer;
        float distance;
    };
    std::vector<Item> opaque, blended;
    glm::vec3 eye = camera.gameObject().transform().position();
    // Water surfaces are drawn by the sea's own pass, after the opaque meshes.
    std::vector<Engine::WaterSurface*> waters;
    std::set<Engine::GameObject const*> waterObjects;
    for (Engine::WaterSurface* w : runtime.findObjectsOfType<Engine::WaterSurface>())
        if (w->isActiveAndEnabled()) {
            waters.push_back(w);
            waterObjects.insert(&w->gameObject());
        }
    for (Engine::MeshRenderer* r : runtime.findObjectsOfType<Engine::MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->mesh || !r->material || r->mesh->indices.empty() || !camera.seesLayer(r->layer))
            continue;
        if (waterObjects.count(&r->gameObject()))
            continue;
        if (r->material->color.a < 0.999f)
            blended.push_back({ r, glm::length(r->gameObject().transform().position() - eye) });
        else
            opaque.push_back({ r, 0 });
    }
    std::stable_sort(blended.begin(), blended.end(), [](Item const& a, Item const& b) { return a.distance > b.distance; });

    auto drawItem = [&](Item const& item) {
        auto const& renderer = *item.renderer;
        auto const& material = *renderer.material;
        auto const& gpu = upload(renderer.mesh);
        glm::mat4 model = renderer.gameObject().transform().localToWorld();
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(uniform(m_meshProgram, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(uniform(m_meshProgram, "uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(uniform(m_meshProgram, "uUVTransform"), material.textureScale.x, material.textureScale.y, material.textureOffset.x, material.textureOffset.y);
        glUniform4fv(uniform(m_meshProgram, "uColor"), 1, glm::value_ptr(material.color));
        glm::vec3 emission = material.emissionColor * material.emissiveIntensity;
        glUniform3fv(uniform(m_meshProgram, "uEmission"), 1, glm::value_ptr(emission));
        glUniform1i(uniform(m_meshProgram, "uUnlit"), material.unlit ? 1 : 0);
        GLuint texture = m_textures.texture(material.texture, true);
        glBindTexture(GL_TEXTURE_2D, texture ? texture : m_textures.white());
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    };
    for (Item const& item : opaque)
        drawItem(item);

    // The sea over the opaque meshes (it hides what lies under it) and the wakes on the sea, then
    // glass and other see-through meshes.
    SeaRenderer::Lighting lighting;
    lighting.viewProjection = viewProjection;
    lighting.eye = eye;
    lighting.ambient = ambient;
    lighting.toSun = toSun;
    lighting.sunColor = sunColor;
    lighting.skyTop = sky.top;
    lighting.skyHorizon = sky.horizon;
    lighting.time = static_cast<float>(Engine::Time::time());
    // The sea's shaders are built the first time a scene has water or wakes to draw.
    bool trails = camera.seesLayer(0) && !runtime.findObjectsOfType<Engine::TrailRenderer>().empty();
    if (!m_sea && (trails || !waters.empty()))
        m_sea = std::make_unique<SeaRenderer>();
    for (Engine::WaterSurface* w : waters) {
        auto* r = w->getComponent<Engine::MeshRenderer>();
        if (!r || !r->isActiveAndEnabled() || !r->mesh || !r->material || r->mesh->indices.empty() || !camera.seesLayer(r->layer))
            continue;
        auto const& gpu = upload(r->mesh);
        m_sea->drawWater(*w, *r->material, w->gameObject().transform().localToWorld(), gpu.vao, gpu.indexCount, lighting);
    }
    // Wakes belong to the world's layer: the plotter's chart camera never shows them.
    if (trails)
        m_sea->drawTrails(runtime, lighting);
    if (!blended.empty()) {
        useMeshProgram();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (Item const& item : blended)
            drawItem(item);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}
