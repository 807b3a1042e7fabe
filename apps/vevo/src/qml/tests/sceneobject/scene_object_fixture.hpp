#pragma once
// Hub scenes for the item layer window: modelkit models with a part tree (each drawable a small
// quad of its own, side by side), pictures and model items, and the window's context.

#include "../context/context_fixture.hpp"
#include "qml/sceneobject/scene_object_context.hpp"
#include "qml/sceneobject/scene_object_list.hpp"
#include "scene/scene.hpp"
#include "tree_model_desc.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/part.hpp>

#include <QAbstractItemModelTester>

namespace Tavrin::Selvo::Vevo::Testing
{

class SceneObjectTest : public ContextTest
{
protected:
    Model* addTreeModel(const TreeDesc& tree, const QString& name = QStringLiteral("tree"))
    {
        auto result = scene->addModel(QUrl::fromLocalFile(modelFile(treeModel(tree), name)));
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }

    Item* addModelItem(const QString& name = QStringLiteral("itemstrips"))
    {
        auto result = scene->addItem(QUrl::fromLocalFile(stripModelFile(name)));
        EXPECT_TRUE(result.has_value());
        return result ? result.value() : nullptr;
    }

    // The row showing the object, or -1.
    static int rowOf(const Qml::SceneObjectList& list, Framework::SceneObjectId id)
    {
        for (int row = 0; row < list.rowCount(); ++row)
        {
            if (list.id(row) == id)
                return row;
        }
        return -1;
    }

    Qml::SceneObjectContext& makeObjectContext()
    {
        objects = std::make_unique<Qml::SceneObjectContext>(hub.get(), scene->id(), nullptr);
        return *objects;
    }

    ~SceneObjectTest() override
    {
        objects.reset();
        flushDeletes();
    }

    std::unique_ptr<Qml::SceneObjectContext> objects;
};

} // namespace Tavrin::Selvo::Vevo::Testing
