#pragma once
// The QML singleton "VevoGui" of module SLContext 1.0: one main context per scene of the hub,
// announced with mainContextAdded, the crash flag of this start, the account and the latest
// update check. GUI thread; the start-up code owns it, never the QML engine.

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <framework/base/id.hpp>

namespace Tavrin::Selvo::Vevo
{
class AccountManager;
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MainContext;

class VevoGui : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool crashDetected READ crashDetected CONSTANT)
    Q_PROPERTY(QVariantMap contexts READ contexts NOTIFY contextsChanged)
    Q_PROPERTY(QObject* account READ account CONSTANT)
    Q_PROPERTY(int updateStatus READ updateStatus NOTIFY updateCheckMessageChanged)
    Q_PROPERTY(QString updateMessage READ updateMessage NOTIFY updateCheckMessageChanged)

public:
    VevoGui(VevoCore* core, AccountManager* account, bool crashDetected, QObject* parent = nullptr);
    ~VevoGui() override;

    bool crashDetected() const;
    // Context id to context.
    QVariantMap contexts() const;
    Q_INVOKABLE Tavrin::Selvo::Vevo::Qml::MainContext* context(const QString& contextId) const;
    QObject* account() const;

    // Status as VersionChecker::UpdateChecker::Status; -1 before the first answer.
    int updateStatus() const;
    QString updateMessage() const;
    void updateCheckMessage(int status, const QString& message, const QDateTime& releaseDate);

Q_SIGNALS:
    void mainContextAdded(Tavrin::Selvo::Vevo::Qml::MainContext* context);
    void contextsChanged();
    void updateCheckMessageChanged();

private:
    void addContext(Scene* scene);
    void removeContext(Framework::SceneId id);

    QPointer<VevoCore> m_core;
    QPointer<AccountManager> m_account;
    bool m_crashDetected;
    QMap<QString, MainContext*> m_contexts;
    int m_updateStatus = -1;
    QString m_updateMessage;
};

} // namespace Tavrin::Selvo::Vevo::Qml
