#include "app/db/QueryCatalogue.h"

#include "engine/resources/Resources.h"
#include "engine/scene/StrictXml.h"

#include <pugixml.hpp>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

constexpr char kResource[] = "Common/Querys";

// Every text under `node` in document order, walked without recursion: a query nested a million
// elements deep must not exhaust the stack.
std::string textOf(pugi::xml_node node)
{
    std::string out;
    pugi::xml_node at = node.first_child();
    while (at) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata)
            out += at.value();
        if (at.type() == pugi::node_element && at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at && at != node && !at.next_sibling())
            at = at.parent();
        if (!at || at == node)
            break;
        at = at.next_sibling();
    }
    return out;
}

// What tells one file's state from another's: a new resource root, a file rewritten or replaced.
struct FileStamp {
    std::filesystem::path path;
    std::filesystem::file_time_type written {};
    std::uintmax_t size { 0 };
    bool operator==(FileStamp const&) const = default;
};

FileStamp stampOf(std::filesystem::path const& file)
{
    std::error_code ec;
    FileStamp stamp { file, std::filesystem::last_write_time(file, ec), 0 };
    stamp.size = std::filesystem::file_size(file, ec);
    return stamp;
}

}

QueryCatalogue QueryCatalogue::parse(std::string_view text, std::string const& fileName)
{
    pugi::xml_document doc;
    if (auto fault = Engine::loadStrictXml(doc, text))
        throw std::runtime_error(fileName + ":" + std::to_string(fault->line) + ": " + fault->message);
    QueryCatalogue catalogue;
    for (pugi::xml_node node : doc.child("Querys").children("Query")) {
        // Only a query that names an id is found by it, even by the empty one.
        if (node.attribute("id"))
            catalogue.m_firstById.try_emplace(node.attribute("id").value(), catalogue.m_queries.size());
        catalogue.m_queries.push_back({ node.attribute("id").value(), textOf(node) });
    }
    return catalogue;
}

std::shared_ptr<QueryCatalogue const> QueryCatalogue::shipped()
{
    static FileStamp read;
    static std::shared_ptr<QueryCatalogue const> catalogue;
    FileStamp now = stampOf(Engine::Resources::locate(kResource, Engine::ResourceKind::Text));
    if (!catalogue || !(now == read)) {
        catalogue = std::make_shared<QueryCatalogue const>(parse(Engine::Resources::loadText(kResource), kResource));
        read = std::move(now);
    }
    return catalogue;
}

std::string const& QueryCatalogue::sql(std::string_view id) const
{
    static std::string const none;
    auto it = m_firstById.find(std::string(id));
    return it == m_firstById.end() ? none : m_queries[it->second].sql;
}
