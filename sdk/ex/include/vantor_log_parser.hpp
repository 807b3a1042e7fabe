#pragma once

// Splits one log line of the core or the SDK framework into its level and its
// bare text, so the application can route it with a matching severity.
//
// The lines look like "[VTR][E]text\n" (framework) or "[VTR] [E]text\n"
// (core). The parser neither owns nor copies the line: it is a stack value over
// a line the caller keeps alive, and every result is a view into that line.
// It is called from inside the SDK's own logging, so it never throws and never
// reads outside the line: any line that is not of those two shapes reads as
// level 5 with the whole line as its text.

#include <string_view>

namespace Vantor::Framework::Ex
{

class MessageParser
{
public:
    // 0 V, 1 D, 2 I, 3 W, 4 E; 5 for anything else.
    enum Level : int
    {
        Verbose = 0,
        Debug = 1,
        Info = 2,
        Warning = 3,
        Error = 4,
        Unknown = 5
    };

    explicit MessageParser(const char* line) noexcept : m_line(line) {}

    // The line from its level letter on; the whole line when it has no tag.
    std::string_view withoutTag() const noexcept;
    // The one-letter level, or an empty view.
    std::string_view typeString() const noexcept;
    int type() const noexcept;
    // The text after the level bracket without the final line feed; the whole
    // line, unchanged, when it has no level bracket.
    std::string_view message() const noexcept;

private:
    struct Parts
    {
        std::string_view level;
        std::string_view text;
    };

    std::string_view line() const noexcept;
    Parts split() const noexcept;

    const char* m_line;
};

} // namespace Vantor::Framework::Ex
