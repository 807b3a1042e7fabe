#include "input/lip_sync_manager.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

TEST(LipSyncManagerTest, EachSetterSignalsOnceOnAChangeAndNeverForTheSameValue)
{
    struct Case
    {
        const char* label;
        std::function<void(LipSyncManager&)> setNew;
        std::function<bool(const LipSyncManager&)> isNew;
        std::function<QMetaObject::Connection(LipSyncManager&, int&)> watch;
    };
    auto counter = [](auto signal)
    {
        return [signal](LipSyncManager& m, int& count)
        { return QObject::connect(&m, signal, &m, [&count] { ++count; }); };
    };
    const Case cases[] = {
        {"enabled", [](LipSyncManager& m) { m.setLipSyncEnabled(true); },
         [](const LipSyncManager& m) { return m.lipSyncEnabled(); },
         counter(&LipSyncManager::lipSyncEnabledChanged)},
        {"device", [](LipSyncManager& m) { m.setInputDeviceId("mic-2"); },
         [](const LipSyncManager& m) { return m.inputDeviceId() == "mic-2"; },
         counter(&LipSyncManager::inputDeviceIdChanged)},
        {"scale", [](LipSyncManager& m) { m.setScale(2.5f); },
         [](const LipSyncManager& m) { return m.scale() == 2.5f; }, counter(&LipSyncManager::scaleChanged)},
        {"threshold", [](LipSyncManager& m) { m.setThreshold(0.5f); },
         [](const LipSyncManager& m) { return m.threshold() == 0.5f; },
         counter(&LipSyncManager::thresholdChanged)},
        {"off delay", [](LipSyncManager& m) { m.setOffDelayMSecs(250); },
         [](const LipSyncManager& m) { return m.offDelayMSecs() == 250; },
         counter(&LipSyncManager::offDelayMSecsChanged)},
        {"blend", [](LipSyncManager& m) { m.setBlendWithCamera(true); },
         [](const LipSyncManager& m) { return m.blendWithCamera(); },
         counter(&LipSyncManager::blendWithCameraChanged)},
        {"vowels",
         [](LipSyncManager& m) {
             m.setVowelScales({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
         },
         [](const LipSyncManager& m) {
             return m.vowelScales() == QList<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
         },
         counter(&LipSyncManager::vowelScalesChanged)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        LipSyncManager manager;
        EXPECT_FALSE(c.isNew(manager));
        int count = 0;
        c.watch(manager, count);
        c.setNew(manager);
        EXPECT_TRUE(c.isNew(manager));
        c.setNew(manager);
        EXPECT_EQ(count, 1);
    }
}

TEST(LipSyncManagerTest, VowelScalesNeedFiveValuesAndKeepOnlyFive)
{
    LipSyncManager manager;
    QSignalSpy spy(&manager, &LipSyncManager::vowelScalesChanged);
    ASSERT_EQ(manager.vowelScales().size(), LipSyncManager::vowelCount);

    manager.setVowelScales({2.0f, 2.0f, 2.0f, 2.0f});
    EXPECT_EQ(manager.vowelScales(), QList<float>(5, 1.0f));
    manager.setVowelScales({});
    EXPECT_EQ(spy.count(), 0);

    manager.setVowelScales({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f});
    EXPECT_EQ(manager.vowelScales(), (QList<float>{1.0f, 2.0f, 3.0f, 4.0f, 5.0f}));
    EXPECT_EQ(spy.count(), 1);
}

TEST(LipSyncManagerTest, ScaleAndThresholdAlsoSignalTheirDecibels)
{
    LipSyncManager manager;
    QSignalSpy scale(&manager, &LipSyncManager::scaleDecibelChanged);
    QSignalSpy threshold(&manager, &LipSyncManager::thresholdDecibelChanged);
    manager.setScale(10.0f);
    manager.setThreshold(0.01f);
    manager.setThreshold(0.01f);
    ASSERT_EQ(scale.count(), 1);
    ASSERT_EQ(threshold.count(), 1);
    EXPECT_FLOAT_EQ(scale.at(0).at(0).toFloat(), 20.0f);
    EXPECT_FLOAT_EQ(threshold.at(0).at(0).toFloat(), -40.0f);
    manager.setThreshold(0.0f);
    EXPECT_TRUE(std::isinf(manager.thresholdDecibel()));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
