#include "core/translator.hpp"
#include "process_log_capture.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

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
    ProcessLogCapture log;
    Translator translator;
    translator.setLanguage("ko");
    QPointer<QTranslator> first = translator.translator();
    ASSERT_TRUE(first);
    translator.setLanguage("es");
    EXPECT_EQ(translator.translator(), first.data());
    translator.setLanguage("ja");
    EXPECT_EQ(translator.translator(), first.data());
    // These tests carry no resources: both loads fall back with the warning and install anyway.
    EXPECT_EQ(log.texts(QtWarningMsg),
              (QStringList{"Failed to load .qm! (qrc)", "Failed to load .qm! (qrc)"}));
}

TEST(Translator, UnknownCodesWarnAndChangeNothing)
{
    Translator translator;
    for (const char* code : {"", "JP", "en-US", "zh"})
    {
        ProcessLogCapture log;
        translator.setLanguage(code);
        EXPECT_EQ(translator.translator(), nullptr) << code;
        EXPECT_EQ(log.texts(QtWarningMsg), QStringList{QStringLiteral("Unknown Language \"%1\"").arg(code)});
    }
}

TEST(Translator, AFileInTheWorkingFolderIsLoadedByPathBeforeTheResources)
{
    WorkingFolder folder;
    QFile broken("tr_en.qm");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    ProcessLogCapture log;
    Translator translator;
    translator.setLanguage("en");
    ASSERT_NE(translator.translator(), nullptr);
    EXPECT_EQ(log.texts(QtWarningMsg), QStringList{"Failed to load .qm"});
}
