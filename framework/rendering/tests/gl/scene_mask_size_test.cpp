// The mask size the scene renderer hands its models: a request above the device's largest
// texture is cut to it with one warning, while the request itself stays as given.

#include "rhi_fixture.hpp"

#include "framework/rendering/model_renderer.hpp"
#include "framework/rendering/scene_renderer.hpp"
#include "framework/scene/scene.hpp"

#include <QCoreApplication>

namespace rhitest
{
namespace
{

using namespace Fw::Rendering;

class SceneMaskSize : public RhiSuite
{
};

TEST_F(SceneMaskSize, ARequestAboveTheDevicesLargestTextureIsCutWithAWarning)
{
    const int largest = s_rhi->resourceLimit(QRhi::TextureSizeMax);
    Fw::Scene scene;
    Fw::Model* model = makeModel(modelOf({quad("a")}), {solidPng({0, 0, 1, 1})});
    scene.add(model);
    auto* renderer = new SceneRenderer(&scene);
    renderer->setScene(&scene);
    auto* node = renderer->findChild<ModelRenderer*>();
    ASSERT_NE(node, nullptr);

    // Without a device there is nothing to bound the request by.
    const QSize tooLarge(largest * 2, 512);
    renderer->setModelMaskSize(tooLarge);
    EXPECT_EQ(renderer->deviceModelMaskSize(), tooLarge);
    {
        Warnings warnings;
        renderer->setRhi(s_rhi.get(), nullptr);
        EXPECT_EQ(renderer->deviceModelMaskSize(), QSize(largest, 512));
        EXPECT_EQ(node->maskSize(), QSize(largest, 512));
        EXPECT_EQ(renderer->modelMaskSize(), tooLarge) << "the request stays as stored";
        EXPECT_TRUE(warnings.has(QStringLiteral("Mask texture size")));
    }

    const struct
    {
        const char* name;
        QSize asked;
        QSize used;
        bool warned;
    } cases[] = {
        {"fits", QSize(512, 512), QSize(512, 512), false},
        {"largest itself", QSize(largest, largest), QSize(largest, largest), false},
        {"both sides above", QSize(largest + 1, largest * 4), QSize(largest, largest), true},
        {"follows the drawn size", QSize(-1, -1), QSize(-1, -1), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Warnings warnings;
        renderer->setModelMaskSize(c.asked);
        EXPECT_EQ(renderer->modelMaskSize(), c.asked);
        EXPECT_EQ(renderer->deviceModelMaskSize(), c.used);
        EXPECT_EQ(node->maskSize(), c.used);
        EXPECT_EQ(warnings.has(QStringLiteral("Mask texture size")), c.warned);
    }
    // The nodes go while the device and the model still live.
    delete renderer;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The suite owns the model; the scene took it as a child.
    scene.remove(model);
    model->setParent(nullptr);
}

} // namespace
} // namespace rhitest
