#include "input/mobile_receive_source.hpp"

#include "core/vevo_core.hpp"
#include "framework/pipeline/source_parameters_adjuster.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"

#include <QHash>
#include <QList>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
namespace
{

const QString adjusterName = QStringLiteral("mobile");

struct Sets
{
    Framework::SourceParameters raw;
    Framework::SourceParameters shifted;
    Framework::SourceParameters adjusted;
};

struct Shared
{
    QList<QPointer<MobileReceiveSource>> sources;
    QPointer<VevoCore> core;
    QHash<QString, Framework::SourceParametersAdjuster> adjusters;
};

Shared& shared()
{
    static Shared instance;
    return instance;
}

Framework::SourceParametersAdjuster& adjusterFor(const QString& adjusterId)
{
    Shared& state = shared();
    auto found = state.adjusters.find(adjusterId);
    if (found != state.adjusters.end())
        return *found;
    Framework::SourceParametersAdjuster& adjuster = state.adjusters[adjusterId];
    if (state.core)
    {
        if (Settings* settings = state.core->settings())
            AnalyzerThreads::applyAdjuster(adjuster, settings->adjuster(adjusterName, adjusterId));
    }
    return adjuster;
}

template <typename Signal> void forEachBound(const QString& address, Signal signal, QKeyCombination key)
{
    const QList<QPointer<MobileReceiveSource>> sources = shared().sources;
    for (const QPointer<MobileReceiveSource>& source : sources)
    {
        if (source && !source->isWaiting() && source->address() == address)
            Q_EMIT(source->*signal)(key);
    }
}

} // namespace

MobileReceiveSource::MobileReceiveSource(VevoCore* core, QObject* parent) : AbstractTrackingSource(parent)
{
    shared().sources.append(this);
    init(core);
}

MobileReceiveSource::~MobileReceiveSource()
{
    shared().sources.removeIf([this](const QPointer<MobileReceiveSource>& source)
                              { return source.isNull() || source.data() == this; });
}

void MobileReceiveSource::setAddress(const QString& address)
{
    m_address = address;
    m_waiting = false;
}

void MobileReceiveSource::setWaiting(bool waiting)
{
    m_waiting = waiting;
    m_address.clear();
}

void MobileReceiveSource::acceptPhone(const QString& address)
{
    if (!m_waiting)
        return;
    setAddress(address);
    Q_EMIT connected();
}

void MobileReceiveSource::init(VevoCore* core)
{
    Shared& state = shared();
    if (state.core || !core)
        return;
    state.core = core;
    Settings* settings = core->settings();
    if (!settings)
        return;
    QObject::connect(settings, &Settings::adjusterParameterChanged, core,
                     [](const QString& plugin, const QString& id, const Ini::Adjuster::Parameter& parameter)
                     {
                         Shared& current = shared();
                         auto found = current.adjusters.find(id);
                         if (plugin != adjusterName || found == current.adjusters.end())
                             return;
                         Ini::Adjuster one;
                         one.parameters.append(parameter);
                         AnalyzerThreads::applyAdjuster(*found, one);
                     });
}

void MobileReceiveSource::setTrackingData(const QString& address, const QString& adjusterId,
                                          const Framework::SourceParameters& parameters)
{
    const Framework::SourceParametersAdjuster& adjuster = adjusterFor(adjusterId);
    const Framework::SourceParameters shifted = adjuster.shift(parameters);
    const Framework::SourceParameters adjusted = adjuster.adjust(parameters);
    // A receiver may delete a source while the frame goes round.
    const QList<QPointer<MobileReceiveSource>> sources = shared().sources;
    Sets before;
    Sets after;
    bool merged = false;
    const auto sameSets = [](const MobileReceiveSource& source, const Sets& sets)
    {
        return source.m_raw.values().isSharedWith(sets.raw.values()) &&
               source.m_shifted.values().isSharedWith(sets.shifted.values()) &&
               source.m_adjusted.values().isSharedWith(sets.adjusted.values());
    };
    for (const QPointer<MobileReceiveSource>& source : sources)
    {
        if (!source)
            continue;
        if (source->m_waiting)
            source->acceptPhone(address);
        if (!source || source->m_address != address)
            continue;
        source->stopResting();
        // Sources bound to one phone usually hold the very same sets: merge once, share the result.
        if (!merged || !sameSets(*source, before))
        {
            before = {source->m_raw, source->m_shifted, source->m_adjusted};
            source->m_raw.insert(parameters);
            source->m_shifted.insert(shifted);
            source->m_adjusted.insert(adjusted);
            after = {source->m_raw, source->m_shifted, source->m_adjusted};
            merged = true;
        }
        else
        {
            source->m_raw = after.raw;
            source->m_shifted = after.shifted;
            source->m_adjusted = after.adjusted;
        }
        Q_EMIT source->parametersChanged(source->m_adjusted);
    }
}

void MobileReceiveSource::releasePhone(const QString& address)
{
    const QList<QPointer<MobileReceiveSource>> sources = shared().sources;
    for (const QPointer<MobileReceiveSource>& source : sources)
    {
        if (source && !source->m_waiting && source->m_address == address)
            source->restFromPhone();
    }
}

void MobileReceiveSource::restFromPhone()
{
    const Framework::SourceParameters last = m_adjusted;
    m_raw = {};
    m_shifted = {};
    m_adjusted = {};
    comeToRest(last);
}

void MobileReceiveSource::endInput()
{
    m_address.clear();
    m_waiting = false;
    restFromPhone();
}

void MobileReceiveSource::pressKey(const QString& address, QKeyCombination key)
{
    forEachBound(address, &MobileReceiveSource::keyPressed, key);
}

void MobileReceiveSource::releaseKey(const QString& address, QKeyCombination key)
{
    forEachBound(address, &MobileReceiveSource::keyReleased, key);
}

void MobileReceiveSource::clickKey(const QString& address, QKeyCombination key)
{
    forEachBound(address, &MobileReceiveSource::keyClicked, key);
}

} // namespace Tavrin::Selvo::Vevo
