// The keychain item's credential record and byte helpers; no keychain is asked.

#include "online/keychain.hpp"

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Vevo;

TEST(KeychainRecord, ReadsBackWhatWasWrittenAndRefusesBrokenRecords)
{
    using Keychain::Credential;
    struct Case
    {
        const char* what;
        QString record;
        Credential expected;
    };
    // The last eight records are broken and must give an empty Credential, not a partial one. The
    // two lengths near 9223372036854775807 catch a bounds check that adds the text's offset to the
    // length, since that sum would overflow 64 bits.
    const Case cases[] = {
        {"plain", Keychain::credentialRecord({"a@example.org", "pw"}), {"a@example.org", "pw"}},
        {"comma in the e-mail",
         Keychain::credentialRecord({"a,b@example.org", "p,w"}),
         {"a,b@example.org", "p,w"}},
        {"percent signs", Keychain::credentialRecord({"%1@x.org", "%2%3"}), {"%1@x.org", "%2%3"}},
        {"non-Latin e-mail",
         Keychain::credentialRecord({QString::fromUtf8("ü𝄞@x.org"), "pw"}),
         {QString::fromUtf8("ü𝄞@x.org"), "pw"}},
        {"empty password", Keychain::credentialRecord({"a@x.org", ""}), {"a@x.org", ""}},
        {"length exactly to the end", "3,abc", {"abc", ""}},
        {"length past the end", "9,abc", {}},
        {"negative length", "-1,abc", {}},
        {"largest length", "9223372036854775807,abc", {}},
        {"length one short of the largest", "9223372036854775806,abc", {}},
        {"length beyond 64 bits", "18446744073709551616,abc", {}},
        {"no comma", "13a@example.org", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Keychain::parseCredentialRecord(c.record), c.expected) << c.what;
    }
    // The length counts UTF-16 code units: a character outside the basic plane counts two.
    EXPECT_EQ(Keychain::credentialRecord({QString::fromUtf8("𝄞"), "x"}), QString::fromUtf8("2,𝄞x"));
}

TEST(KeychainRecord, TheBytePadHelpersInvertEachOther)
{
    EXPECT_TRUE(Keychain::randomBytes(0).isEmpty());
    EXPECT_TRUE(Keychain::randomBytes(-5).isEmpty());
    const QByteArray pad = Keychain::randomBytes(64);
    ASSERT_EQ(pad.size(), 64);
    EXPECT_NE(pad, Keychain::randomBytes(64));

    // Both arguments have 64 bytes, the 22 of the record and 42 dots. Enciphering data with itself
    // gives zeros, as an exclusive or of equal bytes does.
    const QByteArray data = QByteArray("13,a@example.orgsecret").leftJustified(64, '.');
    EXPECT_EQ(Keychain::encrypt(data, data), QByteArray(64, '\0'));
    const QByteArray enciphered = Keychain::encrypt(data, pad);
    EXPECT_NE(enciphered, data);
    EXPECT_EQ(Keychain::decrypt(enciphered, pad), data);
}
