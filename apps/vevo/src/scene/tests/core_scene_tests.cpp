// A scene under the application core: it finds the core and the core's settings, and closing it
// takes it out of the core's list.

#include "scene_fixture.hpp"

#include "core/vevo_core.hpp"

#include <QNetworkAccessManager>
#include <QSignalSpy>

namespace scenetest
{
namespace
{

TEST_F(SceneTest, ClosingASceneRemovesItFromTheCore)
{
    QNetworkAccessManager network;
    Vevo::VevoCore core(&network, std::make_unique<NoSecrets>());
    Vevo::Scene* scene = core.addScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->core(), &core);
    EXPECT_EQ(scene->settings(), core.settings());

    QSignalSpy removed(&core, &Vevo::VevoCore::sceneRemoved);
    const Framework::SceneId id = scene->id();
    EXPECT_TRUE(scene->close());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().first().value<Framework::SceneId>(), id);
    EXPECT_TRUE(core.scenes().isEmpty());
    // Out of the list, it is not the core's to remove again.
    EXPECT_FALSE(scene->close());
    flushDeletes();
}

} // namespace
} // namespace scenetest
