/*
 * Checks the slider, the splash screen and the file dialog with its proxy model by driving real
 * widgets and reading back their state and signals. The file dialog cases look up Qt's own child
 * widgets by type, object name or label, so they depend on the non-native dialog, which is built
 * from such widgets.
 */
#include "develop/file_dialog.hpp"
#include "develop/float_slider.hpp"
#include "develop/splash.hpp"

#include <QAbstractItemView>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace QtEx = Tavrin::Selvo::QtEx;

namespace
{

// Found by its label, which can read Open or Choose depending on the file mode, so this works only
// with untranslated texts. Null when no button matches.
QPushButton* acceptButton(const QFileDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        const QString text = button->text().toLower();
        if (text.contains("open") || text.contains("choose"))
            return button;
    }
    return nullptr;
}

} // namespace

TEST(FloatSlider, ReportsHundredthsOnEveryChangeOfItsValue)
{
    QtEx::FloatSlider slider;
    EXPECT_EQ(slider.orientation(), Qt::Vertical);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 99);
    QSignalSpy changes(&slider, &QtEx::FloatSlider::floatValueChanged);
    slider.setValue(37);
    ASSERT_EQ(changes.size(), 1);
    // Slider steps are hundredths: 37 / 100 = 0.37, and the maximum of 99 gives 0.99.
    EXPECT_FLOAT_EQ(changes[0][0].toFloat(), 0.37f);
    EXPECT_FLOAT_EQ(slider.floatValue(), 0.37f);
    slider.setValue(37);
    EXPECT_EQ(changes.size(), 1);
}

TEST(Splash, ShowsOnlyItsPictureAndAnnouncesEachNewStatusOnce)
{
    // Registers the resources that the path below reads, so it comes first.
    QtEx::initWidgetResources();
    const QPixmap picture(":/widget/splash.png");
    ASSERT_FALSE(picture.isNull());
    QtEx::Splash splash("1.2.3");
    EXPECT_EQ(splash.version(), "1.2.3");
    EXPECT_EQ(splash.textColor(), QColor(Qt::white));
    splash.setPixmap(picture);
    QSignalSpy changes(&splash, &QtEx::Splash::statusChanged);
    splash.setStatus("Loading models");
    splash.setStatus("Loading models");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toString(), "Loading models");
    EXPECT_EQ(splash.status(), "Loading models");
    splash.setTextColor(Qt::black);
    // QSplashScreen would draw this message over the picture; the grab below must not contain it.
    splash.showMessage("a message", Qt::AlignCenter, Qt::red);
    // Both sides go to one pixel format, since images of different formats can compare unequal.
    EXPECT_EQ(splash.grab().toImage().convertToFormat(QImage::Format_RGB32),
              picture.toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(FileDialog, PicksFilesAndFoldersWithAnAcceptButtonAlwaysEnabled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("models"));
    QFile file(folder.filePath("notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtEx::FileDialog dialog;
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    ASSERT_NE(dynamic_cast<QtEx::FileFilterProxyModel*>(dialog.proxyModel()), nullptr);
    auto* list = dialog.findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(dialog.findChild<QTreeView*>()->selectionMode(), QAbstractItemView::ExtendedSelection);

    QPushButton* accept = acceptButton(dialog);
    ASSERT_NE(accept, nullptr);
    accept->setEnabled(false);
    EXPECT_TRUE(accept->isEnabled());

    // Emitted by hand in place of a selection: a file switches the mode to ExistingFile, a folder
    // or a path to nothing gives Directory.
    Q_EMIT dialog.currentChanged(folder.filePath("notes.txt"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    Q_EMIT dialog.currentChanged(folder.filePath("models"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    Q_EMIT dialog.currentChanged(folder.filePath("none"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);

    dialog.setDirectory(folder.path());
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    accept->click();
    EXPECT_EQ(accepted.size(), 1);
}

TEST(FileDialog, ListsFoldersThatTheNameFilterDoesNotMatch)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("models"));
    for (const char* name : {"a.png", "b.txt"})
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileSystemModel files;
    files.setNameFilters({"*.png"});
    files.setNameFilterDisables(false);
    const QModelIndex root = files.setRootPath(folder.path());
    // The model reads the folder in another thread, so its rows arrive later. Two are expected,
    // models and a.png; its own name filter hides b.txt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files.rowCount(root) == 2; }, 10000));
    QtEx::FileFilterProxyModel proxy;
    proxy.setSourceModel(&files);
    proxy.setFilterWildcard("*.png");
    QStringList shown;
    // The root has to pass the proxy as well: its name does not match *.png, and a dropped root
    // would map to an invalid index.
    const QModelIndex proxyRoot = proxy.mapFromSource(root);
    for (int row = 0; row < proxy.rowCount(proxyRoot); ++row)
        shown << proxy.index(row, 0, proxyRoot).data().toString();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"a.png", "models"}));
}
