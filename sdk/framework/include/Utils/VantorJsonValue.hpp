#pragma once

// The values of a parsed JSON document. Look-ups never fail: a missing key, a wrong type
// or an index out of range gives one of the two shared sentinels, Value::NullValue and
// Value::ErrorValue, so that chains like root["FileReferences"]["Moc"] need no checks.
// The sentinels exist between VantorFramework::Initialize and VantorFramework::Dispose.

#include "../Type/vtrMap.hpp"
#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{
namespace Utils
{

class VantorJson;

/**
 * Base of every JSON value. A text value holds its text; any other value gets a string
 * buffer for its rendering only when it is first rendered (GetString) or given an error
 * text (SetError), so that the many numbers of a big file cost a few bytes each.
 */
class Value
{
public:
    Value() : _bits(0) {}
    virtual ~Value();
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    /** The value as text, valid until the next GetString on this value. */
    virtual const vtrString& GetString(const vtrString& defaultValue = "", const vtrString& indent = "") = 0;
    virtual const vtrChar* GetRawString(const vtrString& defaultValue = "", const vtrString& indent = "");

    virtual vtrInt32 ToInt(vtrInt32 defaultValue = 0);
    virtual vtrFloat32 ToFloat(vtrFloat32 defaultValue = 0.0f);
    virtual vtrBool ToBoolean(vtrBool defaultValue = false);
    virtual vtrInt32 GetSize();

    /** Elements of an array; otherwise defaultValue, or a shared empty list when it is null. */
    virtual vtrVector<Value*>* GetVector(vtrVector<Value*>* defaultValue = nullptr);
    virtual vtrMap<vtrString, Value*>* GetMap(vtrMap<vtrString, Value*>* defaultValue = nullptr);

    virtual Value& operator[](vtrInt32 index);
    virtual Value& operator[](const vtrString& key);
    virtual Value& operator[](const vtrChar* key);

    virtual vtrVector<vtrString>& GetKeys();

    virtual vtrBool IsError() { return false; }
    virtual vtrBool IsNull() { return false; }
    virtual vtrBool IsBool() { return false; }
    virtual vtrBool IsFloat() { return false; }
    virtual vtrBool IsString() { return false; }
    virtual vtrBool IsArray() { return false; }
    virtual vtrBool IsMap() { return false; }

    virtual vtrBool Equals(const vtrString& value)
    {
        (void)value;
        return false;
    }
    virtual vtrBool Equals(const vtrChar* value)
    {
        (void)value;
        return false;
    }
    virtual vtrBool Equals(vtrInt32 value)
    {
        (void)value;
        return false;
    }
    virtual vtrBool Equals(vtrFloat32 value)
    {
        (void)value;
        return false;
    }
    virtual vtrBool Equals(vtrBool value)
    {
        (void)value;
        return false;
    }

    /** Static values are shared and never deleted by the map or array holding them. */
    virtual vtrBool IsStatic() { return false; }

    /** Stores errorText in this value's buffer; returns NullValue (an Error returns itself). */
    virtual Value* SetError(const vtrChar* errorText);

    /** Creates the shared values; called by VantorFramework::Initialize only. */
    static void StaticInitializeNotForClientCall();

    /** Deletes the shared values; called by VantorFramework::Dispose only. */
    static void StaticReleaseNotForClientCall();

    /**
     * Deletes a value held by a document, a map or an array, unless it is shared. The
     * parser creates a fresh NullValue for each null in the text, and null values report
     * IsStatic like the shared one; only the shared one is kept.
     */
    static void ReleaseOwned(Value* value);

    static Value* ErrorValue;
    static Value* NullValue;
    static vtrVector<vtrString>* s_dummyKeys;

protected:
    /** The rendering buffer of this value, made on first use. */
    vtrString& RenderBuffer();

    /** Whether the rendering buffer has been made. */
    vtrBool HasRenderBuffer() const { return (_bits & RenderSlotMask) != 0; }

    /**
     * Appends this value as a container renders its element: the text of GetString(indent,
     * "") without keeping a rendering in this value. Containers render into the same text.
     */
    virtual void RenderInto(vtrString& out, const vtrString& indent);

    friend class Array;
    friend class Map;

private:
    friend class VantorJson;

    static constexpr vtrUint32 PooledBit = 0x80000000u; // placed in a document's block, not VTR_NEW
    static constexpr vtrUint32 RenderSlotMask = 0x7fffffffu;

    // Whether the value lives in a document's block (destroyed, not freed, on release).
    vtrBool IsPooled() const { return (_bits & PooledBit) != 0; }
    void MarkPooled() { _bits |= PooledBit; }

    vtrUint32 _bits; // PooledBit, and the slot of the rendering buffer (0: none)

    static vtrVector<Value*>* s_dummyValues; // the empty list of GetVector on a non-array
};

/** true or false; the parser hands out the two shared instances. */
class Boolean : public Value
{
public:
    using Value::Equals;

    explicit Boolean(vtrBool value) : _boolValue(value) {}

    const vtrString& GetString(const vtrString& defaultValue = "", const vtrString& indent = "") override;
    vtrBool ToBoolean(vtrBool defaultValue = false) override;
    vtrBool IsBool() override { return true; }
    vtrBool Equals(vtrBool value) override { return value == _boolValue; }
    vtrBool IsStatic() override { return true; }

    static Boolean* TrueValue;
    static Boolean* FalseValue;

protected:
    void RenderInto(vtrString& out, const vtrString& indent) override;

private:
    vtrBool _boolValue;
};

/** A text value; GetString gives the text, SetError replaces it. */
class String : public Value
{
public:
    using Value::Equals;

    explicit String(const vtrString& text) : _text(text) {}
    explicit String(vtrString&& text) : _text(static_cast<vtrString&&>(text)) {}
    explicit String(const vtrChar* text) : _text(text) {}

    const vtrString& GetString(const vtrString& defaultValue = "", const vtrString& indent = "") override;
    vtrBool IsString() override { return true; }
    vtrBool Equals(const vtrString& value) override { return _text == value; }
    vtrBool Equals(const vtrChar* value) override { return _text == value; }
    Value* SetError(const vtrChar* errorText) override;

protected:
    void RenderInto(vtrString& out, const vtrString& indent) override;

    vtrString _text;
};

/** A failure; its text is the message. The shared ErrorValue is static. */
class Error : public String
{
public:
    Error(const vtrString& text, vtrBool isStatic) : String(text), _isStatic(isStatic) {}

    vtrBool IsStatic() override { return _isStatic; }
    Value* SetError(const vtrChar* errorText) override;
    vtrBool IsError() override { return true; }

private:
    vtrBool _isStatic;
};

/** The JSON null; its text is "NullValue" until a failed look-up writes into it. */
class NullValue : public Value
{
public:
    NullValue() {}

    const vtrString& GetString(const vtrString& defaultValue = "", const vtrString& indent = "") override;
    vtrBool IsNull() override { return true; }
    vtrBool IsStatic() override { return true; }

protected:
    void RenderInto(vtrString& out, const vtrString& indent) override;
};

/** A number, always single precision. */
class Float : public Value
{
public:
    using Value::Equals;

    explicit Float(vtrFloat32 value) : _value(value) {}

    const vtrString& GetString(const vtrString& defaultValue = "", const vtrString& indent = "") override;
    vtrBool IsFloat() override { return true; }
    vtrInt32 ToInt(vtrInt32 defaultValue = 0) override;
    vtrFloat32 ToFloat(vtrFloat32 defaultValue = 0.0f) override
    {
        (void)defaultValue;
        return _value;
    }
    vtrBool Equals(vtrFloat32 value) override { return value == _value; }

protected:
    void RenderInto(vtrString& out, const vtrString& indent) override;

private:
    vtrFloat32 _value;
};

/** An array; owns its elements except static ones. */
class Array : public Value
{
public:
    Array() {}
    ~Array() override;
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    /** Appends the value; the array takes it over. */
    void Add(Value* value) { _array.PushBack(value); }

    const vtrString& GetString(const vtrString& defaultValue = "", const vtrString& indent = "") override;
    Value& operator[](vtrInt32 index) override;
    Value& operator[](const vtrString& key) override;
    Value& operator[](const vtrChar* key) override;
    vtrVector<Value*>* GetVector(vtrVector<Value*>* defaultValue = nullptr) override;
    vtrInt32 GetSize() override { return _array.GetSize(); }
    vtrBool IsArray() override { return true; }

protected:
    void RenderInto(vtrString& out, const vtrString& indent) override;

private:
    friend class VantorJson;

    vtrVector<Value*> _array;
};

/** An object; entries in text order, owns its values except static ones. */
class Map : public Value
{
public:
    Map() : _keys(nullptr) {}
    ~Map() override;
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    /** Sets key's value (the map takes it over); an existing key keeps its place. */
    void Put(const vtrString& key, Value* value);

    const vtrString& GetString(const vtrString& defaultValue = "", const vtrString& indent = "") override;
    Value& operator[](vtrInt32 index) override;

    /** Appends key with a null entry when it is missing (the key list is not updated). */
    Value& operator[](const vtrString& key) override;

    /** Changes nothing. */
    Value& operator[](const vtrChar* key) override;

    vtrMap<vtrString, Value*>* GetMap(vtrMap<vtrString, Value*>* defaultValue = nullptr) override;

    /** Keys in text order, built on the first request and kept. */
    vtrVector<vtrString>& GetKeys() override;

    /** Number of keys of the key list. */
    vtrInt32 GetSize() override;
    vtrBool IsMap() override { return true; }

protected:
    void RenderInto(vtrString& out, const vtrString& indent) override;

private:
    friend class VantorJson;

    // Replaces the value of the entry at index, releasing the one it held.
    void ReplaceAt(vtrInt32 index, Value* value);

    vtrMap<vtrString, Value*> _map;
    vtrVector<vtrString>* _keys;
};

} // namespace Utils
} // namespace Framework
} // namespace Vantor
