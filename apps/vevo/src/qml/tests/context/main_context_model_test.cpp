// The main context's model change and model adding with their error boxes, and the attachment of
// the current item on release.
#include "context_fixture.hpp"

#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using vevo::testsupport::LogCapture;

class MainContextModelTest : public ContextTest
{
protected:
    // A copy of the sample character whose moc3 is replaced by `moc`.
    QString sampleWithMoc(const QString& folder, const QByteArray& moc)
    {
        const QString json = AppEnvironment::copySampleAs(QDir::home().filePath(folder), "changed");
        const QDir dir = QFileInfo(json).dir();
        const QStringList mocs = dir.entryList({QStringLiteral("*.moc3")});
        EXPECT_EQ(mocs.size(), 1);
        writeFile(dir.filePath(mocs.value(0)), moc);
        return json;
    }
};

TEST_F(MainContextModelTest, AFailedChangeShowsTheErrorsBoxesAndKeepsTheOldModel)
{
    auto& main = makeContext();
    MessageBoxes boxes;

    // Without a current model the change adds.
    main.changeModel(sampleUrl());
    ASSERT_EQ(scene->modelsExcludeItem().size(), 1);
    Model* old = scene->currentModel();
    ASSERT_NE(old, nullptr);

    const QByteArray whole = bytesOf(modelkit::writeMoc3(modelkit::simpleModel(), {.version = 4}));
    QByteArray newer = whole;
    newer[4] = 7; // the format version, one past what the core reads
    struct Case
    {
        const char* folder;
        QByteArray moc;
        const char* box;
    };
    const Case cases[] = {
        {"corrupt", whole.left(128), "[L002]mocの読み込みに失敗しました\n"},
        {"newer", newer, "[L004]未対応のmocバージョンです\n"},
    };
    for (const Case& c : cases)
    {
        boxes.texts.clear();
        QSignalSpy names(&main, &Qml::MainContext::sceneNameChanged);
        main.changeModel(QUrl::fromLocalFile(sampleWithMoc(c.folder, c.moc)));
        ASSERT_EQ(boxes.texts.size(), 1) << c.folder;
        EXPECT_TRUE(boxes.texts.first().startsWith(QStringLiteral("Error: ") + QString::fromUtf8(c.box)))
            << boxes.texts.first().toStdString();
        EXPECT_GT(boxes.texts.first().size(), QString::fromUtf8(c.box).size() + 7)
            << "the record's text follows";
        EXPECT_EQ(scene->modelsExcludeItem(), QList<Model*>{old}) << c.folder;
        EXPECT_EQ(main.userMessage(), QString::fromUtf8("モデルの変更に失敗したため元のモデルに戻しました"));
        EXPECT_EQ(names.count(), 1);
    }

    // A model that loads takes the old one's place.
    boxes.texts.clear();
    main.changeModel(QUrl::fromLocalFile(stripModelFile()));
    EXPECT_TRUE(boxes.texts.isEmpty());
    ASSERT_EQ(scene->modelsExcludeItem().size(), 1);
    EXPECT_NE(scene->modelsExcludeItem().first()->url(), old->url());

    // A failed add shows its box and adds nothing.
    main.addModel(QUrl::fromLocalFile(sampleWithMoc("corrupt2", "nothing")));
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(scene->modelsExcludeItem().size(), 1);
}

TEST_F(MainContextModelTest, AModelMissingAFileItNamesGetsABoxThatNamesTheFile)
{
    auto& main = makeContext();
    MessageBoxes boxes;
    struct Case
    {
        const char* folder;
        const char* removed;
        // Empty when the model still loads: a missing physics file is only a warning.
        const char* box;
    };
    const Case cases[] = {
        // Recorded under the model file's kind, the box names the moc as what failed.
        {"no moc", "vevo_sample.moc3", "[L002]mocの読み込みに失敗しました\n"},
        {"no texture", "vevo_sample.2048/texture_00.png", "[L003]テクスチャの読み込みに失敗しました\n"},
        {"no physics", "vevo_sample.physics3.json", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.folder);
        boxes.texts.clear();
        const QString json = AppEnvironment::copySampleAs(QDir::home().filePath(c.folder), "fox");
        const QString removed = QFileInfo(json).dir().filePath(c.removed);
        ASSERT_TRUE(QFile::remove(removed));
        const qsizetype before = scene->modelsExcludeItem().size();
        main.addModel(QUrl::fromLocalFile(json));
        if (!*c.box)
        {
            // The load goes on without physics, and the message area says so as a warning.
            EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
            EXPECT_EQ(scene->modelsExcludeItem().size(), before + 1);
            EXPECT_EQ(
                main.userMessage(),
                QString::fromUtf8("物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました")
                    .arg(c.removed));
            EXPECT_EQ(main.userMessageKind(), "failure");
            continue;
        }
        ASSERT_EQ(boxes.texts.size(), 1);
        const QString& text = boxes.texts.first();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Error: ") + QString::fromUtf8(c.box)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("missing:") + QDir::toNativeSeparators(removed) + " \n"))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("path:") + c.removed)) << "the record's text follows";
        EXPECT_EQ(scene->modelsExcludeItem().size(), before);
    }
}

TEST_F(MainContextModelTest, AReleasedItemHangsOnTheFrontMostAttachableDrawableOrGoesFree)
{
    Model* back = addStrips(QStringLiteral("back"));
    Model* front = addStrips(QStringLiteral("front"));
    Item* item = addPicture();
    ASSERT_TRUE(back && front && item);
    // The front model over the back one, not beside it.
    front->userControlTransform().set(back->userControlTransform().get(), 0.0f, QEasingCurve::Linear);
    front->drawable(QStringLiteral("S5"))->setItemAttachEnabled(false);
    scene->setSelection(item->id());
    auto& main = makeContext();
    QSignalSpy changes(&main, &Qml::MainContext::itemAttachChanged);

    const QPointF onStrip = inside(front, QStringLiteral("S5"));
    main.updateItemAttach(onStrip);
    EXPECT_EQ(scene->findAttachedModel(item->id()), back);
    EXPECT_EQ(changes.count(), 1);

    // Over empty canvas the item comes off and stays free.
    const QPointF empty = front->mapToScreen(QVector2D(0.0f, 0.9f)).toPointF();
    main.updateItemAttach(empty);
    EXPECT_EQ(scene->findAttachedModel(item->id()), nullptr);
    EXPECT_EQ(changes.count(), 2);

    main.updateItemAttach(inside(front, QStringLiteral("S6")));
    ASSERT_EQ(scene->findAttachedModel(item->id()), front);

    // A locked, hidden or unattachable item is neither taken off nor hung elsewhere.
    const std::function<void(bool)> states[] = {
        [item](bool on) { item->setLocked(on); },
        [item](bool on) { item->setVisible(!on); },
        [item](bool on) { item->setAttachable(!on); },
    };
    for (const auto& state : states)
    {
        state(true);
        main.updateItemAttach(empty);
        main.updateItemAttach(onStrip);
        EXPECT_EQ(scene->findAttachedModel(item->id()), front);
        state(false);
    }
    EXPECT_EQ(changes.count(), 3);

    // Detaching the selection announces itself whether anything hung or not.
    main.detachSelectedItems();
    EXPECT_EQ(scene->findAttachedModel(item->id()), nullptr);
    main.detachSelectedItems();
    EXPECT_EQ(changes.count(), 5);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
