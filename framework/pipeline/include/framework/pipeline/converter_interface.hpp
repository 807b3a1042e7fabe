#pragma once

#include <QByteArray>

#include <optional>

namespace Tavrin::Selvo::Framework
{

// Brings a ".vevo.json" of an older format up to the current one (the settings compatibility
// plug-in stands behind it). Owned through a std::shared_ptr made for the concrete type; the
// destructor is protected so that nothing deletes it through this interface.
class ConverterInterface
{
public:
    // The document rewritten in the current format, or nothing when it cannot or need not be.
    virtual std::optional<QByteArray> convert(const QByteArray& document) = 0;

protected:
    ~ConverterInterface() = default;
};

} // namespace Tavrin::Selvo::Framework
