#pragma once
// What the Qt Quick Test programs over real contexts share: a hub in a private HOME, objects handed
// to the QML as context properties once the test's engine exists, and a run that fails when the
// QML logged any warning.

#include "app_environment.hpp"
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "sample_hub_quick_test.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QCoreApplication>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QtQuickTest>

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Testing
{

// The hub of a test program's main, with the in-memory keychain; null when the framework did not
// start. The hub goes before the framework, with what it left for deletion.
struct QuickTestHub
{
    // beforeHub runs in the private HOME before the hub exists, for files the hub reads as it starts.
    explicit QuickTestHub(const std::function<void()>& beforeHub = {})
    {
        if (!started)
            return;
        if (beforeHub)
            beforeHub();
        hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<MemorySecretStore>());
    }
    ~QuickTestHub()
    {
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (started)
            Framework::SelvoFramework::cleanUp();
    }
    QuickTestHub(const QuickTestHub&) = delete;
    QuickTestHub& operator=(const QuickTestHub&) = delete;

    AppEnvironment environment;
    bool started = Framework::SelvoFramework::startUp();
    QNetworkAccessManager network;
    std::unique_ptr<Vevo::VevoCore> hub;
};

class ContextProperties : public QObject
{
    Q_OBJECT

public:
    explicit ContextProperties(QHash<QString, QObject*> properties) : m_properties(std::move(properties)) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        for (auto it = m_properties.cbegin(); it != m_properties.cend(); ++it)
            engine->rootContext()->setContextProperty(it.key(), it.value());
    }

private:
    QHash<QString, QObject*> m_properties;
};

// The Quick Test run of `name` with the context properties; failed also when the QML warned.
inline int runQuickTests(int argc, char** argv, const char* name, QHash<QString, QObject*> properties)
{
    ContextProperties setup(std::move(properties));
    return quicktest::runQuickTests(argc, argv, name, &setup);
}

} // namespace Tavrin::Selvo::Testing
