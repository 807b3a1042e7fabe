/*
 * Passes the link's options between the user interface and the settings, and turns an exported
 * model file into a model of a scene. Setters only write to the settings; the change signals come
 * back through the connections made in the constructor, so a value changed elsewhere reaches the
 * interface the same way. The lock is kept and announced here instead. An export arrives at
 * handleExported, which drops it, passes it to importFile or hands it to the interface with
 * modelExported.
 */
#include "qml/vantor_context.hpp"

#include "core/vevo_core.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

// The ".model3.json" of an exported ".moc3": the same name beside it; empty for anything else.
QString modelJsonOf(const QString& mocPath)
{
    const QFileInfo moc(mocPath);
    // The suffix is what follows the last dot and case is ignored, so "A.MOC3" passes while
    // "a.moc3.bak" gives an empty result.
    if (moc.suffix().compare(QLatin1String("moc3"), Qt::CaseInsensitive) != 0)
    {
        return {};
    }
    // completeBaseName cuts only the last suffix: "/m/a.b.moc3" becomes "/m/a.b.model3.json",
    // where baseName would have kept just "a".
    return moc.absolutePath() + u'/' + moc.completeBaseName() + QStringLiteral(".model3.json");
}

} // namespace

VantorContext::VantorContext(VevoCore* core, QObject* parent) : QObject(parent), m_core(core)
{
    // Without a hub or its settings nothing is connected; the getters then return defaults and the
    // setters do nothing.
    Settings* s = core ? core->settings() : nullptr;
    if (!s)
    {
        return;
    }
    // Signals are chained to signals, so the settings alone decide when a property counts as
    // changed.
    connect(s, &Settings::vantorPortChanged, this, &VantorContext::portChanged);
    connect(s, &Settings::vantorTokenChanged, this, &VantorContext::tokenChanged);
    connect(s, &Settings::vantorActiveChanged, this, &VantorContext::activeChanged);
    connect(s, &Settings::vantorSendingParametersChanged, this, &VantorContext::sendingParametersChanged);
    connect(s, &Settings::vantorIncludesPhysicsChanged, this, &VantorContext::includesPhysicsChanged);
    connect(s, &Settings::vantorPhysicsWindowOnlyChanged, this, &VantorContext::physicsWindowOnlyChanged);
    connect(s, &Settings::vantorInsertDelayChanged, this, &VantorContext::insertDelayChanged);
    connect(s, &Settings::vantorDelayMsChanged, this, &VantorContext::delayMsChanged);
    connect(s, &Settings::vantorNotifyExportedChanged, this, &VantorContext::notifyExportedChanged);
    connect(s, &Settings::vantorForceOverwritingChanged, this, &VantorContext::forceOverwritingChanged);
}

// The link that would pick a model is not running here, so there is none to show.
QUrl VantorContext::modelIcon() const
{
    return {};
}

QString VantorContext::modelName() const
{
    return {};
}

bool VantorContext::modelLocked() const
{
    return m_modelLocked;
}

void VantorContext::setModelLocked(bool locked)
{
    // Emitting only on a real change keeps a two-way QML binding from triggering itself again. The
    // member is set first, so a slot that reads modelLocked() sees the new value.
    if (locked != m_modelLocked)
    {
        m_modelLocked = locked;
        Q_EMIT modelLockedChanged(locked);
    }
}

namespace
{

// The settings' value, or the type's default without a hub.
template <typename T> T read(const VevoCore* core, T (Settings::*getter)() const)
{
    // T() is 0, false or an empty string. With the core gone, notifyExported() therefore reads
    // false and handleExported does nothing.
    return core && core->settings() ? (core->settings()->*getter)() : T();
}

// A and T are deduced separately, so a setter may take its argument by value or by const
// reference.
template <typename A, typename T>
void write(const VevoCore* core, void (Settings::*setter)(A), const T& value)
{
    if (core && core->settings())
    {
        (core->settings()->*setter)(value);
    }
}

} // namespace

int VantorContext::port() const
{
    return read(m_core, &Settings::vantorPort);
}

void VantorContext::setPort(int value)
{
    write(m_core, &Settings::setVantorPort, value);
}

QString VantorContext::token() const
{
    return read(m_core, &Settings::vantorToken);
}

void VantorContext::setToken(const QString& value)
{
    write(m_core, &Settings::setVantorToken, value);
}

bool VantorContext::active() const
{
    return read(m_core, &Settings::vantorActive);
}

void VantorContext::setActive(bool value)
{
    write(m_core, &Settings::setVantorActive, value);
}

bool VantorContext::sendingParameters() const
{
    return read(m_core, &Settings::vantorSendingParameters);
}

void VantorContext::setSendingParameters(bool value)
{
    write(m_core, &Settings::setVantorSendingParameters, value);
}

bool VantorContext::includesPhysics() const
{
    return read(m_core, &Settings::vantorIncludesPhysics);
}

void VantorContext::setIncludesPhysics(bool value)
{
    write(m_core, &Settings::setVantorIncludesPhysics, value);
}

bool VantorContext::physicsWindowOnly() const
{
    return read(m_core, &Settings::vantorPhysicsWindowOnly);
}

void VantorContext::setPhysicsWindowOnly(bool value)
{
    write(m_core, &Settings::setVantorPhysicsWindowOnly, value);
}

bool VantorContext::insertDelay() const
{
    return read(m_core, &Settings::vantorInsertDelay);
}

void VantorContext::setInsertDelay(bool value)
{
    write(m_core, &Settings::setVantorInsertDelay, value);
}

int VantorContext::delayMs() const
{
    return read(m_core, &Settings::vantorDelayMs);
}

void VantorContext::setDelayMs(int value)
{
    write(m_core, &Settings::setVantorDelayMs, value);
}

bool VantorContext::notifyExported() const
{
    return read(m_core, &Settings::vantorNotifyExported);
}

void VantorContext::setNotifyExported(bool value)
{
    write(m_core, &Settings::setVantorNotifyExported, value);
}

bool VantorContext::forceOverwriting() const
{
    return read(m_core, &Settings::vantorForceOverwriting);
}

void VantorContext::setForceOverwriting(bool value)
{
    write(m_core, &Settings::setVantorForceOverwriting, value);
}

void VantorContext::importFile(const QString& filePath)
{
    const QString json = modelJsonOf(filePath);
    // The empty path is ruled out first, and m_core is tested before it is dereferenced. Only the
    // ".model3.json" has to exist as a file; the ".moc3" itself is not looked up.
    if (json.isEmpty() || !QFileInfo(json).isFile() || !m_core || !m_core->settings())
    {
        qWarning() << "Not an exported model:" << filePath;
        return;
    }
    // This runs from QML or a caller's slot, and Qt does not carry exceptions through those, so a
    // failure ends here as a warning.
    try
    {
        // The scene loads the path that registerModel returns, not the exported one.
        const QUrl url = QUrl::fromLocalFile(m_core->settings()->registerModel(json));
        if (Scene* scene = m_core->currentScene())
        {
            if (!scene->addModel(url))
            {
                qWarning() << "Failed to add the exported model" << url;
            }
        }
        else if (!std::get<1>(m_core->addScene(url)))
        {
            qWarning() << "Failed to open the exported model" << url;
        }
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
    }
}

void VantorContext::handleExported(const QString& filePath)
{
    // Tested before the forced case, so forced overwriting alone imports nothing while offers are
    // off.
    if (!notifyExported())
    {
        return;
    }
    if (forceOverwriting())
    {
        importFile(filePath);
        return;
    }
    // A model folder of that name in the user's model folder would be replaced by loading it.
    const QString name = QFileInfo(filePath).completeBaseName();
    // For "/x/Hana.moc3" this looks for a folder "Hana" in the user's model folder; a plain file
    // of that name does not count. An empty name, as from ".moc3", would otherwise test the model
    // folder itself and report an overwrite.
    const bool overwrite = !name.isEmpty() && QFileInfo(userModelDir() + u'/' + name).isDir();
    Q_EMIT modelExported(filePath, overwrite);
}

} // namespace Tavrin::Selvo::Vevo::Qml
