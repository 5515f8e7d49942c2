/*
 * Turns resource names into files under the resource root and loads them, and reads and writes the
 * program's own files under the data folder. Resource loads go through locate(), which confines
 * the name and tries the kind's extensions, then through readWhole(). Clips and sprites also pass
 * through two process-wide caches keyed by the resolved path, so "a" and "a.png" give one object.
 * Data files use neither locate() nor the caches.
 */
#include "engine/resources/Resources.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/DataFile.h"
#include "engine/core/Paths.h"
#include "engine/resources/ConfinedPath.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Sprite.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

    // The order is a priority: locate() takes the first extension that gives a regular file, so an
    // .xml wins over a .txt beside it.
    std::vector<std::string_view> extensionsOf(ResourceKind kind)
    {
        switch (kind) {
        case ResourceKind::File:
            return {};
        case ResourceKind::Text:
            return { ".xml", ".txt", ".json" };
        case ResourceKind::Audio:
            return { ".wav" };
        case ResourceKind::Sprite:
            return { ".png" };
        case ResourceKind::Prefab:
            return { ".prefab", ".xml" };
        }
        return {};
    }

    std::vector<std::uint8_t> readWhole(fs::path const& file, std::string const& name)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw ResourceError(name, "cannot open " + file.string());
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            throw ResourceError(name, "read error in " + file.string());
        return bytes;
    }

    std::map<fs::path, std::shared_ptr<AudioClip>>& clipCache()
    {
        static std::map<fs::path, std::shared_ptr<AudioClip>> cache;
        return cache;
    }

    std::map<fs::path, std::shared_ptr<Sprite>>& spriteCache()
    {
        static std::map<fs::path, std::shared_ptr<Sprite>> cache;
        return cache;
    }

}

// For "Common/Querys" as Text this tries the bare name, then Common/Querys.xml, .txt and .json,
// and returns the first regular file. A folder called Common/Querys does not count, so the search
// goes on past it.
fs::path Resources::locate(std::string_view name, ResourceKind kind)
{
    fs::path const root = Paths::resourceRoot();
    // The exact name is checked for confinement first, so a refused name is refused whatever
    // extension might follow it.
    fs::path exact = resolveUnder(root, name, MustExist::No);
    std::error_code ec;
    if (fs::is_regular_file(exact, ec))
        return exact;
    for (auto ext : extensionsOf(kind)) {
        fs::path candidate;
        try {
            // Confined anew for each extension, because the longer name may be a link of its own.
            // A refusal ends the search: if a.xml leads outside the root, a.txt is not tried.
            candidate = resolveUnder(root, std::string(name) + std::string(ext), MustExist::No);
        } catch (ResourceError const& e) {
            // Reported under the name the caller gave, not the one tried.
            throw ResourceError(std::string(name), e.reason() + " (as " + e.path() + ")");
        }
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    }
    throw ResourceError(std::string(name), "no such resource under " + root.string());
}

// A refused name reads as absent too, since locate() reports both with ResourceError.
bool Resources::exists(std::string_view name, ResourceKind kind)
{
    try {
        locate(name, kind);
        return true;
    } catch (ResourceError const&) {
        return false;
    }
}

std::vector<std::uint8_t> Resources::readBytes(std::string_view name, ResourceKind kind)
{
    return readWhole(locate(name, kind), std::string(name));
}

std::string Resources::loadText(std::string_view name)
{
    // As stored, a byte-order mark included: the XML loader takes one at the start, as any XML
    // tool does, and refuses a second, so a file reads here as it checks.
    auto bytes = readBytes(name, ResourceKind::Text);
    return std::string(bytes.begin(), bytes.end());
}

std::shared_ptr<AudioClip> Resources::loadClip(std::string_view name)
{
    fs::path file = locate(name, ResourceKind::Audio);
    auto& cache = clipCache();
    if (auto it = cache.find(file); it != cache.end())
        return it->second;
    auto bytes = readWhole(file, std::string(name));
    DecodedAudio audio;
    try {
        audio = decodeWav(bytes);
    } catch (WavFormatError const& e) {
        throw ResourceError(std::string(name), std::string("not a usable WAV clip: ") + e.what());
    }
    auto clip = AudioClip::fromSamples(file.stem().string(), std::move(audio.samples), audio.channels, audio.frequency);
    // Reached only after a successful decode, so a failed load leaves no entry and the next call
    // reads the file again.
    cache.emplace(file, clip);
    return clip;
}

std::shared_ptr<Sprite> Resources::loadSprite(std::string_view name)
{
    fs::path file = locate(name, ResourceKind::Sprite);
    auto& cache = spriteCache();
    if (auto it = cache.find(file); it != cache.end())
        return it->second;
    auto bytes = readWhole(file, std::string(name));
    auto sprite = Sprite::decode(file.stem().string(), bytes);
    cache.emplace(file, sprite);
    return sprite;
}

std::string Resources::loadPrefab(std::string_view name)
{
    auto bytes = readBytes(name, ResourceKind::Prefab);
    return std::string(bytes.begin(), bytes.end());
}

void Resources::releaseSprite(std::string_view name)
{
    try {
        // The name is resolved again to get the key loadSprite() stored; erasing a key that is not
        // there does nothing.
        spriteCache().erase(locate(name, ResourceKind::Sprite));
    } catch (ResourceError const&) {
        // Never loaded, so nothing to drop.
    }
}

void Resources::clearCache()
{
    clipCache().clear();
    spriteCache().clear();
}

fs::path Resources::dataPath(std::string_view name)
{
    return resolveUnder(Paths::dataFolder(), name, MustExist::No);
}

std::vector<std::uint8_t> Resources::readDataFile(std::string_view name)
{
    // Whatever stands there is looked at by the reader, which refuses all but a plain file.
    fs::path file = resolveUnder(Paths::dataFolder(), name, MustExist::No);
    std::string why;
    auto bytes = DataFile::read(file, why);
    // An empty `why` is taken to mean that the file is missing; otherwise the reader's own reason
    // is passed on.
    if (!bytes)
        throw ResourceError(std::string(name), "cannot read " + file.string() + (why.empty() ? std::string(": it is missing") : ": " + why));
    return std::move(*bytes);
}

void Resources::writeDataFile(std::string_view name, std::span<std::uint8_t const> bytes)
{
    std::string const asked(name);
    fs::path file = dataPath(name);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path temp = file;
    // The temporary file sits beside the target, so the rename stays in one folder, and the
    // process id keeps two processes apart: with pid 412, save.dat is first written as
    // save.dat.tmp412.
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::string why;
        DataFile::Handle out = DataFile::open(temp, O_WRONLY | O_CREAT | O_TRUNC, why);
        if (!out)
            throw ResourceError(asked, "cannot write " + temp.string() + ": " + why);
        // write() may take only part of the data: if it accepts 4096 of 10000 bytes, the next turn
        // offers the remaining 5904. An empty span skips the loop and gives an empty file.
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t n = ::write(out.fd(), bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // Zero counts as failure too, since a write without progress could repeat forever. The
            // target has not been touched at this point.
            if (n <= 0) {
                fs::remove(temp, ec);
                throw ResourceError(asked, "write error in " + temp.string());
            }
            done += static_cast<std::size_t>(n);
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw ResourceError(asked, "cannot replace " + file.string());
    }
}

}
