/*
 * Turns the text of one simple field value into a typed Value, or into a message that quotes the
 * text and says what was expected. parseValueText() trims the text, picks a helper by the field's
 * kind and wraps the outcome with ok() or fail(). The helpers answer nullopt for text they refuse
 * and know nothing of messages, so the wording stays in the switch. No state is kept between
 * calls.
 */
#include "engine/scene/ValueText.h"

#include "engine/core/TextParsing.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

namespace {

    // A scene file's whole number may carry a "+".
    std::optional<int> parseIntValue(std::string_view s)
    {
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        // A second sign is refused here: "++7" arrives as "+7" after the first plus is removed.
        if (s.empty() || s.front() == '+')
            return std::nullopt;
        return parseInt(s);
    }

    // Plain decimal notation only: no "inf", "nan" or hexadecimal forms, which from_chars would take.
    template <class F>
    std::optional<F> parseNumber(std::string_view s)
    {
        // std::from_chars does not accept a leading plus, so one is removed first; "+1.5" is read
        // as "1.5".
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        if (s.empty())
            return std::nullopt;
        for (char c : s)
            if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
                return std::nullopt;
        F v {};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
        // All of the text must be used up: "1.5.2" stops at the second point and is refused. A
        // number too large for F, such as "1e99" for a float, comes back with an error code.
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            return std::nullopt;
        return v;
    }

    // Splits at runs of blanks and commas, so "1, 2,,3" gives three numbers. One bad piece refuses
    // the whole text. Empty text gives an empty vector rather than nullopt, which is why callers
    // must check the count.
    std::optional<std::vector<float>> parseNumbers(std::string_view s)
    {
        std::vector<float> out;
        std::size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && (s[i] == ' ' || s[i] == ',' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
                ++i;
            if (i == s.size())
                break;
            std::size_t j = i;
            while (j < s.size() && !(s[j] == ' ' || s[j] == ',' || s[j] == '\t' || s[j] == '\n' || s[j] == '\r'))
                ++j;
            auto v = parseNumber<float>(s.substr(i, j - i));
            if (!v)
                return std::nullopt;
            out.push_back(*v);
            i = j;
        }
        return out;
    }

    std::optional<glm::vec4> parseColour(std::string_view s)
    {
        if (!s.empty() && s.front() == '#') {
            s.remove_prefix(1);
            if (s.size() != 6 && s.size() != 8)
                return std::nullopt;
            // Alpha starts at 1 and stays so when only three components are given; the numeric
            // form below does the same.
            glm::vec4 c { 0, 0, 0, 1 };
            // Each pair of digits is one component: "#FF8000" gives 255/255 = 1, 128/255 = about
            // 0.502 and 0.
            for (std::size_t k = 0; k < s.size() / 2; ++k) {
                unsigned byte = 0;
                auto [end, ec] = std::from_chars(s.data() + 2 * k, s.data() + 2 * k + 2, byte, 16);
                // The end check catches a pair whose second character is not a digit: "1G" parses
                // as 1 but stops one character early.
                if (ec != std::errc() || end != s.data() + 2 * k + 2)
                    return std::nullopt;
                c[static_cast<int>(k)] = static_cast<float>(byte) / 255.0f;
            }
            return c;
        }
        auto numbers = parseNumbers(s);
        if (!numbers || (numbers->size() != 3 && numbers->size() != 4))
            return std::nullopt;
        glm::vec4 c { 0, 0, 0, 1 };
        for (std::size_t k = 0; k < numbers->size(); ++k) {
            float v = (*numbers)[k];
            // Numeric components are not scaled, so "255 0 0" is refused rather than taken as
            // bytes.
            if (v < 0.0f || v > 1.0f)
                return std::nullopt;
            c[static_cast<int>(k)] = v;
        }
        return c;
    }

    // The message is never empty, and that alone makes ParsedValue::ok() false.
    ParsedValue fail(std::string_view text, std::string expected)
    {
        ParsedValue p;
        p.error = "bad value '" + std::string(text) + "' (" + std::move(expected) + " expected)";
        return p;
    }

    ParsedValue ok(Value v)
    {
        ParsedValue p;
        p.value = std::move(v);
        return p;
    }

}

// The kind is passed apart from the field because a list's items are read with the field's
// itemKind, not its own kind. The field itself is consulted only for its enumeration or value
// type.
ParsedValue parseValueText(FieldKind kind, std::string_view text, FieldInfo const& field)
{
    std::string_view t = trimSpaces(text);
    switch (kind) {
    case FieldKind::Bool:
        if (t == "true" || t == "1")
            return ok({ true });
        if (t == "false" || t == "0")
            return ok({ false });
        return fail(text, "true or false");
    case FieldKind::Int:
        if (auto v = parseIntValue(t))
            return ok({ *v });
        return fail(text, "a whole number");
    case FieldKind::Float:
        if (auto v = parseNumber<float>(t))
            return ok({ *v });
        return fail(text, "a number");
    case FieldKind::Double:
        if (auto v = parseNumber<double>(t))
            return ok({ *v });
        return fail(text, "a number");
    case FieldKind::String:
        // Uses the untrimmed text, since blanks are part of a string's value.
        return ok({ std::string(text) });
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Vec4: {
        std::size_t n = kind == FieldKind::Vec2 ? 2 : kind == FieldKind::Vec3 ? 3
                                                                              : 4;
        auto numbers = parseNumbers(t);
        if (!numbers || numbers->size() != n)
            return fail(text, std::to_string(n) + " numbers");
        auto& v = *numbers;
        if (n == 2)
            return ok({ glm::vec2(v[0], v[1]) });
        if (n == 3)
            return ok({ glm::vec3(v[0], v[1], v[2]) });
        return ok({ glm::vec4(v[0], v[1], v[2], v[3]) });
    }
    case FieldKind::Colour:
        if (auto c = parseColour(t))
            return ok({ *c });
        return fail(text, "a colour #RRGGBB, #RRGGBBAA or 3 or 4 numbers from 0 to 1");
    case FieldKind::Enum:
        // A field without an enumeration, or a name it does not have, falls through to the failure
        // below.
        if (field.enumeration)
            if (auto v = field.enumeration->valueOf(t))
                return ok({ *v });
        return fail(text, field.enumeration ? field.enumeration->allowedNames() : std::string("an enumeration value"));
    case FieldKind::Custom:
        if (field.valueType)
            if (auto v = field.valueType->parse(t))
                return ok({ std::move(*v) });
        return fail(text, field.valueType ? "a " + field.valueType->name : std::string("a value"));
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
    case FieldKind::Object:
    case FieldKind::List:
        break;
    }
    // Reached only by the four kinds that need more than text; the value stays empty and the error
    // is set.
    ParsedValue p;
    p.error = std::string("a ") + fieldKindName(kind) + " is not a simple value";
    return p;
}

}
