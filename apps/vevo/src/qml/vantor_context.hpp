#pragma once
// What the user interface reads and sets of the model editor link: the link's model, the
// editor's port and token, what is streamed to the editor, and what happens with a model the
// editor exported. The settings hold every value but the lock. GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class VantorContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl modelIcon READ modelIcon NOTIFY modelIconChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(bool modelLocked READ modelLocked WRITE setModelLocked NOTIFY modelLockedChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool sendingParameters READ sendingParameters WRITE setSendingParameters NOTIFY
                   sendingParametersChanged)
    Q_PROPERTY(
        bool includesPhysics READ includesPhysics WRITE setIncludesPhysics NOTIFY includesPhysicsChanged)
    Q_PROPERTY(bool physicsWindowOnly READ physicsWindowOnly WRITE setPhysicsWindowOnly NOTIFY
                   physicsWindowOnlyChanged)
    Q_PROPERTY(bool insertDelay READ insertDelay WRITE setInsertDelay NOTIFY insertDelayChanged)
    Q_PROPERTY(int maximumDelayMs READ maximumDelayMs CONSTANT)
    Q_PROPERTY(int delayMs READ delayMs WRITE setDelayMs NOTIFY delayMsChanged)
    Q_PROPERTY(bool notifyExported READ notifyExported WRITE setNotifyExported NOTIFY notifyExportedChanged)
    Q_PROPERTY(
        bool forceOverwriting READ forceOverwriting WRITE setForceOverwriting NOTIFY forceOverwritingChanged)

public:
    static constexpr int maximumDelay = 5000;

    explicit VantorContext(VevoCore* core, QObject* parent = nullptr);

    QUrl modelIcon() const;
    QString modelName() const;
    bool modelLocked() const;
    void setModelLocked(bool locked);
    int port() const;
    void setPort(int port);
    QString token() const;
    void setToken(const QString& token);
    bool active() const;
    void setActive(bool active);
    bool sendingParameters() const;
    void setSendingParameters(bool value);
    bool includesPhysics() const;
    void setIncludesPhysics(bool value);
    bool physicsWindowOnly() const;
    void setPhysicsWindowOnly(bool value);
    bool insertDelay() const;
    void setInsertDelay(bool value);
    int maximumDelayMs() const { return maximumDelay; }
    int delayMs() const;
    void setDelayMs(int value);
    bool notifyExported() const;
    void setNotifyExported(bool value);
    bool forceOverwriting() const;
    void setForceOverwriting(bool value);

    // Registers the model of an exported ".moc3" (the ".model3.json" beside it) and adds it to
    // the current scene, or to a new one when there is none; anything else is refused with a
    // warning.
    Q_INVOKABLE void importFile(const QString& filePath);

    // The editor exported filePath: nothing unless offers are on; imported at once when
    // overwriting is forced; otherwise offered through modelExported.
    void handleExported(const QString& filePath);

Q_SIGNALS:
    void modelIconChanged(QUrl icon);
    void modelNameChanged(QString name);
    void modelLockedChanged(bool locked);
    void portChanged(int port);
    void tokenChanged(QString token);
    void activeChanged(bool active);
    void sendingParametersChanged(bool value);
    void includesPhysicsChanged(bool value);
    void physicsWindowOnlyChanged(bool value);
    void insertDelayChanged(bool value);
    void delayMsChanged(int value);
    void notifyExportedChanged(bool value);
    void forceOverwritingChanged(bool value);
    void modelExported(QString filePath, bool overwrite);

private:
    QPointer<VevoCore> m_core;
    bool m_modelLocked = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
