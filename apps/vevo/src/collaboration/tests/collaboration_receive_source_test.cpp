// Model frames of another user, made here as that user's model source makes them, applied to
// local copies of the sample character: the placement lock step by step, the parameter counts,
// the user's items bound, updated and withdrawn, and the frames that must change nothing.

#include "scene_fixture.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/model_record.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"

#include <framework/model/parameter.hpp>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace scenetest
{
namespace
{

using Vevo::CollaborationReceiveSource;
using Vevo::Collaboration::ItemData;
using Vevo::Collaboration::ModelRecord;

QMatrix4x4 placement(float x, float y, float degrees)
{
    QMatrix4x4 m;
    m.translate(x, y);
    m.rotate(degrees, 0, 0, 1);
    return m;
}

bool near(const QMatrix4x4& a, const QMatrix4x4& b)
{
    for (int i = 0; i < 16; ++i)
    {
        if (std::abs(a.constData()[i] - b.constData()[i]) > 1e-4f)
        {
            return false;
        }
    }
    return true;
}

// The items keep their own depth: only the placement in the plane is compared.
bool nearInPlane(const QMatrix4x4& a, const QMatrix4x4& b)
{
    for (const int row : {0, 1})
    {
        for (const int column : {0, 1, 3})
        {
            if (std::abs(a(row, column) - b(row, column)) > 1e-4f)
            {
                return false;
            }
        }
    }
    return true;
}

std::string text(const QMatrix4x4& m)
{
    std::string out;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            out += std::to_string(m(row, column)) + ' ';
        }
        out += '\n';
    }
    return out;
}

class CollaborationReceiveSourceTest : public SampleModelTest
{
protected:
    void TearDown() override
    {
        CollaborationReceiveSource::finish();
        SampleModelTest::TearDown();
    }

    // Enough frames of one record for the decoder to be complete and for the model's playback
    // buffer to hold nothing else.
    void send(const ModelRecord& record, bool lock, int frames = 8)
    {
        for (int i = 0; i < frames; ++i)
        {
            Vevo::Collaboration::CommonData data = Vevo::Collaboration::modelRecordToCommonData(record);
            data.time = ++time;
            CollaborationReceiveSource::broadcastFrameData(userNo, creator.create(data), lock);
        }
        runFrames(scene, 1);
    }

    Vevo::Model* peerModel()
    {
        Vevo::Model* copy = scene->addModel(sampleUrl()).value();
        copy->setCollaborationModel(userNo, QMatrix4x4());
        return copy;
    }

    Vevo::Item* peerItem(Vevo::Model* of, int linkId)
    {
        const QString path =
            writePicture(home.filePath(QStringLiteral("pictures/%1.png").arg(linkId)), QSize(8, 8), Qt::red);
        Vevo::Item* item = scene->restoreItem(QUrl::fromLocalFile(path), QMatrix4x4(), 1).value();
        item->setCollaboration(linkId, of);
        return item;
    }

    static ItemData itemEntry(int linkId, const QMatrix4x4& matrix)
    {
        ItemData entry;
        entry.linkId = int16_t(linkId);
        matrix.copyDataTo(entry.matrix.data());
        return entry;
    }

    const int userNo = 3;
    Vevo::Collaboration::FrameDataCreator creator;
    int64_t time = Vevo::Collaboration::currentFrameTime();
};

TEST_F(CollaborationReceiveSourceTest, TheLockKeepsTheModelInPlaceAndUnlockingMovesOnFromThere)
{
    using State = CollaborationReceiveSource::LockState;
    model->setCollaborationModel(userNo, QMatrix4x4());
    auto* source = model->findChild<CollaborationReceiveSource*>();
    ASSERT_NE(source, nullptr);
    // The user's item sits at this offset from the user's model, whatever the lock does.
    const QMatrix4x4 offset = placement(0.5f, 0.25f, 15);
    Vevo::Item* item = peerItem(model, 5);
    Vevo::Model* second = nullptr;

    const QMatrix4x4 r0 = placement(1, 0, 0);
    const QMatrix4x4 unlockedAt = placement(4, 1, 30);
    const QMatrix4x4 r4 = placement(5, 2, -10);
    const QMatrix4x4 moved = r0 * unlockedAt.inverted() * r4;
    QMatrix4x4 singular;
    singular.fill(0);
    struct Step
    {
        const char* name;
        bool lock;
        QMatrix4x4 received;
        QMatrix4x4 expected;
        State state;
        // The second model, bound from the third step on, starts from its own placement.
        QMatrix4x4 secondExpected;
    };
    const std::vector<Step> steps = {
        {"free: the received placement", false, r0, r0, State::Free, {}},
        {"locking keeps the placement", true, placement(2, 0, 20), r0, State::Locked, {}},
        {"locked while the user moves", true, placement(3, 1, 0), r0, State::Locked, QMatrix4x4()},
        {"unlocking: no jump", false, unlockedAt, r0, State::Relative, QMatrix4x4()},
        {"unlocked: C × Ru⁻¹ × R", false, r4, moved, State::Relative, unlockedAt.inverted() * r4},
        {"a singular matrix changes nothing", true, singular, moved, State::Relative,
         unlockedAt.inverted() * r4},
        {"locking again", true, placement(0, 3, 45), moved, State::Locked, unlockedAt.inverted() * r4},
    };
    for (const Step& step : steps)
    {
        ModelRecord record;
        step.received.copyDataTo(record.modelData.matrix.data());
        record.items.append(itemEntry(5, step.received * offset));
        send(record, step.lock);
        EXPECT_TRUE(near(model->collaborationMatrix(), step.expected)) << step.name << '\n'
                                                                       << text(model->collaborationMatrix());
        EXPECT_EQ(source->lockState(), step.state) << step.name;
        EXPECT_TRUE(nearInPlane(model->localMatrix().inverted() * item->matrix(), offset))
            << step.name << '\n'
            << text(model->localMatrix().inverted() * item->matrix());
        if (second)
        {
            EXPECT_TRUE(near(second->collaborationMatrix(), step.secondExpected))
                << step.name << '\n'
                << text(second->collaborationMatrix());
        }
        if (step.state == State::Locked && !second)
        {
            second = peerModel();
        }
    }
}

TEST_F(CollaborationReceiveSourceTest, AMatrixThatTurnsTheModelEdgeOnKeepsItWhereTheLastGoodOnePutIt)
{
    model->setCollaborationModel(userNo, QMatrix4x4());
    const QMatrix4x4 good = placement(0.5f, 0.25f, 30);
    ModelRecord record;
    good.copyDataTo(record.modelData.matrix.data());
    send(record, false);
    ASSERT_TRUE(near(model->collaborationMatrix(), good)) << text(model->collaborationMatrix());
    const QMatrix4x4 placed = model->localMatrix();

    // Invertible as a whole, so the receiver takes it, but the plane's x axis turns into depth:
    // nothing of the model would be left to see.
    const QMatrix4x4 edgeOn(0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1);
    edgeOn.copyDataTo(record.modelData.matrix.data());
    send(record, false);
    EXPECT_TRUE(near(model->collaborationMatrix(), good)) << text(model->collaborationMatrix());
    EXPECT_TRUE(near(model->localMatrix(), placed)) << text(model->localMatrix());

    const QMatrix4x4 next = placement(-0.5f, 0, -20);
    next.copyDataTo(record.modelData.matrix.data());
    send(record, false);
    EXPECT_TRUE(near(model->collaborationMatrix(), next)) << text(model->collaborationMatrix());
    EXPECT_TRUE(near(model->localMatrix(), placed * good.inverted() * next)) << text(model->localMatrix());
}

TEST_F(CollaborationReceiveSourceTest, ParameterCountsItemsAndBadRecords)
{
    model->setCollaborationModel(userNo, QMatrix4x4());
    const QList<Framework::Parameter*> parameters = model->parameters();
    ASSERT_GT(parameters.size(), 2);
    const auto zeroOf = [](const Framework::Parameter* p) { return std::clamp(0.0f, p->min(), p->max()); };

    // More values than parameters: the extra ones are ignored.
    ModelRecord record;
    record.modelData.parameterValues.assign(size_t(parameters.size() + 3), 32767);
    ItemData shown = itemEntry(5, QMatrix4x4());
    shown.setReverseHorizontal(true);
    shown.relativeOrder = 3;
    record.items = {shown, itemEntry(6, QMatrix4x4()), itemEntry(7, QMatrix4x4())};
    Vevo::Item* kept = peerItem(model, 5);
    Vevo::Item* deletedHere = peerItem(model, 6);
    send(record, false);
    for (const Framework::Parameter* p : parameters)
    {
        EXPECT_NEAR(p->value(), p->max(), 1e-3f) << p->id().toStdString();
    }
    EXPECT_TRUE(kept->isVisible());
    EXPECT_TRUE(kept->isReverseHorizontal());
    EXPECT_EQ(kept->relativeOrder(), 3);
    EXPECT_TRUE(deletedHere->isVisible());
    // An item of the user that arrives later is bound by the next frame.
    Vevo::Item* late = peerItem(model, 7);
    send(record, false);
    EXPECT_TRUE(late->isVisible());

    // An item deleted here is not bound again, not even to a new item with its link id.
    ASSERT_TRUE(scene->removeItem(deletedHere));
    flushDeletes();
    Vevo::Item* again = peerItem(model, 6);
    // Fewer values than parameters: the rest receive 0.
    record.modelData.parameterValues.assign(size_t(parameters.size() - 2), 32767);
    send(record, false);
    EXPECT_FALSE(again->isVisible());
    EXPECT_NEAR(parameters.first()->value(), parameters.first()->max(), 1e-3f);
    for (qsizetype i = parameters.size() - 2; i < parameters.size(); ++i)
    {
        EXPECT_NEAR(parameters.at(i)->value(), zeroOf(parameters.at(i)), 1e-3f) << i;
    }

    // A record that does not decode is dropped whole: nothing is zeroed, no item removed.
    {
        LogCapture log;
        Vevo::Collaboration::CommonData broken;
        broken.type = Beam::FrameData::Model;
        broken.revision = 200;
        broken.intValues = {40};
        broken.floatValues.assign(16, 1.0f);
        for (int i = 0; i < 8; ++i)
        {
            broken.time = ++time;
            CollaborationReceiveSource::broadcastFrameData(userNo, creator.create(broken), false);
        }
        runFrames(scene, 1);
        EXPECT_TRUE(log.warnings().join('\n').contains(QStringLiteral("does not decode")));
        EXPECT_NEAR(parameters.first()->value(), parameters.first()->max(), 1e-3f);
        EXPECT_TRUE(scene->items().contains(kept));
    }

    // Unlisted items go from the scene.
    const QPointer<Vevo::Item> withdrawn = late;
    record.items = {shown};
    send(record, false);
    flushDeletes();
    EXPECT_TRUE(withdrawn.isNull());
    EXPECT_TRUE(scene->items().contains(kept));
    EXPECT_TRUE(scene->items().contains(again));
}

} // namespace
} // namespace scenetest
