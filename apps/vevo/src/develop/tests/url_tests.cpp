/*
 * Runs a table of URLs through both helpers and checks that the yes-or-no answer and the converted
 * path agree: a refused URL gives an empty path.
 */
#include "develop/urls.hpp"

#include <QUrl>

#include <gtest/gtest.h>

namespace QtEx = Tavrin::Selvo::QtEx;

TEST(Urls, LocalFilesAndResourcesAlike)
{
    // %20 comes out as a space in either scheme, and a qrc path gets the ":" in front that QFile
    // needs to open a resource.
    const struct
    {
        QUrl url;
        bool accepted;
        QString path;
    } cases[] = {
        {QUrl::fromLocalFile("/home/me/a model/a.model3.json"), true, "/home/me/a model/a.model3.json"},
        {QUrl("file:///tmp/a%20b.png"), true, "/tmp/a b.png"},
        {QUrl("qrc:/models/a%20b.json"), true, ":/models/a b.json"},
        {QUrl("qrc:///widget/splash.png"), true, ":/widget/splash.png"},
        {QUrl("QRC:/x.png"), true, ":/x.png"}, // QUrl keeps schemes in lower case
        {QUrl("https://example.com/a.png"), false, ""},
        {QUrl(), false, ""},
        {QUrl("relative/a.png"), false, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(QtEx::isLocalFileOrQrc(c.url), c.accepted) << c.url.toString().toStdString();
        EXPECT_EQ(QtEx::toLocalFileOrQrc(c.url), c.path) << c.url.toString().toStdString();
    }
}
