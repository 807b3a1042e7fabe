// The JSON body of scene files: the scene snapshot written and read back key by key.

#include "core/qml_functions.hpp"
#include "scene/scene.hpp"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Base for relative paths in scene files. scene_document.cpp has its own copy of this helper; the
// two must name the same folder, because one document mixes paths written by both.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Shortens a path only when the caller wants relative paths and the file lies inside the folder.
// With folder /data, /data/m/a.png is stored as m/a.png, while /other/b.png stays whole and
// readPath later hands it back untouched, since it is not relative.
QString writtenPath(const QString& path, bool relativePaths, const QString& folder)
{
    if (relativePaths && !path.isEmpty() && Qml::isFileInDirectory(folder, path))
        return Qml::getRelativePath(folder, path);
    return path;
}

// The path as the scene will open it, or nothing when a relative path climbs out of the data
// folder: left relative, it would be opened against whatever the working folder happens to be.
std::optional<QString> readPath(const QString& path, bool relativePaths, const QString& folder)
{
    // These three cases skip the folder check: the file was written with plain paths, there is no
    // path at all, or the path is already absolute. An empty path therefore counts as a valid
    // result, not as a refusal.
    if (!relativePaths || path.isEmpty() || !Qml::isRelativePath(path))
        return path;
    const QString resolved = Qml::getAbsolutePathFromRelative(folder, path);
    // The path is expressed relative to the folder again so that climbing shows up as a leading
    // "..". Testing for ".." alone or the prefix "../" keeps a legal name such as "..notes"
    // acceptable; a plain startsWith("..") would refuse it.
    const QString inside = QDir(folder).relativeFilePath(resolved);
    if (Qml::isFileInDirectory(folder, resolved) && inside != QLatin1String("..") &&
        !inside.startsWith(QLatin1String("../")))
        return resolved;
    qWarning().noquote() << "Scene file path leads out of the data folder, skipped:" << path;
    return std::nullopt;
}

// Four arrays of four numbers, one per row. A translation thus sits in the last element of the
// first three rows, although QMatrix4x4 stores its data by column. readMatrix depends on this row
// order.
QJsonArray matrixArray(const QMatrix4x4& matrix)
{
    QJsonArray rows;
    for (int r = 0; r < 4; ++r)
        rows.append(QJsonArray{matrix(r, 0), matrix(r, 1), matrix(r, 2), matrix(r, 3)});
    return rows;
}

// Accepts anything: a missing row or a non-numeric cell reads as 0.
QMatrix4x4 readMatrix(const QJsonValue& value)
{
    // Starts as the identity, but the loops overwrite all sixteen cells, so a file without a
    // matrix yields all zeros and not the identity.
    QMatrix4x4 matrix;
    const QJsonArray rows = value.toArray();
    for (int r = 0; r < 4; ++r)
    {
        // QJsonArray::at returns an undefined value past the end, which turns into an empty array
        // here, so short input needs no bounds check.
        const QJsonArray row = rows.at(r).toArray();
        for (int c = 0; c < 4; ++c)
            matrix(r, c) = float(row.at(c).toDouble(0.0));
    }
    return matrix;
}

// Missing or non-numeric components become 0: [1, 2] reads as (1, 2, 0), and a value that is no
// array reads as (0, 0, 0). Elements after the third are ignored.
QVector3D readVector3(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {float(a.at(0).toDouble(0.0)), float(a.at(1).toDouble(0.0)), float(a.at(2).toDouble(0.0))};
}

QVector2D readVector2(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {float(a.at(0).toDouble(0.0)), float(a.at(1).toDouble(0.0))};
}

QJsonArray indexArray(const QList<int>& indices)
{
    QJsonArray array;
    for (int index : indices)
        array.append(index);
    return array;
}

// Goes through QVariant, which also converts numeric text: "7" reads as 7, where QJsonValue::toInt
// would fall back to its default. An element that cannot be converted becomes 0 and still takes
// its place in the list.
QList<int> readIndices(const QJsonValue& value)
{
    QList<int> indices;
    for (const QJsonValue element : value.toArray())
        indices.append(element.toVariant().value<int>());
    return indices;
}

// Motions with a negative index are left out, so the stored array can be shorter than the list:
// indices 3, -1, 5 give two records. Positions in the array therefore need not match positions in
// the list.
QJsonArray motionArray(const QList<Ini::Motion>& motions)
{
    QJsonArray array;
    for (const Ini::Motion& motion : motions)
    {
        if (motion.index < 0)
            continue;
        array.append(QJsonObject{{QStringLiteral("index"), motion.index},
                                 {QStringLiteral("eventName"), motion.eventName},
                                 {QStringLiteral("running"), motion.running}});
    }
    return array;
}

QList<Ini::Motion> readMotions(const QJsonValue& value)
{
    QList<Ini::Motion> motions;
    for (const QJsonValue element : value.toArray())
    {
        // An element that is no object is dropped, not turned into a motion with index 0, which is
        // what an object without an "index" key gives.
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        Ini::Motion motion;
        motion.index = object.value(QLatin1String("index")).toInt(0);
        motion.eventName = object.value(QLatin1String("eventName")).toString();
        motion.running = object.value(QLatin1String("running")).toBool(false);
        motions.append(motion);
    }
    return motions;
}

// Each optional setting gets a key only when it is set, so that an absent key reads back as "not
// set" and stays distinct from an explicit false. Drawables for which hasValue() is false are not
// stored.
QJsonArray drawableArray(const QList<Ini::Model::Drawable>& drawables)
{
    QJsonArray array;
    for (const Ini::Model::Drawable& drawable : drawables)
    {
        if (!drawable.hasValue())
            continue;
        QJsonObject object{{QStringLiteral("id"), drawable.id}};
        if (drawable.visible)
            object.insert(QStringLiteral("visible"), *drawable.visible);
        if (drawable.itemAttachEnabled)
            object.insert(QStringLiteral("itemAttachEnabled"), *drawable.itemAttachEnabled);
        // HexArgb puts the alpha first, as in "#80ff0000" for a half transparent red. The default
        // name format would drop the alpha, and the colour would come back opaque.
        if (drawable.multiplyColor)
            object.insert(QStringLiteral("multiplyColor"), drawable.multiplyColor->name(QColor::HexArgb));
        if (drawable.screenColor)
            object.insert(QStringLiteral("screenColor"), drawable.screenColor->name(QColor::HexArgb));
        array.append(object);
    }
    return array;
}

// "invisibleDrawableIds" is the older form of hidden drawables; its ids join the records.
QList<Ini::Model::Drawable> readDrawables(const QJsonObject& model)
{
    // A file without the older key gives an empty list here, and both uses of it below then do
    // nothing.
    const QStringList hidden = model.value(QLatin1String("invisibleDrawableIds")).toVariant().toStringList();
    QList<Ini::Model::Drawable> drawables;
    for (const QJsonValue element : model.value(QLatin1String("drawables")).toArray())
    {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        Ini::Model::Drawable drawable;
        drawable.id = object.value(QLatin1String("id")).toString();
        // An explicit "visible" wins over the older list. Take the records A with visible true and
        // B without the key, and the older list A, B, C: A stays visible, B becomes hidden, and C
        // gets a record of its own in the loop further down.
        if (object.contains(QLatin1String("visible")))
            drawable.visible = object.value(QLatin1String("visible")).toBool(false);
        else if (hidden.contains(drawable.id))
            drawable.visible = false;
        if (object.contains(QLatin1String("itemAttachEnabled")))
            drawable.itemAttachEnabled = object.value(QLatin1String("itemAttachEnabled")).toBool(false);
        if (object.contains(QLatin1String("multiplyColor")))
            drawable.multiplyColor =
                QColor::fromString(object.value(QLatin1String("multiplyColor")).toString());
        if (object.contains(QLatin1String("screenColor")))
            drawable.screenColor = QColor::fromString(object.value(QLatin1String("screenColor")).toString());
        drawables.append(drawable);
    }
    // Adds the ids that had no record. The search covers the records appended by this same loop,
    // so an id listed twice is added once.
    for (const QString& id : hidden)
    {
        const bool known = std::any_of(drawables.cbegin(), drawables.cend(),
                                       [&id](const Ini::Model::Drawable& d) { return d.id == id; });
        if (known)
            continue;
        Ini::Model::Drawable drawable;
        drawable.id = id;
        drawable.visible = false;
        drawables.append(drawable);
    }
    return drawables;
}

// The keys here and in readModel must stay in step: a key renamed on one side silently reads as
// its default, with no error.
QJsonObject modelObject(const Ini::Model& model, bool relativePaths, const QString& folder)
{
    return QJsonObject{
        {QStringLiteral("path"), writtenPath(model.path, relativePaths, folder)},
        {QStringLiteral("matrix"), matrixArray(model.matrix)},
        {QStringLiteral("order"), model.order},
        {QStringLiteral("actExpIndices"), indexArray(model.actExpIndices)},
        {QStringLiteral("actMtnIndices"), indexArray(model.actMtnIndices)},
        {QStringLiteral("motions"), motionArray(model.motions)},
        {QStringLiteral("usingMobile"), model.usingMobile},
        {QStringLiteral("drawables"), drawableArray(model.drawables)},
        {QStringLiteral("cameraId"), model.cameraId},
        {QStringLiteral("handCameraId"), model.handCameraId},
        {QStringLiteral("usingMocopi"), model.usingMocopi},
        {QStringLiteral("lipSyncEnabled"), model.lipSyncEnabled},
        {QStringLiteral("collaborationUserName"), model.collaborationUserName},
    };
}

// A model whose path leads out keeps its place without a path: items name models by position.
Ini::Model readModel(const QJsonObject& object, bool relativePaths, const QString& folder)
{
    Ini::Model model;
    // Only the path is lost when readPath refuses it; the other settings of the model are still
    // read.
    model.path =
        readPath(object.value(QLatin1String("path")).toString(), relativePaths, folder).value_or(QString());
    model.matrix = readMatrix(object.value(QLatin1String("matrix")));
    model.order = object.value(QLatin1String("order")).toInt(0);
    model.actExpIndices = readIndices(object.value(QLatin1String("actExpIndices")));
    model.actMtnIndices = readIndices(object.value(QLatin1String("actMtnIndices")));
    model.motions = readMotions(object.value(QLatin1String("motions")));
    model.usingMobile = object.value(QLatin1String("usingMobile")).toBool(false);
    model.cameraId = object.value(QLatin1String("cameraId")).toString();
    model.handCameraId = object.value(QLatin1String("handCameraId")).toString();
    model.usingMocopi = object.value(QLatin1String("usingMocopi")).toBool(false);
    // Takes the whole model object, not one value, because hidden drawables can come from two
    // keys.
    model.drawables = readDrawables(object);
    // Without this key the model keeps the value a new Ini::Model starts with. The other flags
    // read as false when absent, so a file that lacks this key must not be treated as one that
    // turned lip sync off.
    if (object.contains(QLatin1String("lipSyncEnabled")))
        model.lipSyncEnabled = object.value(QLatin1String("lipSyncEnabled")).toBool(false);
    model.collaborationUserName = object.value(QLatin1String("collaborationUserName")).toString();
    return model;
}

QJsonArray vector3(const QVector3D& v)
{
    return QJsonArray{v.x(), v.y(), v.z()};
}

// Stores the whole record, including values that equal a default, since readItem would fill an
// absent key with 0, false or an empty value. The three entries of index become the separate keys
// index0 to index2.
QJsonObject itemObject(const Ini::Item& item, bool relativePaths, const QString& folder)
{
    return QJsonObject{
        {QStringLiteral("path"), writtenPath(item.path, relativePaths, folder)},
        {QStringLiteral("matrix"), matrixArray(item.matrix)},
        {QStringLiteral("order"), item.order},
        {QStringLiteral("modelIndex"), item.modelIndex},
        {QStringLiteral("drawableId"), item.drawableId},
        {QStringLiteral("index0"), item.index[0]},
        {QStringLiteral("index1"), item.index[1]},
        {QStringLiteral("index2"), item.index[2]},
        {QStringLiteral("weight"), vector3(item.weight)},
        {QStringLiteral("controlWeight"), vector3(item.controlWeight)},
        {QStringLiteral("attachPosition"), QJsonArray{item.attachPosition.x(), item.attachPosition.y()}},
        {QStringLiteral("physicsWeight"), double(item.physicsWeight)},
        {QStringLiteral("breathCycle"), item.breathCycle},
        {QStringLiteral("animationFps"), item.animationFps},
        {QStringLiteral("rotationCenter"), vector3(item.rotationCenter)},
        {QStringLiteral("visible"), item.visible},
        {QStringLiteral("locked"), item.locked},
        {QStringLiteral("effectorWeight"), double(item.effectorWeight)},
        {QStringLiteral("actExpIndices"), indexArray(item.actExpIndices)},
        {QStringLiteral("actMtnIndices"), indexArray(item.actMtnIndices)},
        {QStringLiteral("motions"), motionArray(item.motions)},
        {QStringLiteral("reverseVertical"), item.reverseVertical},
        {QStringLiteral("reverseHorizontal"), item.reverseHorizontal},
        {QStringLiteral("attachable"), item.attachable},
        {QStringLiteral("interlayerTargetModelIndex"), item.interlayerTargetModelIndex},
        {QStringLiteral("interlayerOrder"), item.interlayerOrder},
        {QStringLiteral("wrapTargetModelIndex"), item.wrapTargetModelIndex},
        {QStringLiteral("wrapOrder"), item.wrapOrder},
    };
}

// Every key is read; the defaults are the reader's own, not those of a new record.
std::optional<Ini::Item> readItem(const QJsonObject& object, bool relativePaths, const QString& folder)
{
    // The path is settled first because it alone decides whether the item exists. An empty path
    // passes and gives an item without a file; only a path that leads out of the folder drops the
    // item.
    const std::optional<QString> path =
        readPath(object.value(QLatin1String("path")).toString(), relativePaths, folder);
    if (!path)
        return std::nullopt;
    // toInt gives 0 for text and also for a number that is not whole, so 2.5 reads as 0 and not as
    // 2.
    const auto integer = [&object](const char* key) { return object.value(QLatin1String(key)).toInt(0); };
    // An absent key reads as false. This holds for "visible" too: an item record without it comes
    // back with visible false.
    const auto flag = [&object](const char* key) { return object.value(QLatin1String(key)).toBool(false); };
    const auto number = [&object](const char* key)
    { return float(object.value(QLatin1String(key)).toDouble(0.0)); };
    Ini::Item item;
    item.path = *path;
    item.matrix = readMatrix(object.value(QLatin1String("matrix")));
    item.order = integer("order");
    item.modelIndex = integer("modelIndex");
    // The order must match index0, index1 and index2 in itemObject.
    item.index = {integer("index0"), integer("index1"), integer("index2")};
    item.drawableId = object.value(QLatin1String("drawableId")).toString();
    item.weight = readVector3(object.value(QLatin1String("weight")));
    item.controlWeight = readVector3(object.value(QLatin1String("controlWeight")));
    item.rotationCenter = readVector3(object.value(QLatin1String("rotationCenter")));
    item.attachPosition = readVector2(object.value(QLatin1String("attachPosition")));
    item.physicsWeight = number("physicsWeight");
    item.breathCycle = integer("breathCycle");
    item.animationFps = integer("animationFps");
    item.visible = flag("visible");
    item.locked = flag("locked");
    item.effectorWeight = number("effectorWeight");
    item.actExpIndices = readIndices(object.value(QLatin1String("actExpIndices")));
    item.actMtnIndices = readIndices(object.value(QLatin1String("actMtnIndices")));
    item.motions = readMotions(object.value(QLatin1String("motions")));
    item.reverseVertical = flag("reverseVertical");
    item.reverseHorizontal = flag("reverseHorizontal");
    item.attachable = flag("attachable");
    item.interlayerTargetModelIndex = integer("interlayerTargetModelIndex");
    item.interlayerOrder = integer("interlayerOrder");
    item.wrapTargetModelIndex = integer("wrapTargetModelIndex");
    item.wrapOrder = integer("wrapOrder");
    return item;
}

} // namespace

// Keeps models and items in list order, which matters for models because items refer to them by
// position. The result must be read back with the same relativePaths value: toDisplayInfo called
// with false would leave the shortened paths relative.
QJsonObject Scene::toDisplayInfoObject(const Settings::SceneDisplayInfo& info, bool relativePaths)
{
    const QString folder = dataFolder();
    QJsonArray models;
    for (const Ini::Model& model : info.models)
        models.append(modelObject(model, relativePaths, folder));
    QJsonArray items;
    for (const Ini::Item& item : info.items)
        items.append(itemObject(item, relativePaths, folder));
    return QJsonObject{{QStringLiteral("models"), models},
                       {QStringLiteral("items"), items},
                       {QStringLiteral("effect"), info.effect}};
}

// Reads what toDisplayInfoObject wrote, and never fails as a whole: a missing or mistyped "models"
// or "items" gives an empty list, and a missing "effect" gives an empty object.
Settings::SceneDisplayInfo Scene::toDisplayInfo(const QJsonObject& object, bool relativePaths)
{
    const QString folder = dataFolder();
    Settings::SceneDisplayInfo info;
    for (const QJsonValue element : object.value(QLatin1String("models")).toArray())
    {
        // Appends for every element, even one that is no object, which becomes a model with an
        // empty path. Skipping one would shift the later models: with the second of three dropped,
        // an item that names position 2 would find nothing there.
        info.models.append(readModel(element.toObject(), relativePaths, folder));
    }
    for (const QJsonValue element : object.value(QLatin1String("items")).toArray())
    {
        // Items may be left out, unlike models. Those that remain keep their relative order.
        if (std::optional<Ini::Item> item = readItem(element.toObject(), relativePaths, folder))
            info.items.append(std::move(*item));
    }
    // The effect is carried as raw JSON in both directions, so its keys can change without any
    // edit here.
    info.effect = object.value(QLatin1String("effect")).toObject();
    return info;
}

} // namespace Tavrin::Selvo::Vevo
