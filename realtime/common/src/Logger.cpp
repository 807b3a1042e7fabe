/*
 * Turns a log call into one line of text and hands it to a listener. log() packs its arguments for
 * vlog(), which drops the message if its level is too high or no listener is set. Otherwise vlog()
 * builds the optional columns chosen in LogFormatOptions in a fixed order, pads them to constant
 * widths, adds the formatted message and calls debugReturn(). The helpers at the top produce the
 * single columns.
 */
#include "relay/common/Logger.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"

#include <cstdio>
#include <ctime>
#include <cwchar>
#include <sys/time.h>

namespace Relay::Common
{
namespace
{
const wchar_t* levelName(int level)
{
    switch (level)
    {
    case DebugLevel::FATAL:
        return L"FATAL";
    case DebugLevel::ERRORS:
        return L"ERROR";
    case DebugLevel::WARNINGS:
        return L"WARNING";
    case DebugLevel::INFO:
        return L"INFO";
    case DebugLevel::ALL:
        return L"DEBUG";
    default:
        return L"UNKNOWN";
    }
}

const wchar_t* boolText(bool value)
{
    return value ? L"true" : L"false";
}

JString timeStamp()
{
    timeval now;
    gettimeofday(&now, nullptr);
    tm local;
    localtime_r(&now.tv_sec, &local);
    // Date and time take 19 characters plus the terminator; the comma and six digits added below
    // bring the stamp to 26.
    char date[21] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    char stamp[32] = {};
    // Microseconds are padded to six digits, so 42 of them appear as ",000042".
    std::snprintf(stamp, sizeof stamp, "%s,%06u", date, static_cast<unsigned>(now.tv_usec) % 1000000u);
    return JString(stamp);
}

// The last component of a source path: after the last '/', else after the last '\'; a separator
// at position 0 leaves the path whole.
JString fileName(const wchar_t* file)
{
    const JString path(file);
    const int slash = path.lastIndexOf(L'/');
    if (slash > 0)
        return path.substring(static_cast<unsigned int>(slash) + 1);
    const int backslash = path.lastIndexOf(L'\\');
    if (backslash > 0)
        return path.substring(static_cast<unsigned int>(backslash) + 1);
    return path;
}

JString functionName(const wchar_t* function, unsigned int maxNamespaces, bool appendBrackets)
{
    JString name(function);
    // Removing the colons and comparing lengths counts them, and each scope separator has two.
    // "A::B::f" has 4 colons and so 2 scopes; with maxNamespaces 1 the loop runs once, cuts after
    // the first "::" and leaves "B::f". Class names count as scopes too.
    const unsigned int colons = name.length() - name.replace(JString(L":"), JString()).length();
    for (unsigned int scopes = colons / 2; scopes > maxNamespaces; --scopes)
        name = name.substring(static_cast<unsigned int>(name.indexOf(L':')) + 2);
    if (appendBrackets)
        name += L"()";
    return name;
}

// The message text. The C library answers -1 when the buffer is short (glibc sets no errno for
// it), so any -1 doubles the buffer, up to the longest message; beyond that the text is delivered
// cut rather than dropped.
JString messageText(const wchar_t* format, va_list args)
{
    for (size_t capacity = 1024;; capacity *= 2)
    {
        wchar_t* buffer = MemoryManagement::newArray<wchar_t>(capacity);
        va_list attempt;
        // Formatting uses up a va_list, so each attempt needs a fresh copy of the caller's.
        va_copy(attempt, args);
        const int written = std::vswprintf(buffer, capacity, format, attempt);
        va_end(attempt);
        if (written >= 0 || capacity >= Logger::MAX_MESSAGE_LENGTH)
        {
            // After a failed last attempt the buffer need not be terminated, so the end is set by
            // hand before it is read as a string.
            buffer[capacity - 1] = 0;
            JString text(buffer);
            MemoryManagement::deleteArray(buffer);
            return text;
        }
        MemoryManagement::deleteArray(buffer);
    }
}
} // namespace

// Each setter returns the object itself, so calls can be chained.
LogFormatOptions& LogFormatOptions::setAddDateTime(bool value)
{
    mAddDateTime = value;
    return *this;
}
LogFormatOptions& LogFormatOptions::setAddLevel(bool value)
{
    mAddLevel = value;
    return *this;
}
LogFormatOptions& LogFormatOptions::setAddFile(bool value)
{
    mAddFile = value;
    return *this;
}
LogFormatOptions& LogFormatOptions::setAddFunction(bool value)
{
    mAddFunction = value;
    return *this;
}
LogFormatOptions& LogFormatOptions::setMaxNumberOfNamespaces(unsigned int value)
{
    mMaxNumberOfNamespaces = value;
    return *this;
}
LogFormatOptions& LogFormatOptions::setAddLine(bool value)
{
    mAddLine = value;
    return *this;
}

bool LogFormatOptions::operator==(const LogFormatOptions& other) const
{
    return mAddDateTime == other.mAddDateTime && mAddLevel == other.mAddLevel && mAddFile == other.mAddFile &&
           mAddFunction == other.mAddFunction && mMaxNumberOfNamespaces == other.mMaxNumberOfNamespaces &&
           mAddLine == other.mAddLine;
}

JString& LogFormatOptions::toString(JString& text, bool) const
{
    text += L"{addTime: ";
    text += boolText(mAddDateTime);
    text += L", addLevel: ";
    text += boolText(mAddLevel);
    text += L", addFile: ";
    text += boolText(mAddFile);
    text += L", addFunction: ";
    text += boolText(mAddFunction);
    text += L", addLine: ";
    text += boolText(mAddLine);
    return text += L"}";
}

bool Logger::operator==(const Logger& other) const
{
    return mDebugOutputLevel == other.mDebugOutputLevel && mpListener == other.mpListener &&
           mFormatOptions == other.mFormatOptions;
}

// A level above ALL is refused and the old one stays in force; there is no lower limit.
bool Logger::setDebugOutputLevel(int debugLevel)
{
    if (debugLevel > DebugLevel::ALL)
        return false;
    mDebugOutputLevel = debugLevel;
    return true;
}

void Logger::setListener(const BaseListener& listener)
{
    // Only the address is kept, so the listener must live as long as this logger may use it. The
    // cast is needed because mpListener is a pointer to non-const.
    mpListener = const_cast<BaseListener*>(&listener);
}

void Logger::setFormatOptions(const LogFormatOptions& options)
{
    mFormatOptions = options;
}

// Width is measured with UTF8String::size(), not in characters, so text outside ASCII gets fewer
// spaces than its length suggests. Longer text is returned whole, never cut, and then pushes the
// following columns to the right.
JString Logger::padString(JString text, unsigned int width)
{
    const unsigned int size = UTF8String::size(text);
    if (size >= width)
        return text;
    // Reserving up front spares a reallocation for every single space appended below.
    text.ensureCapacity(text.length() + (width - size));
    for (unsigned int i = size; i < width; ++i)
        text += L" ";
    return text;
}

void Logger::log(int debugLevel, const wchar_t* file, const wchar_t* function, bool appendBrackets,
                 unsigned int line, const wchar_t* format, ...) const
{
    va_list args;
    va_start(args, format);
    vlog(debugLevel, file, function, appendBrackets, line, format, args);
    va_end(args);
}

void Logger::vlog(int debugLevel, const wchar_t* file, const wchar_t* function, bool appendBrackets,
                  unsigned int line, const wchar_t* format, va_list args) const
{
    // Larger numbers are more detailed levels. Testing before any text is built keeps suppressed
    // messages cheap.
    if (debugLevel > mDebugOutputLevel || !mpListener)
        return;
    JString text;
    if (mFormatOptions.getAddDateTime())
        text += timeStamp() + L" ";
    if (mFormatOptions.getAddLevel())
        text += padString(levelName(debugLevel), 7) + L" ";
    if (mFormatOptions.getAddFile())
        text += padString(fileName(file), 30) + L" ";
    if (mFormatOptions.getAddFunction())
        text +=
            padString(functionName(function, mFormatOptions.getMaxNumberOfNamespaces(), appendBrackets), 60) +
            L" ";
    if (mFormatOptions.getAddLine())
    {
        JString number;
        // Assigned rather than passed to the constructor, because JString(unsigned int) would take
        // the line number as a capacity and leave the text empty.
        number = line;
        text += padString(number, 5) + L" ";
    }
    // With a null format the listener still gets a line consisting of the columns alone.
    if (format)
        text += messageText(format, args);
    mpListener->debugReturn(debugLevel, text);
}

JString& Logger::toString(JString& text, bool withTypes) const
{
    text += L"{debugLevel: ";
    text += mDebugOutputLevel;
    text += L", formatOptions: ";
    mFormatOptions.toString(text, withTypes);
    return text += L"}";
}

} // namespace Relay::Common
