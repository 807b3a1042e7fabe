#pragma once
// A plug-in that brings per-model settings documents (".vevo.json") of older formats up to a
// newer one.

#include "interfaces/version.hpp"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QtPlugin>

#include <cmath>
#include <limits>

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

        // A document's "major" and "minor"; each is -1 unless it is a JSON number with a whole
        // value in the int range (a missing key, a string such as "2" or 2.5 give -1).
        static FormatVersion of(const QJsonObject& document)
        {
            return {number(document.value(QLatin1String("major"))),
                    number(document.value(QLatin1String("minor")))};
        }

    private:
        static int number(const QJsonValue& value)
        {
            if (!value.isDouble())
            {
                return -1;
            }
            const double number = value.toDouble();
            if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max())
            {
                return -1;
            }
            return int(number);
        }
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
