#pragma once

#include "platform/desktop/SeaRenderer.h"

#include "engine/render/Environment.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Camera;
class Mesh;
class MeshRenderer;
class Runtime;
}

namespace Desktop {

class TextureCache;

// Whether the OpenGL renderer of that name (GL_RENDERER) draws on the processor, with no
// graphics card: Mesa's llvmpipe and softpipe.
bool drawsInSoftware(char const* renderer);

// How the 3D pass draws at a graphics quality. On a graphics card the cameras draw at the
// window's resolution, except at the lowest quality, which halves it with the materials'
// textures while the sea shows. On the processor every shaded pixel counts: the detailed water
// of the higher qualities, shaded pixel by pixel, cannot fill the whole window sixty times a
// second, so a picture showing such water is drawn at a reduced scale and stretched smooth over
// the window (the UI keeps its resolution), while the cameras' textures (the plotter's chart)
// keep their full size and pictures where that water does not show (the radio's and the
// plotter's close views, the dashboard hiding the sea) their full resolution. The lowest quality
// keeps the close views at full resolution too, its chart at full size with them: the devices'
// captions and the chart's names must stay legible there.
struct PictureScale {
    float screen { 1.0f };
    bool smooth { false };
    float targets { 1.0f };
    bool onlyWithDetailedWater { false };
    // With onlyWithDetailedWater: the simple water counts as well.
    bool simpleWaterCounts { false };
};
PictureScale pictureScaleFor(bool lowestQuality, bool software);

// The 3D pass: every active camera draws the sky (or its clear colour) and every mesh renderer
// with a simple lit material: base colour × texture, lit by the flat ambient light and the sun,
// plus emission; water surfaces and wake trails are drawn by the sea's own pass (SeaRenderer).
// A camera that clears only depth draws over the cameras before it on the same target. Cameras with a target texture draw (renderTargets) before anything shows their
// texture; screen cameras (renderScreen) draw by depth.
//
// Drawing is ordered for a software rasteriser, where every shaded pixel counts: opaque meshes
// nearest first, so that the depth test skips what they hide; the sky last of the opaque
// picture, only where nothing else was drawn; and a near camera drawn over a far one on the same
// viewport (the bridge over the distant sea) takes the front part of the depth range, drawn
// before the far one, so the far camera shades only what the near one leaves uncovered.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(SceneRenderer const&) = delete;
    SceneRenderer& operator=(SceneRenderer const&) = delete;

    // Draws the cameras that render into textures, each into its target.
    void renderTargets(Engine::Runtime& runtime);
    // Draws the screen cameras into the screen of `screenSize` pixels, by depth, black where
    // none draws. Returns false when no camera drew to the screen.
    bool renderScreen(Engine::Runtime& runtime, glm::ivec2 screenSize);

    // Multisample count for the cameras' pictures: 0 or 1 draws straight into the target; more
    // draws into a multisampled framebuffer of that many samples (at most what the driver offers)
    // that is then resolved into the target, which smooths the edges of meshes. A screen without
    // a depth buffer has cameras that draw meshes draw into such a copy of one sample.
    void setSamples(int samples);
    int samples() const { return m_samples; }
    // The share of the window's width and height the screen cameras draw at (1 by default): below
    // 1 they draw into a copy that much smaller, stretched over the window, for a slow machine
    // where every shaded pixel counts. Only the 3D picture: the UI keeps the window's resolution.
    // Stretched smooth, each window pixel blends the copy's four nearest; otherwise it takes the
    // nearest (about 2 ms a frame less in software at half size, edges stepping by the scale).
    // With `onlyWithDetailedWater` the scale applies only while water shaded pixel by pixel shows
    // on the screen (a twenty-fifth of the picture or more at the last frame), or any water with
    // `simpleWaterCounts`; other pictures are drawn at the window's resolution.
    void setPictureScale(float scale, bool smooth = false, bool onlyWithDetailedWater = false, bool simpleWaterCounts = false);
    float pictureScale() const { return m_pictureScale; }
    // Whether the last screen picture was drawn at the reduced scale (tests).
    bool screenReduced() const { return m_screenReduced; }
    bool pictureSmooth() const { return m_pictureSmooth; }
    // The share of their own size the cameras drawing into textures (the plotter's chart) draw
    // at (1 by default), while the screen's picture is drawn reduced: with the screen at the
    // window's resolution (a close view) they draw at their full size.
    void setTargetScale(float scale);

    // Keeping the picture of still meshes (in software): the opaque meshes the front camera of
    // the screen sees in the same place, turn and light as the frames before (the bridge round its
    // own camera) are drawn once into a picture with its depth, which each frame's picture then
    // starts from instead of a cleared one; whatever else the cameras see is drawn over it as
    // before. The picture is drawn again as soon as one of those meshes moves, turns or changes,
    // another keeps still long enough to join them, or the light on them turns.
    void setKeepStillMeshes(bool keep);
    // How many meshes the last screen picture took from the kept picture, and how many times that
    // picture has been drawn (tests, statistics).
    std::size_t stillMeshesKept() const { return m_stillKept; }
    std::uint64_t stillPicturesDrawn() const { return m_stillDrawn; }

    // Meshes uploaded and still alive (tests, statistics).
    std::size_t meshesOnGpu() const { return m_meshes.size(); }

    // Draws the pixels `from` of a colour texture in the window's byte order over the pixels
    // `to` of a target, opaque (the software renderer copies that in its fast path).
    void drawPicture(GLuint texture, glm::ivec2 textureSize, glm::ivec4 from, GLuint framebuffer, glm::ivec4 to);

private:
    struct GpuMesh {
        std::weak_ptr<Engine::Mesh> owner;
        std::uint64_t version { 0 };
        GLuint vao { 0 }, vbo { 0 }, ebo { 0 };
        GLsizei indexCount { 0 };
        // The distance of its farthest vertex from its origin.
        float radius { 0.0f };
    };
    // One variant of the mesh shader: lit or unlit, sampling a texture or not.
    struct MeshProgram {
        GLuint id { 0 };
        GLint model { -1 }, viewProjection { -1 }, normalMatrix { -1 }, uvTransform { -1 }, color { -1 }, texture { -1 };
        GLint ambient { -1 }, toSun { -1 }, sunColor { -1 }, emission { -1 };
        // The view whose matrices and light were last set on it.
        std::uint64_t view { 0 };
    };
    struct View;
    struct Multisampled {
        GLuint framebuffer { 0 }, color { 0 }, depth { 0 };
        // Without anti-aliasing the colour is a texture in the window's own byte order.
        GLuint colorTexture { 0 };
        bool used { true };
    };
    // The copy drawn into at that size, made on first use; null when it cannot be made.
    Multisampled const* multisampled(glm::ivec2 size);
    // A framebuffer of `size` with a depth buffer and `samples` samples (a colour texture in the
    // window's byte order with fewer than two); nothing when the driver cannot make it.
    std::optional<Multisampled> makeBuffer(glm::ivec2 size, int samples);
    static void releaseBuffer(Multisampled& buffer);
    void releaseMultisampled();
    void dropUnusedMultisampled();
    // Draws cameras[first, last) of one target, the later ones over the earlier ones.
    void drawCameras(Engine::Runtime& runtime, std::vector<Engine::Camera*> const& cameras, glm::ivec2 targetSize, GLuint framebuffer, bool drawnBefore);
    // keepPicture: clear only depth, over what an earlier camera drew there this frame. `stack`
    // holds the cameras of one viewport, the first at the back.
    // With `keepStill`, the stack's front camera may start from the picture of its still meshes.
    void drawStack(Engine::Runtime& runtime, std::vector<Engine::Camera const*> const& stack, glm::ivec4 pixels, bool keepPicture, bool keepStill = false);
    // Splits the front view's opaque meshes into those kept in the still picture and the rest;
    // draws that picture again when what it shows changed. Returns false when no mesh is still.
    bool keepStill(View& view, glm::ivec4 pixels, float depthNear, float depthFar, glm::vec4 clear, bool clearColor);
    View prepare(Engine::Runtime& runtime, Engine::Camera const& camera, glm::ivec4 pixels);
    static SeaRenderer::Lighting lighting(Engine::Runtime& runtime, Engine::Environment::SkyColors const& sky);
    // A digest of everything the cameras of one target would draw there; none when the picture
    // moves by itself (water, wakes) or shows a picture of unknown content.
    std::optional<std::uint64_t> pictureKey(Engine::Runtime& runtime, std::vector<Engine::Camera*> const& cameras, glm::ivec2 targetSize);
    struct ViewItem;
    void drawMeshes(View const& view, std::vector<ViewItem> const& items, bool blended);
    // Draws items[first, last), opaque and untextured, in one draw.
    void drawBatch(View const& view, std::vector<ViewItem> const& items, std::size_t first, std::size_t last);
    MeshProgram& meshProgram(bool lit, bool textured);
    std::vector<Engine::Camera*> cameras(Engine::Runtime& runtime, bool toTextures) const;
    GpuMesh const& upload(std::shared_ptr<Engine::Mesh> const& mesh);
    void release(GpuMesh& mesh);
    void dropDeadMeshes();

    TextureCache& m_textures;
    MeshProgram m_meshPrograms[4];
    GLuint m_skyProgram { 0 };
    GLuint m_copyProgram { 0 };
    struct BatchVertex {
        glm::vec3 position;
        glm::vec4 color;
    };
    GLuint m_batchProgram { 0 }, m_batchVao { 0 }, m_batchVbo { 0 }, m_batchEbo { 0 };
    GLint m_batchViewProjection { -1 };
    std::vector<BatchVertex> m_batchVertices;
    std::vector<std::uint32_t> m_batchIndices;
    GLint m_copyRect { -1 };
    GLint m_skyInverse { -1 }, m_skyTop { -1 }, m_skyHorizon { -1 }, m_skyGround { -1 };
    std::uint64_t m_viewSerial { 0 };
    // Counts the pictures drawn that move by themselves, to tell their frames apart.
    std::uint64_t m_movingPictures { 0 };
    GLuint m_emptyVao { 0 };
    GLuint m_squareOnSampler { 0 };
    std::map<Engine::Mesh const*, GpuMesh> m_meshes;
    int m_samples { 0 };
    float m_pictureScale { 1.0f };
    bool m_pictureSmooth { false };
    bool m_scaleOnlyWithDetailedWater { false };
    bool m_simpleWaterCounts { false };
    float m_targetScale { 1.0f };
    // The last screen picture was drawn at the reduced scale.
    bool m_screenReduced { true };
    GLuint m_smoothSampler { 0 };
    // The detailed water's pixels on the screen, counted as it is drawn (one query a draw) and
    // read at the next frame, against the area of the pictures drawn.
    std::vector<GLuint> m_waterQueries;
    std::size_t m_waterQueriesUsed { 0 };
    std::uint64_t m_waterQueryArea { 0 };
    bool m_countWater { false };
    bool m_waterCounted { false };
    std::map<std::pair<int, int>, Multisampled> m_multisampled;
    // The window's own framebuffer has a depth buffer (it has none when only the UI needs it).
    bool m_screenDepth { true };
    std::unique_ptr<SeaRenderer> m_sea;
    // The light of the viewport being drawn, for the meshes and the sea.
    SeaRenderer::Lighting m_lighting;

    // How long each of the front camera's meshes has kept its place before it, and the picture of
    // those that kept it long enough.
    struct StillTrack {
        glm::mat4 placement { 1.0f };
        int frames { 0 };
        std::uint64_t seen { 0 };
    };
    struct StillMesh {
        Engine::MeshRenderer const* renderer { nullptr };
        // Held weakly: a mesh made later at a freed one's address is another mesh.
        std::weak_ptr<Engine::Mesh> mesh;
        std::uint64_t meshVersion { 0 };
        glm::mat4 placement { 1.0f };
        glm::vec4 color { 0.0f };
        glm::vec3 emission { 0.0f };
        bool unlit { false };
        std::string textureName;
        GLuint texture { 0 };
        glm::vec4 uvTransform { 0.0f };
    };
    struct StillPicture {
        std::optional<Multisampled> buffer;
        Engine::Camera const* camera { nullptr };
        glm::ivec2 size { 0 };
        glm::ivec4 pixels { 0 };
        glm::mat4 projection { 1.0f };
        float depthNear { 0.0f }, depthFar { 0.0f };
        glm::vec4 clear { 0.0f };
        bool clearColor { false };
        glm::vec3 ambient { 0.0f }, toSun { 0.0f }, sunColor { 0.0f };
        std::uint64_t textures { 0 };
        std::vector<StillMesh> meshes;
        bool used { false };
    };
    bool m_keepStill { false };
    std::map<Engine::MeshRenderer const*, StillTrack> m_stillTracks;
    std::uint64_t m_stillFrame { 0 };
    StillPicture m_still;
    std::size_t m_stillKept { 0 };
    std::uint64_t m_stillDrawn { 0 };
    glm::ivec2 m_drawSize { 0 };
};

}
