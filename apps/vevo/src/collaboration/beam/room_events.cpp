/*
 * Converts frames, download links and one-byte notices to and from the hashtables that room events
 * carry, and raises the events through the relay client. Each raise function fills a table and
 * hands it to raise, which adds the event code and sends it. The readers fetch values through
 * scalar and array, which treat a value of the wrong type or shape as missing, and then go on with
 * defaults or the caller's values. A result may therefore be incomplete, and the caller gets no
 * failure flag.
 */
#include "collaboration/beam/room_events.hpp"

#include "collaboration/beam/beam_log.hpp"
#include "collaboration/beam/relay_text.hpp"

#include "relay/common/ObjectConversion.h"
#include "relay/loadbalancing/Client.h"

#include <QDebug>
#include <QStringList>

#include <optional>

namespace Tavrin::Selvo::Beam
{

using Relay::Common::Hashtable;
using Relay::Common::JString;
using Relay::Common::Object;
using Relay::Common::ValueObject;
using Relay::Common::Helpers::TypeCodeOf;
using Relay::LoadBalancing::Client;
using Relay::LoadBalancing::RaiseEventOptions;

namespace
{

namespace FrameKey
{
constexpr uint8_t Time = 0, Type = 1, Revision = 2, IntSize = 3, IntChanges = 4, IntValues = 5, FloatSize = 6,
                  FloatChanges = 7, FloatValues = 8;
}
namespace UrlsKey
{
constexpr uint8_t Text = 0, Size = 1, Kind = 2, LinkId = 3, Matrix = 4, Order = 5;
}

template <typename T> std::optional<T> scalar(const Hashtable& table, uint8_t key)
{
    const Object* value = table.getValue(key);
    // The type code must match exactly: a value written as short is not found as a byte or a long
    // long, so the writers cast to the type their reader asks for.
    if (!value || value->getType() != TypeCodeOf<T>::code || value->getDimensions() != 0)
    {
        return std::nullopt;
    }
    return ValueObject<T>(value).getDataCopy();
}

// A one-dimensional array of T with at least `minimum` elements, as a view into the table.
template <typename T>
std::optional<std::pair<const T*, int>> array(const Hashtable& table, uint8_t key, int minimum)
{
    const Object* value = table.getValue(key);
    if (!value || value->getType() != TypeCodeOf<T>::code || value->getDimensions() != 1)
    {
        return std::nullopt;
    }
    const int size = value->getSizes()[0];
    const auto* data = static_cast<const T*>(value->getData());
    if (size < minimum || (size > 0 && !data))
    {
        return std::nullopt;
    }
    // The pointer leads into the table's own data, so callers copy from it while the table still
    // exists.
    return std::pair{data, size};
}

void putMask(Hashtable& table, uint8_t sizeKey, uint8_t maskKey, const QBitArray& mask)
{
    table.put(sizeKey, short(mask.size()));
    // Rounded up to whole bytes: 20 slots take 3 bytes.
    const qsizetype bytes = (mask.size() + 7) / 8;
    // QBitArray::bits is null for an empty mask, so the address of a real byte is passed instead,
    // with a length of 0.
    static const uint8_t none = 0;
    const auto* bits = bytes > 0 ? reinterpret_cast<const uint8_t*>(mask.bits()) : &none;
    table.put(maskKey, bits, int(bytes));
}

// One slot kind of a frame: its count, its mask and its values, each missing part reported by its
// own warning. Values stay zero when their key is missing, so the lists always match the masks.
template <typename T>
void readSlots(const Hashtable& table, uint8_t sizeKey, uint8_t maskKey, uint8_t valuesKey,
               const char* sizeWarning, const char* maskWarning, const char* valuesWarning,
               QBitArray& changes, std::vector<T>& values)
{
    const std::optional<short> count = scalar<short>(table, sizeKey);
    if (!count || *count < 0)
    {
        qCWarning(CBeamVerbose).noquote() << sizeWarning;
        return;
    }
    // A kind without slots is complete here and needs neither a mask nor a warning.
    if (*count == 0)
    {
        return;
    }
    // 100 slots need at least 13 bytes; a longer mask is accepted and its rest ignored.
    const auto mask = array<uint8_t>(table, maskKey, (*count + 7) / 8);
    if (!mask)
    {
        qCWarning(CBeamVerbose).noquote() << maskWarning;
        return;
    }
    // Copies the bits out of the table and clears the unused ones in the last byte, so the count
    // below covers real slots only.
    changes = QBitArray::fromBits(reinterpret_cast<const char*>(mask->first), *count);
    const qsizetype set = changes.count(true);
    // The writer leaves the values key out in this case, so its absence is no error.
    if (set == 0)
    {
        return;
    }
    values.assign(size_t(set), T());
    const auto given = array<T>(table, valuesKey, int(set));
    if (!given)
    {
        qCWarning(CBeamVerbose).noquote() << valuesWarning;
        return;
    }
    // The array may be longer than the mask asks for; only one value per set bit is taken.
    std::copy(given->first, given->first + set, values.begin());
}

bool raise(Client& client, bool reliable, const Hashtable& table, EventCode code,
           const RaiseEventOptions& options = RaiseEventOptions())
{
    return client.opRaiseEvent(reliable, ValueObject<Hashtable>(table), uint8_t(code), options);
}

QStringList urlTexts(const QList<QUrl>& urls)
{
    QStringList texts;
    for (const QUrl& url : urls)
    {
        texts << url.toString();
    }
    return texts;
}

} // namespace

Hashtable frameDataTable(const FrameData& frame)
{
    Hashtable table;
    // int64_t is long on some platforms, while the reader looks for the type code of long long.
    table.put(FrameKey::Time, static_cast<long long>(frame.time));
    table.put(FrameKey::Type, uint8_t(frame.type));
    table.put(FrameKey::Revision, frame.revision);
    putMask(table, FrameKey::IntSize, FrameKey::IntChanges, frame.intChanges);
    if (!frame.intValues.empty())
    {
        table.put(FrameKey::IntValues, frame.intValues.data(), int(frame.intValues.size()));
    }
    putMask(table, FrameKey::FloatSize, FrameKey::FloatChanges, frame.floatChanges);
    if (!frame.floatValues.empty())
    {
        table.put(FrameKey::FloatValues, frame.floatValues.data(), int(frame.floatValues.size()));
    }
    return table;
}

Hashtable downloadUrlsTable(const DownloadUrlsData& data)
{
    Hashtable table;
    table.put(UrlsKey::Text, toJString(urlTexts(data.urls).join(QLatin1String(urlSeparator))));
    table.put(UrlsKey::Size, short(data.urls.size()));
    table.put(UrlsKey::Kind, data.kind);
    table.put(UrlsKey::LinkId, short(data.linkId));
    table.put(UrlsKey::Matrix, data.matrix.data(), int(data.matrix.size()));
    table.put(UrlsKey::Order, short(data.order));
    return table;
}

bool raiseFrameData(Client& client, const FrameData& frame)
{
    const Hashtable table = frameDataTable(frame);
    qCDebug(CBeamVerbose) << "Send model and items parameter event. Size:" << table.getSize();
    // Unreliable is enough: a slot lost with one frame comes again with the refresh window of a
    // later one.
    return raise(client, false, table, EventCode::FrameData);
}

bool raiseModelChanged(Client& client, unsigned char value)
{
    Hashtable table;
    table.put(uint8_t(0), uint8_t(value));
    qCDebug(CBeamVerbose) << "Send notify event.";
    return raise(client, true, table, EventCode::ModelChanged);
}

bool raiseShareRequest(Client& client, int playerNo, unsigned char kind)
{
    Hashtable table;
    table.put(uint8_t(0), uint8_t(kind));
    RaiseEventOptions options;
    // Points at the parameter itself, which lives until raise has returned.
    options.setTargetPlayers(&playerNo, 1);
    qCDebug(CBeamVerbose) << "Send request event. Player no:" << playerNo;
    return raise(client, true, table, EventCode::ShareRequest, options);
}

bool raiseDownloadUrls(const DownloadUrlsData& data, Client& client, const std::vector<int>& players)
{
    RaiseEventOptions options;
    if (data.kind == ShareKind::Model)
    {
        options.setTargetPlayers(players.data(), short(players.size()));
        qCDebug(CBeam) << "Send download model event. Request users:" << players << " Urls:" << data.urls;
    }
    else if (data.kind == ShareKind::Items)
    {
        // Without targets the options stay at their default, which addresses all other players.
        if (!players.empty())
        {
            options.setTargetPlayers(players.data(), short(players.size()));
        }
        qCDebug(CBeam) << "Send download item event. Urls:" << data.urls;
    }
    else
    {
        return false;
    }
    return raise(client, true, downloadUrlsTable(data), EventCode::DownloadUrls, options);
}

FrameData readFrameData(const Hashtable& table)
{
    // Starts from the defaults, so a missing key leaves time 0, type None or revision 0, and the
    // frame is still returned.
    FrameData frame;
    if (const auto time = scalar<long long>(table, FrameKey::Time))
    {
        frame.time = *time;
    }
    else
    {
        qCWarning(CBeamVerbose) << "Received invalid FrameData!! No Time!!";
    }
    if (const auto type = scalar<uint8_t>(table, FrameKey::Type))
    {
        // Any byte is taken, so the result can be a number with no name in the enum, such as 7;
        // code that uses the type has to allow for that.
        frame.type = FrameData::Type(*type);
    }
    else
    {
        qCWarning(CBeamVerbose) << "Received invalid FrameData!! No Type!!";
    }
    if (const auto revision = scalar<uint8_t>(table, FrameKey::Revision))
    {
        frame.revision = *revision;
    }
    else
    {
        qCWarning(CBeamVerbose) << "Received invalid FrameData!! No Revision!!";
    }
    // The two kinds are read independently: a fault in the int keys leaves the float slots intact.
    // A kind whose count or mask is missing ends with an empty mask and no values.
    readSlots(table, FrameKey::IntSize, FrameKey::IntChanges, FrameKey::IntValues,
              "Received invalid FrameData!! No IntSize!!", "Received invalid FrameData!! No IntChanges!!",
              "Received invalid FrameData!! No IntValues!!", frame.intChanges, frame.intValues);
    readSlots(table, FrameKey::FloatSize, FrameKey::FloatChanges, FrameKey::FloatValues,
              "Received invalid FrameData!! No FloatSize!!", "Received invalid FrameData!! No FloatChanges!!",
              "Received invalid FrameData!! No FloatValues!!", frame.floatChanges, frame.floatValues);
    return frame;
}

void readDownloadUrls(DownloadUrlsData& data, const Hashtable& table)
{
    // Only compared and logged: the links come from the text, whatever the count says.
    int size = 0;
    if (const auto given = scalar<short>(table, UrlsKey::Size))
    {
        size = *given;
    }
    else
    {
        qCWarning(CBeamVerbose) << "Failed to receive download event!! No size!!";
    }
    if (const auto text = scalar<JString>(table, UrlsKey::Text))
    {
        // Empty parts are kept so that the number of parts can be compared with the sent count:
        // two separators in a row have an empty part between them that still counts.
        const QStringList parts = toQString(*text).split(QLatin1String(urlSeparator), Qt::KeepEmptyParts);
        if (parts.size() != size)
        {
            qWarning() << "Invalid Size!" << parts.size() << size;
        }
        QList<QUrl> urls;
        for (const QString& part : parts)
        {
            const QUrl url(part, QUrl::TolerantMode);
            // A bad part is dropped and the others are kept, so the list can be shorter than the
            // count.
            if (url.isValid() && !part.isEmpty())
            {
                urls << url;
            }
            else
            {
                qWarning() << "Invalid URL" << url;
            }
        }
        qCDebug(CBeam) << "Receive download event. Size:" << size << " Urls:" << urls;
        // Replaces the caller's list whole, even with an empty one; without the text key the old
        // list stays.
        data.urls = urls;
    }
    else
    {
        qCWarning(CBeam) << "Failed to receive download event!! No data!!";
    }
    // A missing kind gives no warning and leaves the caller's value.
    if (const auto kind = scalar<uint8_t>(table, UrlsKey::Kind))
    {
        data.kind = *kind;
    }
    // All 16 values or none: a shorter array leaves the caller's matrix untouched.
    if (const auto matrix = array<float>(table, UrlsKey::Matrix, int(data.matrix.size())))
    {
        std::copy(matrix->first, matrix->first + data.matrix.size(), data.matrix.begin());
    }
    else
    {
        qCWarning(CBeamVerbose) << "Failed to receive download event!! No matrix!!";
    }
    if (const auto order = scalar<short>(table, UrlsKey::Order))
    {
        data.order = *order;
    }
    else
    {
        qCWarning(CBeamVerbose) << "Failed to receive download event!! No order!!";
    }
    if (const auto linkId = scalar<short>(table, UrlsKey::LinkId))
    {
        // Widened from int16 with its sign, so the -1 of a model comes back as -1.
        data.linkId = *linkId;
    }
    else
    {
        qCWarning(CBeamVerbose) << "Failed to receive download event!! No link ID!!";
    }
}

unsigned char readShareRequest(const Hashtable& table)
{
    // 0 is not a ShareKind, so a caller can tell a missing byte from a request.
    return scalar<uint8_t>(table, 0).value_or(0);
}

unsigned char readModelChanged(const Hashtable& table)
{
    // A sent 0 and a missing byte look the same here.
    return scalar<uint8_t>(table, 0).value_or(0);
}

} // namespace Tavrin::Selvo::Beam
