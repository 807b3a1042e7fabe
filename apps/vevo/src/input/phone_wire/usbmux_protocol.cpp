/*
 * Translates both layers of a daemon message: the little-endian header and the XML property list
 * behind it. Outgoing dictionaries pass through toPlist and frame. Incoming payloads pass through
 * fromPlist, a recursive descent in which the functions share one stream reader and each value
 * read must leave it on that value's end element. The Messages functions build the dictionaries
 * and pick them apart, with fixed fallbacks for absent keys.
 */
#include "input/phone_wire/usbmux_protocol.hpp"

#include <QVariantList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>
#include <stdexcept>

namespace Tavrin::Selvo::Mobile::Usbmux
{

namespace
{

[[noreturn]] void invalidPlist()
{
    throw std::logic_error("invalid plist");
}

// Recurses through nested containers. A hash has no fixed order, so equal dictionaries may give
// different bytes; compare them parsed, not as text.
void writeValue(QXmlStreamWriter& writer, const QVariant& value)
{
    switch (value.typeId())
    {
    case QMetaType::QVariantHash:
    {
        const QVariantHash dict = value.toHash();
        writer.writeStartElement(QStringLiteral("dict"));
        for (auto it = dict.cbegin(); it != dict.cend(); ++it)
        {
            writer.writeTextElement(QStringLiteral("key"), it.key());
            writeValue(writer, it.value());
        }
        writer.writeEndElement();
        break;
    }
    case QMetaType::QVariantList:
        writer.writeStartElement(QStringLiteral("array"));
        for (const QVariant& element : value.toList())
        {
            writeValue(writer, element);
        }
        writer.writeEndElement();
        break;
    case QMetaType::QString:
        writer.writeTextElement(QStringLiteral("string"), value.toString());
        break;
    case QMetaType::Int:
        writer.writeTextElement(QStringLiteral("integer"), QString::number(value.toInt()));
        break;
    default:
        // A type outside these four, such as bool or a 64-bit integer, ends the whole conversion,
        // because the exception passes through every level.
        throw std::logic_error("invalid variant");
    }
}

// Converts the element the reader stands on; `depth` counts the containers around it.
QVariant readValue(QXmlStreamReader& reader, int depth);

// Reads the children of the container the reader stands in, up to its end element, handing each
// start element to `element`; character tokens between them are skipped.
template <typename Element> void readChildren(QXmlStreamReader& reader, Element element)
{
    while (!reader.atEnd() && !reader.hasError())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters)
        {
            continue;
        }
        // This is the container's own end only because `element` consumed the end of each child; a
        // callback that stops earlier would end the container too soon.
        if (token == QXmlStreamReader::EndElement)
        {
            return;
        }
        // Comments and processing instructions between children end up here as well, as does the
        // invalid token of broken XML.
        if (token != QXmlStreamReader::StartElement)
        {
            invalidPlist();
        }
        element();
    }
    invalidPlist();
}

QVariantHash readDict(QXmlStreamReader& reader, int depth)
{
    QVariantHash dict;
    readChildren(reader,
                 [&]
                 {
                     if (reader.name() != u"key")
                     {
                         invalidPlist();
                     }
                     // Leaves the reader on the key's end element, from which the next start
                     // element is the value.
                     const QString key = reader.readElementText().trimmed();
                     // A key must be followed by its value, not by the end of the dict.
                     if (!reader.readNextStartElement())
                     {
                         invalidPlist();
                     }
                     // A repeated key replaces the earlier value. The depth is passed on
                     // unchanged, since readValue already counted this dict.
                     dict.insert(key, readValue(reader, depth));
                 });
    return dict;
}

QVariantList readArray(QXmlStreamReader& reader, int depth)
{
    QVariantList array;
    readChildren(reader, [&] { array.append(readValue(reader, depth)); });
    return array;
}

QVariant readValue(QXmlStreamReader& reader, int depth)
{
    if (!reader.isStartElement())
    {
        invalidPlist();
    }
    // The view belongs to the reader's current token, so it must not be used once a nested read
    // has moved the reader on.
    const QStringView name = reader.name();
    QVariant value;
    if (name == u"dict" || name == u"array")
    {
        // The outermost container has depth 0, so at most maxPlistDepth containers nest and the
        // recursion stays bounded. With a limit of 2, depths 0 and 1 pass and a third level is
        // refused.
        if (depth >= maxPlistDepth)
        {
            invalidPlist();
        }
        value =
            name == u"dict" ? QVariant(readDict(reader, depth + 1)) : QVariant(readArray(reader, depth + 1));
    }
    else if (name == u"string")
    {
        value = reader.readElementText().trimmed();
    }
    else if (name == u"integer")
    {
        // Text that is no number reads as 0.
        value = reader.readElementText().trimmed().toInt(nullptr, 10);
    }
    else
    {
        invalidPlist();
    }
    // readElementText reports a child element or cut-off input only through the reader's error
    // state, so its text can't be used before this check.
    if (reader.hasError())
    {
        invalidPlist();
    }
    return value;
}

// `missing` stands in for an absent key only; a value that is present but can't be converted gives
// 0.
int intOf(const QVariantHash& dict, const char* key, int missing)
{
    const auto it = dict.constFind(QLatin1String(key));
    return it == dict.cend() ? missing : it->toInt();
}

} // namespace

QByteArray Header::toBytes() const
{
    QByteArray bytes(HeaderLayout::size, '\0');
    qToLittleEndian(length, bytes.data() + HeaderLayout::length);
    qToLittleEndian(version, bytes.data() + HeaderLayout::version);
    qToLittleEndian(message, bytes.data() + HeaderLayout::message);
    qToLittleEndian(tag, bytes.data() + HeaderLayout::tag);
    return bytes;
}

Header Header::fromBytes(QByteArrayView bytes)
{
    // Longer input is accepted, and the bytes after the header are ignored.
    if (bytes.size() < HeaderLayout::size)
    {
        throw std::logic_error("invalid bytes: header");
    }
    const char* data = bytes.data();
    return {qFromLittleEndian<std::int32_t>(data + HeaderLayout::length),
            qFromLittleEndian<std::int32_t>(data + HeaderLayout::version),
            qFromLittleEndian<std::int32_t>(data + HeaderLayout::message),
            qFromLittleEndian<std::int32_t>(data + HeaderLayout::tag)};
}

QByteArray toPlist(const QVariantHash& dict)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(false);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("plist"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeValue(writer, dict);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QVariantHash fromPlist(QByteArrayView xml)
{
    // The raw data is not copied, so the caller's bytes must stay valid until this function
    // returns.
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), xml.size()));
    // Walks forward to the first dict at whatever level it stands. The plist element around it is
    // not required, and nothing after that dict's end is read.
    while (!reader.isStartElement() || reader.name() != u"dict")
    {
        if (!reader.readNextStartElement())
        {
            // readNextStartElement stops at end elements as well; move past them.
            if (reader.hasError() || reader.atEnd())
            {
                invalidPlist();
            }
        }
    }
    return readValue(reader, 0).toHash();
}

QByteArray frame(std::int32_t message, QByteArrayView payload)
{
    // The length counts the header as well: a payload of 4 bytes gives 20, which readFrames turns
    // back into 4.
    const Header header{static_cast<std::int32_t>(HeaderLayout::size + payload.size()), plistVersion, message,
                        0};
    QByteArray bytes = header.toBytes();
    bytes.append(payload);
    return bytes;
}

QByteArray plistFrame(const QVariantHash& dict)
{
    return frame(MessageType::plist, toPlist(dict));
}

namespace Messages
{

QVariantHash listenMessage()
{
    return {{messageType, QString::fromLatin1(listen)}};
}

QVariantHash connectMessage(int device, int port)
{
    return {{messageType, QString::fromLatin1(connect)}, {deviceId, device}, {portNumber, port}};
}

QVariantHash resultMessage(int code)
{
    return {{messageType, QString::fromLatin1(result)}, {number, code}};
}

QVariantHash attachedMessage(const Device& device)
{
    // The device id goes beside the properties, not among them; deviceOf reads the same split.
    const QVariantHash props{{locationId, device.locationId},
                             {productId, device.productId},
                             {serialNumber, device.serialNumber},
                             {connectionType, device.connectionType}};
    return {{messageType, QString::fromLatin1(attached)}, {deviceId, device.deviceId}, {properties, props}};
}

QVariantHash detachedMessage(int device)
{
    return {{messageType, QString::fromLatin1(detached)}, {deviceId, device}};
}

QString typeOf(const QVariantHash& dict)
{
    return dict.value(QLatin1String(messageType)).toString();
}

int resultNumber(const QVariantHash& dict)
{
    // An absent number gives -1, which keeps it apart from a reported 0.
    return intOf(dict, number, -1);
}

int deviceIdOf(const QVariantHash& dict)
{
    return intOf(dict, deviceId, -1);
}

Device deviceOf(const QVariantHash& dict)
{
    // Without properties this is an empty hash, so the numbers fall back to 0 and the texts to
    // empty strings instead of the call failing.
    const QVariantHash props = dict.value(QLatin1String(properties)).toHash();
    return {deviceIdOf(dict), intOf(props, locationId, 0), intOf(props, productId, 0),
            props.value(QLatin1String(serialNumber)).toString(),
            props.value(QLatin1String(connectionType)).toString()};
}

} // namespace Messages

} // namespace Tavrin::Selvo::Mobile::Usbmux
