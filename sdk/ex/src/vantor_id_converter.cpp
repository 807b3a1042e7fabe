/*
 * Converts ids between camel case and snake case, changing ASCII letters only. The functions build
 * on one another: upper snake case is made from lower snake case, which is made from lower camel
 * case, so input in either style ends in the same form. Only convertId3To2 handles empty text
 * itself; the others require some.
 */
#include "vantor_id_converter.hpp"

#include <vector>

#include "vantor_assert.hpp"

namespace Vantor::Framework::Ex
{

namespace
{

// Not std::tolower: that depends on the locale and is undefined for the
// negative chars of UTF-8 bytes.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = asciiLower(c);
    return text;
}

std::string uppered(std::string text)
{
    for (char& c : text)
        c = asciiUpper(c);
    return text;
}

// Empty pieces are kept, so "a__b" gives "a", "" and "b", and the result holds at least one
// element, as parts.front() needs.
std::vector<std::string> splitAtUnderscores(const std::string& text)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;)
    {
        const auto end = text.find('_', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

std::string convertId3To2(std::string_view id)
{
    if (id.empty())
        return {};
    return toUpperSnakeCase(id);
}

// Without an underscore only the first letter changes: "ParamAngleX" becomes "paramAngleX". With
// one, the pieces are lowered and rejoined: "PARAM_ANGLE_X" gives the same result.
std::string toLowerCamelCase(std::string_view text)
{
    VTR_EX_REQUIRE(!text.empty(), "vantor_id_converter");
    std::string copy(text);
    copy[0] = asciiLower(copy[0]);

    const std::vector<std::string> parts = splitAtUnderscores(copy);
    if (parts.size() == 1)
        return copy;

    std::string result = lowered(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i)
    {
        std::string part = lowered(parts[i]);
        if (!part.empty())
            part[0] = asciiUpper(part[0]);
        result += part;
    }
    return result;
}

std::string toLowerSnakeCase(std::string_view text)
{
    VTR_EX_REQUIRE(!text.empty(), "vantor_id_converter");
    std::string result;
    // Going through camel case first leaves capitals only at word starts for snake input.
    // "ParamAngleX" becomes "param_angle_x", but a run of capitals is split letter by letter.
    for (const char c : toLowerCamelCase(text))
    {
        if (c >= 'A' && c <= 'Z')
            result += '_';
        result += asciiLower(c);
    }
    return result;
}

std::string toUpperSnakeCase(std::string_view text)
{
    VTR_EX_REQUIRE(!text.empty(), "vantor_id_converter");
    return uppered(toLowerSnakeCase(text));
}

} // namespace Vantor::Framework::Ex
