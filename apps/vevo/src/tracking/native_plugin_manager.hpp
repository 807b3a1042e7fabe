#pragma once
// The host of the native plug-ins: loads every plug-in library of the "plugins" folder beside the
// executable (and of the two levels of folders below it) while it is constructed, and sorts the
// plug-ins into face tracking, hands tracking and settings-format compatibility, in load order.
// Lives on the GUI thread; the plug-in objects live as long as someone holds them.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace Tavrin::Selvo::Plugin
{
class FaceTrackingInterface;
class HandsTrackingInterface;
class VevoJsonCompatibilityInterface;
} // namespace Tavrin::Selvo::Plugin

namespace Tavrin::Selvo::Vevo
{

class NativePluginManager : public QObject
{
    Q_OBJECT

public:
    // Loads from the application directory's "plugins" folder.
    explicit NativePluginManager(QObject* parent = nullptr);
    // Loads from another plug-in root folder (tests set up their own).
    NativePluginManager(const QString& pluginRoot, QObject* parent);
    ~NativePluginManager() override;

    // init() of every face tracking plug-in, then of every hands tracking plug-in.
    void init();

    // Empty when the index is outside the list.
    std::shared_ptr<Plugin::FaceTrackingInterface> faceAnalyzer(int index) const;
    std::shared_ptr<Plugin::HandsTrackingInterface> handsAnalyzer(int index) const;
    int faceAnalyzerCount() const;
    int handsAnalyzerCount() const;
    // pluginName() of every face plug-in in load order; plug-ins of the same name stay apart.
    QStringList faceAnalyzerNames() const;
    QList<std::shared_ptr<Plugin::VevoJsonCompatibilityInterface>> vevoJsonPlugins() const;

Q_SIGNALS:
    // Emitted while the constructor loads, once for every plug-in put into a list.
    void faceAnalyzerLoaded(std::weak_ptr<Tavrin::Selvo::Plugin::FaceTrackingInterface> analyzer);
    void handsAnalyzerLoaded(std::weak_ptr<Tavrin::Selvo::Plugin::HandsTrackingInterface> analyzer);
    void vevoJsonPluginLoaded(Tavrin::Selvo::Plugin::VevoJsonCompatibilityInterface* plugin);

private:
    void loadAllPlugins(const QString& pluginRoot);

    QList<std::shared_ptr<Plugin::FaceTrackingInterface>> faceAnalyzerList;
    QList<std::shared_ptr<Plugin::HandsTrackingInterface>> handsAnalyzerList;
    QList<std::shared_ptr<Plugin::VevoJsonCompatibilityInterface>> vevoJsonPluginList;
    // Every root object loaded, also those that matched no interface.
    QList<QPointer<QObject>> pluginObjects;
};

} // namespace Tavrin::Selvo::Vevo
