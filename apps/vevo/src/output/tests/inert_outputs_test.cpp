/*
 * Exercises three outputs that accept calls but never do anything: the Spout2 manager, the virtual
 * camera and the pipe. The calls switch them on or hand them frames, then check that state stays
 * off and no change signal fires. The Qt meta-object is compared as well, so adding, removing or
 * reordering a declared signal, slot or property fails here.
 */
#include "output/pipe_manager.hpp"
#include "output/spout2_manager.hpp"
#include "output/vcam.hpp"

#include <QImage>
#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;

namespace
{

// Starting at methodOffset() leaves out what QObject and other bases declare, so the list holds
// just the class's own signals, slots and invokables, in declaration order.
QStringList ownMethods(const QMetaObject& meta)
{
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        names.append(QString::fromLatin1(meta.method(i).methodSignature()));
    return names;
}

} // namespace

TEST(Spout2Output, StaysOffAndTakesEveryCaptureItem)
{
    Spout2::Manager manager;
    QSignalSpy changed(&manager, &Spout2::Manager::enabledChanged);
    EXPECT_FALSE(manager.available());
    manager.setEnabled(true);
    EXPECT_FALSE(manager.enabled());
    // A repeated name, an empty name and a null item all have to be accepted with true, even
    // though the output is off.
    EXPECT_TRUE(manager.addCaptureItem(QStringLiteral("selvo VEVO 0"), nullptr));
    EXPECT_TRUE(manager.addCaptureItem(QStringLiteral("selvo VEVO 0"), nullptr));
    EXPECT_TRUE(manager.addCaptureItem(QString(), nullptr));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(ownMethods(Spout2::Manager::staticMetaObject),
              QStringList{QStringLiteral("enabledChanged(bool)")});
}

TEST(VirtualCamera, IsNeverActive)
{
    VCam::VCam camera;
    QSignalSpy active(&camera, &VCam::VCam::activeChanged);
    QSignalSpy available(&camera, &VCam::VCam::availableChanged);
    EXPECT_FALSE(camera.isInstalled());
    EXPECT_FALSE(camera.isAvailable());
    camera.setActive(true);
    // setProperty() returns true because the property exists and is writable; the value written is
    // still dropped, as the next checks show.
    EXPECT_TRUE(camera.setProperty("active", true));
    EXPECT_FALSE(camera.isActive());
    EXPECT_FALSE(camera.property("active").toBool());
    EXPECT_FALSE(camera.property("installed").toBool());
    EXPECT_FALSE(camera.property("available").toBool());
    camera.sendFrame(QImage(4, 4, QImage::Format_ARGB32));
    EXPECT_EQ(active.count(), 0);
    EXPECT_EQ(available.count(), 0);
    EXPECT_EQ(ownMethods(VCam::VCam::staticMetaObject),
              (QStringList{QStringLiteral("availableChanged()"), QStringLiteral("activeChanged()")}));

    const QMetaObject& meta = VCam::VCam::staticMetaObject;
    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties.append(QString::fromLatin1(meta.property(i).name()));
    EXPECT_EQ(properties, (QStringList{QStringLiteral("installed"), QStringLiteral("available"),
                                       QStringLiteral("active")}));
    // A constant property has no change signal, so bindings read it once; that suits a value that
    // stays false.
    EXPECT_TRUE(meta.property(meta.indexOfProperty("installed")).isConstant());
}

TEST(PipeOutput, IsNeverConnected)
{
    Vevo::PipeManager pipe(3, nullptr);
    EXPECT_FALSE(pipe.isConnected());
    // 2 x 2 pixels of 4 bytes each make the 16 bytes passed to send().
    unsigned char pixels[16] = {};
    pipe.send(pixels, 2, 2);
    pipe.send(QImage(2, 2, QImage::Format_ARGB32));
    // Called directly on the test's thread, so run() has to return by itself or the test hangs.
    pipe.run();
    EXPECT_FALSE(pipe.isRunning());
    EXPECT_FALSE(pipe.isConnected());
    EXPECT_TRUE(ownMethods(Vevo::PipeManager::staticMetaObject).isEmpty());
}
