// A compatibility plug-in that reads one format and writes another, both chosen by the build
// (TEST_READS, TEST_WRITES as "major,minor"). Its conversion stamps the target version and its own
// name into the document, or throws when built with TEST_THROWS. "convertCalls" counts the calls.
#include "interfaces/vevo_json_compatibility_interface.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QVariant>

#include <stdexcept>

using Tavrin::Selvo::Plugin::VevoJsonCompatibilityInterface;

class TestJsonPlugin : public QObject, public VevoJsonCompatibilityInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tavrin.selvo.TestJsonPlugin")
    Q_INTERFACES(Tavrin::Selvo::Plugin::VevoJsonCompatibilityInterface)

public:
    Tavrin::Selvo::Plugin::Version version() const override { return {1, 0, 0, {}, {}}; }
    QString pluginName() const override { return QStringLiteral(TEST_PLUGIN_NAME); }
    QByteArray convert(const QByteArray& document, FormatVersion target) const override
    {
        auto* self = const_cast<TestJsonPlugin*>(this);
        self->setProperty("convertCalls", property("convertCalls").toInt() + 1);
#ifdef TEST_THROWS
        (void)document;
        (void)target;
        throw std::runtime_error("cannot convert this document");
#else
        QJsonObject root = QJsonDocument::fromJson(document).object();
        root["major"] = target.major;
        root["minor"] = target.minor;
        root["convertedBy"] = pluginName();
        return QJsonDocument(root).toJson(QJsonDocument::Compact);
#endif
    }
    QList<FormatVersion> readableFormatVersions() const override
    {
        return {{TEST_READS}};
    }
    QList<FormatVersion> writableFormatVersions() const override
    {
        return {{TEST_WRITES}};
    }
};

#include "json_plugin.moc"
