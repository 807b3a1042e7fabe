// End to end through the real renderer and the settings file: a green picture hung on the sample
// character's face moves with the character, and after the scene is saved and built again from
// the settings it hangs on the same drawable at the same place.

#include "gl_scene_fixture.hpp"

#include <framework/model/drawable.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QEasingCurve>

namespace scenetest
{
namespace
{

using Vevo::Item;
using Vevo::Model;
using Vevo::Scene;

// The middle of the picture's pixels, or nothing when none is drawn.
std::optional<QPointF> greenCentre(const QImage& image)
{
    QPointF sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60)
            {
                sum += QPointF(x, y);
                ++count;
            }
        }
    }
    return count > 0 ? std::optional<QPointF>(sum / count) : std::nullopt;
}

// A screen point (-1 to 1) as a pixel column of the view.
double column(const QVector2D& screen)
{
    return (screen.x() + 1.0) / 2.0 * viewSize.width();
}

class AttachedItemGlTest : public GlSceneTest
{
protected:
    void frames(Scene* scene, int count)
    {
        // Frames that take no time: the idle motion and physics stand still.
        for (int i = 0; i < count; ++i)
            scene->update(clock);
    }

    static void moveBy(Model* model, float dx)
    {
        model->userControlTransform().set(model->userControlTransform().get().moved(QVector2D(dx, 0.0f)),
                                          0.0f, QEasingCurve::Linear);
    }
};

TEST_F(AttachedItemGlTest, APictureOnTheFaceMovesWithTheModelAndComesBackOnIt)
{
    const QString path =
        writePicture(home.filePath(QStringLiteral("items/green.png")), QSize(16, 16), QColor(0, 255, 0));

    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    Framework::Rendering::SceneRenderer* renderer = scene->renderer();
    renderer->setBackgroundColor(QColor(0, 0, 0, 0));
    renderer->setRhi(rhi.get(), nullptr);
    frames(scene, 5);
    ASSERT_TRUE(covered(draw(renderer)).size() > 0);

    // A point of the face that nothing in front of it covers.
    const Framework::Drawable* face = model->drawable(QStringLiteral("Face"));
    ASSERT_NE(face, nullptr);
    std::optional<QVector2D> point;
    const QList<unsigned short> indices = face->indices();
    for (qsizetype t = 0; t + 2 < indices.size() && !point; t += 3)
    {
        const QVector2D c =
            (face->vertex(indices[t]) + face->vertex(indices[t + 1]) + face->vertex(indices[t + 2])) / 3.0f;
        const Framework::Drawable* top = model->findHitDrawable(c, true, true, true);
        if (top == face)
            point = c;
    }
    ASSERT_TRUE(point.has_value());

    // The picture, small, centred on that point, in front of the model.
    const QVector4D where = model->localMatrix() * QVector4D(point->x(), point->y(), 0.0f, 1.0f);
    QMatrix4x4 placed;
    placed.translate(where.x(), where.y());
    placed.scale(0.03f, 0.03f);
    Item* item =
        scene->restoreItem(QUrl::fromLocalFile(path), placed, scene->foregroundDrawOrder() + 1).value();
    ASSERT_EQ(model->tryAttach(item, model->mapToScreen(*point)), QStringLiteral("Face"));
    frames(scene, 3);
    const std::optional<QPointF> before = greenCentre(draw(renderer));
    ASSERT_TRUE(before.has_value());
    EXPECT_NEAR(before->x(), column(model->mapToScreen(*point)), 3.0);

    moveBy(model, 0.3f);
    frames(scene, 3);
    const std::optional<QPointF> after = greenCentre(draw(renderer));
    ASSERT_TRUE(after.has_value());
    const double expected = column(model->mapToScreen(*point));
    EXPECT_GT(after->x() - before->x(), 10.0);
    EXPECT_NEAR(after->x(), expected, 3.0);
    EXPECT_NEAR(after->y(), before->y(), 2.0);

    // Quit: the scene goes into the settings file. Start: a fresh settings object reads it back,
    // and the scene is rebuilt as the application core rebuilds it.
    settings->setSceneDisplayInfo(scene->createDisplayInfo());
    settings->save();
    ASSERT_TRUE(scene->removeItem(item));
    ASSERT_TRUE(scene->removeModel(model));
    delete scene;
    flushDeletes();
    auto reread = std::make_unique<Vevo::Settings>(nullptr, std::make_unique<NoSecrets>());
    reread->load();
    const Vevo::Settings::SceneDisplayInfo info = reread->sceneDisplayInfo();
    ASSERT_EQ(info.models.size(), 1);
    ASSERT_EQ(info.items.size(), 1);

    Scene* again = newScene();
    again->setLocalMatrix(info.matrix);
    const Ini::Model& m = info.models.first();
    Model* restored = again->restoreModel(m.url(), m.matrix, m.order, m.drawables).value();
    const Ini::Item& record = info.items.first();
    EXPECT_EQ(record.modelIndex, 0);
    EXPECT_EQ(record.drawableId, QStringLiteral("Face"));
    Item* back = again->restoreItem(record.url(), record.matrix, record.order).value();
    back->load(record);
    ASSERT_TRUE(restored->attach(back, record.drawableId, record.index, record.weight, record.controlWeight,
                                 record.attachPosition, record.rotationCenter));
    Framework::Rendering::SceneRenderer* second = again->renderer();
    second->setBackgroundColor(QColor(0, 0, 0, 0));
    second->setRhi(rhi.get(), nullptr);
    frames(again, 3);
    ASSERT_EQ(back->itemAttachTarget()->drawable->id(), QStringLiteral("Face"));
    const std::optional<QPointF> restart = greenCentre(draw(second));
    ASSERT_TRUE(restart.has_value());
    EXPECT_NEAR(restart->x(), after->x(), 2.0);
    EXPECT_NEAR(restart->y(), after->y(), 2.0);

    // And it still follows.
    moveBy(restored, -0.3f);
    frames(again, 3);
    const std::optional<QPointF> home = greenCentre(draw(second));
    ASSERT_TRUE(home.has_value());
    EXPECT_NEAR(home->x(), before->x(), 3.0);
}

} // namespace
} // namespace scenetest
