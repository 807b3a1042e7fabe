// The message codec against the byte examples of the protocol, and its refusals.
#include "input/phone_wire/osc_message.hpp"

#include <gtest/gtest.h>
#include <vevo/testsupport/thrown_text.hpp>

using Tavrin::Selvo::Mobile::OSC::Message;
using vevo::testsupport::thrownText;

namespace
{

// Takes the hex dumps below, written one four-byte word per literal; the compiler joins the
// literals before fromHex sees them, and an empty text gives empty bytes.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

TEST(OscMessage, EncodesTheGoldenBytes)
{
    struct Case
    {
        const char* name;
        Message message;
        QByteArray bytes;
    };
    // Each string is closed by at least one zero and filled to four bytes: /a (2 bytes) gets two
    // zeros, /abc (4 bytes) gets four. Four arguments make the tag string ",ifsb", five characters
    // and so eight bytes. A blob is led by its big-endian length, 3 here, and then takes one zero
    // of padding. The bool and the double leave neither a tag nor data, so only ",is" remains of
    // that case.
    const QList<Case> cases{
        {"no arguments",
         {"/a", {}},
         hex("2f610000"
             "2c000000")},
        {"aligned address gets four zeros",
         {"/abc", {}},
         hex("2f616263"
             "00000000"
             "2c000000")},
        {"one of each tag",
         {"/a", {1, 1.0f, QStringLiteral("x"), QByteArray("\x01\x02\x03", 3)}},
         hex("2f610000"
             "2c696673"
             "62000000"
             "00000001"
             "3f800000"
             "78000000"
             "00000003"
             "01020300")},
        {"bool and double are left out",
         {"/a", {true, 2, 1.5, QStringLiteral("yz")}},
         hex("2f610000"
             "2c697300"
             "00000002"
             "797a0000")},
        {"empty blob",
         {"/a", {QByteArray()}},
         hex("2f610000"
             "2c620000"
             "00000000")},
        {"negative int and utf-8",
         {"/a", {-2, QStringLiteral("\u00e9")}},
         hex("2f610000"
             "2c697300"
             "fffffffe"
             "c3a90000")},
    };
    for (const Case& c : cases)
    {
        // Both sides are turned into hex so that a failure prints readable bytes.
        EXPECT_EQ(c.message.toBytes().toHex(), c.bytes.toHex()) << c.name;
    }
}

TEST(OscMessage, DecodesWhatItEncodes)
{
    // The lengths walk around the four-byte border: blobs of 0, 4 and 5 bytes need 0, 0 and 3
    // bytes of padding, while texts of 3 and 4 characters need 1 and 4 zeros. The last text takes
    // more UTF-8 bytes than it has characters, so a length counted in characters would fail here.
    const QList<Message> messages{
        {"/a", {}},
        {"/abc", {}},
        {"/a/b", {1, 1.0f, QStringLiteral("x"), QByteArray("\x01\x02\x03", 3)}},
        {"/blob", {QByteArray(), QByteArray(4, 'q'), QByteArray(5, 'r')}},
        {"/text", {QString(), QStringLiteral("abc"), QStringLiteral("abcd"), QStringLiteral("\u00e9\u3042")}},
        {"/numbers", {0, -1, 2147483647, -0.0f, 3.5e-7f, -1e30f}},
    };
    for (const Message& message : messages)
    {
        EXPECT_EQ(Message::fromBytes(message.toBytes()), message) << message.address.toStdString();
    }
    const Message decoded = Message::fromBytes(hex("2f610000"
                                                   "2c000000"));
    EXPECT_EQ(decoded.address, QStringLiteral("/a"));
    EXPECT_TRUE(decoded.arguments.isEmpty());
}

TEST(OscMessage, DecodedArgumentsKeepTheirTypes)
{
    // Types are checked apart from the round trip because QVariant's == converts between numeric
    // types: an int 1 that came back as a float 1 could still compare equal.
    const Message decoded =
        Message::fromBytes(Message{"/a", {1, 1.0f, QStringLiteral("x"), QByteArray("b")}}.toBytes());
    // Fatal, since the lines below index the list.
    ASSERT_EQ(decoded.arguments.size(), 4);
    EXPECT_EQ(decoded.arguments[0].typeId(), QMetaType::Int);
    EXPECT_EQ(decoded.arguments[1].typeId(), QMetaType::Float);
    EXPECT_EQ(decoded.arguments[2].typeId(), QMetaType::QString);
    EXPECT_EQ(decoded.arguments[3].typeId(), QMetaType::QByteArray);
}

TEST(OscMessage, IgnoresTrailingBytes)
{
    QByteArray bytes = Message{"/a", {7}}.toBytes();
    // Seventeen bytes, so the total (12 + 17 = 29) is no multiple of four either: decoding ends
    // with the last tagged argument and makes no demand on the rest.
    bytes.append("trailing garbage\xff", 17);
    EXPECT_EQ(Message::fromBytes(bytes), (Message{"/a", {7}}));
}

TEST(OscMessage, RefusesInvalidAddressesBothWays)
{
    for (const char* address : {"", "a", "/a b", "/a#", "/a*", "/a,", "/a?", "/a[", "/a]", "/a{", "/a}"})
    {
        EXPECT_EQ(thrownText(
                      [&] {
                          (void)Message{address, {}}.toBytes();
                      }),
                  "invalid address pattern")
            << address;
        // The bytes are laid out by hand because toBytes refuses these addresses.
        QByteArray bytes = QByteArray(address);
        bytes.append('\0');
        // The outer % 4 keeps a full word from gaining four more zeros: "/a," with its terminator
        // is 4 bytes and gets none, "/a b" is 5 and gets three.
        bytes.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
        // A valid empty tag string, so that the address is the only thing to refuse. The length is
        // given because the literal holds zeros.
        bytes.append(",\0\0\0", 4);
        EXPECT_EQ(thrownText([&] { (void)Message::fromBytes(bytes); }), "invalid bytes: address pattern")
            << address;
    }
}

TEST(OscMessage, MalformedBytesThrowTheirTexts)
{
    struct Case
    {
        const char* bytes;
        const char* text;
    };
    // Strings fail without a terminator and also when their padding is cut (2f61626300 has 5 of 8
    // bytes). A tag string must begin with a comma, even when it is empty. An unknown tag is
    // quoted as a whole character, hence the two-byte one. A number cut short, a blob's length
    // included, gives the fromBytes text. Blob lengths fail when negative (ffffffff is -1), longer
    // than the rest, or lacking padding; 7fffffff would overflow 32 bits when rounded up to four.
    const QList<Case> cases{
        {"", "invalid bytes: string"},
        {"2f616263", "invalid bytes: string"},
        {"2f61626300", "invalid bytes: string"},
        {"2f610000", "invalid bytes: string"},
        {"2f610000"
         "00000000",
         "invalid bytes: type tag"},
        {"2f610000"
         "69000000",
         "invalid bytes: type tag"},
        {"2f610000"
         "2c540000",
         "invalid type tag: T"},
        {"2f610000"
         "2c640000"
         "00000000"
         "00000000",
         "invalid type tag: d"},
        {"2f610000"
         "2cc3a900",
         "invalid type tag: \xc3\xa9"},
        {"2f610000"
         "2c690000"
         "000000",
         "Invalid bytes: fromBytes"},
        {"2f610000"
         "2c660000",
         "Invalid bytes: fromBytes"},
        {"2f610000"
         "2c620000"
         "0000",
         "Invalid bytes: fromBytes"},
        {"2f610000"
         "2c620000"
         "ffffffff",
         "invalid bytes: blob"},
        {"2f610000"
         "2c620000"
         "00000005"
         "01020304",
         "invalid bytes: blob"},
        {"2f610000"
         "2c620000"
         "00000003"
         "010203",
         "invalid bytes: blob"},
        {"2f610000"
         "2c620000"
         "7fffffff"
         "01020304",
         "invalid bytes: blob"},
        {"2f610000"
         "2c730000"
         "78797a",
         "invalid bytes: string"},
        {"2f610000"
         "2c730000"
         "78797a7a"
         "00",
         "invalid bytes: string"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(thrownText([&] { (void)Message::fromBytes(hex(c.bytes)); }), c.text) << c.bytes;
    }
}
