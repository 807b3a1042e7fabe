// Items of a scene: pictures and item models, the remote sample buffers, attaching items to the
// drawables of a model, the scene's item management and selection, and the items' records.

#include "scene_fixture.hpp"

#include "scene/expression_action.hpp"
#include "scene/image.hpp"
#include "scene/motion_action.hpp"
#include "settings/file_copies.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/pipeline/parameters_buffer.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <gifkit/gif_writer.h>

#include <vevo/testsupport/thrown_text.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace scenetest
{
namespace
{

using Vevo::Item;
using Vevo::Model;
using Vevo::Scene;
using vevo::testsupport::thrownText;
using namespace std::chrono;

// Compares element by element with an absolute tolerance of 1e-4, as products of float matrices
// rarely match bit for bit. A failure prints the index into constData(), which Qt stores column by
// column, so 12 is row 0, column 3, the x translation.
void expectNear(const QMatrix4x4& actual, const QMatrix4x4& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.constData()[i], expected.constData()[i], 1e-4f) << i;
}

// Records the frame the item asks for; everything else answers neutrally.
class FrameDelegate final : public Framework::ImageRendererDelegate
{
public:
    // The int behind the pointer stands for the frame on show. A test sets it before an update to
    // choose where the image starts and reads it afterwards to see what the update asked for.
    explicit FrameDelegate(int* frame) : m_frame(frame) {}
    QMatrix4x4 projectionMatrix() const override { return {}; }
    QMatrix4x4 viewMatrix() const override { return {}; }
    QMatrix4x4 worldMatrix() const override { return {}; }
    QMatrix4x4 mvpMatrix() const override { return {}; }
    void setParentModelEntity(Framework::ModelId) override {}
    void clearParentEntity() override {}
    bool isVisible() const override { return true; }
    void setVisible(bool) override {}
    int animationIndex() const override { return *m_frame; }
    void setAnimationIndex(int index) override { *m_frame = index; }

private:
    // Borrowed, not owned. animationIndex reads the same int that setAnimationIndex writes, so a
    // frame that was set is at once the current one.
    int* m_frame;
};

// Adds builders for item sources to the scene fixture. They write below the fixture's home folder
// and take names relative to it, so "still/star.png" and "still/icon.png" end up side by side.
class ItemTest : public SceneTest
{
protected:
    QString picture(const QString& name, QSize size = QSize(8, 8))
    {
        return writePicture(home.filePath(name), size, Qt::red);
    }

    // Writes an animated GIF of 8 by 8 pixels with the given number of frames and returns its full
    // path, ready for image().
    QString gif(const QString& name, int frames)
    {
        const QString path = home.filePath(name);
        writeBytes(path, bytesOf(gifkit::writeGif(gifkit::solidFrames(8, 8, frames, 100))));
        return path;
    }

    // A copy of the sample character, its model3.json under another name.
    QString sampleCopy(const QString& folder, const QString& jsonName)
    {
        // The whole folder is copied, since a model3.json refers to its other files by relative
        // path; only the json is then renamed. The checks are EXPECT because a gtest ASSERT cannot
        // be used in a function that returns a value.
        const QString target = home.filePath(folder);
        EXPECT_TRUE(QtEx::copyRecursively(sampleDir(), target));
        const QString json = target + u'/' + jsonName;
        EXPECT_TRUE(QFile::rename(target + QStringLiteral("/vevo_sample.model3.json"), json));
        return json;
    }

    // The centre of a triangle of the drawable, on the screen.
    static QVector2D insideOf(const Model* model, const QString& id)
    {
        // Takes the first three indices, which form the first triangle, and averages their
        // vertices. The mean of three corners lies inside the triangle and off its edges, so a hit
        // test there does not depend on how borders are treated. The result is mapped because
        // tryAttach is given screen positions.
        const Framework::Drawable* drawable = model->drawable(id);
        const QList<unsigned short> indices = drawable->indices();
        return model->mapToScreen(
            (drawable->vertex(indices[0]) + drawable->vertex(indices[1]) + drawable->vertex(indices[2])) /
            3.0f);
    }

    // Loads a picture, an animation or a folder of frames with an identity placement and draw
    // order 1. A failed load is recorded as a test failure and gives null, which leaves the test
    // running, so a caller that goes on to use the item should assert on it first.
    Item* image(Scene* scene, const QString& path)
    {
        auto result = scene->restoreItem(QUrl::fromLocalFile(path), QMatrix4x4(), 1);
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }
};

// ---- Buffers --------------------------------------------------------------------------------

// Two samples around the playback time, a span of 10 s so that a loaded machine's delays between
// the test's clock reading and the buffer's stay far below the margins.
TEST(ParametersBufferTest, NearestAndBlendAroundThePlaybackTime)
{
    namespace Clock = Framework::TrackingClock;
    // With 0.49 the two samples lie 4.9 s before and 5.1 s after "now". The gap of 0.2 s between
    // those distances is what keeps the answer clear when the machine is slow.
    const microseconds span = seconds(10);
    struct Case
    {
        double at; // where "now" lies in the span
        float nearest;
    };
    // Playback follows the middle of the span by a tenth each read: 0 and 1 are outside, 0.49
    // stays before the middle, 0.5 is the tie and takes the later sample.
    for (const Case c : {Case{0.0, 0.0f}, Case{0.49, 0.0f}, Case{0.5, 1.0f}, Case{1.0, 1.0f}})
    {
        // A fresh buffer for each case: samples must arrive in time order, and what an earlier
        // case pushed would also take part in the answer.
        Framework::ParametersBuffer buffer;
        const Clock::TimePoint now = Clock::now();
        // Moves both samples back together, so the span between them stays 10 s. For 0.0 the first
        // sample is at "now" and the second 10 s ahead; for 1.0 the first is 10 s old and the
        // second is at "now".
        const auto before = duration_cast<microseconds>(span * c.at);
        ASSERT_TRUE(buffer.push({0.0f}, now - before));
        ASSERT_TRUE(buffer.push({1.0f}, now - before + span));
        EXPECT_EQ(buffer.getNearest(), QList<float>{c.nearest}) << c.at;
    }
    // Blending works on each value of the sample separately. Halfway between the two times, 0 and
    // 100 give 50, and 10 and 20 give 15.
    Framework::ParametersBuffer blend;
    const Clock::TimePoint now = Clock::now();
    blend.push({0.0f, 10.0f}, now - span / 2);
    blend.push({100.0f, 20.0f}, now + span / 2);
    const QList<float> middle = blend.get();
    ASSERT_EQ(middle.size(), 2);
    // The first value climbs by 100 over 10 s, so a tolerance of 1.0 corresponds to 0.1 s on the
    // time line. The second climbs by 10, and its tolerance of 0.1 corresponds to the same 0.1 s.
    EXPECT_NEAR(middle[0], 50.0f, 1.0f);
    EXPECT_NEAR(middle[1], 15.0f, 0.1f);
}

// Covers the limits of the buffer: an empty one answers with an empty list, a single sample is
// returned as it is, a sixth sample pushes out the oldest, and a refused sample leaves the
// contents alone.
TEST(ParametersBufferTest, KeepsFiveInOrderAndRefusesTheRest)
{
    namespace Clock = Framework::TrackingClock;
    Framework::ParametersBuffer buffer;
    EXPECT_TRUE(buffer.get().isEmpty());
    EXPECT_TRUE(buffer.getNearest().isEmpty());
    // One sample is the answer whatever its age.
    const Clock::TimePoint old = Clock::now() - hours(1);
    ASSERT_TRUE(buffer.push({7.0f}, old));
    EXPECT_EQ(buffer.get(), QList<float>{7.0f});
    EXPECT_EQ(buffer.getNearest(), QList<float>{7.0f});
    // Adds 1 to 5 at 10 ms steps after the 7, six samples in all. The 7 is the one that must go,
    // which leaves 1 at the front and 5 at the back.
    for (int i = 1; i < 6; ++i)
        ASSERT_TRUE(buffer.push({float(i)}, old + milliseconds(10 * i)));
    ASSERT_EQ(buffer.samples().size(), 5u);
    EXPECT_EQ(buffer.samples().front().values, QList<float>{1.0f});
    // Earlier than the newest, or not a number: refused, nothing changes.
    EXPECT_FALSE(buffer.push({9.0f}, old + milliseconds(5)));
    // The time is later than the newest sample, 50 ms after the first, so the refusal here can
    // only come from the value. The same holds for infinity below.
    EXPECT_FALSE(buffer.push({std::numeric_limits<float>::quiet_NaN()}, old + seconds(1)));
    EXPECT_FALSE(buffer.push({std::numeric_limits<float>::infinity()}, old + seconds(1)));
    EXPECT_EQ(buffer.samples().size(), 5u);
    EXPECT_EQ(buffer.samples().back().values, QList<float>{5.0f});
}

// ---- Images ---------------------------------------------------------------------------------

TEST_F(ItemTest, ImageIconsComeFromTheImagesFolder)
{
    // Icon names are resolved against the folder the picture is in. The files are laid out first,
    // so that one name leads to a real picture, one to a file with text in it and one to nothing.
    Scene* scene = newScene();
    const QString still = picture(QStringLiteral("still/star.png"));
    picture(QStringLiteral("still/icon.png"));
    writeBytes(home.filePath(QStringLiteral("still/notes.png")), "not a picture");
    const QString frames = home.filePath(QStringLiteral("frames"));
    picture(QStringLiteral("frames/0001.png"));
    picture(QStringLiteral("frames/0002.png"));
    picture(QStringLiteral("frames/icon.png"));

    Item* item = image(scene, still);
    ASSERT_NE(item, nullptr);
    Framework::VevoSettings* settings = item->vevoSettings();
    ASSERT_NE(settings, nullptr);
    // There is an icon.png next to the picture already, but it is not picked up by itself: the
    // settings have to name it.
    EXPECT_TRUE(item->iconUrl().isEmpty()) << "no icon named";
    settings->setItemIconPath(QStringLiteral("notes.png"));
    EXPECT_TRUE(item->iconUrl().isEmpty()) << "not a readable picture";
    settings->setItemIconPath(QStringLiteral("missing.png"));
    EXPECT_TRUE(item->iconUrl().isEmpty());
    settings->setItemIconPath(QStringLiteral("icon.png"));
    EXPECT_EQ(item->iconUrl(), QUrl::fromLocalFile(home.filePath(QStringLiteral("still/icon.png"))));

    // A folder of frames looks inside itself.
    Item* animated = image(scene, frames);
    ASSERT_NE(animated, nullptr);
    ASSERT_TRUE(animated->isImageItem());
    EXPECT_TRUE(animated->image()->isAnimation());
    // For a folder item the base is the frames folder, not the folder above it, so the same name
    // "icon.png" now leads to frames/icon.png.
    animated->vevoSettings()->setItemIconPath(QStringLiteral("icon.png"));
    EXPECT_EQ(animated->iconUrl(), QUrl::fromLocalFile(frames + QStringLiteral("/icon.png")));
}

TEST_F(ItemTest, ImageUpdatesInElapsedTimeAndIsPickedByItsSquare)
{
    Scene* scene = newScene();
    Item* wide = image(scene, picture(QStringLiteral("wide.png"), QSize(40, 4)));
    Item* tall = image(scene, picture(QStringLiteral("tall.png"), QSize(4, 40)));
    ASSERT_TRUE(wide && tall);
    // One square from -1 to 1 on both axes serves the 40 by 4 and the 4 by 40 picture alike, so
    // the shape of the bitmap does not enter the hit area. Polygons compare point by point, which
    // makes the order of the corners part of the expectation.
    const QList<QPolygonF> square{
        QPolygonF({QPointF(1, 1), QPointF(1, -1), QPointF(-1, -1), QPointF(-1, 1)})};
    EXPECT_EQ(wide->hitArea(), square);
    EXPECT_EQ(tall->hitArea(), square);
    EXPECT_EQ(tall->hitAreaEdges(), square);
    EXPECT_EQ(wide->boundingRect(), QRectF(-1, -1, 2, 2));

    // A 100 ms move: the first update takes no time, the next one 40 ms of it.
    Vevo::Image* picture = wide->image();
    Framework::Transform2D target;
    target.translation = QVector2D(1.0f, 0.0f);
    // Starts a linear move of x from 0 to 1 over 100 ms. Linear easing makes the expected value
    // plain: after 40 ms, 40 / 100 of the way is 0.4.
    picture->userControlTransform().set(target, 100.0f, QEasingCurve::Linear);
    const steady_clock::time_point t0 = clock;
    // The first update only sets the time that later ones are measured from. If it counted time of
    // its own, the move would already have left 0 here and the 0.4 below would not hold.
    picture->update(t0);
    EXPECT_NEAR(picture->userControlTransform().get().translation.x(), 0.0f, 1e-4f);
    picture->update(t0 + milliseconds(40));
    EXPECT_NEAR(picture->userControlTransform().get().translation.x(), 0.4f, 1e-3f);

    // The lock is set on the item and read from both sides, as the item and its image must agree
    // on it.
    wide->setLocked(true);
    EXPECT_TRUE(picture->isLocked());
    EXPECT_TRUE(wide->isLocked());
}

// ---- Items ----------------------------------------------------------------------------------

TEST_F(ItemTest, ReceivedFramesRoundToTheNearestFrameTheImageHas)
{
    // A received frame number passes through two steps: setParameters takes the float, and update
    // turns it into a frame and hands it to the renderer delegate. The delegate's int shows the
    // outcome without any real rendering.
    Scene* scene = newScene();
    const QString path = gif(QStringLiteral("four.gif"), 4);
    // Four frames have the indices 0 to 3. 2.5 rounds up to 3 and 3.4 down to 3, while 4.0, -1.0
    // and 1e9 name no frame and are neither clamped to an end nor wrapped around.
    struct Case
    {
        float received;
        int frame;
    };
    // 1 is where each case starts; a frame the image does not have leaves it there.
    for (const Case c : {Case{2.5f, 3}, Case{1.49f, 1}, Case{0.5f, 1}, Case{3.4f, 3}, Case{4.0f, 1},
                         Case{-1.0f, 1}, Case{1e9f, 1}})
    {
        Item* item = image(scene, path);
        ASSERT_NE(item, nullptr);
        // Starting at 1 rather than at an end makes a wrong clamp visible: 4.0 would turn into 3
        // and -1.0 into 0, and neither is the expected 1.
        int frame = 1;
        item->image()->setRendererDelegate(std::make_unique<FrameDelegate>(&frame));
        const std::vector<Item::Parameter> parameters = item->parameters();
        ASSERT_EQ(parameters.size(), 1u);
        // The value comes from the delegate's animationIndex, which is why the delegate has to be
        // in place before parameters() is read.
        EXPECT_EQ(parameters[0].value, 1.0f);
        EXPECT_EQ(parameters[0].max, 4.0f) << "the frame count, not the last index";
        EXPECT_EQ(parameters[0].min, 0.0f);
        // This succeeds even for 4.0, -1.0 and 1e9. Numbers out of range are accepted here and
        // dropped in update; only values that are not finite numbers are turned away at this
        // point, as the NaN after the loop shows.
        ASSERT_TRUE(item->setParameters({c.received}, Framework::TrackingClock::now()));
        item->update(clock);
        EXPECT_EQ(frame, c.frame) << c.received;
    }
    Item* item = image(scene, path);
    EXPECT_FALSE(item->setParameters({std::nanf("")}, Framework::TrackingClock::now()));
    QMatrix4x4 broken;
    // Row 0, column 3 is the x translation. A single infinite element is enough for the whole
    // matrix to be refused.
    broken(0, 3) = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(item->setCompositedMatrix(broken, Framework::TrackingClock::now()));
}

// Setting the wrap order or target of a picture is not an error; the values simply do not stick.
// The interlayer settings next to them do take effect on a picture, so the two groups are checked
// side by side.
TEST_F(ItemTest, PicturesHaveNoWrapOptionAndAFreeItemDoesNotDetach)
{
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    Item* item = image(scene, picture(QStringLiteral("pin.png")));
    QSignalSpy interlayer(item->image(), &Framework::Image::interlayerOrderChanged);
    item->setWrapOrder(3);
    item->setWrapTargetModelId(model->id());
    EXPECT_EQ(item->wrapOrder(), 0);
    EXPECT_FALSE(item->wrapTargetModelId().isValid());
    EXPECT_EQ(item->wrapTargetModel(), nullptr);
    item->setInterlayerOrder(2);
    // The same value again must not emit a second signal, hence the count of 1 for two calls.
    item->setInterlayerOrder(2);
    EXPECT_EQ(interlayer.count(), 1);
    item->setInterlayerTargetModelId(model->id());
    EXPECT_EQ(item->interlayerTargetModel(), model);

    EXPECT_FALSE(item->isAttached());
    // tryDetach reports a free item with false instead of throwing, unlike Model::detach, so it
    // can be called without asking isAttached first.
    EXPECT_FALSE(item->tryDetach());
    EXPECT_EQ(item->relativeOrder(), 0);
    EXPECT_EQ(item->parentModel(), nullptr);
}

// Four quads over one square, drawn in this order: Back and Middle take items, Cover in front of
// them does not, and HitAreaTop is a hit area.
modelkit::ModelDesc layeredQuads()
{
    // Builds a model whose drawables are copies of one quad with different ids. As the geometry is
    // identical, a point inside one is inside all four, and only the draw order and the attach
    // rules decide which of them takes an item.
    modelkit::ModelDesc m = modelkit::simpleModel();
    const modelkit::Drawable quad = m.drawables[0];
    m.drawables.clear();
    for (const char* id : {"Back", "Middle", "Cover", "HitAreaTop"})
    {
        modelkit::Drawable d = quad;
        d.id = id;
        m.drawables.push_back(d);
    }
    // A single group lists the drawables by index, from the back to the front: 0 is Back and 3 is
    // HitAreaTop.
    m.drawOrderGroups = {{{modelkit::DrawOrderMember::drawable(0), modelkit::DrawOrderMember::drawable(1),
                           modelkit::DrawOrderMember::drawable(2), modelkit::DrawOrderMember::drawable(3)},
                          {},
                          {}}};
    return m;
}

// Works from front to back: each step switches off the drawable that took the item before, and the
// next one behind it must take over. tryAttach returns the id of the drawable that took the item,
// or an empty string if none did.
TEST_F(ItemTest, ItemsHangOnTheFrontMostDrawableThatTakesThem)
{
    const QString folder = home.filePath(QStringLiteral("quads"));
    // A minimal model on disk: the moc3, one texture and a model3.json that names both by relative
    // path. All three have to exist before addModel reads the json.
    writeBytes(folder + QStringLiteral("/quads.moc3"),
               bytesOf(modelkit::writeMoc3(layeredQuads(), {.version = 4})));
    picture(QStringLiteral("quads/t.png"));
    const QJsonObject json{
        {"Version", 3},
        {"FileReferences", QJsonObject{{"Moc", "quads.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
    writeBytes(folder + QStringLiteral("/quads.model3.json"), QJsonDocument(json).toJson());

    Scene* scene = newScene();
    Model* model =
        scene->addModel(QUrl::fromLocalFile(folder + QStringLiteral("/quads.model3.json"))).value();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->drawableIds(), (QList<QString>{"Back", "Middle", "Cover", "HitAreaTop"}));
    // Cover lies in front of Middle, so it would win if the switch were ignored. HitAreaTop is
    // left as it is, even though it is further in front still.
    model->drawable(QStringLiteral("Cover"))->setItemAttachEnabled(false);
    const QVector2D point = insideOf(model, QStringLiteral("Back"));
    Item* item = image(scene, picture(QStringLiteral("pin.png")));
    QSignalSpy attached(scene, &Scene::itemAttached);

    // "Pin to model" off: the item stays free over any drawable.
    item->setAttachable(false);
    // The same item and point succeed a few lines further on, once attachable is true again, so
    // the empty answer here is due to the flag and not to the position.
    EXPECT_EQ(model->tryAttach(item, point), QString());
    EXPECT_FALSE(model->isAttached(item));
    item->setAttachable(true);

    EXPECT_EQ(model->tryAttach(item, point), QStringLiteral("Middle"));
    EXPECT_TRUE(model->isAttached(item));
    EXPECT_EQ(item->parentModel(), model);
    EXPECT_EQ(model->attachedItems(), QList<Item*>{item});
    ASSERT_EQ(attached.count(), 1);
    // The second argument of the signal is the item's id, not a pointer to it.
    EXPECT_EQ(attached.first().at(1).value<Framework::SceneObjectId>(), item->id());

    // Detached before the next attempt, so that each attach starts from a free item.
    model->detach(item);
    model->drawable(QStringLiteral("Middle"))->setItemAttachEnabled(false);
    EXPECT_EQ(model->tryAttach(item, point), QStringLiteral("Back"));
    model->detach(item);
    model->drawable(QStringLiteral("Back"))->setItemAttachEnabled(false);
    // With Cover, Middle and Back switched off, only HitAreaTop is left under the point, and it
    // still takes nothing.
    EXPECT_EQ(model->tryAttach(item, point), QString()) << "never the hit area";
    EXPECT_EQ(model->tryAttach(item, QVector2D(50.0f, 50.0f)), QString());
    EXPECT_FALSE(model->isAttached(item));

    // The earlier failed attempts left the item free, so detaching it is a misuse and throws. A
    // null item gets a text of its own, which tells the two mistakes apart.
    EXPECT_EQ(thrownText([&] { model->detach(item); }), "Item not attached! (Model::detach)");
    EXPECT_EQ(thrownText([&] { model->detach(nullptr); }), "Argument is null! (Model::detach)");
}

TEST_F(ItemTest, ItemModelsFollowTheBaseModelUnlessAttached)
{
    // An item model has no phone id of its own to speak of: it shows the one of its parent while
    // attached, and the base model's otherwise. The first model added is the base.
    Scene* scene = newScene();
    Model* base = scene->addModel(sampleUrl()).value();
    Model* other = scene->addModel(sampleUrl()).value();
    ASSERT_EQ(scene->baseModel(), base);
    base->setMobileUserId(QStringLiteral("phone-base"));
    other->setMobileUserId(QStringLiteral("phone-other"));
    Item* prop = scene->restoreItem(sampleUrl(), QMatrix4x4(), 9).value();
    Item* loose = scene->restoreItem(sampleUrl(), QMatrix4x4(), 10).value();
    ASSERT_TRUE(prop->isTavrinItem());
    Model* propModel = prop->model();
    EXPECT_EQ(propModel->mobileUserId(), QStringLiteral("phone-base"));
    // Item models are kept apart from the scene's models, so the index lookup does not find one
    // even though its type is Model.
    EXPECT_EQ(scene->modelIndex(propModel), -1);
    // An item model carries nothing.
    EXPECT_EQ(propModel->tryAttach(loose, QVector2D()), QString());

    ASSERT_FALSE(other->tryAttach(prop, insideOf(other, QStringLiteral("Face"))).isEmpty());
    // The id switches as part of attaching, with no update in between. The change to "phone-moved"
    // below shows that the link stays live and is not a copy taken at that moment.
    EXPECT_EQ(propModel->mobileUserId(), QStringLiteral("phone-other"));
    EXPECT_EQ(propModel->parentModel(), other);
    other->setMobileUserId(QStringLiteral("phone-moved"));
    EXPECT_EQ(propModel->mobileUserId(), QStringLiteral("phone-moved"));

    QSignalSpy detached(scene, &Scene::itemDetached);
    EXPECT_TRUE(prop->tryDetach());
    EXPECT_EQ(detached.count(), 1);
    // Detaching falls back to the base model's id straight away.
    EXPECT_EQ(propModel->mobileUserId(), QStringLiteral("phone-base"));

    // A new base model: the free item models follow it, an attached one keeps its parent.
    ASSERT_FALSE(other->tryAttach(prop, insideOf(other, QStringLiteral("Face"))).isEmpty());
    Model* third = scene->addModel(sampleUrl()).value();
    third->setMobileUserId(QStringLiteral("phone-third"));
    // Removing the base passes the role to the next model in the scene, which is "other" and not
    // the newly added third. The loose item therefore shows "phone-moved", and "phone-third" must
    // not turn up anywhere.
    ASSERT_TRUE(scene->removeModel(base));
    ASSERT_EQ(scene->baseModel(), other);
    EXPECT_EQ(loose->model()->mobileUserId(), QStringLiteral("phone-moved"));
    other->setMobileUserId(QStringLiteral("phone-last"));
    EXPECT_EQ(prop->model()->mobileUserId(), QStringLiteral("phone-last"));
    EXPECT_EQ(loose->model()->mobileUserId(), QStringLiteral("phone-last"));
}

TEST_F(ItemTest, ACollaborationMatrixAppliedTwiceKeepsThePlacement)
{
    // A received matrix is used as a change against the one before it: the new local matrix is the
    // old one times the inverse of the previous matrix times the new matrix. Receiving the same
    // matrix again gives the identity as the change, so the model stays put.
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    EXPECT_FALSE(model->collaborationModelId().isValid());
    QMatrix4x4 first;
    first.translate(0.2f, 0.1f, 3.0f);
    model->setCollaborationModel(2, first);
    // Before setCollaborationModel this id is invalid; afterwards it is the model's own id.
    EXPECT_EQ(model->collaborationModelId(), model->id());
    EXPECT_EQ(model->collaborationMatrix()(2, 3), 0.0f) << "the peer's depth is dropped";
    QMatrix4x4 moved;
    moved.translate(-0.3f, 0.4f, 5.0f);
    moved.scale(1.5f);
    model->setCollaborationMatrix(moved);
    const QMatrix4x4 placed = model->localMatrix();
    model->setCollaborationMatrix(moved);
    expectNear(model->localMatrix(), placed);
    // A new starting placement moves nothing; the next received matrix is measured from it.
    model->initCollaborationMatrix(first);
    // Only the reference has changed. Sending "first" afterwards is measured against "first"
    // itself, which again gives the identity and leaves the placement where it was.
    expectNear(model->localMatrix(), placed);
    EXPECT_EQ(model->collaborationMatrix()(2, 3), 0.0f);
    model->setCollaborationMatrix(first);
    expectNear(model->localMatrix(), placed);
}

TEST_F(ItemTest, ACollaborationMatrixThatCannotPlaceTheModelMovesNothing)
{
    // Each received matrix must be inverted when the next one arrives, so a matrix that cannot be
    // used that way must not replace the last good one. Both the stored matrix and the placement
    // are checked after each attempt.
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    QMatrix4x4 first;
    first.translate(0.2f, 0.1f);
    model->setCollaborationModel(2, first);
    QMatrix4x4 good;
    good.translate(-0.3f, 0.4f);
    good.rotate(30.0f, 0.0f, 0.0f, 1.0f);
    model->setCollaborationMatrix(good);
    // The reference for every case below: a refused matrix has to leave exactly this placement, so
    // the three cases do not build on each other.
    const QMatrix4x4 placed = model->localMatrix();

    QMatrix4x4 zero;
    zero.fill(0.0f);
    QMatrix4x4 infinite = good;
    infinite(0, 3) = std::numeric_limits<float>::infinity();
    // Invertible as a whole, but the plane's x axis turns into depth: nothing is left to see.
    const QMatrix4x4 edgeOn(0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1);
    const std::pair<const char*, QMatrix4x4> cases[] = {
        {"all zero", zero}, {"infinite", infinite}, {"edge on", edgeOn}};
    for (const auto& [name, matrix] : cases)
    {
        SCOPED_TRACE(name);
        model->setCollaborationMatrix(matrix);
        expectNear(model->collaborationMatrix(), good);
        expectNear(model->localMatrix(), placed);
        // Takes the view apart the way a scale and a ratio are derived from it. A bad matrix that
        // got through would show up here as a zero scale or as a number that is not finite.
        const auto [view, ratio] = Framework::Transform2D::fromScaledMatrix(
            scene->mvpMatrix() * model->userControlTransform().matrix());
        EXPECT_TRUE(std::isfinite(ratio) && std::isfinite(view.scale) && view.scale > 0.0f);
        // A bad starting placement is refused the same way.
        model->initCollaborationMatrix(matrix);
        expectNear(model->collaborationMatrix(), good);
    }
    // The next good matrix moves the model on from the last good one.
    QMatrix4x4 next;
    next.translate(0.5f, -0.2f);
    model->setCollaborationMatrix(next);
    expectNear(model->collaborationMatrix(), next);
    // Starts from "placed" and divides out "good", which shows that none of the refused matrices
    // became the reference in the meantime.
    expectNear(model->localMatrix(), placed * good.inverted() * next);
}

TEST_F(ItemTest, TheSceneRelaysItsModelsTrackingSignalsWithTheirIds)
{
    // The signals are emitted directly on the model, so no camera or other device is needed. The
    // counts are read right after with no event loop running, so the relays have to arrive
    // synchronously.
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    const Framework::ModelId id = model->id();
    QSignalSpy camera(scene, &Scene::cameraDeviceIdChanged);
    QSignalSpy peer(scene, &Scene::collaborationUserNoChanged);
    QSignalSpy usingHands(scene, &Scene::isUsingHandTrackingChanged);
    QSignalSpy handCamera(scene, &Scene::handTrackingDeviceIdChanged);
    QSignalSpy mocopi(scene, &Scene::mocopiAddressChanged);
    Q_EMIT model->cameraDeviceIdChanged(QStringLiteral("camera A"));
    Q_EMIT model->collaborationUserNoChanged(3);
    Q_EMIT model->isUsingHandTrackingChanged(true);
    Q_EMIT model->handTrackingDeviceIdChanged(QStringLiteral("camera B"));
    Q_EMIT model->mocopiAddressChanged(QStringLiteral("192.0.2.9"));
    const QList<std::pair<QSignalSpy*, QVariant>> relayed = {{&camera, QStringLiteral("camera A")},
                                                             {&peer, 3},
                                                             {&usingHands, true},
                                                             {&handCamera, QStringLiteral("camera B")},
                                                             {&mocopi, QStringLiteral("192.0.2.9")}};
    for (const auto& [spy, value] : relayed)
    {
        ASSERT_EQ(spy->count(), 1) << spy->signal().toStdString();
        // The scene puts the model's id in front of the value, so a listener to the scene can tell
        // which model the change belongs to.
        EXPECT_EQ(spy->first().at(0).value<Framework::ModelId>(), id) << spy->signal().toStdString();
        EXPECT_EQ(spy->first().at(1), value) << spy->signal().toStdString();
    }
}

TEST_F(ItemTest, TheEditorAddsAndRemovesConnectionsThroughTheModel)
{
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    // Ends up as the last parameter without a connection, as the loop does not stop at the first.
    // The test needs an unconnected one, or hasConnection would be true before anything was added.
    QString free;
    for (const Framework::Parameter* p : model->parameters())
    {
        if (!model->hasConnection(p->id()))
            free = p->id();
    }
    ASSERT_FALSE(free.isEmpty());
    QSignalSpy tracking(model, &Model::trackingConnectionAdded);
    QSignalSpy automation(model, &Model::automationConnectionAdded);
    model->addTrackingConnection(QStringLiteral("Yaw"), free);
    EXPECT_EQ(tracking.count(), 1);
    EXPECT_TRUE(model->hasConnection(free));
    EXPECT_TRUE(model->vevoSettings()->trackingConnection(free).has_value());
    EXPECT_FALSE(model->curveSelectedPoint(free).has_value()) << "nothing selected";
    // Removes the connection and thereby frees the parameter again, so that the automation
    // connection below starts from the same state as the tracking one did.
    model->removeParameterSettingsItem(free);
    EXPECT_FALSE(model->hasConnection(free));
    model->addAutomationConnection(free, -1.0f, 1.0f);
    EXPECT_EQ(automation.count(), 1);
    EXPECT_TRUE(model->vevoSettings()->automationConnection(free).has_value());
    EXPECT_FALSE(model->curveSelectedPoint(free).has_value()) << "no curve";
    // An id that names no parameter (as the transform ids do) is connected by name.
    model->addTrackingConnection(QStringLiteral("Yaw"), QStringLiteral("NoParameter"));
    EXPECT_TRUE(model->hasConnection(QStringLiteral("NoParameter")));
}

TEST_F(ItemTest, APeersItemTakesThePlacementItWasSentUnderThePeersModel)
{
    Scene* scene = newScene();
    Model* peer = scene->addModel(sampleUrl()).value();
    QMatrix4x4 peerPlacement;
    peerPlacement.translate(0.5f, 0.0f);
    // Makes this model the peer's, with (0.5, 0) as the placement its matrices are measured from.
    // Item matrices that arrive later are given in the same space as that placement.
    peer->setCollaborationModel(3, peerPlacement);
    const QByteArray zip = [&]
    {
        picture(QStringLiteral("shared/a.png"));
        return zipFolder(home.filePath(QStringLiteral("shared")));
    }();
    // The item gets its parent from the call itself and hangs on no drawable, so there is no
    // attach step here.
    Item* item = scene->addCollaborationItem(zip, 1, peer).value();
    EXPECT_EQ(item->parentModel(), peer);
    item->setRelativeOrder(2);
    EXPECT_EQ(item->relativeOrder(), 2);
    QMatrix4x4 sent;
    sent.translate(0.2f, 0.1f, 4.0f);
    sent.scale(0.25f, 0.25f);
    // This only hands the matrix over. The placement changes in update, which is why the item's
    // own depth can still be read in between.
    ASSERT_TRUE(item->setCompositedMatrix(sent, Framework::TrackingClock::now()));
    const float ownDepth = item->matrix()(2, 3);
    item->update(clock);
    // The inverse of the peer's matrix takes the sent placement from the peer's scene into the
    // space of its model, and the model's local matrix then brings it into this scene. The depth
    // sent along, 4.0, is replaced by the item's own.
    QMatrix4x4 expected = peer->localMatrix() * peer->collaborationMatrix().inverted() * sent;
    expected(2, 3) = ownDepth;
    // The user-control transform keeps the flat part of it.
    expectNear(item->matrix(), Framework::Transform2D::fromMatrix(expected).matrix());
    // The peer's model moving moves the item at once.
    peer->setCollaborationMatrix(QMatrix4x4());
    expected = peer->localMatrix() * peer->collaborationMatrix().inverted() * sent;
    expected(2, 3) = ownDepth;
    expectNear(item->matrix(), Framework::Transform2D::fromMatrix(expected).matrix());
}

// ---- Scene item management --------------------------------------------------------------------

TEST_F(ItemTest, LocationsChooseTheKindOfItemAndNewItemsComeInFront)
{
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    QSignalSpy added(scene, &Scene::itemAdded);
    QSignalSpy counted(scene, &Scene::itemCountChanged);

    // A web address is refused as an unknown kind of source. The path in the error is the decoded
    // one, so "%20" appears as a space.
    const auto refused = scene->addItem(QUrl(QStringLiteral("https://example.com/some%20where/a.png")));
    ASSERT_FALSE(refused.has_value());
    ASSERT_TRUE(std::holds_alternative<Vantor::Framework::Ex::UnknownLoadError>(refused.error()));
    const auto& infos = std::get<Vantor::Framework::Ex::UnknownLoadError>(refused.error()).infos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].path, "/some where/a.png");
    EXPECT_EQ(static_cast<int>(infos[0].error), 14);
    EXPECT_EQ(infos[0].type, Vantor::Framework::Ex::FileType::Unknown);
    EXPECT_TRUE(infos[0].detail.empty());
    // A refused location leaves no trace: no item in the list and no signal.
    EXPECT_TRUE(scene->items().isEmpty());
    EXPECT_EQ(added.count(), 0);

    picture(QStringLiteral("frames/0001.png"));
    picture(QStringLiteral("frames/0002.png"));
    // Read before anything is added. Every new item goes one step in front of the foremost object,
    // so the two items land at +1 and +2 in the order they were added.
    const int front = scene->foregroundDrawOrder();
    Item* frames = scene->addItem(QUrl::fromLocalFile(home.filePath(QStringLiteral("frames")))).value();
    // The name is in capitals, so the ending that marks a model has to be recognised whatever its
    // case. The folder of pictures before it becomes an image item.
    Item* shouting = scene
                         ->addItem(QUrl::fromLocalFile(
                             sampleCopy(QStringLiteral("loud"), QStringLiteral("LOUD.MODEL3.JSON"))))
                         .value();
    EXPECT_TRUE(frames->isImageItem());
    EXPECT_TRUE(shouting->isTavrinItem());
    EXPECT_EQ(frames->drawOrder(), front + 1);
    EXPECT_EQ(shouting->drawOrder(), front + 2);
    EXPECT_EQ(scene->orderSortedItemIds(), (QList<Framework::SceneObjectId>{frames->id(), shouting->id()}));
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(counted.last().first().toInt(), 2);
    // An unregistered picture gets a document of its own named after it.
    Item* named = scene->addItem(QUrl::fromLocalFile(picture(QStringLiteral("pin.png")))).value();
    EXPECT_EQ(named->name(), QStringLiteral("pin.png"));
    EXPECT_EQ(scene->findItem(home.filePath(QStringLiteral("pin.png"))), named);
    // Unlike the ending of a model file, the path itself is compared with its case.
    EXPECT_EQ(scene->findItem(home.filePath(QStringLiteral("PIN.png"))), nullptr);
    EXPECT_EQ(scene->itemIds().size(), 3);
    Q_UNUSED(model);
}

TEST_F(ItemTest, ArchiveBytesGiveModelOrImageItemsAndBrokenBytesNothing)
{
    // What matters is the content of the archive and not a file name, as only bytes are passed in.
    // The model sits two folders down to show that it is searched for below the root.
    Scene* scene = newScene();
    Model* peer = scene->addModel(sampleUrl()).value();
    const QString nested = home.filePath(QStringLiteral("nested"));
    ASSERT_TRUE(QDir().mkpath(nested + QStringLiteral("/inner")));
    ASSERT_TRUE(QtEx::copyRecursively(sampleDir(), nested + QStringLiteral("/inner/vevo_sample")));
    const QByteArray modelZip = zipFolder(nested);
    picture(QStringLiteral("pictures/a.png"));
    const QByteArray pictureZip = zipFolder(home.filePath(QStringLiteral("pictures")));

    Item* model = scene->addCollaborationItem(modelZip, 4, peer).value();
    EXPECT_TRUE(model->isTavrinItem());
    // The item keeps the archive it came from unchanged.
    EXPECT_EQ(model->bytes(), modelZip);
    EXPECT_EQ(model->linkId(), std::optional<int>(4));
    EXPECT_EQ(model->collaborationParentModelId(), peer->id());
    // A peer's item starts out hidden.
    EXPECT_FALSE(model->isVisible());
    Item* still = scene->addCollaborationItem(pictureZip, 5, peer).value();
    EXPECT_TRUE(still->isImageItem());
    EXPECT_EQ(still->bytes(), pictureZip);

    // Created after the two successful items, so that the count of 0 below speaks for the broken
    // archives alone.
    QSignalSpy added(scene, &Scene::itemAdded);
    // The cut archive still begins like a valid one, but a zip keeps its directory at the end, so
    // half of it cannot be listed. Plain text and an empty array fail from the start.
    for (const QByteArray& broken :
         {QByteArray("no archive at all"), modelZip.left(modelZip.size() / 2), QByteArray()})
    {
        const auto result = scene->addCollaborationItem(broken, 6, peer);
        ASSERT_FALSE(result.has_value());
    }
    const auto failed = scene->addCollaborationItem(QByteArray("no archive at all"), 6, peer);
    ASSERT_TRUE(std::holds_alternative<Vantor::Framework::Ex::UnknownLoadError>(failed.error()));
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(scene->items().size(), 2);
}

TEST_F(ItemTest, RegisteredPicturesKeepTheirDocumentRateAndWeight)
{
    Scene* scene = newScene();
    // The fps and the weight are stored with the registration, before any item exists. The item
    // restored from the registered path then has to pick them up.
    const QString registered = settings->registerItem(gif(QStringLiteral("spin.gif"), 3));
    settings->updateItemList();
    const int index = settings->itemIndex(registered);
    ASSERT_GE(index, 0);
    settings->setItemFps(index, 7);
    settings->setItemEffectorWeight(index, 0.25f);

    Item* item = image(scene, registered);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->image()->fps(), 7.0f);
    EXPECT_FLOAT_EQ(item->effectorWeight(), 0.25f);
    // The registration's document, not a fresh one named after the file.
    EXPECT_EQ(item->name(), QStringLiteral("spin"));
}

TEST_F(ItemTest, RemovingAnAttachedItemDetachesItFirst)
{
    // Slots on the signals write into one list, which shows their order across different signals;
    // separate spies would give only a count for each.
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    Item* item = image(scene, picture(QStringLiteral("pin.png")));
    Item* other = image(scene, picture(QStringLiteral("other.png")));
    ASSERT_FALSE(model->tryAttach(item, insideOf(model, QStringLiteral("Face"))).isEmpty());
    // Taken before the removal, because the later calls need the id when the item is gone.
    const Framework::SceneObjectId id = item->id();
    QStringList order;
    QObject::connect(scene, &Scene::itemDetached, [&](auto, auto) { order << "detached"; });
    QObject::connect(scene, &Scene::itemRemoved, [&](auto) { order << "removed"; });
    QObject::connect(scene, &Scene::itemCountChanged,
                     [&](int n) { order << QStringLiteral("count %1").arg(n); });
    EXPECT_TRUE(scene->removeItem(id));
    // Listeners hear of the detaching while the removal is still under way, and the count comes
    // last with the new number. It is 1 because "other" is still in the scene.
    EXPECT_EQ(order, (QStringList{"detached", "removed", "count 1"}));
    EXPECT_TRUE(model->attachedItems().isEmpty());
    // An id that is no longer in the scene, and null, are answered with false and not with an
    // exception.
    EXPECT_FALSE(scene->removeItem(id));
    EXPECT_FALSE(scene->removeItem(nullptr));

    // An item object deleted directly leaves the list at once.
    delete other->image();
    EXPECT_TRUE(scene->items().isEmpty());
}

// ---- Selection --------------------------------------------------------------------------------

TEST_F(ItemTest, SelectionSignalsComeInTheirOrder)
{
    Scene* scene = newScene();
    Model* a = scene->addModel(sampleUrl()).value();
    Model* b = scene->addModel(sampleUrl()).value();
    Item* first = image(scene, picture(QStringLiteral("1.png")));
    Item* second = image(scene, picture(QStringLiteral("2.png")));
    ASSERT_EQ(scene->currentModel(), b);
    // One list may mix items and models. selectedItems gives the items in another order than they
    // were passed in, first before second, while the current item is second.
    scene->setSelection(
        QList<Framework::SceneObjectId>{second->id(), first->id(), Framework::SceneObjectId(a->id())});
    EXPECT_EQ(scene->selectedItems(), (QList<Item*>{first, second}));
    EXPECT_EQ(scene->currentItem(), second);

    QStringList order;
    // "current ?" stands for a change to any model but a, which in this test means b.
    QObject::connect(scene, &Scene::currentModelChanged,
                     [&](Model* m) { order << (m == a ? "current a" : "current ?"); });
    QObject::connect(scene, &Scene::modelSelectionChanged,
                     [&](const auto& ids) { order << QStringLiteral("models %1").arg(ids.size()); });
    QObject::connect(scene, &Scene::itemSelectionChanged,
                     [&](const auto& ids) { order << QStringLiteral("items %1").arg(ids.size()); });
    scene->clearSelection();
    // The current model is reported first, then the models, then the items.
    EXPECT_EQ(order, (QStringList{"current a", "models 0", "items 0"}));

    // The same list again says nothing; B with A keeps B current once B is.
    order.clear();
    scene->setSelection(b->id());
    scene->setSelection(b->id());
    scene->setSelection(QList<Framework::ModelId>{b->id(), a->id()});
    EXPECT_EQ(scene->currentModel(), b);
    // Three calls leave three entries: selecting b changes the current model and the selection,
    // repeating it adds nothing, and adding a changes only the selection, as b stays current.
    EXPECT_EQ(order, (QStringList{"current ?", "models 1", "models 2"}));

    // An invalid id is refused before anything is stored.
    order.clear();
    scene->setSelection(first->id());
    EXPECT_EQ(
        thrownText([&] { scene->setSelection(QList<Framework::SceneObjectId>{Framework::SceneObjectId()}); }),
        "Invalid item ID!! (selection)");
    // The selection made just before the throwing call is intact, and no signal beyond its "items
    // 1" was emitted.
    EXPECT_EQ(scene->selectedItemIds(), QList<Framework::SceneObjectId>{first->id()});
    EXPECT_EQ(thrownText([&] { scene->setSelection(QList<Framework::ModelId>{Framework::ModelId()}); }),
              "Invalid model ID!!");
    EXPECT_EQ(thrownText([&] { scene->setPreSelection(QList<Framework::ModelId>{Framework::ModelId()}); }),
              "Invalid item ID!! (preSelection)");
    EXPECT_TRUE(scene->preSelection().modelIds.isEmpty());
    EXPECT_EQ(order, (QStringList{"items 1"}));

    // A click on empty space clears the items and keeps the models.
    scene->updateSelect();
    EXPECT_TRUE(scene->selectedItemIds().isEmpty());
    EXPECT_EQ(scene->selectedModelIds().size(), 2);
    QSignalSpy preItems(scene, &Scene::itemPreSelectionChanged);
    scene->setPreSelection(second->id());
    scene->setPreSelection(second->id());
    EXPECT_EQ(preItems.count(), 1);
    scene->updateSelect();
    EXPECT_EQ(scene->selectedItems(), QList<Item*>{second});

    QSignalSpy highlight(scene, &Scene::highlightObjectIdChanged);
    scene->resetHighlightObjectId(first->id());
    scene->resetHighlightObjectId(first->id());
    // Unlike the selection, setting the same highlight again does emit, so two calls give two
    // signals.
    EXPECT_EQ(highlight.count(), 2);
    EXPECT_EQ(scene->highlightObjectId(), std::optional<Framework::SceneObjectId>(first->id()));
    scene->resetHighlightObjectId();
    EXPECT_FALSE(scene->highlightObjectId().has_value());
}

TEST_F(ItemTest, TheSceneNameFollowsTheCurrentModelUntilSet)
{
    Scene* scene = newScene();
    // The name shown is the one that was set, or else the current model's, or else this fixed text
    // when there is no model.
    EXPECT_EQ(scene->name(), QStringLiteral("Empty Scene"));
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_FALSE(model->name().isEmpty());
    EXPECT_EQ(scene->name(), model->name());
    QSignalSpy named(scene, &Scene::nameChanged);
    scene->setName(model->name());
    // Setting the name that is shown anyway counts as no change.
    EXPECT_EQ(named.count(), 0);
    scene->setName(QStringLiteral("Stage"));
    EXPECT_EQ(scene->name(), QStringLiteral("Stage"));
    scene->setName(QString());
    EXPECT_EQ(scene->name(), model->name());
    ASSERT_EQ(named.count(), 2);
    // The signal carries what was set, here an empty string, and not the name the scene now shows.
    // A listener that wants the shown name has to ask name().
    EXPECT_EQ(named.last().first().toString(), QString());
}

// ---- Records --------------------------------------------------------------------------------

TEST_F(ItemTest, RecordsCarryPlacementAttachmentAndFlags)
{
    Scene* scene = newScene();
    // A first model is added only to give the parent index 1, so that the indices saved below
    // cannot be mistaken for a 0 that was never filled in.
    scene->addModel(sampleUrl());
    Model* parent = scene->addModel(sampleUrl()).value();
    QMatrix4x4 placed;
    placed.translate(0.3f, -0.2f);
    placed.scale(0.5f, 0.5f);
    Item* item =
        scene->restoreItem(QUrl::fromLocalFile(picture(QStringLiteral("pin.png"))), placed, 6).value();

    Ini::Item free = item->save();
    // A free item is saved with its placement as it is, and the model indices are -1 for "none".
    // The order of 6 is the one passed to restoreItem.
    expectNear(free.matrix, placed);
    EXPECT_EQ(free.modelIndex, -1);
    EXPECT_TRUE(free.actExpIndices.isEmpty());
    EXPECT_TRUE(free.motions.isEmpty());
    EXPECT_EQ(free.wrapTargetModelIndex, -1);
    EXPECT_EQ(free.wrapOrder, 0);
    EXPECT_EQ(free.animationFps, 0);
    EXPECT_EQ(free.order, 6);

    const QString drawable = parent->tryAttach(item, insideOf(parent, QStringLiteral("Face")));
    ASSERT_FALSE(drawable.isEmpty());
    item->setInterlayerTargetModelId(parent->id());
    const Ini::Item attached = item->save();
    // Models are recorded by their index in the scene, not by their id.
    EXPECT_EQ(attached.modelIndex, 1);
    EXPECT_EQ(attached.drawableId, drawable);
    // The point of attachment is kept as a triangle of the drawable and a weight within it, both
    // copied from the item's attach target.
    EXPECT_EQ(attached.index, item->itemAttachTarget()->triangle);
    EXPECT_EQ(attached.weight, item->itemAttachTarget()->weight);
    EXPECT_EQ(attached.interlayerTargetModelIndex, 1);
    // While attached, the item's own matrix is relative to the parent. The record holds the
    // product of the two, so it stays a placement in the scene as it is for a free item.
    expectNear(attached.matrix, parent->localMatrix() * item->matrix());

    // The flags come back on another item.
    Ini::Item flags;
    flags.visible = false;
    flags.locked = true;
    flags.effectorWeight = 0.5f;
    flags.reverseHorizontal = true;
    flags.reverseVertical = true;
    flags.attachable = false;
    flags.interlayerOrder = 4;
    Item* other = image(scene, picture(QStringLiteral("other.png")));
    // The record goes through load on one item and save again, so each flag has to pass both
    // directions to come back.
    other->load(flags);
    const Ini::Item back = other->save();
    EXPECT_EQ(back.visible, false);
    EXPECT_EQ(back.locked, true);
    EXPECT_FLOAT_EQ(back.effectorWeight, 0.5f);
    EXPECT_EQ(back.reverseHorizontal, true);
    EXPECT_EQ(back.reverseVertical, true);
    EXPECT_EQ(back.attachable, false);
    EXPECT_EQ(back.interlayerOrder, 4);
}

TEST_F(ItemTest, ModelItemRecordsKeepRunningMotionsAndValidExpressions)
{
    Scene* scene = newScene();
    scene->addModel(sampleUrl());
    Item* item = scene->restoreItem(sampleUrl(), QMatrix4x4(), 3).value();
    Model* model = item->model();
    // The test uses motion 1 and expression 1, so there must be at least two of each.
    ASSERT_GE(model->motionActions().size(), 2);
    ASSERT_GE(model->expressionActions().size(), 2);
    ASSERT_TRUE(model->motion(1)->start());
    Ini::Item record = item->save();
    // All motions are recorded whether they run or not; actMtnIndices names just the running ones,
    // here the started motion 1.
    EXPECT_EQ(record.motions.size(), model->motionActions().size());
    EXPECT_EQ(record.actMtnIndices, QList<int>{1});
    EXPECT_TRUE(record.actExpIndices.isEmpty());

    Item* again = scene->restoreItem(sampleUrl(), QMatrix4x4(), 4).value();
    // Only index 1 survives the load. 99 is past the end and -1 before the start, and both are
    // left out without making the load fail.
    record.actExpIndices = {1, 99, -1};
    record.actMtnIndices = {0, 42};
    record.wrapOrder = 2;
    again->load(record);
    const Ini::Item back = again->save();
    EXPECT_EQ(back.actExpIndices, QList<int>{1});
    EXPECT_TRUE(back.actMtnIndices.contains(0));
    // A model item keeps its wrap order, whereas a picture reports 0 whatever was set.
    EXPECT_EQ(back.wrapOrder, 2);
}

} // namespace
} // namespace scenetest
