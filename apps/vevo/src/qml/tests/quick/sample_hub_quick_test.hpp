#pragma once
// What the Quick Test programs over a real hub share: a private HOME with a started framework and
// a hub whose first scene holds the sample character, and a run of the tests that fails on any QML
// warning as well as on a failed test.

#include "app_environment.hpp"
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "scene/scene.hpp"

#include <framework/base/selvo_framework.hpp>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QtQuickTest>

#include <cstdio>
#include <memory>
#include <tuple>

namespace quicktest
{

using namespace Tavrin::Selvo;

class SampleHub
{
public:
    // ownCopy loads a copy of the character in the private HOME, for tests that write its files.
    explicit SampleHub(bool ownCopy = false)
    {
        if (!Framework::SelvoFramework::startUp())
            return;
        started = true;
        hub = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
        const QString file =
            ownCopy ? Testing::AppEnvironment::copySampleAs(
                          environment.home.filePath(QStringLiteral("sample")), QStringLiteral("character"))
                    : QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json");
        std::tie(scene, model) = hub->addScene(QUrl::fromLocalFile(file));
    }
    ~SampleHub()
    {
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (started)
            Framework::SelvoFramework::cleanUp();
    }
    SampleHub(const SampleHub&) = delete;
    SampleHub& operator=(const SampleHub&) = delete;

    Testing::AppEnvironment environment;
    QNetworkAccessManager network;
    bool started = false;
    std::unique_ptr<Vevo::VevoCore> hub;
    Vevo::Scene* scene = nullptr;
    Vevo::Model* model = nullptr;
};

inline QtMessageHandler previousHandler = nullptr;
inline int qmlWarnings = 0;

inline void countQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message.contains(QLatin1String(".qml")) ||
                                 (context.category && qstrncmp(context.category, "qt.qml", 6) == 0)))
        ++qmlWarnings;
    previousHandler(type, context, message);
}

// The result of the tests named name; 1 also when QML warned while they ran.
inline int runQuickTests(int argc, char** argv, const char* name, QObject* setup)
{
    previousHandler = qInstallMessageHandler(countQmlWarnings);
    int result = quick_test_main_with_setup(argc, argv, name, nullptr, setup);
    qInstallMessageHandler(previousHandler);
    if (qmlWarnings > 0)
    {
        std::fprintf(stderr, "%d QML warnings\n", qmlWarnings);
        result = 1;
    }
    return result;
}

} // namespace quicktest
