#pragma once
// A hub with scenes for the main context: the sample character, copies of it, a strip model made
// by modelkit (twelve side-by-side strips in render order, a hit area at the right), pictures,
// and a watcher that reads and closes the warning boxes the context shows.

#include "../message_boxes.hpp"
#include "hub_fixture.hpp"
#include "qml/main/main_context.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "test_support.hpp"

#include <framework/model/drawable.hpp>

#include <vevo/testsupport/log_capture.hpp>

#include <modelkit/modelkit.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace Tavrin::Selvo::Vevo::Testing
{

using Selvo::Testing::writeFile;

inline QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Whether a line of any level holds the text.
inline bool logged(const vevo::testsupport::LogCapture& log, const QString& text)
{
    return log.all().join(QLatin1Char('\n')).contains(text);
}

// Twelve strips S0 ... S11 across x from -1 to 0.6 and y from -0.5 to 0.5 (model units), drawn in
// that order, and "HitAreaRight" from 0.6 to 1 in front of them.
inline modelkit::ModelDesc stripModel()
{
    modelkit::ModelDesc m = modelkit::simpleModel();
    m.canvas = modelkit::Canvas{1000.0f, 1000.0f, 1000.0f, 2000.0f, 2000.0f, 0};
    const modelkit::Drawable quad = m.drawables[0];
    m.drawables.clear();
    m.drawOrderGroups = {{{}, {}, {}}};
    const auto place = [&](const std::string& id, float x0, float x1)
    {
        modelkit::Drawable d = quad;
        d.id = id;
        // The preset's quad spans -0.25 to 0.25 at rest.
        for (auto& shape : d.shapes)
        {
            shape.positions = quad.shapes[1].positions;
            for (auto& p : shape.positions)
            {
                p.x = x0 + (p.x + 0.25f) / 0.5f * (x1 - x0);
                p.y = p.y * 2.0f;
            }
        }
        m.drawOrderGroups[0].members.push_back(modelkit::DrawOrderMember::drawable(int(m.drawables.size())));
        m.drawables.push_back(d);
    };
    const float width = 1.6f / 12.0f;
    for (int i = 0; i < 12; ++i)
        place("S" + std::to_string(i), -1.0f + width * float(i), -1.0f + width * float(i + 1));
    place("HitAreaRight", 0.6f, 1.0f);
    return m;
}

class ContextTest : public HubTest
{
protected:
    ContextTest()
    {
        QCoreApplication::setApplicationName(QStringLiteral("selvo VEVO"));
        QCoreApplication::setApplicationVersion(QStringLiteral("2.5.1"));
        hub->settings()->setMoveDelayMs(0);
        scene = hub->addScene();
    }
    ~ContextTest() override
    {
        context.reset();
        flushDeletes();
    }

    Qml::MainContext& makeContext()
    {
        context = std::make_unique<Qml::MainContext>(hub.get(), scene->id(), nullptr, nullptr);
        return *context;
    }

    // The strip model's model3.json in a folder of its own under the private home.
    QString stripModelFile(const QString& name = QStringLiteral("strips"))
    {
        return modelFile(stripModel(), name);
    }

    // A modelkit model's model3.json ("strips.model3.json") in the folder name under the home.
    static QString modelFile(const modelkit::ModelDesc& desc, const QString& name)
    {
        const QString folder = QDir::home().filePath(name);
        writeFile(folder + QStringLiteral("/strips.moc3"),
                  bytesOf(modelkit::writeMoc3(desc, {.version = 4})));
        QImage texture(8, 8, QImage::Format_ARGB32);
        texture.fill(Qt::white);
        EXPECT_TRUE(texture.save(folder + QStringLiteral("/t.png")));
        const QJsonObject json{
            {"Version", 3},
            {"FileReferences", QJsonObject{{"Moc", "strips.moc3"}, {"Textures", QJsonArray{"t.png"}}}}};
        writeFile(folder + QStringLiteral("/strips.model3.json"), QJsonDocument(json).toJson());
        return folder + QStringLiteral("/strips.model3.json");
    }

    Model* addStrips(const QString& name = QStringLiteral("strips"))
    {
        auto result = scene->addModel(QUrl::fromLocalFile(stripModelFile(name)));
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }

    QString picturePath(const QString& name = QStringLiteral("pin.png"))
    {
        const QString path = QDir::home().filePath(name);
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    Item* addPicture(const QString& name = QStringLiteral("pin.png"))
    {
        auto result = scene->addItem(QUrl::fromLocalFile(picturePath(name)));
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }

    // The screen point in the middle of the first triangle of a drawable.
    static QPointF inside(const Model* model, const QString& id)
    {
        const Framework::Drawable* drawable = model->drawable(id);
        EXPECT_NE(drawable, nullptr) << id.toStdString();
        if (!drawable)
            return {};
        const QList<unsigned short> indices = drawable->indices();
        const QVector2D local =
            (drawable->vertex(indices[0]) + drawable->vertex(indices[1]) + drawable->vertex(indices[2])) /
            3.0f;
        return model->mapToScreen(local).toPointF();
    }

    Scene* scene = nullptr;
    std::unique_ptr<Qml::MainContext> context;
};

} // namespace Tavrin::Selvo::Vevo::Testing
