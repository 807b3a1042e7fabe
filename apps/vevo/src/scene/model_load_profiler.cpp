/*
 * Constructs a named model loading progress object and makes std::chrono::microseconds known to
 * Qt's meta-type system by name.
 */
#include "scene/model_load_profiler.hpp"

#include <QMetaType>

namespace Tavrin::Selvo::Vevo
{

ModelLoadSimpleProfiler::ModelLoadSimpleProfiler(QObject* parent, const QString& name)
    : Framework::ModelLoadProgress(parent), m_name(name)
{
    // The local static makes the registration run once, however many profilers are created.
    static const int registered = qRegisterMetaType<std::chrono::microseconds>("std::chrono::microseconds");
    Q_UNUSED(registered);
}

} // namespace Tavrin::Selvo::Vevo
