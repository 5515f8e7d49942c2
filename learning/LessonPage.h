#pragma once

#include <glm/glm.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Runtime;
}

// A lesson page document that cannot be shown: what() reads "FILE:LINE: message".
class LessonPageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One block of a lesson page, stacked top to bottom.
struct LessonBlock {
    enum class Kind { Title,
        Heading,
        Paragraph,
        Bullets,
        Note,
        Image,
        Table };
    Kind kind { Kind::Paragraph };
    // Title, Heading, Paragraph, Note: the text with its inline markup as rich text.
    std::string text;
    // Bullets: one rich text per item.
    std::vector<std::string> items;
    // Table: rows of cells (rich text); the first row is a header when `headerRow`.
    std::vector<std::vector<std::string>> rows;
    std::vector<float> columnWidths;
    bool headerRow { true };
    // Image: the sprite's resource name, its size on the page and a caption under it.
    std::string sprite;
    glm::vec2 size { 0.0f };
    std::string caption;
};

// The page of one lesson, read from its document under Lessons/<code>/Chapter<n>/ (the format
// is described in docs/lessons.md), and laid out as scene objects: a column of titles,
// paragraphs, bullet lists, highlighted notes, pictures and tables, as tall as its texts need.
class LessonPage {
public:
    // The page width the lesson screen lays pages out at.
    static constexpr float kDefaultWidth = 1100.0f;

    // Reads a page document from the resource root. Throws LessonPageError (a missing or
    // unreadable document, bad XML, an unknown element or attribute).
    static LessonPage load(std::string_view resourcePath);
    static LessonPage parse(std::string_view xml, std::string const& fileName);
    // The page shown in place of a lesson that cannot be shown.
    static LessonPage notAvailable(std::string const& title, std::string const& message);

    std::vector<LessonBlock> blocks;

    // Makes the page under `parent`: one object "LessonContent" anchored at the top centre of
    // its parent, `width` wide and as tall as its blocks, pivot at its top edge (the page zooms
    // about its top centre). Returns it.
    Engine::GameObject& build(Engine::Runtime& runtime, Engine::GameObject& parent, float width = kDefaultWidth) const;

    // Every text of the page without markup, in order (tests and the language checks).
    std::string plainText() const;
};
