#pragma once
// A modelkit grid model of a given number of parameters ("Param0", "Param1", ...) written into a
// folder for the window benchmarks to load.
#include <modelkit/modelkit.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace Tavrin::Selvo::Testing
{

inline bool writeBenchFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The model3.json in folder, or empty on failure.
inline QString gridModelFile(const QString& folder, int parameters)
{
    const std::vector<uint8_t> moc = modelkit::writeMoc3(
        modelkit::gridModel({.drawables = 4, .deformerDepth = 0, .parameters = parameters}), {.version = 4});
    QImage texture(8, 8, QImage::Format_ARGB32);
    texture.fill(Qt::white);
    const QJsonObject json{
        {"Version", 3},
        {"FileReferences", QJsonObject{{"Moc", "grid.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
    const QString file = folder + QStringLiteral("/grid.model3.json");
    const bool written =
        writeBenchFile(folder + QStringLiteral("/grid.moc3"),
                       QByteArray(reinterpret_cast<const char*>(moc.data()), qsizetype(moc.size()))) &&
        texture.save(folder + QStringLiteral("/t.png")) && writeBenchFile(file, QJsonDocument(json).toJson());
    return written ? file : QString();
}

} // namespace Tavrin::Selvo::Testing
