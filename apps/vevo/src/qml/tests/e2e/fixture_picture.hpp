#pragma once
// A picture of the tracking tests' fixtures, which scripts/install-deps.sh puts into the project
// cache; a missing one fails the test with a hint.

#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Testing
{

inline QImage fixturePicture(const QString& name)
{
    const QString path = QStringLiteral(VEVO_FIXTURES "/") + name;
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString() << ": run scripts/install-deps.sh";
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace Tavrin::Selvo::Testing
