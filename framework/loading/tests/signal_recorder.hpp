#pragma once

// Records, in order, every signal of a model load: the manager's loadingBegan and each signal of
// the progress object, as "name path size" lines (QSignalSpy cannot copy the request, a QObject).

#include "framework/loading/model_load_manager.hpp"

#include <QStringList>

class SignalRecorder
{
public:
    SignalRecorder(Tavrin::Selvo::Framework::ModelLoadManager& manager,
                   Tavrin::Selvo::Framework::ModelLoadProgress* progress)
    {
        using P = Tavrin::Selvo::Framework::ModelLoadProgress;
        m_connections << QObject::connect(&manager, &Tavrin::Selvo::Framework::ModelLoadManager::loadingBegan,
                                          [this](const auto&, P* p)
                                          { lines.append(p ? "loadingBegan" : "loadingBegan null"); });
        if (!progress)
            return;
        const auto file = [this, progress](auto signal, const char* name)
        {
            m_connections << QObject::connect(progress, signal,
                                              [this, name](const QString& path, std::size_t size) {
                                                  lines.append(QString("%1 %2 %3").arg(name, path).arg(size));
                                              });
        };
        file(&P::modelJsonLoaded, "modelJsonLoaded");
        file(&P::mocLoaded, "mocLoaded");
        file(&P::textureLoaded, "textureLoaded");
        file(&P::physicsJsonLoaded, "physicsJsonLoaded");
        file(&P::poseJsonLoaded, "poseJsonLoaded");
        file(&P::vdiJsonLoaded, "vdiJsonLoaded");
        file(&P::userDataJsonLoaded, "userDataJsonLoaded");
        file(&P::motionJsonLoaded, "motionJsonLoaded");
        file(&P::vevoMotionJsonLoaded, "vevoMotionJsonLoaded");
        file(&P::expressionJsonLoaded, "expressionJsonLoaded");
        file(&P::vevoExpressionJsonLoaded, "vevoExpressionJsonLoaded");
        file(&P::motionSyncJsonLoaded, "motionSyncJsonLoaded");
        file(&P::vevoJsonLoaded, "vevoJsonLoaded");
        file(&P::iconLoaded, "iconLoaded");
        file(&P::scriptLoaded, "scriptLoaded");
        m_connections << QObject::connect(progress, &P::optionFileLoadFailed,
                                          [this](const QString& path)
                                          { lines.append("optionFileLoadFailed " + path); });
        m_connections << QObject::connect(progress, &P::progressValueChanged,
                                          [this](float) { lines.append("progress"); });
        m_connections << QObject::connect(progress, &P::completed, [this] { lines.append("completed"); });
    }

    ~SignalRecorder()
    {
        for (const auto& c : m_connections)
            QObject::disconnect(c);
    }
    SignalRecorder(const SignalRecorder&) = delete;
    SignalRecorder& operator=(const SignalRecorder&) = delete;

    // The lines without the progress notices, which follow every per-file signal.
    QStringList withoutProgress() const
    {
        QStringList out;
        for (const QString& line : lines)
        {
            if (line != "progress")
                out.append(line);
        }
        return out;
    }

    QStringList lines;

private:
    QList<QMetaObject::Connection> m_connections;
};
