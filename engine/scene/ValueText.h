#pragma once

#include "engine/scene/TypeRegistry.h"

#include <string>
#include <string_view>

namespace Engine {

// A value read from document text, or why it could not be read.
struct ParsedValue {
    Value value;
    std::string error; // empty when the text was a value of the kind
    bool ok() const { return error.empty(); }
};

// Reads one simple value of a field from its text, in the lexical forms every document kind
// shares: booleans "true"/"false" (also 1/0); 32-bit integers with an optional sign; numbers with
// a point as decimal separator and an optional exponent (finite only); text as written;
// vectors as numbers separated by spaces or commas; colours as "#RRGGBB", "#RRGGBBAA" or three or
// four numbers from 0 to 1; enumeration values by name; value types by their own parser.
// Surrounding white space is ignored except in text. References, nested objects and lists are
// the reader's business and are refused here.
ParsedValue parseValueText(FieldKind kind, std::string_view text, FieldInfo const& field);

}
