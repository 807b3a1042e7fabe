#include "default_catalogue.hpp"

#include <framework/loading/archive.hpp>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace Tavrin::Selvo::OnlineStandin
{
namespace
{

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

bool writeJson(const QString& path, const QJsonObject& object)
{
    return write(path, QJsonDocument(object).toJson());
}

// The files below root, each under root's own name, packed by the framework's writer (which
// reads relative paths against the current folder).
QByteArray archiveOf(const QString& root)
{
    const QFileInfo top(root);
    std::vector<QString> paths;
    const QDir base(top.absolutePath());
    std::function<void(const QString&)> walk = [&](const QString& folder)
    {
        for (const QFileInfo& entry :
             QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        {
            if (entry.isDir())
            {
                walk(entry.filePath());
            }
            else
            {
                paths.push_back(base.relativeFilePath(entry.filePath()));
            }
        }
    };
    walk(root);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(base.path());
    const QByteArray archive = Framework::zipOnMemory(paths);
    QDir::setCurrent(previous);
    return archive;
}

QJsonObject entry(const QString& name, const QString& file)
{
    return {{"name", name},
            {"file", file},
            {"version", "1.0"},
            {"date", QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))}};
}

} // namespace

bool writeDefaultCatalogue(const QString& folder, const QString& sampleModelDir)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(QStringLiteral("info/version.json"))))
    {
        return true;
    }
    QJsonArray models;
    if (QFileInfo(sampleModelDir).isDir())
    {
        const QByteArray sample = archiveOf(sampleModelDir);
        if (!write(dir.filePath(QStringLiteral("models/vevo_sample.zip")), sample))
        {
            return false;
        }
        models.append(entry(QStringLiteral("Sample character"), QStringLiteral("vevo_sample.zip")));
    }

    QImage sky(160, 90, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y)
    {
        for (int x = 0; x < sky.width(); ++x)
        {
            sky.setPixel(x, y, qRgb(80, 140, 120 + y));
        }
    }
    if (!QDir().mkpath(dir.filePath(QStringLiteral("backgrounds"))) ||
        !sky.save(dir.filePath(QStringLiteral("backgrounds/sky.png"))))
    {
        return false;
    }
    QJsonObject background = entry(QStringLiteral("Sky"), QStringLiteral("sky.png"));
    background.insert("type", "image");

    QTemporaryDir work;
    const QString tool = work.filePath(QStringLiteral("SampleTool"));
    if (!work.isValid() || !write(tool + QStringLiteral("/run"), "#!/bin/sh\necho sample plug-in\n") ||
        !write(tool + QStringLiteral("/README.txt"), "A plug-in of the online stand-in.\n"))
    {
        return false;
    }
    const QByteArray plugin = archiveOf(tool);
    if (!write(dir.filePath(QStringLiteral("plugins/SampleTool.zip")), plugin))
    {
        return false;
    }
    QJsonObject pluginEntry = entry(QStringLiteral("Sample tool"), QStringLiteral("SampleTool.zip"));
    pluginEntry.insert("program", "run");
    pluginEntry.insert("developer", "selvo VEVO stand-in");
    pluginEntry.insert("descriptions", QJsonObject{{"en", "A plug-in that prints one line."}});
    pluginEntry.insert(
        "hash", QString::fromLatin1(QCryptographicHash::hash(plugin, QCryptographicHash::Sha256).toHex()));

    const QJsonObject versions{{"model", "1.0"},  {"item", "1.0"},   {"background", "1.0"},
                               {"effect", "1.0"}, {"plugin", "1.0"}, {"script", "1.0"}};
    return writeJson(dir.filePath(QStringLiteral("info/version.json")),
                     {{"version", "1.0"}, {"versions", versions}}) &&
           writeJson(dir.filePath(QStringLiteral("info/modelInfo.json")), {{"models", models}}) &&
           writeJson(dir.filePath(QStringLiteral("info/itemInfo.json")), {{"items", QJsonArray()}}) &&
           writeJson(dir.filePath(QStringLiteral("info/backgroundInfo.json")),
                     {{"backgrounds", QJsonArray{background}}}) &&
           writeJson(dir.filePath(QStringLiteral("info/effectInfo.json")), {{"effects", QJsonArray()}}) &&
           writeJson(dir.filePath(QStringLiteral("info/pluginInfo.json")),
                     {{"plugins", QJsonObject{{"linux", QJsonArray{pluginEntry}}}}}) &&
           writeJson(dir.filePath(QStringLiteral("info/scriptInfo.json")), {{"scripts", QJsonArray()}});
}

} // namespace Tavrin::Selvo::OnlineStandin
