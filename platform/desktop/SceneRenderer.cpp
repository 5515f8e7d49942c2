// The 3D scene's renderer, in this order:
//   shaders and limits       the mesh shader's variants, the batched, sky and copy shaders, the
//                            picture and still-frame constants (kMeshVertex ... kStillLight)
//   set-up                   the constructor and destructor, meshProgram
//   picture size and buffers drawsInSoftware, pictureScaleFor, setPictureScale, setKeepStillMeshes,
//                            setSamples, the multisampled buffers (makeBuffer, multisampled,
//                            dropUnusedMultisampled)
//   meshes on the GPU        release, upload, dropDeadMeshes
//   a frame                  cameras, lighting, pictureKey, renderTargets, renderScreen,
//                            drawCameras, drawPicture
//   one camera               prepare, drawMeshes, drawBatch, keepStill, drawStack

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
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Desktop {

namespace {

    // The mesh shader's variants say what they are by LIT and TEXTURED, defined before the text:
    // an untextured or unlit material then pays for no sampling or lighting it does not use.
    // Light is reckoned at the vertices: the meshes' faces are flat or finely divided, the light
    // is diffuse only, and a software renderer shades far fewer vertices than pixels.
    char const* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUVTransform;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uEmission;
out vec3 vColor;
out vec2 vUV;
void main()
{
#ifdef LIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 light = uAmbient + uSunColor * max(dot(n, uToSun), 0.0);
#else
    vec3 light = vec3(1.0);
#endif
#ifdef TEXTURED
    // The texture's colour multiplies the light, the emission is added after it.
    vColor = uColor.rgb * light;
    vUV = aUV * uUVTransform.xy + uUVTransform.zw;
#else
    vColor = uColor.rgb * light + uEmission;
    vUV = vec2(0.0);
#endif
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

    char const* kMeshFragment = R"(
in vec3 vColor;
in vec2 vUV;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uEmission;
out vec4 fragColor;
void main()
{
#ifdef TEXTURED
    vec4 picture = texture(uTexture, vUV);
    fragColor = vec4(vColor * picture.rgb + uEmission, uColor.a * picture.a);
#else
    fragColor = vec4(vColor, uColor.a);
#endif
}
)";

    // Small untextured meshes drawn together: their vertices are placed in the world and lit
    // before the draw (as the mesh shader would light them), so that one draw stands for many.
    // A software renderer spends about as long setting up a draw as shading a small box.
    char const* kBatchVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

    char const* kBatchFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main()
{
    fragColor = vColor;
}
)";

    // Meshes up to this many vertices go into a batch; larger ones are drawn by themselves.
    constexpr std::size_t kBatchedMeshVertices = 1024;

    // A triangle covering the viewport at the far plane, drawn where nothing else was; each
    // pixel takes the sky's gradient by the elevation of its view direction. The direction from
    // the near to the far plane is affine across the screen, so the corners' directions
    // interpolate to every pixel's exactly.
    char const* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main()
{
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

    char const* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
out vec4 fragColor;
void main()
{
    float e = normalize(vDirection).y;
    fragColor = mix(uHorizon, e >= 0.0 ? uTop : uGround, sqrt(abs(e)));
}
)";

    // The cameras' picture drawn over the target's pixels it belongs to: a quad of two triangles
    // carrying nothing but the picture's coordinates (uRect: the corner and size of the part of
    // the copy drawn into, as fractions of it), which the software renderer copies or stretches
    // in its own fast path.
    char const* kCopyVertex = R"(#version 330 core
uniform vec4 uRect;
out vec2 vUV;
void main()
{
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUV = uRect.xy + corner * uRect.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

    char const* kCopyFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uPicture;
out vec4 fragColor;
void main()
{
    fragColor = texture(uPicture, vUV);
}
)";

    GLint uniform(GLuint program, char const* name) { return glGetUniformLocation(program, name); }

    // A digest of what a picture is drawn from; equal digests draw equal pictures. Its values are
    // odd: even ones name pictures that are not digests (a blank target, a moving picture).
    class Digest {
    public:
        template <class T>
        void add(T const& value)
        {
            unsigned char bytes[sizeof value];
            std::memcpy(bytes, &value, sizeof value);
            for (unsigned char b : bytes) {
                m_hash ^= b;
                m_hash *= 0x100000001B3ull;
            }
        }
        std::uint64_t value() const { return m_hash | 1; }

    private:
        std::uint64_t m_hash { 0xCBF29CE484222325ull };
    };

    // The picture of a target no camera has drawn into: cleared when it was made.
    constexpr std::uint64_t kBlankPicture = 2;

    // The share of the window's width and height the higher qualities' 3D picture is drawn at in
    // software.
    constexpr float kSoftwareDetailedScale = 0.5f;
    // The least share of the picture that water must cover for it to be drawn reduced.
    constexpr double kDetailedWaterShare = 0.04;

    // Frames a mesh keeps its place before the front camera before it is drawn into the still
    // meshes' picture: what moves now and then (the wheel while the trainee steers) is left to
    // each frame rather than drawing that picture again and again.
    constexpr int kStillFrames = 10;
    // How far a still mesh may be from where it was when its picture was drawn: a tenth of a
    // millimetre (a thirtieth of a pixel at arm's length on the half-size picture) and as little
    // in its turn. The light on it may turn or change by a thousandth (a third of one of the 256
    // steps of a colour at most).
    constexpr float kStillPlacement = 1e-4f;
    constexpr float kStillLight = 1e-3f;

    bool samePlacement(glm::mat4 const& a, glm::mat4 const& b)
    {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (std::abs(a[c][r] - b[c][r]) > kStillPlacement)
                    return false;
        return true;
    }

}

SceneRenderer::SceneRenderer(TextureCache& textures)
    : m_textures(textures)
{
    // The shaders are built the first time something is drawn with them: a scene of the UI alone
    // (the menus) has no use for them, and each keeps a few megabytes in a software renderer.
    glGenVertexArrays(1, &m_emptyVao);
    GLint depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    m_screenDepth = depthBits > 0;
    // Material textures as a chart camera samples them: seen square-on, a texture's footprint is
    // the same both ways, and anisotropic filtering would add only its cost.
    glGenSamplers(1, &m_squareOnSampler);
    glSamplerParameteri(m_squareOnSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(m_squareOnSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(m_squareOnSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(m_squareOnSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

SceneRenderer::~SceneRenderer()
{
    m_sea.reset();
    releaseMultisampled();
    for (auto& [key, mesh] : m_meshes)
        release(mesh);
    glDeleteVertexArrays(1, &m_emptyVao);
    glDeleteSamplers(1, &m_squareOnSampler);
    if (m_smoothSampler)
        glDeleteSamplers(1, &m_smoothSampler);
    if (!m_waterQueries.empty())
        glDeleteQueries(static_cast<GLsizei>(m_waterQueries.size()), m_waterQueries.data());
    for (MeshProgram& p : m_meshPrograms)
        glDeleteProgram(p.id);
    glDeleteProgram(m_skyProgram);
    glDeleteProgram(m_copyProgram);
    glDeleteProgram(m_batchProgram);
    glDeleteVertexArrays(1, &m_batchVao);
    glDeleteBuffers(1, &m_batchVbo);
    glDeleteBuffers(1, &m_batchEbo);
}

SceneRenderer::MeshProgram& SceneRenderer::meshProgram(bool lit, bool textured)
{
    MeshProgram& p = m_meshPrograms[(lit ? 2 : 0) + (textured ? 1 : 0)];
    if (p.id)
        return p;
    std::string defines = "#version 330 core\n";
    defines += lit ? "#define LIT\n" : "";
    defines += textured ? "#define TEXTURED\n" : "";
    std::string vertex = defines + kMeshVertex, fragment = defines + kMeshFragment;
    p.id = buildProgram("mesh", vertex.c_str(), fragment.c_str());
    p.model = uniform(p.id, "uModel");
    p.viewProjection = uniform(p.id, "uViewProjection");
    p.normalMatrix = uniform(p.id, "uNormalMatrix");
    p.uvTransform = uniform(p.id, "uUVTransform");
    p.color = uniform(p.id, "uColor");
    p.texture = uniform(p.id, "uTexture");
    p.ambient = uniform(p.id, "uAmbient");
    p.toSun = uniform(p.id, "uToSun");
    p.sunColor = uniform(p.id, "uSunColor");
    p.emission = uniform(p.id, "uEmission");
    return p;
}

bool drawsInSoftware(char const* renderer)
{
    std::string name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos
        || name.find("swrast") != std::string::npos;
}

PictureScale pictureScaleFor(bool lowestQuality, bool software)
{
    if (lowestQuality)
        return { 0.5f, false, 0.5f, true, true };
    if (software)
        return { kSoftwareDetailedScale, true, 1.0f, true };
    return {};
}

void SceneRenderer::setPictureScale(float scale, bool smooth, bool onlyWithDetailedWater, bool simpleWaterCounts)
{
    m_pictureScale = std::clamp(scale, 0.25f, 1.0f);
    m_pictureSmooth = smooth;
    m_scaleOnlyWithDetailedWater = onlyWithDetailedWater;
    m_simpleWaterCounts = simpleWaterCounts;
}

void SceneRenderer::setKeepStillMeshes(bool keep)
{
    m_keepStill = keep;
    if (!keep && m_still.buffer)
        releaseBuffer(*m_still.buffer);
    if (!keep) {
        m_still = StillPicture {};
        m_stillTracks.clear();
        m_stillKept = 0;
    }
}

void SceneRenderer::setTargetScale(float scale) { m_targetScale = std::clamp(scale, 0.25f, 1.0f); }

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

void SceneRenderer::releaseBuffer(Multisampled& buffer)
{
    glDeleteFramebuffers(1, &buffer.framebuffer);
    glDeleteRenderbuffers(1, &buffer.color);
    glDeleteTextures(1, &buffer.colorTexture);
    glDeleteRenderbuffers(1, &buffer.depth);
    buffer = Multisampled {};
}

void SceneRenderer::releaseMultisampled()
{
    for (auto& [size, buffer] : m_multisampled)
        releaseBuffer(buffer);
    m_multisampled.clear();
    if (m_still.buffer)
        releaseBuffer(*m_still.buffer);
    m_still = StillPicture {};
}

std::optional<SceneRenderer::Multisampled> SceneRenderer::makeBuffer(glm::ivec2 size, int samples)
{
    Multisampled buffer;
    glGenFramebuffers(1, &buffer.framebuffer);
    glGenRenderbuffers(1, &buffer.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
    if (samples > 1) {
        glGenRenderbuffers(1, &buffer.color);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.color);
    } else {
        // Given as blue-green-red bytes with no size of its own, the driver keeps the texture in
        // the window's byte order, which the copy to the window then reads without converting.
        // A reduced picture is stretched from its nearest texels, each repeated over a square of
        // the window's pixels: filtered, the stretch takes nearly twice as long (some 2 ms more a
        // frame at half size), and such a picture is the lowest quality's.
        glGenTextures(1, &buffer.colorTexture);
        glBindTexture(GL_TEXTURE_2D, buffer.colorTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer.colorTexture, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer.depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        releaseBuffer(buffer);
        return std::nullopt;
    }
    return buffer;
}

SceneRenderer::Multisampled const* SceneRenderer::multisampled(glm::ivec2 size)
{
    auto key = std::make_pair(size.x, size.y);
    if (auto it = m_multisampled.find(key); it != m_multisampled.end()) {
        it->second.used = true;
        return &it->second;
    }
    std::optional<Multisampled> buffer = makeBuffer(size, m_samples);
    if (!buffer) {
        // Draw straight into the target instead, unsmoothed, rather than show nothing.
        Engine::Log::warning("anti-aliasing: a " + std::to_string(m_samples) + "-sample framebuffer is not available here; drawing without it");
        m_samples = 0;
        return nullptr;
    }
    return &(m_multisampled[key] = *buffer);
}

void SceneRenderer::dropUnusedMultisampled()
{
    // Buffers of sizes no longer drawn at (the window was resized) are let go.
    for (auto it = m_multisampled.begin(); it != m_multisampled.end();) {
        if (!it->second.used) {
            releaseBuffer(it->second);
            it = m_multisampled.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    // The still meshes' picture goes with the view that kept it (the chase view keeps none).
    if (!m_still.used) {
        if (m_still.buffer)
            releaseBuffer(*m_still.buffer);
        m_still = StillPicture {};
        m_stillKept = 0;
    }
    m_still.used = false;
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
    gpu.radius = 0.0f;
    for (Engine::MeshVertex const& v : mesh->vertices)
        gpu.radius = std::max(gpu.radius, glm::length(v.position));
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

struct SceneRenderer::ViewItem {
    Engine::MeshRenderer const* renderer;
    float distance;
};

// What one camera draws this frame, gathered before any of it is drawn.
struct SceneRenderer::View {
    using Item = ViewItem;
    struct Water {
        Engine::WaterSurface const* surface;
        Engine::MeshRenderer const* renderer;
    };
    Engine::Camera const* camera { nullptr };
    std::uint64_t serial { 0 };
    glm::mat4 viewProjection { 1.0f };
    glm::vec3 eye { 0.0f };
    // Opaque colours over pictures that may have holes (a canvas's texture) draw after the opaque
    // picture, sky included, so their holes show what lies behind them.
    std::vector<Item> opaque, cutouts, blended;
    std::vector<Water> waters;
    bool trails { false };
};

SeaRenderer::Lighting SceneRenderer::lighting(Engine::Runtime& runtime, Engine::Environment::SkyColors const& sky)
{
    Engine::Environment const* environment = Engine::Environment::current();
    SeaRenderer::Lighting result;
    Engine::Light const* sun = nullptr;
    if (environment) {
        result.ambient = environment->ambientColor * environment->ambientIntensity;
        sun = environment->sunLight();
    } else {
        for (Engine::Light* light : runtime.findObjectsOfType<Engine::Light>())
            if (light->isActiveAndEnabled()) {
                sun = light;
                break;
            }
    }
    if (sun) {
        result.toSun = -sun->direction();
        result.sunColor = sun->color * sun->intensity;
    } else
        result.sunColor = glm::vec3(0.0f);
    result.skyTop = sky.top;
    result.skyHorizon = sky.horizon;
    result.time = Engine::Time::time();
    return result;
}

std::optional<std::uint64_t> SceneRenderer::pictureKey(Engine::Runtime& runtime, std::vector<Engine::Camera*> const& list, glm::ivec2 targetSize)
{
    Digest digest;
    digest.add(targetSize);
    digest.add(m_samples);
    digest.add(m_textures.revision());
    Engine::Environment const* environment = Engine::Environment::current();
    bool sky = environment && environment->sky;
    digest.add(sky);
    if (sky) {
        auto colors = Engine::Environment::skyColors(*environment->sky);
        digest.add(colors.top);
        digest.add(colors.horizon);
        digest.add(colors.ground);
    }
    SeaRenderer::Lighting light = lighting(runtime, { glm::vec4(0.0f), glm::vec4(0.0f), glm::vec4(0.0f) });
    digest.add(light.ambient);
    digest.add(light.toSun);
    digest.add(light.sunColor);
    for (Engine::Camera const* camera : list) {
        glm::vec4 vp = camera->viewport;
        glm::ivec4 pixels(static_cast<int>(vp.x * targetSize.x), static_cast<int>(vp.y * targetSize.y),
            static_cast<int>(vp.z * targetSize.x), static_cast<int>(vp.w * targetSize.y));
        if (pixels.z <= 0 || pixels.w <= 0)
            continue;
        View view = prepare(runtime, *camera, pixels);
        // The sea and the wakes move with the clock: such a picture is never the same twice.
        if (view.trails || !view.waters.empty())
            return std::nullopt;
        // A chart seen straight down changes by a small part of a pixel a frame as the ships
        // sail and turn: places are taken to half a pixel, so the picture is drawn again once
        // something has moved by that much. Seen in perspective, every change counts.
        bool chart = camera->projection == Engine::Camera::Projection::Orthographic;
        float grid = chart ? camera->orthographicSize * 2.0f / static_cast<float>(pixels.w) / 2.0f : 0.0f;
        // A turn or a change of size moves a mesh's farthest vertex by its radius × the change.
        auto addPlacement = [&](glm::mat4 const& m, float radius) {
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 3; ++r) {
                    float step = c == 3 ? grid : grid / std::max(radius, 1e-3f);
                    digest.add(step > 0.0f ? std::floor(m[c][r] / step + 0.5f) : m[c][r]);
                }
        };
        digest.add(pixels);
        digest.add(static_cast<int>(camera->projection));
        digest.add(camera->fieldOfView);
        digest.add(camera->orthographicSize);
        digest.add(camera->nearClip);
        digest.add(camera->farClip);
        digest.add(camera->clearColor);
        digest.add(camera->clearSky);
        digest.add(camera->clearDepthOnly);
        digest.add(camera->cullingMask);
        // The camera's own turn moves the corners of its view, half a diagonal from the middle.
        float aspect = static_cast<float>(pixels.z) / static_cast<float>(pixels.w);
        addPlacement(camera->gameObject().transform().localToWorld(), camera->orthographicSize * std::sqrt(1.0f + aspect * aspect));
        for (auto const* items : { &view.opaque, &view.cutouts, &view.blended })
            for (View::Item const& item : *items) {
                auto const& renderer = *item.renderer;
                auto const& material = *renderer.material;
                digest.add(&renderer);
                digest.add(renderer.mesh.get());
                digest.add(renderer.mesh->version());
                addPlacement(renderer.gameObject().transform().localToWorld(), upload(renderer.mesh).radius);
                digest.add(material.color);
                digest.add(material.emissionColor * material.emissiveIntensity);
                digest.add(material.textureScale);
                digest.add(material.textureOffset);
                digest.add(material.unlit);
                GLuint texture = m_textures.texture(material.texture, true);
                digest.add(texture);
                // A picture showing another target's (a ship's label) changes with it.
                if (m_textures.isRenderTargetTexture(texture)) {
                    std::uint64_t shown = m_textures.renderTargetKey(texture);
                    if (shown == 0)
                        return std::nullopt;
                    digest.add(shown);
                }
            }
    }
    return digest.value();
}

void SceneRenderer::renderTargets(Engine::Runtime& runtime)
{
    auto sizeOf = [&](Engine::Camera const& camera) {
        float scale = m_screenReduced ? m_targetScale : 1.0f;
        return glm::max(glm::ivec2(glm::vec2(camera.targetSize) * scale + 0.5f), glm::ivec2(1));
    };
    // A switched-off camera's texture exists too, blank, so that what shows it (the plotter's
    // chart while the plotter starts up) shows nothing rather than asking for a picture file.
    for (Engine::Camera* camera : runtime.findObjectsOfType<Engine::Camera>(true))
        if (!camera->targetTexture.empty()) {
            auto& target = m_textures.renderTarget(camera->targetTexture, sizeOf(*camera));
            if (target.contentKey == 0)
                target.contentKey = kBlankPicture;
        }
    // Each target's cameras in their order, the first of them clearing it.
    std::vector<Engine::Camera*> all = cameras(runtime, true);
    std::set<std::string> done;
    for (Engine::Camera* camera : all) {
        if (!done.insert(camera->targetTexture).second)
            continue;
        std::vector<Engine::Camera*> same;
        for (Engine::Camera* other : all)
            if (other->targetTexture == camera->targetTexture)
                same.push_back(other);
        auto& target = m_textures.renderTarget(camera->targetTexture, sizeOf(*camera));
        // A picture like the one the target holds is not drawn again (the plotter's chart
        // changes a few times a second at most).
        std::optional<std::uint64_t> key = pictureKey(runtime, same, target.size);
        if (key && *key == target.contentKey)
            continue;
        drawCameras(runtime, same, target.size, target.framebuffer, false);
        target.contentKey = key ? *key : (++m_movingPictures << 2) | kBlankPicture;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool SceneRenderer::renderScreen(Engine::Runtime& runtime, glm::ivec2 screenSize)
{
    std::vector<Engine::Camera*> screen = cameras(runtime, false);
    // Black wherever no camera draws (no camera at all, or cameras with a partial viewport),
    // unless the first camera clears the whole screen itself.
    bool covered = !screen.empty() && screen.front()->viewport == glm::vec4(0, 0, 1, 1);
    if (!covered) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenSize.x, screenSize.y);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    drawCameras(runtime, screen, screenSize, 0, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthRange(0.0, 1.0);
    dropDeadMeshes();
    dropUnusedMultisampled();
    return !screen.empty();
}

void SceneRenderer::drawCameras(Engine::Runtime& runtime, std::vector<Engine::Camera*> const& list, glm::ivec2 targetSize, GLuint framebuffer, bool drawnBefore)
{
    auto pixelsIn = [](Engine::Camera const& camera, glm::ivec2 size) {
        glm::vec4 vp = camera.viewport;
        return glm::ivec4(static_cast<int>(vp.x * size.x), static_cast<int>(vp.y * size.y),
            static_cast<int>(vp.z * size.x), static_cast<int>(vp.w * size.y));
    };
    auto pixelsOf = [&](Engine::Camera const& camera) { return pixelsIn(camera, targetSize); };
    // A screen with no depth buffer of its own has the cameras draw into a copy with one when
    // any of them draws meshes (all of them, so that a camera keeping the picture before it finds
    // it there); cameras with only a clear or the sky to draw need none.
    bool depthCopy = false;
    if (framebuffer == 0 && !m_screenDepth) {
        for (Engine::MeshRenderer* r : runtime.findObjectsOfType<Engine::MeshRenderer>())
            if (r->isActiveAndEnabled() && r->mesh && r->material)
                for (Engine::Camera const* camera : list)
                    depthCopy = depthCopy || camera->seesLayer(r->layer);
        for (Engine::Camera const* camera : list)
            depthCopy = depthCopy || (camera->seesLayer(0) && !runtime.findObjectsOfType<Engine::TrailRenderer>().empty());
    }
    // A reduced picture scale draws the screen's cameras into a smaller copy, stretched over the
    // window (texel by nearest texel) when it is copied there.
    bool scaled = framebuffer == 0 && m_pictureScale < 1.0f && m_samples <= 1;
    if (framebuffer == 0 && m_scaleOnlyWithDetailedWater) {
        bool detailedWater = false;
        for (Engine::WaterSurface* w : runtime.findObjectsOfType<Engine::WaterSurface>()) {
            if (!w->isActiveAndEnabled() || (w->waterMode == Engine::WaterSurface::WaterMode::Simple && !m_simpleWaterCounts))
                continue;
            auto* r = w->getComponent<Engine::MeshRenderer>();
            if (r && r->isActiveAndEnabled())
                for (Engine::Camera const* camera : list)
                    detailedWater = detailedWater || camera->seesLayer(r->layer);
        }
        // How much of the last screen picture that water covered (its pixels that passed the
        // depth test): in the radio's and the plotter's close views the dashboard hides it, and
        // their screens' text keeps the window's resolution.
        double share = 1.0;
        if (m_waterCounted) {
            std::uint64_t passed = 0;
            for (std::size_t i = 0; i < m_waterQueriesUsed; ++i) {
                GLuint samples = 0;
                glGetQueryObjectuiv(m_waterQueries[i], GL_QUERY_RESULT, &samples);
                passed += samples;
            }
            share = static_cast<double>(passed) / static_cast<double>(std::max<std::uint64_t>(m_waterQueryArea, 1));
        }
        scaled = scaled && detailedWater && share >= kDetailedWaterShare;
        m_waterCounted = m_countWater = detailedWater && m_pictureScale < 1.0f && m_samples <= 1;
        m_waterQueriesUsed = 0;
        m_waterQueryArea = 0;
    }
    if (framebuffer == 0)
        m_screenReduced = scaled;
    glm::ivec2 drawSize = targetSize;
    if (scaled)
        drawSize = glm::max(glm::ivec2(glm::vec2(targetSize) * m_pictureScale + 0.5f), glm::ivec2(1));
    for (std::size_t i = 0; i < list.size();) {
        glm::ivec4 pixels = pixelsOf(*list[i]);
        glm::ivec4 drawPixels = pixelsIn(*list[i], drawSize);
        // The cameras after it on the same viewport that keep its picture go with it.
        std::vector<Engine::Camera const*> stack { list[i] };
        std::size_t next = i + 1;
        while (next < list.size() && list[next]->clearDepthOnly && pixelsOf(*list[next]) == pixels)
            stack.push_back(list[next++]);
        i = next;
        if (pixels.z <= 0 || pixels.w <= 0)
            continue;
        bool keepPicture = drawnBefore && stack.front()->clearDepthOnly;
        drawnBefore = true;
        // With anti-aliasing the cameras draw into a multisampled copy of their target, resolved
        // into the target over their own viewport (the rest of the target is some other camera's).
        Multisampled const* copy = m_samples > 1 || depthCopy || scaled ? multisampled(drawSize) : nullptr;
        if (!copy)
            drawPixels = pixels;
        glBindFramebuffer(GL_FRAMEBUFFER, copy ? copy->framebuffer : framebuffer);
        // Only the screen's single-sampled copy, drawn whole by one stack of cameras, starts from
        // the still meshes' picture.
        m_drawSize = drawSize;
        bool keepStill = framebuffer == 0 && copy && copy->colorTexture && drawPixels == glm::ivec4(0, 0, drawSize.x, drawSize.y);
        drawStack(runtime, stack, drawPixels, keepPicture, keepStill);
        if (m_countWater)
            m_waterQueryArea += static_cast<std::uint64_t>(drawPixels.z) * static_cast<std::uint64_t>(drawPixels.w);
        if (copy && copy->colorTexture) {
            drawPicture(copy->colorTexture, drawSize, drawPixels, framebuffer, pixels);
        } else if (copy) {
            glDisable(GL_SCISSOR_TEST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, copy->framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
            glBlitFramebuffer(drawPixels.x, drawPixels.y, drawPixels.x + drawPixels.z, drawPixels.y + drawPixels.w,
                pixels.x, pixels.y, pixels.x + pixels.z, pixels.y + pixels.w, GL_COLOR_BUFFER_BIT,
                drawPixels == pixels ? GL_NEAREST : GL_LINEAR);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        }
    }
    m_countWater = false;
}

void SceneRenderer::drawPicture(GLuint texture, glm::ivec2 textureSize, glm::ivec4 from, GLuint framebuffer, glm::ivec4 to)
{
    // A single-sampled copy is drawn over the target as a picture: the software renderer copies
    // or stretches that in its fast path, where a framebuffer blit converts every pixel on the
    // slow one (two to three times the time).
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(to.x, to.y, to.z, to.w);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthRange(0.0, 1.0);
    if (!m_copyProgram) {
        m_copyProgram = buildProgram("copy", kCopyVertex, kCopyFragment);
        m_copyRect = uniform(m_copyProgram, "uRect");
        glUseProgram(m_copyProgram);
        glUniform1i(uniform(m_copyProgram, "uPicture"), 0);
    }
    glUseProgram(m_copyProgram);
    glm::vec2 size(textureSize);
    glUniform4f(m_copyRect, static_cast<float>(from.x) / size.x, static_cast<float>(from.y) / size.y, static_cast<float>(from.z) / size.x,
        static_cast<float>(from.w) / size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    bool smooth = m_pictureSmooth && (from.z != to.z || from.w != to.w);
    if (smooth && !m_smoothSampler) {
        glGenSamplers(1, &m_smoothSampler);
        glSamplerParameteri(m_smoothSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(m_smoothSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(m_smoothSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(m_smoothSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindSampler(0, smooth ? m_smoothSampler : 0);
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

SceneRenderer::View SceneRenderer::prepare(Engine::Runtime& runtime, Engine::Camera const& camera, glm::ivec4 pixels)
{
    View view;
    view.camera = &camera;
    glm::mat4 projection = camera.projectionMatrix(static_cast<float>(pixels.z) / static_cast<float>(pixels.w));
    view.viewProjection = projection * camera.viewMatrix();
    view.eye = camera.gameObject().transform().position();
    // Water surfaces are drawn by the sea's own pass, after the opaque meshes.
    std::set<Engine::GameObject const*> waterObjects;
    for (Engine::WaterSurface* w : runtime.findObjectsOfType<Engine::WaterSurface>())
        if (w->isActiveAndEnabled()) {
            waterObjects.insert(&w->gameObject());
            auto* r = w->getComponent<Engine::MeshRenderer>();
            if (r && r->isActiveAndEnabled() && r->mesh && r->material && !r->mesh->indices.empty() && camera.seesLayer(r->layer))
                view.waters.push_back({ w, r });
        }
    // The planes of the view's frustum, inside positive: a mesh wholly outside one of them is not
    // drawn (each draw has a cost of its own, and the look-out camera sees only the far end).
    glm::mat4 const& m = view.viewProjection;
    glm::vec4 rows[4] = { glm::vec4(m[0][0], m[1][0], m[2][0], m[3][0]), glm::vec4(m[0][1], m[1][1], m[2][1], m[3][1]),
        glm::vec4(m[0][2], m[1][2], m[2][2], m[3][2]), glm::vec4(m[0][3], m[1][3], m[2][3], m[3][3]) };
    glm::vec4 planes[6] = { rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2] };
    for (glm::vec4& plane : planes) {
        float length = glm::length(glm::vec3(plane));
        plane = length > 0.0f ? plane / length : glm::vec4(0, 0, 0, 1);
    }
    auto inView = [&](Engine::MeshRenderer const& r) {
        glm::mat4 model = r.gameObject().transform().localToWorld();
        // A sphere round the mesh's origin through its farthest vertex, scaled as the mesh is.
        float scale = std::max({ glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2])) });
        float radius = upload(r.mesh).radius * scale;
        glm::vec3 centre(model[3]);
        for (glm::vec4 const& plane : planes)
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius)
                return false;
        return true;
    };
    for (Engine::MeshRenderer* r : runtime.findObjectsOfType<Engine::MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->mesh || !r->material || r->mesh->indices.empty() || !camera.seesLayer(r->layer))
            continue;
        if (waterObjects.count(&r->gameObject()) || !inView(*r))
            continue;
        float distance = glm::length(r->gameObject().transform().position() - view.eye);
        if (r->material->color.a < 0.999f)
            view.blended.push_back({ r, distance });
        else if (!r->material->texture.empty() && m_textures.texture(r->material->texture, true) && !m_textures.isOpaque(r->material->texture))
            view.cutouts.push_back({ r, distance });
        else
            view.opaque.push_back({ r, distance });
    }
    // Opaque surfaces nearest first, so that the depth test spares the pixels they hide; see-through
    // ones from the farthest in, so glass and foam blend over what lies behind them.
    std::stable_sort(view.opaque.begin(), view.opaque.end(), [](View::Item const& a, View::Item const& b) { return a.distance < b.distance; });
    auto farthestFirst = [](View::Item const& a, View::Item const& b) { return a.distance > b.distance; };
    std::stable_sort(view.cutouts.begin(), view.cutouts.end(), farthestFirst);
    std::stable_sort(view.blended.begin(), view.blended.end(), farthestFirst);
    // Wakes belong to the world's layer: the plotter's chart camera never shows them.
    view.trails = camera.seesLayer(0) && !runtime.findObjectsOfType<Engine::TrailRenderer>().empty();
    return view;
}

void SceneRenderer::drawMeshes(View const& view, std::vector<ViewItem> const& items, bool blendedPass)
{
    // Opaque untextured meshes that are small and follow one another in the order go together.
    auto batchable = [&](View::Item const& item) {
        auto const& material = *item.renderer->material;
        return !blendedPass && item.renderer->mesh->vertices.size() <= kBatchedMeshVertices && !m_textures.texture(material.texture, true);
    };
    for (std::size_t next = 0; next < items.size();) {
        std::size_t end = next;
        while (end < items.size() && batchable(items[end]))
            ++end;
        if (end - next >= 2) {
            drawBatch(view, items, next, end);
            next = end;
            continue;
        }
        View::Item const& item = items[next++];
        auto const& renderer = *item.renderer;
        auto const& material = *renderer.material;
        auto const& gpu = upload(renderer.mesh);
        GLuint texture = m_textures.texture(material.texture, true);
        MeshProgram& p = meshProgram(!material.unlit, texture != 0);
        glUseProgram(p.id);
        if (p.view != view.serial) {
            p.view = view.serial;
            glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
            glUniform3fv(p.ambient, 1, glm::value_ptr(m_lighting.ambient));
            glUniform3fv(p.toSun, 1, glm::value_ptr(m_lighting.toSun));
            glUniform3fv(p.sunColor, 1, glm::value_ptr(m_lighting.sunColor));
            glUniform1i(p.texture, 0);
        }
        glm::mat4 model = renderer.gameObject().transform().localToWorld();
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
        if (!material.unlit) {
            glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
            glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        glUniform4fv(p.color, 1, glm::value_ptr(material.color));
        glm::vec3 emission = material.emissionColor * material.emissiveIntensity;
        glUniform3fv(p.emission, 1, glm::value_ptr(emission));
        if (texture) {
            glUniform4f(p.uvTransform, material.textureScale.x, material.textureScale.y, material.textureOffset.x, material.textureOffset.y);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
            // Orthographic cameras here look straight down on flat charts. Render targets keep
            // their own filtering (no mipmaps).
            bool squareOn = view.camera->projection == Engine::Camera::Projection::Orthographic && !m_textures.isRenderTargetTexture(texture);
            glBindSampler(0, squareOn ? m_squareOnSampler : 0);
        }
        // An opaque colour over an opaque (or no) picture covers what lies behind it: blending it
        // would only cost the read of the pixel behind. A picture with holes still blends.
        bool blend = blendedPass || (texture && !m_textures.isOpaque(material.texture));
        if (blend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
}

void SceneRenderer::drawBatch(View const& view, std::vector<ViewItem> const& items, std::size_t first, std::size_t last)
{
    m_batchVertices.clear();
    m_batchIndices.clear();
    for (std::size_t k = first; k < last; ++k) {
        auto const& renderer = *items[k].renderer;
        auto const& material = *renderer.material;
        Engine::Mesh const& mesh = *renderer.mesh;
        glm::mat4 model = renderer.gameObject().transform().localToWorld();
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glm::vec3 emission = material.emissionColor * material.emissiveIntensity;
        auto base = static_cast<std::uint32_t>(m_batchVertices.size());
        for (Engine::MeshVertex const& v : mesh.vertices) {
            glm::vec3 light(1.0f);
            if (!material.unlit) {
                glm::vec3 n = glm::normalize(normalMatrix * v.normal);
                light = m_lighting.ambient + m_lighting.sunColor * std::max(glm::dot(n, m_lighting.toSun), 0.0f);
            }
            m_batchVertices.push_back({ glm::vec3(model * glm::vec4(v.position, 1.0f)), glm::vec4(glm::vec3(material.color) * light + emission, material.color.a) });
        }
        for (std::uint32_t index : mesh.indices)
            m_batchIndices.push_back(base + index);
    }
    if (!m_batchProgram) {
        m_batchProgram = buildProgram("batch", kBatchVertex, kBatchFragment);
        m_batchViewProjection = uniform(m_batchProgram, "uViewProjection");
        glGenVertexArrays(1, &m_batchVao);
        glGenBuffers(1, &m_batchVbo);
        glGenBuffers(1, &m_batchEbo);
        glBindVertexArray(m_batchVao);
        glBindBuffer(GL_ARRAY_BUFFER, m_batchVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_batchEbo);
        auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(BatchVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void const*>(offsetof(BatchVertex, color)));
    }
    glUseProgram(m_batchProgram);
    glUniformMatrix4fv(m_batchViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glDisable(GL_BLEND);
    glBindVertexArray(m_batchVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_batchVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batchVertices.size() * sizeof(BatchVertex)), m_batchVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batchIndices.size() * sizeof(std::uint32_t)), m_batchIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_batchIndices.size()), GL_UNSIGNED_INT, nullptr);
}

bool SceneRenderer::keepStill(View& view, glm::ivec4 pixels, float depthNear, float depthFar, glm::vec4 clear, bool clearColor)
{
    // Each mesh's place and turn before the camera, against its last frame's.
    ++m_stillFrame;
    glm::mat4 toCamera = glm::inverse(view.camera->gameObject().transform().localToWorld());
    std::vector<ViewItem> still, moving;
    for (ViewItem const& item : view.opaque) {
        glm::mat4 placement = toCamera * item.renderer->gameObject().transform().localToWorld();
        StillTrack& track = m_stillTracks[item.renderer];
        bool kept = track.seen + 1 == m_stillFrame && samePlacement(track.placement, placement);
        track.frames = kept ? track.frames + 1 : 0;
        track.placement = placement;
        track.seen = m_stillFrame;
        (track.frames >= kStillFrames ? still : moving).push_back(item);
    }
    for (auto it = m_stillTracks.begin(); it != m_stillTracks.end();)
        it = it->second.seen == m_stillFrame ? std::next(it) : m_stillTracks.erase(it);
    if (still.empty())
        return false;

    // The light on them as the camera sees it: the boat turning under the sun turns it.
    glm::vec3 toSun = glm::mat3(toCamera) * m_lighting.toSun;
    glm::mat4 projection = view.camera->projectionMatrix(static_cast<float>(pixels.z) / static_cast<float>(pixels.w));
    StillPicture& p = m_still;
    auto nearly = [](glm::vec3 a, glm::vec3 b) {
        glm::vec3 d = glm::abs(a - b);
        return std::max({ d.x, d.y, d.z }) <= kStillLight;
    };
    bool same = p.buffer && p.camera == view.camera && p.size == m_drawSize && p.pixels == pixels && p.projection == projection && p.depthNear == depthNear
        && p.depthFar == depthFar && p.clear == clear && p.clearColor == clearColor && p.textures == m_textures.revision()
        && nearly(p.ambient, m_lighting.ambient) && nearly(p.sunColor, m_lighting.sunColor) && nearly(p.toSun, toSun)
        && p.meshes.size() == still.size();
    // Compared by mesh, whatever their order: meshes about as far from the eye (the wheel's
    // spokes) swap places in the nearest-first order as the boat moves, which changes nothing
    // of the picture.
    std::vector<StillMesh> meshes;
    meshes.reserve(still.size());
    for (ViewItem const& item : still) {
        auto const& renderer = *item.renderer;
        auto const& material = *renderer.material;
        StillMesh m;
        m.renderer = &renderer;
        m.mesh = renderer.mesh;
        m.meshVersion = renderer.mesh->version();
        m.placement = m_stillTracks[&renderer].placement;
        m.color = material.color;
        m.emission = material.emissionColor * material.emissiveIntensity;
        m.unlit = material.unlit;
        m.textureName = material.texture;
        m.texture = m_textures.texture(material.texture, true);
        m.uvTransform = glm::vec4(material.textureScale, material.textureOffset);
        meshes.push_back(m);
    }
    std::sort(meshes.begin(), meshes.end(), [](StillMesh const& a, StillMesh const& b) { return std::less<>()(a.renderer, b.renderer); });
    for (std::size_t i = 0; same && i < meshes.size(); ++i) {
        StillMesh const& was = p.meshes[i];
        StillMesh const& m = meshes[i];
        same = was.renderer == m.renderer && was.mesh.lock() == m.mesh.lock() && was.meshVersion == m.meshVersion
            && samePlacement(was.placement, m.placement) && was.color == m.color && was.emission == m.emission && was.unlit == m.unlit
            && was.textureName == m.textureName && was.texture == m.texture && was.uvTransform == m.uvTransform;
    }

    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!same) {
        if (!p.buffer || p.size != m_drawSize) {
            if (p.buffer)
                releaseBuffer(*p.buffer);
            p.buffer = makeBuffer(m_drawSize, 0);
            p.size = m_drawSize;
            if (!p.buffer) {
                Engine::Log::warning("3D picture: no framebuffer for the still meshes' picture here; drawing them every frame");
                m_keepStill = false;
                p = StillPicture {};
                return false;
            }
        }
        p.camera = view.camera;
        p.pixels = pixels;
        p.projection = projection;
        p.depthNear = depthNear;
        p.depthFar = depthFar;
        p.clear = clear;
        p.clearColor = clearColor;
        p.textures = m_textures.revision();
        p.ambient = m_lighting.ambient;
        p.sunColor = m_lighting.sunColor;
        p.toSun = toSun;
        p.meshes = std::move(meshes);
        // Drawn as the frame's picture would start: cleared, then these meshes in their order.
        glBindFramebuffer(GL_FRAMEBUFFER, p.buffer->framebuffer);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDepthRange(depthNear, depthFar);
        drawMeshes(view, still, false);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        ++m_stillDrawn;
    }
    // Colour, depth and stencil copied as they are (the software renderer copies the rows).
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.buffer->framebuffer);
    glBlitFramebuffer(pixels.x, pixels.y, pixels.x + pixels.z, pixels.y + pixels.w, pixels.x, pixels.y, pixels.x + pixels.z, pixels.y + pixels.w,
        GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glEnable(GL_SCISSOR_TEST);
    view.opaque = std::move(moving);
    m_stillKept = still.size();
    p.used = true;
    return true;
}

void SceneRenderer::drawStack(Engine::Runtime& runtime, std::vector<Engine::Camera const*> const& stack, glm::ivec4 pixels, bool keepPicture, bool keepStillMeshes)
{
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    glEnable(GL_SCISSOR_TEST);

    Engine::Camera const& back = *stack.front();
    Engine::Environment const* environment = Engine::Environment::current();
    glm::vec4 clear = back.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // The sky paints every pixel nothing else covers, so the colour needs no clearing under it.
    // Depth and stencil are cleared together: the stencil is unused, and one plain fill is
    // cheaper than a depth-only clear that keeps it.
    bool skyFills = !keepPicture && back.clearSky && environment && environment->sky;
    Engine::Environment::SkyColors sky { clear, clear, clear };
    if (environment && environment->sky)
        sky = Engine::Environment::skyColors(*environment->sky);
    m_lighting = lighting(runtime, sky);

    std::vector<View> views;
    for (Engine::Camera const* camera : stack) {
        views.push_back(prepare(runtime, *camera, pixels));
        views.back().serial = ++m_viewSerial;
    }
    // The sea's shaders are built the first time a scene has water or wakes to draw.
    bool anySea = std::any_of(views.begin(), views.end(), [](View const& v) { return v.trails || !v.waters.empty(); });
    if (!m_sea && anySea)
        m_sea = std::make_unique<SeaRenderer>();

    // Camera k of n (0 at the back) owns the k-th slice of the depth range from the far end, so
    // that whatever a later camera draws lies in front of all that the earlier ones draw.
    auto n = static_cast<double>(views.size());
    auto useRange = [&](std::size_t k) {
        auto i = static_cast<double>(k);
        glDepthRange((n - 1.0 - i) / n, (n - i) / n);
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound clockwise seen from outside, and the camera keeps that handedness on screen.
    glFrontFace(GL_CW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The picture starts cleared, or from the front camera's still meshes with their depth.
    bool startsFromStill = keepStillMeshes && !keepPicture && m_keepStill
        && keepStill(views.back(), pixels, 0.0f, static_cast<float>(1.0 / n), clear, !skyFills);
    if (!startsFromStill) {
        m_stillKept = 0;
        glClear(keepPicture || skyFills ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    auto seaLighting = [&](View const& view) {
        SeaRenderer::Lighting lighting = m_lighting;
        lighting.viewProjection = view.viewProjection;
        lighting.eye = view.eye;
        return lighting;
    };

    // The opaque picture front camera first: its meshes, then the sea over them (it hides what
    // lies under it).
    for (std::size_t k = views.size(); k-- > 0;) {
        View const& view = views[k];
        useRange(k);
        drawMeshes(view, view.opaque, false);
        for (View::Water const& w : view.waters) {
            auto const& gpu = upload(w.renderer->mesh);
            bool counted = m_countWater && (m_simpleWaterCounts || w.surface->waterMode != Engine::WaterSurface::WaterMode::Simple);
            if (counted) {
                if (m_waterQueriesUsed == m_waterQueries.size()) {
                    m_waterQueries.push_back(0);
                    glGenQueries(1, &m_waterQueries.back());
                }
                glBeginQuery(GL_SAMPLES_PASSED, m_waterQueries[m_waterQueriesUsed++]);
            }
            m_sea->drawWater(*w.surface, *w.renderer->material, *w.renderer->mesh, w.surface->gameObject().transform().localToWorld(), gpu.vao, gpu.indexCount,
                seaLighting(view));
            if (counted)
                glEndQuery(GL_SAMPLES_PASSED);
        }
    }
    // The sky where no camera drew, at the far end of the back camera's range.
    if (skyFills) {
        useRange(0);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        if (!m_skyProgram) {
            m_skyProgram = buildProgram("sky", kSkyVertex, kSkyFragment);
            m_skyInverse = uniform(m_skyProgram, "uInverseViewProjection");
            m_skyTop = uniform(m_skyProgram, "uTop");
            m_skyHorizon = uniform(m_skyProgram, "uHorizon");
            m_skyGround = uniform(m_skyProgram, "uGround");
        }
        glUseProgram(m_skyProgram);
        glm::mat4 inverse = glm::inverse(views.front().viewProjection);
        glUniformMatrix4fv(m_skyInverse, 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform4fv(m_skyTop, 1, glm::value_ptr(sky.top));
        glUniform4fv(m_skyHorizon, 1, glm::value_ptr(sky.horizon));
        glUniform4fv(m_skyGround, 1, glm::value_ptr(sky.ground));
        glBindVertexArray(m_emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
    }
    // Then what lets the picture through, back camera first: pictures with holes, the wakes on
    // the sea, then glass and other see-through meshes.
    for (std::size_t k = 0; k < views.size(); ++k) {
        View const& view = views[k];
        useRange(k);
        if (!view.cutouts.empty()) {
            glDepthMask(GL_TRUE);
            glEnable(GL_CULL_FACE);
            drawMeshes(view, view.cutouts, false);
        }
        if (view.trails)
            m_sea->drawTrails(runtime, seaLighting(view));
        if (!view.blended.empty()) {
            glDepthMask(GL_TRUE);
            glEnable(GL_CULL_FACE);
            drawMeshes(view, view.blended, true);
        }
    }
    glDepthRange(0.0, 1.0);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}
