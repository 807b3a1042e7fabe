#pragma once
// The main context's own state, shared by the files that implement its operations.

#include "core/vevo_core.hpp"
#include "online/account_manager.hpp"
#include "qml/main/main_context.hpp"
#include "qml/main/recorder.hpp"
#include "scene/scene.hpp"

#include <framework/base/id.hpp>

#include <QList>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class PipeManager;
}

namespace Tavrin::Selvo::Vevo::Qml
{

struct MainContext::Private
{
    Framework::SceneId sceneId;
    QPointer<VevoCore> core;
    QPointer<AccountManager> accountManager;
    QString userMessage;
    QString userMessageLink;
    MessageKind userMessageKind = MessageKind::Information;
    // The model or image the last successful hit test found.
    QPointer<QObject> hitObject;
    Framework::ModelId currentItemModelId;
    QPointer<PipeManager> pipeManager;
    QPointer<Recorder> recorder;
    qint32 captureCounter = 0;
    QList<qint32> captureRequests;

    Scene* scene() const
    {
        if (!core)
            return nullptr;
        return sceneId.isValid() ? core->scene(sceneId) : core->currentScene();
    }
    Model* currentModel() const
    {
        auto* s = scene();
        return s ? s->currentModel() : nullptr;
    }
};

} // namespace Tavrin::Selvo::Vevo::Qml
