#include "vevo_json_plugin.hpp"

#include "animation_graph.hpp"
#include "parameter_settings.hpp"

#include "cereal_json.hpp"

#include <rapidjson/reader.h>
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

// Walks the document once and copies the value of the root's last "animation" member, when it
// is an object, into compact text of its own; everything else is only skipped. The Qt JSON
// classes keep one member per key, which would lose one of a FitNode's two "base"; this copy
// keeps every member as written (numbers as their text).
class AnimationCopy : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, AnimationCopy>
{
public:
    explicit AnimationCopy(const rapidjson::StringStream& stream) : stream(stream) {}

    bool found = false;
    std::size_t start = 0; // the member's value in the document: [start, end)
    std::size_t end = 0;
    rapidjson::StringBuffer text;

    bool Key(const char* name, rapidjson::SizeType length, bool copy)
    {
        if (copying)
            return writer.Key(name, length, copy);
        if (depth == 1)
        {
            isAnimation = length == 9 && std::memcmp(name, "animation", 9) == 0;
            if (isAnimation)
                found = false; // a later member of the key is the one that counts
        }
        return true;
    }
    bool StartObject()
    {
        ++depth;
        if (!copying && depth == 2 && isAnimation)
        {
            copying = true;
            // The iterative reader tells of a bracket before it takes it.
            start = stream.Tell();
            text.Clear();
            writer.Reset(text);
        }
        return !copying || writer.StartObject();
    }
    bool EndObject(rapidjson::SizeType count)
    {
        --depth;
        if (!copying)
            return true;
        if (!writer.EndObject(count))
            return false;
        if (depth == 1)
        {
            copying = false;
            found = true;
            end = stream.Tell() + 1;
        }
        return true;
    }
    bool StartArray()
    {
        ++depth;
        return !copying || writer.StartArray();
    }
    bool EndArray(rapidjson::SizeType count)
    {
        --depth;
        return !copying || writer.EndArray(count);
    }
    bool RawNumber(const char* number, rapidjson::SizeType length, bool)
    {
        return !copying || writer.RawValue(number, length, rapidjson::kNumberType);
    }
    bool String(const char* string, rapidjson::SizeType length, bool copy)
    {
        return !copying || writer.String(string, length, copy);
    }
    bool Bool(bool value) { return !copying || writer.Bool(value); }
    bool Null() { return !copying || writer.Null(); }
    // Numbers come as text (kParseNumbersAsStringsFlag); nothing else reaches the default.
    bool Default() { return false; }

private:
    const rapidjson::StringStream& stream;
    rapidjson::Writer<rapidjson::StringBuffer> writer;
    int depth = 0;
    bool isAnimation = false;
    bool copying = false;
};

} // namespace

// The document for the Qt JSON classes, and the graph reader's text {"data": <animation>} when
// the copy could be made. The Qt classes get the document with that value emptied: they keep
// every other member as before and need not build the graph only to drop it.
struct VevoJsonPlugin_2_0::Parts
{
    explicit Parts(const QByteArray& document)
    {
        rapidjson::StringStream stream(document.constData());
        AnimationCopy copy(stream);
        rapidjson::Reader reader;
        // Iterative: the document's depth is not bounded yet.
        const bool read =
            !reader
                 .Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, copy)
                 .IsError() &&
            stream.Tell() == std::size_t(document.size());
        if (!read || !copy.found)
        {
            root = QJsonDocument::fromJson(document).object();
            return;
        }
        root = QJsonDocument::fromJson(document.left(qsizetype(copy.start)) + "{}" +
                                       document.mid(qsizetype(copy.end)))
                   .object();
        graphText = std::string("{\"data\":") + copy.text.GetString() + "}";
    }

    QJsonObject root;
    std::string graphText;
};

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
    Parts parts(document);
    QJsonObject& root = parts.root;
    const FormatVersion source = FormatVersion::of(root);
    if (!source.isValid())
        throw std::runtime_error("Invalid version!!");
    if (!canWrite(target))
        throw std::runtime_error("Invalid write version!!");
    if (!canRead(source))
    {
        // Comes back as it was, its animation too.
        if (!parts.graphText.empty())
            root = QJsonDocument::fromJson(document).object();
        return QJsonDocument(root).toJson(QJsonDocument::Indented);
    }

    root["major"] = target.major;
    root["minor"] = target.minor;
    const QJsonValue animation = root.value(QLatin1String("animation"));
    if (animation.isObject())
    {
        if (parts.graphText.empty())
            parts.graphText =
                QJsonDocument(QJsonObject{{"data", animation}}).toJson(QJsonDocument::Indented).toStdString();
        const auto settings = Framework::fromJson(parts.graphText);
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
