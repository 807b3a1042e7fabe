// The account window under Qt Quick Test, over a stand-in of VevoGui.account that records what
// the window asks of it.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

class AccountStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY userNameChanged)
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY userIdChanged)
    Q_PROPERTY(bool savePasswordEnabled MEMBER m_save NOTIFY savePasswordEnabledChanged)
    Q_PROPERTY(bool accountUpdateBusy MEMBER m_busy NOTIFY accountUpdateBusyChanged)
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)

public:
    Q_INVOKABLE void updateAccount() { record("updateAccount"); }
    Q_INVOKABLE void logOut() { record("logOut"); }
    Q_INVOKABLE void openAccountSettings() { record("openAccountSettings"); }

Q_SIGNALS:
    void userNameChanged();
    void userIdChanged();
    void savePasswordEnabledChanged(bool);
    void accountUpdateBusyChanged();
    void callsChanged();

private:
    void record(const QString& call)
    {
        m_calls.append(call);
        Q_EMIT callsChanged();
    }

    QString m_userName;
    QString m_userId;
    bool m_save = true;
    bool m_busy = false;
    QStringList m_calls;
};

class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* account READ account CONSTANT)

public:
    QObject* account() { return &m_account; }

private:
    AccountStandIn m_account;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int result = 1;
    {
        GuiStandIn gui;
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        result = quick_test_main(argc, argv, "account_window", nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "account_window_quick_test.moc"
