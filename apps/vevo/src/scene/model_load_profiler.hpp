#pragma once
// The progress object of one model load: the loader's step-by-step reports and the warnings of
// missing optional files, named after what was loaded (the local path of the folder or archive,
// or "bytearray" for a model held in memory). A child of the model it loaded. GUI thread only.

#include <framework/loading/model_load_progress.hpp>

#include <QString>

#include <chrono>

namespace Tavrin::Selvo::Vevo
{

class ModelLoadSimpleProfiler : public Framework::ModelLoadProgress
{
    Q_OBJECT

public:
    ModelLoadSimpleProfiler() : ModelLoadSimpleProfiler(nullptr, QString()) {}
    ModelLoadSimpleProfiler(QObject* parent, const QString& name);

    QString name() const { return m_name; }

Q_SIGNALS:
    void message(const QString& text);
    void messageCompleted(const QString& text);
    void profileCompleted(std::chrono::microseconds duration);

private:
    QString m_name;
};

} // namespace Tavrin::Selvo::Vevo
