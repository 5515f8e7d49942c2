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
// Faces not baked yet are noted and baked by `prepare`, between frames (the atlas cannot change
// while a frame is being painted); until then the nearest face already baked stands in.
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
    ImFont* face(std::string_view name, bool bold, float pixelSize, bool& syntheticBold);

    // True when faces were asked for that are not baked yet.
    bool hasPending() const { return !m_pending.empty(); }
    // Bakes the pending faces into a new atlas and uploads it; false when nothing changed.
    // Call outside a frame, with the OpenGL back end initialised.
    bool prepare();

    // Baked face sizes, for the ladder.
    static float bucketFor(float pixelSize);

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
    File* file(std::string const& fileName);
    std::string fileFor(std::string_view name, bool bold, bool& found);
    void rebuild();

    std::map<std::string, File> m_files;
    std::map<Key, ImFont*> m_faces;
    std::vector<Key> m_pending;
    std::map<std::string, bool> m_warned;
};

}
