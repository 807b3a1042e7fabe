// The order in which the scene renderer walks its nodes for objects drawn between the layers of
// a model (interlayer) and models wrapped around another one: recording nodes in the tree log
// every call of a frame.

#include "rhi_fixture.hpp"

#include "framework/rendering/image_renderer.hpp"
#include "framework/rendering/scene_renderer.hpp"
#include "framework/scene/image.hpp"
#include "framework/scene/scene.hpp"

#include <QMap>

namespace rhitest
{
namespace
{

using namespace Fw::Rendering;

// A node of the scene that logs its draws under its name instead of drawing.
template <typename Node> class Recording : public Node
{
public:
    Recording(QObject* parent, QString name, QStringList& log) : Node(parent), name(std::move(name)), log(log)
    {
    }
    bool draw(const QSize&) override
    {
        log << name;
        return true;
    }

protected:
    QString name;
    QStringList& log;
};

class RecordingModel : public Recording<ModelRenderer>
{
public:
    using Recording::Recording;
    void preDrawMeshes(const QSize&) override { log << name + " pre"; }
    bool drawMeshes(int from, int to) override
    {
        log << QStringLiteral("%1 %2..%3").arg(name).arg(from).arg(to);
        return true;
    }
    void postDrawMeshes() override { log << name + " post"; }
};

// Names its nodes in the order the scene's objects arrive.
class RecordingRenderer : public SceneRenderer
{
public:
    RecordingRenderer(QObject* parent, QStringList names) : SceneRenderer(parent), names(std::move(names)) {}
    QStringList log;

protected:
    ModelRenderer* createModelNode() override { return new RecordingModel(this, names.takeFirst(), log); }
    ImageRenderer* createImageNode() override
    {
        return new Recording<ImageRenderer>(this, names.takeFirst(), log);
    }

private:
    QStringList names;
};

// One scene object: a model (upper-case name) or an image (lower-case), its draw order and
// the names of the models it goes between the layers of or wraps ("" for none; "missing" for a
// model that is not in the scene).
struct Object
{
    QString name;
    int drawOrder;
    QString interlayerTarget = {};
    int interlayerOrder = 0;
    QString wrapTarget = {};
    int wrapOrder = 0;
};

class SceneDrawOrder : public RhiSuite
{
protected:
    QStringList frameOf(const QList<Object>& objects)
    {
        Fw::Scene scene;
        Fw::Model missing;
        QMap<QString, Fw::ModelId> ids{{"missing", missing.id()}};
        QStringList names;
        QList<std::pair<Object, QObject*>> made;
        for (const Object& o : objects)
        {
            names << o.name;
            if (o.name.front().isUpper())
            {
                auto* model = new Fw::Model;
                model->setDrawOrder(o.drawOrder);
                ids.insert(o.name, model->id());
                made.append({o, model});
            }
            else
            {
                auto* image = new Fw::Image;
                image->setDrawOrder(o.drawOrder);
                made.append({o, image});
            }
        }
        for (const auto& [o, object] : made)
        {
            if (auto* model = qobject_cast<Fw::Model*>(object))
            {
                if (!o.interlayerTarget.isEmpty())
                    model->setInterlayerTargetModelId(ids.value(o.interlayerTarget));
                model->setInterlayerOrder(o.interlayerOrder);
                if (!o.wrapTarget.isEmpty())
                    model->setWrapTargetModelId(ids.value(o.wrapTarget));
                model->setWrapOrder(o.wrapOrder);
                scene.add(model);
            }
            else
            {
                auto* image = static_cast<Fw::Image*>(object);
                if (!o.interlayerTarget.isEmpty())
                    image->setInterlayerTargetModelId(ids.value(o.interlayerTarget));
                image->setInterlayerOrder(o.interlayerOrder);
                scene.add(image);
            }
        }
        auto* renderer = new RecordingRenderer(&scene, names);
        renderer->setScene(&scene);
        renderer->setRhi(s_rhi.get(), nullptr);
        EXPECT_TRUE(renderer->draw(QSize(4, 4)));
        return renderer->log;
    }
};

TEST_F(SceneDrawOrder, InterlayerAndWrapGroups)
{
    struct Case
    {
        const char* what;
        QList<Object> objects;
        QStringList frame;
    };
    const Case cases[] = {
        {"an image between A's layers and B wrapped around A",
         {{"A", 0}, {"B", 2, "", 0, "A", 3}, {"i", 1, "A", 5}},
         {"B pre", "B 0..3", "A pre", "A 0..5", "i", "A 5..-1", "A post", "B 3..-1", "B post"}},
        {"two images at one position keep their draw order, an empty range between them",
         {{"A", 0}, {"j", 3, "A", 5}, {"i", 1, "A", 5}, {"k", 2, "A", 2}},
         {"A pre", "A 0..2", "k", "A 2..5", "i", "A 5..5", "j", "A 5..-1", "A post"}},
        {"the wrapper of higher draw order encloses the other",
         {{"A", 0}, {"B", 2, "", 0, "A", 3}, {"C", 4, "", 0, "A", 1}},
         {"C pre", "C 0..1", "B pre", "B 0..3", "A pre", "A 0..-1", "A post", "B 3..-1", "B post", "C 1..-1",
          "C post"}},
        {"objects attached to a model that is not there, or to an attached one, are not drawn",
         {{"A", 0}, {"i", 1, "missing", 2}, {"B", 2, "", 0, "missing", 1}, {"j", 3, "B", 1}, {"C", 4}},
         {"A", "C"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(frameOf(c.objects), c.frame);
    }
}

} // namespace
} // namespace rhitest
