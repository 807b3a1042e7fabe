#pragma once
// Levelled loggers: a message at or below the logger's level becomes one formatted line (time
// stamp, level, source file, function, line number, text) for the listener's debugReturn.

#include "relay/common/JString.h"

#include <cstdarg>

namespace Relay::Common
{

namespace DebugLevel
{
enum
{
    FATAL = 0,
    ERRORS = 1,
    WARNINGS = 2,
    INFO = 3,
    ALL = 4
};
}

class BaseListener
{
public:
    virtual ~BaseListener() = default;
    virtual void debugReturn(int debugLevel, const JString& message) = 0;
};

class LogFormatOptions : public ToString
{
public:
    constexpr LogFormatOptions() = default;

    bool getAddDateTime() const { return mAddDateTime; }
    LogFormatOptions& setAddDateTime(bool value);
    bool getAddLevel() const { return mAddLevel; }
    LogFormatOptions& setAddLevel(bool value);
    bool getAddFile() const { return mAddFile; }
    LogFormatOptions& setAddFile(bool value);
    bool getAddFunction() const { return mAddFunction; }
    LogFormatOptions& setAddFunction(bool value);
    // The most scope qualifiers left in front of a function name; the outermost go first.
    unsigned int getMaxNumberOfNamespaces() const { return mMaxNumberOfNamespaces; }
    LogFormatOptions& setMaxNumberOfNamespaces(unsigned int value);
    bool getAddLine() const { return mAddLine; }
    LogFormatOptions& setAddLine(bool value);

    bool operator==(const LogFormatOptions& other) const;
    bool operator!=(const LogFormatOptions& other) const { return !(*this == other); }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    bool mAddDateTime = true;
    bool mAddLevel = true;
    bool mAddFile = true;
    bool mAddFunction = true;
    unsigned int mMaxNumberOfNamespaces = 0xFFFFFFFFu;
    bool mAddLine = true;
};

class Logger : public ToString
{
public:
    // Longest message text, in wide characters; a longer one is delivered cut.
    static constexpr unsigned int MAX_MESSAGE_LENGTH = 64 * 1024;

    constexpr explicit Logger(int debugLevel = DebugLevel::WARNINGS) : mDebugOutputLevel(debugLevel) {}

    bool operator==(const Logger& other) const;
    bool operator!=(const Logger& other) const { return !(*this == other); }

    // Only the last component of `file` reaches the line.
    virtual void log(int debugLevel, const wchar_t* file, const wchar_t* function, bool appendBrackets,
                     unsigned int line, const wchar_t* format, ...) const;
    void vlog(int debugLevel, const wchar_t* file, const wchar_t* function, bool appendBrackets,
              unsigned int line, const wchar_t* format, va_list args) const;

    int getDebugOutputLevel() const { return mDebugOutputLevel; }
    // Levels above 4 are refused; negative ones silence the logger.
    bool setDebugOutputLevel(int debugLevel);
    void setListener(const BaseListener& listener);
    const LogFormatOptions& getFormatOptions() const { return mFormatOptions; }
    void setFormatOptions(const LogFormatOptions& options);

    // The text in UTF-8, left-aligned in a field of `width` bytes; a longer text stays whole.
    static JString padString(JString text, unsigned int width);

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    int mDebugOutputLevel;
    BaseListener* mpListener = nullptr;
    LogFormatOptions mFormatOptions;
};

} // namespace Relay::Common

// Every log site compares the level first, so a disabled message builds none of its arguments.
#define RELAY_COMMON_LOG(logger, level, file, function, line, ...)                                           \
    do                                                                                                       \
    {                                                                                                        \
        if ((logger).getDebugOutputLevel() >= (level))                                                       \
            (logger).log((level), (file), (function), true, (line), __VA_ARGS__);                            \
    } while (false)
