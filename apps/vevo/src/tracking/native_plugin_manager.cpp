#include "tracking/native_plugin_manager.hpp"

#include "interfaces/face_tracking_interface.hpp"
#include "interfaces/hands_tracking_interface.hpp"
#include "interfaces/vevo_json_compatibility_interface.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPluginLoader>

Q_LOGGING_CATEGORY(CheckPlugin, "selvo.check.plugin", QtInfoMsg)

namespace Tavrin::Selvo::Vevo
{

namespace
{

const char* const Separator =
    "--------------------------------------------------------------------------------";

// Qt's loader hands out the same root object again for a library it already holds; the registry
// keeps one owner per root object for the whole process.
QHash<QObject*, std::weak_ptr<QObject>>& loadedPluginRegistry()
{
    static QHash<QObject*, std::weak_ptr<QObject>> registry;
    return registry;
}

// Shared libraries of this platform (".so", also versioned) and of the others' plug-in packages.
bool isPluginCandidate(const QString& fileName)
{
    const QString name = fileName.toLower();
    return name.endsWith(QLatin1String(".dll")) || name.endsWith(QLatin1String(".dylib")) ||
           name.endsWith(QLatin1String(".so")) || name.contains(QLatin1String(".so."));
}

// The root first, then each sub-folder followed by its own sub-folders: two levels and no deeper.
// Folders and files go by name, so the load order (which decides the default face plug-in and
// the hands plug-in in use) does not depend on the file system.
QStringList searchFolders(const QString& root)
{
    QStringList folders{root};
    const auto subFolders = [](const QString& path)
    {
        QStringList list;
        for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        {
            list.append(info.absoluteFilePath());
        }
        return list;
    };
    for (const QString& folder : subFolders(root))
    {
        folders.append(folder);
        folders.append(subFolders(folder));
    }
    return folders;
}

} // namespace

NativePluginManager::NativePluginManager(QObject* parent)
    : NativePluginManager(QCoreApplication::applicationDirPath() + QLatin1String("/plugins"), parent)
{
}

NativePluginManager::NativePluginManager(const QString& pluginRoot, QObject* parent) : QObject(parent)
{
    loadAllPlugins(pluginRoot);
}

NativePluginManager::~NativePluginManager() = default;

void NativePluginManager::loadAllPlugins(const QString& pluginRoot)
{
    qCDebug(CheckPlugin) << Separator;
    qCDebug(CheckPlugin) << "Search all plugins dir" << QFileInfo(pluginRoot).absoluteFilePath();

    QList<QFileInfo> candidates;
    for (const QString& folder : searchFolders(pluginRoot))
    {
        qCDebug(CheckPlugin) << "  Search dir" << QFileInfo(folder).absoluteFilePath();
        bool found = false;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        {
            if (!isPluginCandidate(file.fileName()))
            {
                continue;
            }
            found = true;
            candidates.append(file);
            qCDebug(CheckPlugin) << "    Found plugin candidate file" << file.fileName();
        }
        if (!found)
        {
            qCDebug(CheckPlugin) << "    Not found";
        }
    }

    qCDebug(CheckPlugin) << Separator;
    qCDebug(CheckPlugin) << "Check candidate file";
    // A plug-in may look for files of its own beside it while it loads.
    const QString previousDir = QDir::currentPath();
    QList<std::shared_ptr<QObject>> found;
    for (const QFileInfo& candidate : candidates)
    {
        QDir::setCurrent(candidate.absolutePath());
        QPluginLoader loader(candidate.absoluteFilePath());
        QObject* instance = loader.instance();
        if (!instance)
        {
            qCDebug(CheckPlugin) << "  Not plugin";
            qCDebug(CheckPlugin) << "    file:" << candidate.fileName();
            qCDebug(CheckPlugin) << "    error:" << loader.errorString();
            continue;
        }
        auto& registry = loadedPluginRegistry();
        if (std::shared_ptr<QObject> existing = registry.value(instance).lock())
        {
            qCDebug(CheckPlugin) << "  Found plugin(Already loaded)" << instance->metaObject()->className();
            found.append(existing);
            continue;
        }
        std::shared_ptr<QObject> owner(instance);
        registry.insert(instance, owner);
        qCDebug(CheckPlugin) << "  Found plugin";
        qCDebug(CheckPlugin) << "    class name:" << instance->metaObject()->className();
        qCDebug(CheckPlugin) << "    file:" << loader.fileName();
        const std::string path = candidate.absolutePath().toStdString();
        if (auto* face = qobject_cast<Plugin::FaceTrackingInterface*>(instance))
        {
            face->setPath(path);
        }
        if (auto* hands = qobject_cast<Plugin::HandsTrackingInterface*>(instance))
        {
            hands->setPath(path);
        }
        found.append(owner);
    }
    QDir::setCurrent(previousDir);
    qCDebug(CheckPlugin) << Separator;

    for (const std::shared_ptr<QObject>& object : found)
    {
        pluginObjects.append(object.get());
        if (auto face = qobject_pointer_cast<Plugin::FaceTrackingInterface>(object))
        {
            faceAnalyzerList.append(face);
            emit faceAnalyzerLoaded(face);
        }
        else if (auto hands = qobject_pointer_cast<Plugin::HandsTrackingInterface>(object))
        {
            handsAnalyzerList.append(hands);
            emit handsAnalyzerLoaded(hands);
        }
        else if (auto json = qobject_pointer_cast<Plugin::VevoJsonCompatibilityInterface>(object))
        {
            vevoJsonPluginList.append(json);
            emit vevoJsonPluginLoaded(json.get());
        }
        else
        {
            qWarning() << "Unknown plugin!!" << object.get();
        }
    }
}

void NativePluginManager::init()
{
    for (const auto& face : faceAnalyzerList)
    {
        face->init();
    }
    for (const auto& hands : handsAnalyzerList)
    {
        hands->init();
    }
}

std::shared_ptr<Plugin::FaceTrackingInterface> NativePluginManager::faceAnalyzer(int index) const
{
    return index >= 0 && index < faceAnalyzerList.size() ? faceAnalyzerList.at(index) : nullptr;
}

std::shared_ptr<Plugin::HandsTrackingInterface> NativePluginManager::handsAnalyzer(int index) const
{
    return index >= 0 && index < handsAnalyzerList.size() ? handsAnalyzerList.at(index) : nullptr;
}

int NativePluginManager::faceAnalyzerCount() const
{
    return int(faceAnalyzerList.size());
}

int NativePluginManager::handsAnalyzerCount() const
{
    return int(handsAnalyzerList.size());
}

QStringList NativePluginManager::faceAnalyzerNames() const
{
    QStringList names;
    for (const auto& face : faceAnalyzerList)
    {
        names.append(face->pluginName());
    }
    return names;
}

QList<std::shared_ptr<Plugin::VevoJsonCompatibilityInterface>> NativePluginManager::vevoJsonPlugins() const
{
    return vevoJsonPluginList;
}

} // namespace Tavrin::Selvo::Vevo
