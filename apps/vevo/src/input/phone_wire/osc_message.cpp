/*
 * Converts between a message and its big-endian bytes. Writing collects the type tags and the
 * argument data side by side in one pass, then joins them behind the address. Reading moves one
 * cursor through the address, the tags and the arguments those tags name, so the order of the
 * reads is the wire layout. Both directions test the address with the same function, and malformed
 * input throws instead of giving a partial message.
 */
#include "input/phone_wire/osc_message.hpp"

#include <QtEndian>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Tavrin::Selvo::Mobile::OSC
{

namespace
{

// Every OSC field ends on a multiple of four bytes.
constexpr qsizetype aligned(qsizetype size)
{
    // Adding 3 and clearing the two low bits rounds up: 5 becomes 8, while 0 and 8 stay as they
    // are.
    return (size + 3) & ~qsizetype(3);
}

void padTo4(QByteArray& bytes)
{
    // The padding is counted from the start of this array, not of the message, so an array built
    // apart must later be joined at a multiple of four.
    bytes.append(aligned(bytes.size()) - bytes.size(), '\0');
}

void appendBigEndian(QByteArray& bytes, std::uint32_t value)
{
    char word[4];
    qToBigEndian(value, word);
    bytes.append(word, 4);
}

// Reads the fields of one message in order; every read checks the bytes left before it moves.
class Cursor
{
public:
    explicit Cursor(QByteArrayView bytes) : m_bytes(bytes) {}

    QString readString()
    {
        const qsizetype rest = m_bytes.size() - m_position;
        const char* start = m_bytes.data() + m_position;
        // The search covers just the bytes left, so a string without a terminator gives null
        // instead of a read past the view.
        const void* zero = rest > 0 ? std::memchr(start, 0, static_cast<std::size_t>(rest)) : nullptr;
        if (!zero)
        {
            throw std::logic_error("invalid bytes: string");
        }
        const qsizetype length = static_cast<const char*>(zero) - start;
        // The terminator counts before rounding: "abc" takes 4 bytes, "abcd" takes 8.
        const qsizetype end = aligned(length + 1);
        // The padding must be there too, otherwise the position would move past the end of the
        // view.
        if (end > rest)
        {
            throw std::logic_error("invalid bytes: string");
        }
        m_position += end;
        return QString::fromUtf8(start, length);
    }

    std::uint32_t readWord()
    {
        if (m_bytes.size() - m_position < 4)
        {
            throw std::logic_error("Invalid bytes: fromBytes");
        }
        const std::uint32_t value = qFromBigEndian<std::uint32_t>(m_bytes.data() + m_position);
        m_position += 4;
        return value;
    }

    QByteArray readBlob()
    {
        // The length is signed: a word from 0x80000000 upwards turns negative and is refused
        // below.
        const auto length = static_cast<std::int32_t>(readWord());
        const qsizetype rest = m_bytes.size() - m_position;
        // A blob of 5 bytes needs 8 bytes left, its padding included.
        if (length < 0 || length > rest || aligned(length) > rest)
        {
            throw std::logic_error("invalid bytes: blob");
        }
        // This constructor copies, so the blob may outlive the bytes being parsed.
        QByteArray blob(m_bytes.data() + m_position, length);
        m_position += aligned(length);
        return blob;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

} // namespace

bool isValidAddress(const QString& address)
{
    if (address.isEmpty() || address.front() != u'/')
    {
        return false;
    }
    for (const QChar c : address)
    {
        switch (c.unicode())
        {
        case u' ':
        case u'#':
        case u'*':
        case u',':
        case u'?':
        case u'[':
        case u']':
        case u'{':
        case u'}':
            return false;
        default:
            break;
        }
    }
    return true;
}

// As an example, address "/a" with the int 1 gives "/a" and two zeros, ",i" and two zeros, then 00
// 00 00 01: 12 bytes.
QByteArray Message::toBytes() const
{
    if (!isValidAddress(address))
    {
        throw std::logic_error("invalid address pattern");
    }
    QByteArray bytes = address.toUtf8();
    // Padding alone adds nothing to an address of four bytes, so the terminator is appended first;
    // "/abc" then fills 8 bytes.
    bytes.append('\0');
    padTo4(bytes);

    QByteArray tags(1, ',');
    QByteArray data;
    for (const QVariant& argument : arguments)
    {
        switch (argument.typeId())
        {
        case QMetaType::Int:
            tags.append('i');
            appendBigEndian(data, static_cast<std::uint32_t>(argument.toInt()));
            break;
        case QMetaType::Float:
            tags.append('f');
            appendBigEndian(data, std::bit_cast<std::uint32_t>(argument.toFloat()));
            break;
        case QMetaType::QString:
            tags.append('s');
            data.append(argument.toString().toUtf8());
            data.append('\0');
            padTo4(data);
            break;
        case QMetaType::QByteArray:
        {
            const QByteArray blob = argument.toByteArray();
            tags.append('b');
            // The length word leaves out the padding: 5 bytes of blob are sent as the word 5, the
            // bytes and three zeros.
            appendBigEndian(data, static_cast<std::uint32_t>(blob.size()));
            data.append(blob);
            padTo4(data);
            break;
        }
        default:
            // The protocol has no other types; the rest of the message still travels.
            break;
        }
    }
    tags.append('\0');
    padTo4(tags);
    bytes.append(tags);
    bytes.append(data);
    return bytes;
}

Message Message::fromBytes(QByteArrayView bytes)
{
    Cursor cursor(bytes);
    Message message;
    message.address = cursor.readString();
    if (!isValidAddress(message.address))
    {
        throw std::logic_error("invalid bytes: address pattern");
    }
    const QString tags = cursor.readString();
    if (tags.isEmpty() || tags.front() != u',')
    {
        throw std::logic_error("invalid bytes: type tag");
    }
    message.arguments.reserve(tags.size() - 1);
    // Index 0 is the comma. Each later tag decides how many bytes the cursor takes, so the
    // arguments must be read in tag order.
    for (qsizetype i = 1; i < tags.size(); ++i)
    {
        const char16_t tag = tags[i].unicode();
        switch (tag)
        {
        case u'i':
            message.arguments.append(QVariant(static_cast<int>(cursor.readWord())));
            break;
        case u'f':
            message.arguments.append(QVariant(std::bit_cast<float>(cursor.readWord())));
            break;
        case u's':
            message.arguments.append(QVariant(cursor.readString()));
            break;
        case u'b':
            message.arguments.append(QVariant(cursor.readBlob()));
            break;
        default:
            // The size of an unknown argument can't be told, so the arguments after it could not
            // be located; the whole message is refused.
            throw std::logic_error(QStringLiteral("invalid type tag: %1").arg(tags[i]).toStdString());
        }
    }
    return message;
}

} // namespace Tavrin::Selvo::Mobile::OSC
