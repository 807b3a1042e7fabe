// The product's secret store against a real keychain: a Secret Service daemon on a private
// session bus (run by run_with_keyring.sh).

#include "settings/secret_store.hpp"

#include <QUuid>

#include <gtest/gtest.h>

namespace Tavrin::Selvo
{
namespace
{

using namespace std::chrono_literals;

TEST(KeychainSecretStore, WritesReadsAndRemovesAnEntry)
{
    const auto store = makeKeychainSecretStore(QStringLiteral("selvo VEVO keychain test"), 10s);
    const QString name = QStringLiteral("entry-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    EXPECT_EQ(store->read(name), std::optional<QString>(QString())); // absent reads as empty
    ASSERT_TRUE(store->write(name, QStringLiteral("s3cret \u00e9")));
    EXPECT_EQ(store->read(name), std::optional<QString>(QStringLiteral("s3cret \u00e9")));
    ASSERT_TRUE(store->write(name, QStringLiteral("second")));
    EXPECT_EQ(store->read(name), std::optional<QString>(QStringLiteral("second")));
    ASSERT_TRUE(store->write(name, QString())); // an empty secret removes the entry
    EXPECT_EQ(store->read(name), std::optional<QString>(QString()));
    EXPECT_TRUE(store->write(name, QString())); // removing what is not there is no failure
}

} // namespace
} // namespace Tavrin::Selvo
