#include "radio/model/Utf8Text.h"

namespace Simulation {

namespace {

    bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

    // The byte length of the character starting at `start`: its lead byte and the continuation bytes after it.
    std::size_t characterEnd(std::string_view text, std::size_t start)
    {
        std::size_t end = start + 1;
        while (end < text.size() && isContinuation(static_cast<unsigned char>(text[end])) && end - start < 4)
            ++end;
        return end;
    }

}

std::size_t utf8Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i = characterEnd(text, i))
        ++count;
    return count;
}

std::string utf8Prefix(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken)
        end = characterEnd(text, end);
    return std::string(text.substr(0, end));
}

}
