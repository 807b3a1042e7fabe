/*
 * Tests the switching of the interface language. The source texts are Japanese, so choosing
 * Japanese means showing the lookup keys themselves, while other known codes load a catalogue,
 * first from the working folder and then from the resources. Lookups go through
 * QCoreApplication::translate(), so the tests see what the interface would show, and a log capture
 * checks which warnings the switch gave.
 */
#include "core/translator.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

using vevo::testsupport::LogCapture;

namespace
{

// Moves the process into an empty temporary folder for the length of a test. The old path is
// stored before the constructor body changes it, and the destructor body goes back before the
// folder member is destroyed and its directory removed.
struct WorkingFolder
{
    QString previous = QDir::currentPath();
    QTemporaryDir folder;
    WorkingFolder() { QDir::setCurrent(folder.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous); }
};

} // namespace

TEST(Translator, SourceLanguageRemovesAndOtherCodesReuseOneTranslator)
{
    const char* tip = "ヒント: マウスホイールでモデルの大きさを変えられます";
    LogCapture log;
    Translator translator;
    translator.setLanguage("ko");
    // A QPointer turns null if its object is deleted, so the comparisons below would notice a
    // translator that was replaced rather than reused.
    QPointer<QTranslator> first = translator.translator();
    ASSERT_TRUE(first);
    translator.setLanguage("en");
    EXPECT_EQ(translator.translator(), first.data());
    EXPECT_EQ(QCoreApplication::translate("MainWindow", tip),
              QString("Tip: the mouse wheel changes the size of the model"));
    translator.setLanguage("ja");
    // Japanese takes the translations away but keeps the object for the next language.
    EXPECT_EQ(translator.translator(), first.data());
    EXPECT_EQ(QCoreApplication::translate("MainWindow", tip), QString::fromUtf8(tip));
    // The translation files lie at the root of the resources, one per code but Japanese.
    EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty()) << log.lines(QtWarningMsg).join('\n').toStdString();
    for (const char* code : {"en", "zh-Hans", "ko", "zh-Hant", "th", "id", "es", "pt", "vi"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/tr_%1.qm").arg(code))) << code;
}

TEST(Translator, UnknownCodesWarnAndChangeNothing)
{
    Translator translator;
    for (const char* code : {"", "JP", "en-US", "zh"})
    {
        // A new capture for each code, so that exactly one warning is expected each time.
        LogCapture log;
        translator.setLanguage(code);
        // No valid code has been set yet, so no translator has been created. Codes must match
        // exactly: "en-US" and "zh" are refused although "en" and "zh-Hans" exist.
        EXPECT_EQ(translator.translator(), nullptr) << code;
        EXPECT_EQ(log.lines(QtWarningMsg), QStringList{QStringLiteral("Unknown Language \"%1\"").arg(code)});
    }
}

TEST(Translator, AFileInTheWorkingFolderIsLoadedByPathBeforeTheResources)
{
    WorkingFolder folder;
    // The relative name lands in the temporary folder. Its content cannot be loaded, so the
    // warning below proves that this file was tried although the resources hold a good one.
    QFile broken("tr_en.qm");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    LogCapture log;
    Translator translator;
    translator.setLanguage("en");
    // The translator object exists even when its file failed to load.
    ASSERT_NE(translator.translator(), nullptr);
    EXPECT_EQ(log.lines(QtWarningMsg), QStringList{"Failed to load .qm"});
}

TEST(Translator, ATextALanguageLacksShowsInEnglishAndJapaneseTakesBothAway)
{
    const char* tip = "ヒント: マウスホイールでモデルの大きさを変えられます";
    // A valid catalogue that holds no text at all: the magic number of a .qm file alone.
    WorkingFolder folder;
    QFile empty("tr_es.qm");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"));
    empty.close();
    LogCapture log;
    Translator translator;
    translator.setLanguage("es");
    // The empty Spanish catalogue loads without a warning but finds nothing, so the English text
    // appears instead of the Japanese key.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", tip),
              QString("Tip: the mouse wheel changes the size of the model"));
    // Both the Spanish and the English catalogue must go, or the English text would still show.
    translator.setLanguage("ja");
    EXPECT_EQ(QCoreApplication::translate("MainWindow", tip), QString::fromUtf8(tip));
    EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty()) << log.lines(QtWarningMsg).join('\n').toStdString();
}

// Qt's own texts (the file dialogs', the standard buttons') follow the language as the program's
// do: Spanish and Japanese from Qt's catalogues where Qt is installed, English again after.
TEST(Translator, QtsOwnTextsFollowTheLanguage)
{
    Translator translator;
    // Looks the text up anew on each call, so it reflects the catalogues installed at that moment.
    const auto open = [] { return QCoreApplication::translate("QFileDialog", "Open"); };
    const std::pair<const char*, QString> cases[] = {
        {"es", QStringLiteral("Abrir")},
        {"ja", QStringLiteral("開く")},
        {"en", QStringLiteral("Open")},
    };
    for (const auto& [code, expected] : cases)
    {
        translator.setLanguage(code);
        EXPECT_EQ(open(), expected) << code;
    }
    // The program's catalogue is still searched before Qt's.
    translator.setLanguage("es");
    EXPECT_EQ(QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open Item File"),
              QStringLiteral("Abrir archivo de objeto"));
}
