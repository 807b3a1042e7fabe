#pragma once

// Process-wide start and stop of the model SDK, and two small conversions of the framework.

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QVector2D>

#include <VantorFramework.hpp>

namespace Tavrin::Selvo::Framework
{

// GUI thread only: startUp before the first model, cleanUp after the last one is gone.
class SelvoFramework
{
public:
    using Option = Vantor::Framework::VantorFramework::Option;

    SelvoFramework() = delete;

    // Starts and initialises the SDK. A null allocator means the process-wide default allocator
    // (the extension layer's heap allocator); a null option means the process-wide default record
    // (information level, messages forwarded to the debug log). The SDK keeps both pointers, so a
    // caller's record must outlive cleanUp. When the SDK is already started nothing is replaced.
    // Returns whether the SDK is started.
    static bool startUp(Vantor::Framework::IVantorAllocator* allocator = nullptr,
                        const Option* option = nullptr);

    // Ends the motion-sync engines, then disposes of and cleans up the SDK. The defaults are made
    // at the first start that needs them and live until the process ends, never freed: a run
    // ended by exit() without cleanUp still has threads and static destructors calling the SDK.
    static void cleanUp();

    static bool isStarted();
};

// The JSON text rewritten in the toolkit's indented form; empty for text that is not JSON.
QByteArray convertVantorReadableJson(const QByteArray& json);

// A pixel position to normalised device coordinates: (0, 0) is (-1, 1), (width, height) is
// (1, -1); y grows upwards.
QVector2D convertNdc(const QPointF& point, const QSize& size);

} // namespace Tavrin::Selvo::Framework
