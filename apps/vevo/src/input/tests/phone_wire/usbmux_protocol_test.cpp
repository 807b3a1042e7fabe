// The daemon's frame header and property lists against the protocol's examples and refusals.
#include "input/phone_wire/usbmux_protocol.hpp"

#include <gtest/gtest.h>
#include <vevo/testsupport/thrown_text.hpp>

namespace Usbmux = Tavrin::Selvo::Mobile::Usbmux;
using vevo::testsupport::thrownText;

namespace
{

QByteArray plistDocument(const QByteArray& body)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + body + "</plist>\n";
}

} // namespace

TEST(UsbmuxProtocol, HeaderBytesAreLittleEndian)
{
    const Usbmux::Header header{36, 1, 8, 0};
    EXPECT_EQ(header.toBytes().toHex(), QByteArray("24000000010000000800000000000000"));
    EXPECT_EQ(Usbmux::Header::fromBytes(header.toBytes()), header);
    QByteArray twenty = Usbmux::Header{-2, 0x01020304, 1, 77}.toBytes() + "abcd";
    EXPECT_EQ(Usbmux::Header::fromBytes(twenty), (Usbmux::Header{-2, 0x01020304, 1, 77}));
    EXPECT_EQ(thrownText([&] { (void)Usbmux::Header::fromBytes(twenty.left(15)); }), "invalid bytes: header");
}

TEST(UsbmuxProtocol, FramesCarryTheirLengthAndType)
{
    const QByteArray frame = Usbmux::frame(Usbmux::MessageType::oscMessage, "abc");
    EXPECT_EQ(frame.toHex(), QByteArray("13000000010000000100000000000000616263"));
    const QByteArray plist = Usbmux::toPlist(Usbmux::Messages::listenMessage());
    EXPECT_EQ(Usbmux::plistFrame(Usbmux::Messages::listenMessage()), Usbmux::frame(8, plist));
}

TEST(UsbmuxProtocol, PlistWriterWritesTheSubsetWithoutFormatting)
{
    EXPECT_EQ(Usbmux::toPlist({{"MessageType", QStringLiteral("Listen")}}),
              plistDocument("<dict><key>MessageType</key><string>Listen</string></dict>"));
    EXPECT_EQ(Usbmux::toPlist({{"List", QVariantList{1, QStringLiteral("a & b"), QVariantList{}}}}),
              plistDocument("<dict><key>List</key><array><integer>1</integer><string>a &amp; b</string>"
                            "<array/></array></dict>"));
    for (const QVariant& value : {QVariant(true), QVariant(1.5), QVariant(QByteArray("x")),
                                  QVariant(QVariantMap{}), QVariant(qint64(1))})
    {
        EXPECT_EQ(thrownText(
                      [&] {
                          (void)Usbmux::toPlist({{"Key", value}});
                      }),
                  "invalid variant")
            << value.typeName();
    }
}

TEST(UsbmuxProtocol, DaemonMessagesSurviveTheirDocuments)
{
    const Usbmux::Device phone{3, 0x14100000, 4776, QStringLiteral("00008030-001A"), QStringLiteral("USB")};
    const QList<QVariantHash> messages{
        Usbmux::Messages::listenMessage(),    Usbmux::Messages::connectMessage(3),
        Usbmux::Messages::resultMessage(3),   Usbmux::Messages::attachedMessage(phone),
        Usbmux::Messages::detachedMessage(3),
    };
    for (const QVariantHash& message : messages)
    {
        EXPECT_EQ(Usbmux::fromPlist(Usbmux::toPlist(message)), message);
    }
    const QVariantHash connect = Usbmux::fromPlist(Usbmux::toPlist(Usbmux::Messages::connectMessage(3)));
    EXPECT_EQ(connect.value("PortNumber"), QVariant(12756));
    EXPECT_EQ(connect.value("DeviceID"), QVariant(3));
    EXPECT_EQ(Usbmux::Messages::deviceOf(Usbmux::fromPlist(Usbmux::toPlist(messages[3]))), phone);
    EXPECT_EQ(Usbmux::Messages::deviceOf({{"MessageType", QStringLiteral("Attached")}}), Usbmux::Device{});
    EXPECT_EQ(Usbmux::Messages::resultNumber(Usbmux::Messages::resultMessage(0)), 0);
    EXPECT_EQ(Usbmux::Messages::resultNumber({{"MessageType", QStringLiteral("Result")}}), -1);
    EXPECT_EQ(Usbmux::Messages::deviceIdOf({}), -1);
}

TEST(UsbmuxProtocol, PlistReaderTrimsSkipsAndNests)
{
    const QVariantHash read = Usbmux::fromPlist(plistDocument(R"(
        <dict>
          <key> MessageType </key> <string>  x  </string>
          <key>Number</key><integer> 42 </integer>
          <key>Bad</key><integer>forty</integer>
          <key>Number</key><integer>-7</integer>
          <key>Properties</key><dict><key>SerialNumber</key><string>abc</string></dict>
          <key>List</key><array> <string>a</string> <integer>1</integer> </array>
        </dict>)"));
    EXPECT_EQ(read.value("MessageType"), QVariant(QStringLiteral("x")));
    EXPECT_EQ(read.value("Number"), QVariant(-7)) << "a repeated key replaces the earlier value";
    EXPECT_EQ(read.value("Bad"), QVariant(0));
    EXPECT_EQ(read.value("Properties").typeId(), QMetaType::QVariantHash);
    EXPECT_EQ(read.value("Properties").toHash().value("SerialNumber"), QVariant(QStringLiteral("abc")));
    EXPECT_EQ(read.value("List"), QVariant(QVariantList{QStringLiteral("a"), 1}));
    // The first dict of the document is read, wherever it stands.
    EXPECT_EQ(Usbmux::fromPlist("<a><b/><dict><key>k</key><integer>1</integer></dict></a>"),
              (QVariantHash{{"k", 1}}));
}

TEST(UsbmuxProtocol, PlistReaderRefusesWhatItCannotRead)
{
    QByteArray deep = "<dict><key>k</key>";
    QByteArray deepEnd = "</dict>";
    for (int level = 2; level <= Usbmux::maxPlistDepth; ++level)
    {
        deep += "<array>";
        deepEnd.prepend("</array>");
    }
    EXPECT_NO_THROW((void)Usbmux::fromPlist(plistDocument(deep + "<string>x</string>" + deepEnd)))
        << "32 levels are allowed";
    const QList<QByteArray> invalid{
        plistDocument("<dict><key>Flag</key><true/></dict>"),
        plistDocument("<dict><key>Value</key><real>1.5</real></dict>"),
        plistDocument("<dict><string>no key</string></dict>"),
        plistDocument("<dict><key>k</key></dict>"),
        plistDocument("<dict><key>k</key><string>x<b/></string></dict>"),
        plistDocument("<array><string>no dict</string></array>"),
        plistDocument("<dict><key>k</key><string>unterminated"),
        plistDocument(deep + "<array><string>x</string></array>" + deepEnd),
        QByteArray(),
        QByteArray("not xml at all"),
        QByteArray("<dict><key>k</key><string>x</str></dict>"),
    };
    for (const QByteArray& xml : invalid)
    {
        EXPECT_EQ(thrownText([&] { (void)Usbmux::fromPlist(xml); }), "invalid plist") << xml.toStdString();
    }
}

TEST(UsbmuxProtocol, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    QByteArray xml = "<dict><key>k</key>";
    for (int i = 0; i < 200000; ++i)
    {
        xml += "<array>";
    }
    EXPECT_EQ(thrownText([&] { (void)Usbmux::fromPlist(xml); }), "invalid plist");
}
