#include "vevo_json_plugin.hpp"

#include "animation_graph.hpp"
#include "parameter_settings.hpp"

// cereal's archive first: it makes RapidJSON's checks throw, in every file of the plug-in alike.
#include <cereal/archives/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <stdexcept>
#include <string>

namespace Tavrin::Selvo::Plugin::VevoJson
{

namespace
{

// {"data": <the "animation" member>} for the graph reader. The Qt JSON classes keep one member
// per key, which loses one of a FitNode's two "base"; RapidJSON keeps every member, so the text
// comes from the document itself. Where RapidJSON reads the document otherwise than Qt did, the
// member Qt read stands.
std::string animationText(const QByteArray& document, const QJsonObject& animation)
{
    rapidjson::Document parsed;
    // Iterative: the document's depth is not bounded yet.
    parsed.Parse<rapidjson::kParseIterativeFlag>(document.constData(), std::size_t(document.size()));
    if (!parsed.HasParseError() && parsed.IsObject())
    {
        // The last of repeated keys, as the Qt classes keep it.
        const rapidjson::Value* found = nullptr;
        for (auto member = parsed.MemberBegin(); member != parsed.MemberEnd(); ++member)
        {
            if (member->name.GetStringLength() == 9 &&
                std::memcmp(member->name.GetString(), "animation", 9) == 0)
                found = &member->value;
        }
        if (found && found->IsObject())
        {
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            writer.StartObject();
            writer.Key("data");
            found->Accept(writer);
            writer.EndObject();
            return std::string(buffer.GetString(), buffer.GetSize());
        }
    }
    return QJsonDocument(QJsonObject{{"data", animation}}).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace

Version VevoJsonPlugin_2_0::version() const
{
    return {1, 3, 0, {}, {}};
}

QString VevoJsonPlugin_2_0::pluginName() const
{
    return QStringLiteral("VevoJsonPlugin_2_0");
}

QByteArray VevoJsonPlugin_2_0::convert(const QByteArray& document, FormatVersion target) const
{
    QJsonObject root = QJsonDocument::fromJson(document).object();
    const FormatVersion source = FormatVersion::of(root);
    if (!source.isValid())
        throw std::runtime_error("Invalid version!!");
    if (!canWrite(target))
        throw std::runtime_error("Invalid write version!!");
    if (!canRead(source))
        return QJsonDocument(root).toJson(QJsonDocument::Indented);

    root["major"] = target.major;
    root["minor"] = target.minor;
    const QJsonValue animation = root.value(QLatin1String("animation"));
    if (animation.isObject())
    {
        const auto settings = Framework::fromJson(animationText(document, animation.toObject()));
        ParameterSettings parameters(*settings);
        parameters.finish();
        root.remove(QLatin1String("animation"));
        root["parameter"] = parameters.toJson();
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QList<VevoJsonCompatibilityInterface::FormatVersion> VevoJsonPlugin_2_0::readableFormatVersions() const
{
    return {{1, 0}, {2, 0}, {0, 3}};
}

QList<VevoJsonCompatibilityInterface::FormatVersion> VevoJsonPlugin_2_0::writableFormatVersions() const
{
    return {{3, 0}};
}

} // namespace Tavrin::Selvo::Plugin::VevoJson
