// Registered models and model items without an icon of their own get one drawn from the model.
#include "app_environment.hpp"
#include "folders.hpp"
#include "framework/base/selvo_framework.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"
#include "test_support.hpp"

#include <QImage>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The framework starts once for the suite, while each test gets its own environment, source folder
// and Settings. Icons are drawn during registration, so the tests register a copied sample and
// then look at the files in the user folders.
class AutomaticIconTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Framework::SelvoFramework::startUp()); }
    static void TearDownTestSuite() { Framework::SelvoFramework::cleanUp(); }

    void SetUp() override
    {
        settings = std::make_unique<Settings>(nullptr, std::make_unique<Testing::MemorySecretStore>());
        settings->init();
    }

    // The sample character as "Foo" in a folder outside the user folders.
    QString sample(const QString& name)
    {
        return Testing::AppEnvironment::copySampleAs(elsewhere.filePath(name), QStringLiteral("Foo"));
    }

    // The right size alone would also fit a blank drawing, so this looks for one pixel that is not
    // fully transparent. A null image has no rows and gives false.
    static bool hasVisiblePixels(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                if (qAlpha(image.pixel(x, y)) != 0)
                {
                    return true;
                }
            }
        }
        return false;
    }

    // Declared first and so destroyed last: settings goes before the folder and the environment it
    // was made in.
    Testing::AppEnvironment env;
    QTemporaryDir elsewhere;
    std::unique_ptr<Settings> settings;
};

TEST_F(AutomaticIconTest, ModelsAndModelItemsWithoutIconGetOne)
{
    settings->registerModel(sample(QStringLiteral("a")));
    const QImage modelIcon(userModelDir() + QStringLiteral("/Foo/ico_Foo.png"));
    ASSERT_FALSE(modelIcon.isNull());
    EXPECT_EQ(modelIcon.size(), QSize(184, 240));
    EXPECT_TRUE(hasVisiblePixels(modelIcon));
    EXPECT_EQ(
        settings->modelIconUrl(settings->modelIndex(userModelDir() + QStringLiteral("/Foo/Foo.model3.json"))),
        QUrl::fromLocalFile(userModelDir() + QStringLiteral("/Foo/ico_Foo.png")));

    // The item is also called Foo but lands in the item folder, so the model's icon cannot be
    // mistaken for it. Item icons are square, model icons upright.
    settings->registerItem(sample(QStringLiteral("b")));
    const QImage itemIcon(userItemDir() + QStringLiteral("/Foo/ico_Foo.png"));
    ASSERT_FALSE(itemIcon.isNull());
    EXPECT_EQ(itemIcon.size(), QSize(184, 184));
}

TEST_F(AutomaticIconTest, AnIconInTheTargetFolderIsKept)
{
    const QString json = sample(QStringLiteral("c"));
    QImage own(10, 10, QImage::Format_ARGB32);
    own.fill(Qt::red);
    // The icon has to be in the target folder before registration. Its name differs from
    // ico_Foo.png, so that file's absence afterwards shows that nothing was drawn.
    QDir().mkpath(userModelDir() + QStringLiteral("/Foo"));
    ASSERT_TRUE(own.save(userModelDir() + QStringLiteral("/Foo/ico_mine.png")));
    settings->registerModel(json);
    EXPECT_FALSE(QFileInfo::exists(userModelDir() + QStringLiteral("/Foo/ico_Foo.png")));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
