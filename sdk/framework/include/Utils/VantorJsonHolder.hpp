#pragma once

#include "../Type/vtrType.hpp"
#include "VantorJson.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Base of the SDK's file readers: holds the parsed document. The holder's destructor
 * deletes nothing; each reader calls DeleteVantorJson in its own destructor.
 */
class VantorJsonHolder
{
public:
    VantorJsonHolder() : _json(nullptr) {}
    virtual ~VantorJsonHolder() {}
    VantorJsonHolder(const VantorJsonHolder&) = delete;
    VantorJsonHolder& operator=(const VantorJsonHolder&) = delete;

    /** Parses the bytes; logs an error line when they do not parse (the document stays null). */
    void CreateVantorJson(const vtrByte* buffer, vtrUint32 size);

    /** Deletes the document. */
    void DeleteVantorJson();

    /** Whether a document was parsed. */
    vtrBool IsValid() const { return _json != nullptr; }

protected:
    Utils::VantorJson* _json;
};

} // namespace Framework
} // namespace Vantor
