#include "platform/desktop/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/ConfinedPath.h"
#include "engine/resources/ResourceError.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Desktop {

namespace {

    constexpr float kLadder[] = { 10, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 40, 48, 56, 64, 80, 96, 128 };

    // Latin-1 for Spanish and English, plus the punctuation, arrows and shapes the radio's menus use.
    ImWchar const kGlyphRanges[] = {
        0x0020,
        0x00FF,
        0x0100,
        0x017F,
        0x2010,
        0x205E,
        0x2190,
        0x21FF,
        0x25A0,
        0x25FF,
        0,
    };

    // Large faces are the display's digits and headings: Latin-1 is enough, and keeps the atlas
    // within the texture sizes every driver accepts.
    ImWchar const kLargeGlyphRanges[] = {
        0x0020,
        0x00FF,
        0,
    };
    constexpr float kLargeFace = 48.0f;

}

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

float FontLibrary::bucketFor(float pixelSize)
{
    for (float size : kLadder)
        if (size >= pixelSize - 0.01f)
            return size;
    return kLadder[std::size(kLadder) - 1];
}

FontLibrary::File* FontLibrary::file(std::string const& fileName)
{
    auto [it, inserted] = m_files.try_emplace(fileName);
    File& f = it->second;
    if (inserted) {
        try {
            auto path = Engine::resolveUnder(Engine::Paths::resourceRoot(), "fonts/" + fileName);
            std::ifstream in(path, std::ios::binary);
            f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            f.missing = f.bytes.empty();
        } catch (Engine::ResourceError const&) {
            f.missing = true;
        }
    }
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

ImFont* FontLibrary::face(std::string_view name, bool bold, float pixelSize, bool& syntheticBold)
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
    if (auto it = m_faces.find(key); it != m_faces.end())
        return it->second;
    if (std::find_if(m_pending.begin(), m_pending.end(), [&](Key const& k) { return !(k < key) && !(key < k); }) == m_pending.end())
        m_pending.push_back(key);
    // Stand in with the closest face already baked, of the same file when there is one.
    ImFont* best = nullptr;
    float bestDistance = 1e9f;
    for (auto const& [k, font] : m_faces) {
        float distance = std::abs(k.size - key.size) + (k.file == key.file ? 0.0f : 1000.0f);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = font;
        }
    }
    return best ? best : ImGui::GetIO().Fonts->Fonts.empty() ? nullptr
                                                             : ImGui::GetIO().Fonts->Fonts[0];
}

bool FontLibrary::prepare()
{
    auto& io = ImGui::GetIO();
    bool empty = io.Fonts->Fonts.empty();
    if (m_pending.empty() && !empty)
        return false;
    for (Key const& key : m_pending)
        m_faces.emplace(key, nullptr);
    m_pending.clear();
    rebuild();
    return true;
}

void FontLibrary::rebuild()
{
    auto& io = ImGui::GetIO();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
    io.Fonts->TexDesiredWidth = 4096;
    for (auto& [key, font] : m_faces) {
        font = nullptr;
        File* f = key.file.empty() ? nullptr : file(key.file);
        if (!f)
            continue;
        ImFontConfig config;
        // The bytes stay ours: the atlas is rebuilt from them whenever a new size is needed.
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 2;
        config.OversampleV = 1;
        config.PixelSnapH = false;
        font = io.Fonts->AddFontFromMemoryTTF(f->bytes.data(), static_cast<int>(f->bytes.size()), key.size, &config,
            key.size >= kLargeFace ? kLargeGlyphRanges : kGlyphRanges);
    }
    // ImGui needs a font even when no text is drawn, and our files may all be missing.
    if (io.Fonts->Fonts.empty())
        io.Fonts->AddFontDefault();
    for (auto& [key, font] : m_faces)
        if (!font)
            font = io.Fonts->Fonts[0];
    io.Fonts->Build();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

}
