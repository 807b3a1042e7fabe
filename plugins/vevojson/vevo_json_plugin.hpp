#pragma once
// The settings compatibility plug-in: brings a ".vevo.json" of the formats 1.0, 2.0 and 0.3 up to
// 3.0, turning the old animation node graph ("animation") into parameter connections
// ("parameter"); every other member passes through. Keeps no state; one conversion at a time,
// since the graph reader counts node ids process-wide.

#include "interfaces/vevo_json_compatibility_interface.hpp"

#include <QObject>

namespace Tavrin::Selvo::Plugin::VevoJson
{

class VevoJsonPlugin_2_0 : public QObject, public VevoJsonCompatibilityInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.VevoJsonPlugin")
    Q_INTERFACES(Tavrin::Selvo::Plugin::VevoJsonCompatibilityInterface)

public:
    Version version() const override;
    QString pluginName() const override;
    // Indented JSON with the members sorted by key. Throws std::runtime_error "Invalid version!!"
    // for a document without a valid version, "Invalid write version!!" for a target it cannot
    // write; a version it cannot read comes back unchanged; faults of the graph pass out as the
    // reader throws them.
    QByteArray convert(const QByteArray& document, FormatVersion target) const override;
    QList<FormatVersion> readableFormatVersions() const override;
    QList<FormatVersion> writableFormatVersions() const override;

private:
    struct Parts;
};

} // namespace Tavrin::Selvo::Plugin::VevoJson
