#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;

namespace Desktop {

// The fonts texts are drawn with, by resource name under resources/fonts/ ("DejaVuSans" or
// "DejaVuSans.ttf"), baked into Dear ImGui's atlas at a ladder of pixel sizes. A text asks for
// a name and a size and gets the face baked at the nearest size at or above it, drawn scaled.
//
// Only the sizes and characters texts ask for are baked: faces for text have printable ASCII,
// large ones (the display's digits) only what they showed, and any other character joins its
// face the first time a text shows it. Faces and characters not
// baked yet are noted and baked by `prepare`, between frames (the atlas cannot change while a
// frame is being painted); until then the nearest face already baked stands in. The atlas lives
// on the graphics card only, as one channel of coverage.
//
// A face whose space is narrower than half its digit (the segment faces of the radio's display)
// gets a space of half a digit, so that words stay apart.
class FontLibrary {
public:
    // The font used when a text names none or one that does not exist.
    static constexpr char const* kDefaultFont = "DejaVuSans";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(FontLibrary const&) = delete;
    FontLibrary& operator=(FontLibrary const&) = delete;

    // The face for a text in `name` (its "-Bold" sibling when `bold` and it exists) at
    // `pixelSize`. Sets `syntheticBold` when bold was asked for but there is no bold face.
    // `text` is what will be drawn with it: characters the face does not have baked yet are noted.
    ImFont* face(std::string_view name, bool bold, float pixelSize, bool& syntheticBold, std::string_view text = {});

    // True when faces were asked for that are not baked yet.
    bool hasPending() const { return !m_pending.empty() || m_newGlyphs; }
    // Bakes the pending faces into a new atlas and uploads it; false when nothing changed.
    // Call outside a frame, with the OpenGL back end initialised.
    bool prepare();

    // Baked face sizes, for the ladder.
    static float bucketFor(float pixelSize);

    // The atlas as last baked (tests, the benchmark): its pixel size, and how many faces and glyphs.
    struct AtlasStats {
        int width { 0 };
        int height { 0 };
        int faces { 0 };
        int glyphs { 0 };
    };
    AtlasStats const& atlasStats() const { return m_stats; }
    // Counts the bakes, so that pictures drawn with the atlas know when it changed.
    unsigned revision() const { return m_revision; }

private:
    struct File {
        std::vector<unsigned char> bytes;
        bool missing { false };
    };
    struct Key {
        std::string file;
        float size;
        bool operator<(Key const& o) const { return file != o.file ? file < o.file : size < o.size; }
    };
    // A face as baked: the characters it was asked for (printable ASCII and beyond), whether or
    // not its file has them, and the ranges handed to the atlas, which must outlive the bake.
    struct Face {
        ImFont* font { nullptr };
        std::vector<bool> asked;
        std::vector<unsigned short> ranges;
    };
    // The file of that name under fonts/, read the first time it is asked for; nothing when it
    // cannot be read. Its bytes are let go after each bake (see rebuild).
    File* file(std::string const& fileName);
    static bool read(std::string const& fileName, File& f);
    std::string fileFor(std::string_view name, bool bold, bool& found);
    // Notes the characters of `text` that `face` was not asked for yet; true when there were any.
    static bool ask(Face& face, float size, std::string_view text);
    void rebuild();
    void upload();
    void destroyTexture();

    std::map<std::string, File> m_files;
    std::map<Key, Face> m_faces;
    std::vector<Key> m_pending;
    bool m_newGlyphs { false };
    std::map<std::string, bool> m_warned;
    unsigned m_texture { 0 };
    unsigned m_revision { 0 };
    AtlasStats m_stats;
};

}
