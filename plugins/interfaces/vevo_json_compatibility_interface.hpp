#pragma once
// A plug-in that brings per-model settings documents (".vevo.json") of older formats up to a
// newer one.

#include "interfaces/version.hpp"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtPlugin>

namespace Tavrin::Selvo::Plugin
{

class VevoJsonCompatibilityInterface
{
public:
    struct FormatVersion
    {
        int major = 0;
        int minor = 0;

        bool isValid() const { return major > 0 || minor > 0; }
        friend bool operator==(const FormatVersion&, const FormatVersion&) = default;
    };

    virtual ~VevoJsonCompatibilityInterface() = default;

    virtual Version version() const = 0;
    virtual QString pluginName() const = 0;
    // The whole document in the `target` format; failures are thrown as standard exceptions.
    virtual QByteArray convert(const QByteArray& document, FormatVersion target) const = 0;
    virtual QList<FormatVersion> readableFormatVersions() const = 0;
    virtual QList<FormatVersion> writableFormatVersions() const = 0;

    bool canRead(FormatVersion version) const { return readableFormatVersions().contains(version); }
    bool canWrite(FormatVersion version) const { return writableFormatVersions().contains(version); }
};

} // namespace Tavrin::Selvo::Plugin

Q_DECLARE_INTERFACE(Tavrin::Selvo::Plugin::VevoJsonCompatibilityInterface,
                    "com.tavrin.selvo.VevoJsonCompatibilityInterface")
