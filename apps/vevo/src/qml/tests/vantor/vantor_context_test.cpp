// The editor link's interface: its properties and signals in order, each link setting read and
// written through the settings, and what happens to a model the editor exported.

#include "hub_fixture.hpp"
#include "qml/vantor/vantor_context.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "test_support.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Qml::VantorContext;

// The hub belongs to the HubTest base, so it exists before the context is built on it and is
// destroyed after it.
class VantorContextTest : public HubTest
{
protected:
    VantorContext context{hub.get()};
};

TEST_F(VantorContextTest, PropertiesAndSignalsComeInTheirOrder)
{
    const QMetaObject& meta = VantorContext::staticMetaObject;
    QStringList properties;
    // Starting at propertyOffset skips what QObject itself declares, so an inherited property such
    // as objectName does not enter the list.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    {
        properties.append(QString::fromLatin1(meta.property(i).name()));
    }
    EXPECT_EQ(properties,
              (QStringList{"modelIcon", "modelName", "modelLocked", "port", "token", "active",
                           "sendingParameters", "includesPhysics", "physicsWindowOnly", "insertDelay",
                           "maximumDelayMs", "delayMs", "notifyExported", "forceOverwriting"}));
    QStringList signalNames;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
        {
            signalNames.append(QString::fromLatin1(meta.method(i).name()));
        }
    }
    // Of the 14 properties maximumDelayMs is constant, which leaves 13 change signals, and
    // modelExported makes 14. The assertion ends the test here on a wrong count, so first() and
    // last() do not run on an empty list.
    ASSERT_EQ(signalNames.size(), 14);
    EXPECT_EQ(signalNames.first(), QStringLiteral("modelIconChanged"));
    EXPECT_EQ(signalNames.last(), QStringLiteral("modelExported"));
    EXPECT_TRUE(meta.property(meta.indexOfProperty("maximumDelayMs")).isConstant());
    EXPECT_EQ(context.maximumDelayMs(), 5000);
}

TEST_F(VantorContextTest, TheLockSignalsOnlyChangesAndTheSettingsAreTheLinksValues)
{
    QSignalSpy locked(&context, &VantorContext::modelLockedChanged);
    // The lock starts out false, so this call changes nothing and has to stay silent.
    context.setModelLocked(false);
    EXPECT_EQ(locked.count(), 0);
    context.setModelLocked(true);
    context.setModelLocked(true);
    EXPECT_EQ(locked.count(), 1);

    EXPECT_EQ(context.port(), 22033);
    QSignalSpy port(&context, &VantorContext::portChanged);
    QSignalSpy delay(&context, &VantorContext::delayMsChanged);
    QSignalSpy physics(&context, &VantorContext::includesPhysicsChanged);
    // The setter only writes the setting; portChanged is the settings' own signal passed on.
    // Checking both the setting and the spy covers the whole round trip.
    context.setPort(23000);
    EXPECT_EQ(hub->settings()->vantorPort(), 23000);
    ASSERT_EQ(port.count(), 1);
    EXPECT_EQ(port.first().first().toInt(), 23000);
    // A change made elsewhere is the context's change too.
    hub->settings()->setVantorDelayMs(250);
    hub->settings()->setVantorIncludesPhysics(true);
    EXPECT_EQ(context.delayMs(), 250);
    EXPECT_TRUE(context.includesPhysics());
    // Exactly one signal also rules out a setting being connected twice.
    EXPECT_EQ(delay.count(), 1);
    EXPECT_EQ(physics.count(), 1);
    context.setToken(QStringLiteral("editor-token"));
    EXPECT_EQ(hub->settings()->vantorToken(), QStringLiteral("editor-token"));
}

TEST_F(VantorContextTest, AnExportedModelIsOfferedWithWhetherItReplacesOneOrImportedWhenForced)
{
    const QString folder = environment.home.filePath(QStringLiteral("export/vevo_sample"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(copySampleModel(folder));
    // The rest of the test exports this one file, so the filter has to find neither none nor
    // several.
    const QStringList mocs = QDir(folder).entryList({QStringLiteral("*.moc3")});
    ASSERT_EQ(mocs.size(), 1);
    const QString moc = folder + u'/' + mocs.first();

    QSignalSpy offered(&context, &VantorContext::modelExported);
    context.handleExported(moc); // offers are off
    EXPECT_EQ(offered.count(), 0);
    context.setNotifyExported(true);
    // Only a ".moc3", its suffix as it stands, is offered.
    context.handleExported(folder + QStringLiteral("/vevo_sample.model3.json"));
    context.handleExported(folder + QStringLiteral("/VEVO_SAMPLE.MOC3"));
    EXPECT_EQ(offered.count(), 0);
    context.handleExported(moc);
    ASSERT_EQ(offered.count(), 1);
    EXPECT_EQ(offered.last().at(0).toString(), moc);
    // The expected flag is worked out from the disk instead of being fixed, so the test holds
    // whether or not the fixture already has a folder of that name. For "vevo_sample.moc3" the
    // folder looked for is "vevo_sample".
    const bool replaces = QFileInfo(userModelDir() + u'/' + QFileInfo(moc).completeBaseName()).isDir();
    EXPECT_EQ(offered.last().at(1).toBool(), replaces);

    // Forced, it is registered at once; with no scene open it is only registered.
    const QString registered = userModelDir() + QStringLiteral("/vevo_sample/vevo_sample.model3.json");
    // Any earlier copy goes first, so that the file found below can only come from the forced
    // import. The result is ignored because there may be no copy to remove.
    QFile::remove(registered);
    context.setForceOverwriting(true);
    context.handleExported(moc);
    // The forced branch returns before the offer is emitted, so the count stays at the one from
    // above.
    EXPECT_EQ(offered.count(), 1);
    EXPECT_TRUE(QFileInfo::exists(registered));
    // The import registers the model before it looks for a scene, and stops there when it finds
    // none.
    EXPECT_TRUE(hub->scenes().isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
