/*
 * Builds model file sets in memory and hands out models that live between the framework's start-up
 * and clean-up. The byte helpers make moc, image and motion contents, and baseFiles() joins them
 * into a set whose setting names match its entry keys. A test changes that set as it needs and
 * passes it to setModelFiles() on a model from makeModel(). The fixture keeps ownership, so tests
 * hold plain pointers.
 */
#pragma once

// Model file sets made in memory for Framework::Model: a modelkit moc, a modelkit PNG, motion,
// expression and physics files, with a started framework around each test.

#include "model_fixture.hpp"

#include "framework/loading/model_files.hpp"
#include "framework/model/model.hpp"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>

#include <modelkit/sample.h>

#include <memory>
#include <string>

namespace fwtest
{

// Copies the bytes, so the result may outlive the temporary vector that the callers pass in.
inline QByteArray bytesOf(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline QByteArray mocBytes(const modelkit::ModelDesc& desc, int version)
{
    modelkit::WriteOptions options;
    options.version = version;
    return bytesOf(modelkit::writeMoc3(desc, options));
}

inline QByteArray pngBytes()
{
    modelkit::RgbaImage image;
    image.width = 4;
    image.height = 4;
    // Four channels for each of 4 x 4 pixels: 64 bytes, all 200.
    image.pixels.assign(4 * 4 * 4, 200);
    return bytesOf(modelkit::encodePng(image));
}

// Empty when Qt has no plugin that writes the format, so a caller can tell and skip it.
inline QByteArray imageBytes(const char* format)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// A motion that holds parameter id at value for duration seconds.
inline QByteArray holdingMotion(const QString& id, double value, double duration = 1.0, bool loop = false)
{
    const QJsonObject meta{
        {"Duration", duration},   {"Fps", 30.0},          {"Loop", loop},       {"CurveCount", 1},
        {"TotalSegmentCount", 1}, {"TotalPointCount", 2}, {"UserDataCount", 0}, {"FadeInTime", 0.0},
        {"FadeOutTime", 0.0}};
    // The points (0, value) and (duration, value) are the one segment and two points that meta
    // counts; equal values keep the curve flat.
    const QJsonObject curve{
        {"Target", "Parameter"}, {"Id", id}, {"Segments", QJsonArray{0, value, 0, duration, value}}};
    return jsonText(QJsonObject{{"Version", 3}, {"Meta", meta}, {"Curves", QJsonArray{curve}}});
}

inline Vantor::Framework::Ex::ModelSetting::Motion settingMotion(const std::string& file,
                                                                 const std::string& group)
{
    Vantor::Framework::Ex::ModelSetting::Motion m;
    m.file = file;
    m.group = group;
    return m;
}

class ModelFilesTest : public ::testing::Test
{
protected:
    using Model = Tavrin::Selvo::Framework::Model;
    using ModelFiles = Tavrin::Selvo::Framework::ModelFiles;

    void SetUp() override { ASSERT_TRUE(Tavrin::Selvo::Framework::SelvoFramework::startUp()); }
    void TearDown() override
    {
        // Models go while the framework is still started, as they were made under it.
        models.clear();
        Tavrin::Selvo::Framework::SelvoFramework::cleanUp();
    }

    // testModel() at version 4 and one PNG texture; nothing optional.
    static ModelFiles baseFiles(const QByteArray& moc = mocBytes(testModel(), 4))
    {
        ModelFiles files;
        files.setting.moc = "test.moc3";
        files.setting.textures = {"textures/t.png"};
        files.home = "/models/test/";
        files.modelJsonUrl = QUrl::fromLocalFile("/models/test/test.model3.json");
        files.entries.insert("test.moc3", moc);
        files.entries.insert("textures/t.png", pngBytes());
        return files;
    }

    Model* makeModel()
    {
        // Each model has its own allocation, so pointers handed out earlier stay good when the
        // vector grows.
        models.push_back(std::make_unique<Model>());
        return models.back().get();
    }

    std::vector<std::unique_ptr<Model>> models;
};

} // namespace fwtest
