#include "platform/desktop/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/ConfinedPath.h"
#include "engine/resources/ResourceError.h"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace Desktop {

namespace {

    constexpr float kLadder[] = { 10, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 40, 48, 56, 64, 80, 96, 128 };

    // Text faces have printable ASCII from the start; anything else is baked when a text shows
    // it. Faces from this size up (the display's digits, headings) start with the space and the
    // stand-in for a missing character alone: each of their glyphs costs as much as a small face.
    constexpr unsigned kFirstBaked = 0x20;
    constexpr unsigned kLastBaked = 0x7E;
    constexpr float kLargeFace = 48.0f;
    constexpr unsigned kCodepoints = 0x10000;

    // A space under 0.4 of a digit runs words together (the segment faces draw one a fifth of
    // a digit wide); such a face gets half a digit. Proportional faces lie near 0.5 already.
    constexpr float kNarrowSpace = 0.4f;
    constexpr float kWordSpace = 0.5f;

    ImFontGlyph* glyphOf(ImFont& font, unsigned codepoint)
    {
        for (ImFontGlyph& glyph : font.Glyphs)
            if (glyph.Codepoint == codepoint)
                return &glyph;
        return nullptr;
    }

    void widenNarrowSpace(ImFont& font)
    {
        ImFontGlyph* space = glyphOf(font, ' ');
        ImFontGlyph* digit = glyphOf(font, '0');
        if (!space || !digit || space->AdvanceX >= kNarrowSpace * digit->AdvanceX)
            return;
        space->AdvanceX = kWordSpace * digit->AdvanceX;
        if (font.IndexAdvanceX.Size > ' ')
            font.IndexAdvanceX[' '] = space->AdvanceX;
    }

}

FontLibrary::FontLibrary()
{
    // The back end makes its shader and its own RGBA atlas on first use; make them now and drop
    // that atlas, so that the one on the card is ours.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
}

FontLibrary::~FontLibrary() { destroyTexture(); }

float FontLibrary::bucketFor(float pixelSize)
{
    for (float size : kLadder)
        if (size >= pixelSize - 0.01f)
            return size;
    return kLadder[std::size(kLadder) - 1];
}

bool FontLibrary::read(std::string const& fileName, File& f)
{
    try {
        auto path = Engine::resolveUnder(Engine::Paths::resourceRoot(), "fonts/" + fileName);
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        auto size = static_cast<std::streamoff>(in.tellg());
        if (in && size > 0) {
            f.bytes.resize(static_cast<std::size_t>(size));
            in.seekg(0);
            in.read(reinterpret_cast<char*>(f.bytes.data()), size);
            if (!in)
                f.bytes.clear();
        }
    } catch (Engine::ResourceError const&) {
        f.bytes.clear();
    }
    return !f.bytes.empty();
}

FontLibrary::File* FontLibrary::file(std::string const& fileName)
{
    auto [it, inserted] = m_files.try_emplace(fileName);
    File& f = it->second;
    if (inserted)
        f.missing = !read(fileName, f);
    return f.missing ? nullptr : &f;
}

std::string FontLibrary::fileFor(std::string_view name, bool bold, bool& found)
{
    std::string base(name.empty() ? kDefaultFont : name);
    if (base.starts_with("fonts/"))
        base.erase(0, 6);
    if (base.size() > 4 && (base.ends_with(".ttf") || base.ends_with(".otf")))
        base.erase(base.size() - 4);
    if (bold && file(base + "-Bold.ttf")) {
        found = true;
        return base + "-Bold.ttf";
    }
    found = file(base + ".ttf") != nullptr;
    return base + ".ttf";
}

bool FontLibrary::ask(Face& face, float size, std::string_view text)
{
    if (face.asked.empty()) {
        face.asked.assign(kCodepoints, false);
        for (unsigned c = kFirstBaked; c <= kLastBaked; ++c)
            face.asked[c] = size < kLargeFace || c == ' ' || c == '?';
    }
    bool added = false;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead >= kFirstBaked && !face.asked[lead]) {
                face.asked[lead] = true;
                added = true;
            }
            ++i;
            continue;
        }
        // UTF-8: the lead byte gives the length; a broken sequence is skipped a byte at a time.
        std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
            : (lead & 0xF8) == 0xF0                                            ? 4
                                                                               : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        unsigned codepoint = lead & (0x7Fu >> length);
        bool whole = true;
        for (std::size_t k = 1; k < length && whole; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3Fu);
        }
        i += whole ? length : 1;
        if (whole && codepoint < kCodepoints && !face.asked[codepoint]) {
            face.asked[codepoint] = true;
            added = true;
        }
    }
    return added;
}

ImFont* FontLibrary::face(std::string_view name, bool bold, float pixelSize, bool& syntheticBold, std::string_view text)
{
    bool found = false;
    std::string fileName = fileFor(name, bold, found);
    if (!found) {
        if (!m_warned[fileName]) {
            m_warned[fileName] = true;
            Engine::Log::warning("font \"" + std::string(name) + "\" is not under fonts/; drawing with " + kDefaultFont);
        }
        fileName = fileFor(kDefaultFont, bold, found);
    }
    syntheticBold = bold && !fileName.ends_with("-Bold.ttf");
    Key key { found ? fileName : std::string(), bucketFor(pixelSize) };
    auto [it, inserted] = m_faces.try_emplace(key);
    if (ask(it->second, key.size, text) && !inserted)
        m_newGlyphs = true;
    if (inserted)
        m_pending.push_back(key);
    if (it->second.font)
        return it->second.font;
    // Stand in with the closest face already baked, of the same file when there is one.
    ImFont* best = nullptr;
    float bestDistance = 1e9f;
    for (auto const& [k, f] : m_faces) {
        if (!f.font)
            continue;
        float distance = std::abs(k.size - key.size) + (k.file == key.file ? 0.0f : 1000.0f);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = f.font;
        }
    }
    return best ? best : ImGui::GetIO().Fonts->Fonts.empty() ? nullptr
                                                             : ImGui::GetIO().Fonts->Fonts[0];
}

bool FontLibrary::prepare()
{
    if (!hasPending() && m_texture)
        return false;
    m_pending.clear();
    m_newGlyphs = false;
    rebuild();
    return true;
}

void FontLibrary::rebuild()
{
    auto& io = ImGui::GetIO();
    io.Fonts->Clear();
    // The atlas is as tall as its glyphs need, not rounded up to a power of two.
    io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (auto& [key, face] : m_faces) {
        face.font = nullptr;
        File* f = key.file.empty() ? nullptr : file(key.file);
        // The bytes were let go after the last bake; a file gone since draws as a missing one.
        if (f && f->bytes.empty() && !read(key.file, *f))
            f = nullptr;
        if (!f)
            continue;
        if (face.asked.empty())
            ask(face, key.size, {});
        // Runs of asked characters, as the atlas takes them: pairs of first and last, then 0.
        face.ranges.clear();
        for (unsigned c = 1; c < kCodepoints; ++c) {
            if (!face.asked[c])
                continue;
            unsigned last = c;
            while (last + 1 < kCodepoints && face.asked[last + 1])
                ++last;
            face.ranges.push_back(static_cast<ImWchar>(c));
            face.ranges.push_back(static_cast<ImWchar>(last));
            c = last;
        }
        face.ranges.push_back(0);
        ImFontConfig config;
        // The bytes stay ours: the atlas is rebuilt from the files whenever a new size is needed.
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 2;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        face.font = io.Fonts->AddFontFromMemoryTTF(f->bytes.data(), static_cast<int>(f->bytes.size()), key.size, &config, face.ranges.data());
        // The atlas keeps a copy of bytes it does not own for every face it is given, half a
        // megabyte and more a face; each face reads our one copy of its file instead.
        ImFontConfig& added = io.Fonts->ConfigData.back();
        if (added.FontData != f->bytes.data()) {
            IM_FREE(added.FontData);
            added.FontData = f->bytes.data();
            added.FontDataOwnedByAtlas = false;
        }
    }
    // ImGui needs a font even when no text is drawn, and our files may all be missing.
    if (io.Fonts->Fonts.empty())
        io.Fonts->AddFontDefault();
    for (auto& [key, face] : m_faces)
        if (!face.font)
            face.font = io.Fonts->Fonts[0];
    io.Fonts->Build();
    // Baked, the faces need neither their settings nor the font files until the next bake,
    // which reads the files again: a megabyte and a half less while texts are only drawn.
    io.Fonts->ClearInputData();
    for (auto& [name, f] : m_files)
        std::vector<unsigned char>().swap(f.bytes);
    m_stats = { io.Fonts->TexWidth, io.Fonts->TexHeight, io.Fonts->Fonts.Size, 0 };
    for (ImFont* font : io.Fonts->Fonts) {
        widenNarrowSpace(*font);
        m_stats.glyphs += font->Glyphs.Size;
    }
    upload();
    ++m_revision;
}

void FontLibrary::upload()
{
    auto& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    destroyTexture();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // One byte of coverage a pixel, read as white of that opacity: a quarter of the RGBA copy.
    GLint const coverageAsAlpha[] = { GL_ONE, GL_ONE, GL_ONE, GL_RED };
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, coverageAsAlpha);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_texture = texture;
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)));
    // The picture is on the graphics card now; the next bake starts again from the font files.
    io.Fonts->ClearTexData();
}

void FontLibrary::destroyTexture()
{
    if (!m_texture)
        return;
    GLuint texture = m_texture;
    glDeleteTextures(1, &texture);
    m_texture = 0;
    ImGui::GetIO().Fonts->SetTexID(nullptr);
}

}
