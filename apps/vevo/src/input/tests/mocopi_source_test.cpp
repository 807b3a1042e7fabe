#include "input/mocopi_source.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

TEST(MocopiSourceTest, AnnouncesOnlyRealAddressChangesAndAChoiceEndsTheWait)
{
    MocopiSource source(nullptr);
    EXPECT_EQ(source.type(), AbstractTrackingSource::Mocopi);
    QSignalSpy changes(&source, &MocopiSource::addressChanged);

    source.setWaiting(true);
    EXPECT_TRUE(source.waiting());
    EXPECT_EQ(changes.count(), 0); // nothing to clear yet

    source.setAddress(QStringLiteral("192.168.0.7"));
    EXPECT_FALSE(source.waiting());
    EXPECT_EQ(changes.count(), 1);
    source.setAddress(QStringLiteral("192.168.0.7"));
    EXPECT_EQ(changes.count(), 1);

    // Waiting keeps the address until a sender is adopted; choosing one ends the wait.
    source.setWaiting(true);
    EXPECT_EQ(source.address(), QStringLiteral("192.168.0.7"));
    EXPECT_EQ(changes.count(), 1);
    source.setAddress(QString());
    EXPECT_FALSE(source.waiting());
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
