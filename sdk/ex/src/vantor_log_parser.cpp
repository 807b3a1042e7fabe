#include "vantor_log_parser.hpp"

namespace Vantor::Framework::Ex
{

std::string_view MessageParser::line() const noexcept
{
    return m_line ? std::string_view(m_line) : std::string_view();
}

namespace
{

// Where the level of a tagged line starts: two bytes after the tag's "]" (the
// framework's "[", or the core's blank), and past the core's "[" as well, so
// both forms give the level letter first. npos when the line has no tag or
// ends inside it.
std::string_view::size_type levelStart(std::string_view line) noexcept
{
    const auto tagEnd = line.find(']');
    if (tagEnd == std::string_view::npos || tagEnd + 2 > line.size())
        return std::string_view::npos;
    auto start = tagEnd + 2;
    if (start < line.size() && line[start] == '[' && line[tagEnd + 1] == ' ')
        ++start;
    return start;
}

} // namespace

std::string_view MessageParser::withoutTag() const noexcept
{
    const std::string_view whole = line();
    const auto start = levelStart(whole);
    return start == std::string_view::npos ? whole : whole.substr(start);
}

MessageParser::Parts MessageParser::split() const noexcept
{
    const std::string_view whole = line();
    const auto start = levelStart(whole);
    if (start == std::string_view::npos)
        return {{}, whole};

    const std::string_view rest = whole.substr(start);
    const auto levelEnd = rest.find(']');
    // Without a letter inside the bracket, or without even the line feed after
    // it, the line is not one of ours.
    if (levelEnd == std::string_view::npos || levelEnd == 0 || levelEnd + 1 == rest.size())
        return {{}, whole};

    std::string_view text = rest.substr(levelEnd + 1);
    // Every line ends in a line feed; it goes unexamined.
    text.remove_suffix(1);
    return {rest.substr(levelEnd - 1, 1), text};
}

std::string_view MessageParser::typeString() const noexcept
{
    return split().level;
}

int MessageParser::type() const noexcept
{
    const std::string_view letter = typeString();
    constexpr std::string_view letters[] = {"V", "D", "I", "W", "E"};
    for (int level = Verbose; level <= Error; ++level)
    {
        if (letter == letters[level])
            return level;
    }
    return Unknown;
}

std::string_view MessageParser::message() const noexcept
{
    return split().text;
}

} // namespace Vantor::Framework::Ex
