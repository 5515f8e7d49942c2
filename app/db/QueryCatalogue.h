#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The SQL of the trainer's queries by id, as the resource "Common/Querys" gives it: a <Querys>
// root of <Query id="..."> elements whose text (every text inside, in document order) is the
// statement. Read once and looked up by id in constant time, however large the document.
class QueryCatalogue {
public:
    struct Query {
        std::string id; // empty for a <Query> without an id
        std::string sql;
    };

    // The catalogue of a document; throws std::runtime_error naming `fileName` and the line when
    // the text is not well-formed XML. A root other than <Querys> holds no query.
    static QueryCatalogue parse(std::string_view text, std::string const& fileName);
    // The catalogue of the resource "Common/Querys", parsed at its first use and again only when
    // the file it stands for changes (another resource root, a file rewritten); throws the
    // resource's error when it cannot be read, as parse when it is not XML.
    static std::shared_ptr<QueryCatalogue const> shipped();

    // The SQL of the first query with this id; empty when there is none.
    std::string const& sql(std::string_view id) const;
    // Every query in document order.
    std::vector<Query> const& queries() const { return m_queries; }

private:
    std::vector<Query> m_queries;
    // Where each id first appears in m_queries.
    std::unordered_map<std::string, std::size_t> m_firstById;
};
