#pragma once
// A hub scene with private copies of the sample character (an idle and a tap motion, three
// expressions under "expressions/") in folders under the private home, so files can come and go.

#include "../context/context_fixture.hpp"
#include "settings/file_copies.hpp"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>

namespace Tavrin::Selvo::Vevo::Testing
{

class MotionTest : public ContextTest
{
protected:
    // The copy's model3.json in home/folder.
    static QString sampleCopy(const QString& folder)
    {
        const QString target = QDir::home().filePath(folder);
        EXPECT_TRUE(QtEx::copyRecursively(QStringLiteral(VEVO_SAMPLE_MODEL_DIR), target));
        return QDir(target).filePath(QStringLiteral("vevo_sample.model3.json"));
    }

    Model* addSample(const QString& folder = QStringLiteral("Foo"))
    {
        auto result = scene->addModel(QUrl::fromLocalFile(sampleCopy(folder)));
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }

    // The row whose role equals value, or -1.
    static int rowOf(const QAbstractItemModel& list, int role, const QVariant& value)
    {
        for (int row = 0; row < list.rowCount(); ++row)
        {
            if (list.index(row, 0).data(role) == value)
                return row;
        }
        return -1;
    }

    static QString folderOf(const Model& model) { return QDir(model.homeDir()).absolutePath(); }
};

} // namespace Tavrin::Selvo::Vevo::Testing
