#include "engine/resources/ConfinedPath.h"

#include "engine/resources/ResourceError.h"

#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

    bool isInside(fs::path const& root, fs::path const& candidate)
    {
        auto r = root.begin();
        auto c = candidate.begin();
        for (; r != root.end(); ++r, ++c) {
            if (r->empty())
                continue; // a trailing separator on the root
            if (c == candidate.end() || *r != *c)
                return false;
        }
        return true;
    }

}

fs::path resolveUnder(fs::path const& root, std::string_view relative, MustExist mustExist)
{
    std::string const asked(relative);
    if (relative.empty())
        throw ResourceError(asked, "empty path");
    if (relative.front() == '/')
        throw ResourceError(asked, "absolute paths are refused");
    for (char ch : relative)
        if (ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            throw ResourceError(asked, "invalid character in path");

    fs::path rel(asked);
    for (auto const& part : rel)
        if (part == "..")
            throw ResourceError(asked, "\"..\" is refused: resources resolve under their root only");

    std::error_code ec;
    fs::path canonicalRoot = fs::canonical(root, ec);
    if (ec)
        throw ResourceError(asked, "root folder " + root.string() + " is not readable: " + ec.message());
    // weakly_canonical follows every link that exists along the way, so a link inside the root
    // that points outside it is caught here.
    fs::path full = fs::weakly_canonical(canonicalRoot / rel, ec);
    if (ec)
        throw ResourceError(asked, "cannot resolve: " + ec.message());
    if (!isInside(canonicalRoot, full))
        throw ResourceError(asked, "leads outside its root folder");
    // What weakly_canonical leaves unresolved is the part that does not exist yet; a link there
    // is broken, and opening the file to write it would follow the link and create its target,
    // wherever that is.
    fs::path walked;
    for (auto const& part : full) {
        walked /= part;
        if (walked.native().size() <= canonicalRoot.native().size())
            continue;
        if (fs::is_symlink(fs::symlink_status(walked, ec)))
            throw ResourceError(asked, "leads through a broken link");
    }
    if (mustExist == MustExist::Yes && !fs::is_regular_file(full, ec))
        throw ResourceError(asked, "no such file under " + canonicalRoot.string());
    return full;
}

}
