/*
 * Gives a test a visible way to an attached item in one call: it writes an 8 by 8 red picture,
 * restores it into the scene and attaches it to the model.
 */
#pragma once
// A small picture item in the scene, attached to the model's first drawable.

#include "scene_fixture.hpp"

#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/model/drawable.hpp>

namespace scenetest
{

inline Vevo::Item* attachedPicture(Vevo::Scene* scene, Vevo::Model* model, const QString& path)
{
    writePicture(path, QSize(8, 8), Qt::red);
    Vevo::Item* item = scene->restoreItem(QUrl::fromLocalFile(path), QMatrix4x4(), 1).value();
    Framework::Drawable* drawable = model->drawable(0);
    // The first three indices name the triangle, so the drawable needs at least three. The weights
    // 0.2, 0.3 and 0.5 add up to 1.
    const QList<unsigned short> indices = drawable->indices();
    EXPECT_TRUE(model->attach(item, drawable->id(), {indices[0], indices[1], indices[2]},
                              QVector3D(0.2f, 0.3f, 0.5f), QVector3D(0.2f, 0.3f, 0.5f), QVector2D(),
                              QVector3D()));
    return item;
}

} // namespace scenetest
