#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "VantorJsonValue.hpp"

namespace Vantor
{
namespace Framework
{
namespace Utils
{

/**
 * A parsed JSON document in the SDK's dialect, which model files are written in:
 * - numbers are single-precision floats, ended by a comma, a line feed, a closing brace
 *   or bracket, a blank or a tab (a carriage return may come between); those written with
 *   an exponent ("1e-5", "2.5E+3") take the standard form and are rounded correctly, the
 *   others are summed digit by digit as model files have always been read;
 * - true, false and null are recognised by their first letter;
 * - unexpected bytes between values are skipped, a trailing comma is accepted;
 * - \u escapes are not supported; whatever follows the first complete value is ignored;
 * - arrays and objects nest at most VantorJsonMaxNestingDepth levels.
 * The text comes from files and is not trusted: any byte sequence gives a document or an
 * error, never a crash, and time and memory stay linear in the text (an object's keys are
 * indexed with a hash seeded per process, so keys built to collide do not slow it down).
 * The values of a document live in blocks of its own, freed with it; a value never
 * outlives its document.
 */
class VantorJson
{
public:
    /** A new document of the bytes, or null when they do not parse. */
    static VantorJson* Create(const vtrByte* buffer, vtrUint32 size);

    /** Destroys and frees a document from Create; null is ignored. */
    static void Delete(VantorJson* instance);

    VantorJson();
    VantorJson(const vtrByte* buffer, vtrInt32 length);
    virtual ~VantorJson();
    VantorJson(const VantorJson&) = delete;
    VantorJson& operator=(const VantorJson&) = delete;

    /**
     * Parses the bytes into the root. On failure the root is a String holding
     * "Json parse error : @line N\n" (or an empty Error when the text held no value) and
     * GetParseError tells the reason.
     */
    vtrBool ParseBytes(const vtrByte* buffer, vtrInt32 size);

    /** The root value; the shared null value before any parse. */
    Value& GetRoot() const;

    /** The reason of a failed parse, null when there is none. */
    const vtrChar* GetParseError() const { return _error; }

    // The scanners. Each takes the text, its length, a start position and returns the
    // end position through outEndPos; they return null at once once an error is set.

    Value* ParseValue(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos);
    /** begin is just after the opening quote. */
    vtrString ParseString(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos);
    /** begin is just after the opening brace. */
    Value* ParseObject(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos);
    /** begin is just after the opening square bracket. */
    Value* ParseArray(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos);
    /** begin is at the sign or the first digit. */
    Value* ParseNumeric(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos);

    /** Line feeds met by the scanners so far. */
    vtrInt64 GetLineCount() const { return _lineCount; }

protected:
    vtrInt64 _lineCount; // 64 bits: no text can make it wrap

private:
    // Keeps the first error: later ones are consequences of it.
    void SetError(const vtrChar* error)
    {
        if (_error == nullptr)
        {
            _error = error;
        }
    }

    // Whether a scanner may start: false when an error is set already, or (setting one) when
    // there is no buffer; CanOpen also when an array or object would nest too deep.
    vtrBool CanScan(const vtrChar* buffer);
    vtrBool CanOpen(const vtrChar* buffer);

    // Scans from *pos past the comma after a value or past `closer`, counting line feeds, and
    // leaves *pos there (or at the end when neither comes). Returns whether it was the closer.
    vtrBool ScanToSeparator(const vtrChar* buffer, vtrInt32 length, vtrChar closer, vtrInt32* pos);

    // The rest of a number from its exponent mark at exponentMark; begin is its first byte.
    Value* ParseExponentNumber(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32 exponentMark,
                               vtrInt32* outEndPos);

    // A new value in the document's blocks.
    template <class T, class... Args> T* Make(Args&&... args);
    void* Place(vtrSizeInt size);
    void FreeBlocks();

    // Elements of the arrays being parsed, innermost last. An array takes its elements
    // when it closes, into a list of the exact size (no doubling of a huge list).
    void PushElement(Value* element);
    void TakeElements(vtrInt32 from, Array* array);
    void DropElements(vtrInt32 from);
    void FreeElementChunks();

    const vtrChar* _error;
    Value* _root;
    vtrInt32 _depth; // arrays and objects open in the scanner

    void* _blocks;       // the document's value blocks, each starting with the address of the next
    vtrByte* _blockNext; // free space in the newest block
    vtrByte* _blockEnd;
    vtrSizeInt _blockSize; // size of the next block

    vtrVector<Value**> _elementChunks; // blocks of a fixed number of places
    vtrInt32 _elementCount;
};

} // namespace Utils
} // namespace Framework
} // namespace Vantor
