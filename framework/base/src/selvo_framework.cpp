#include "framework/base/selvo_framework.hpp"

#include "framework/base/id.hpp"

#include <MotionSync/VantorMotionSyncEngineController.hpp>
#include <vantor_default_allocator.hpp>

#include <QJsonDocument>
#include <QtDebug>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Vantor::Framework::VantorFramework;

void forwardToDebug(const char* message)
{
    qDebug("%s", message);
}

// The defaults are made once and never freed. A process may end through exit() while the SDK is
// still started (the toolkit calls exit(1) from the event loop when the display goes away), and
// then render threads still drawing, and the destructors of statics made before the start, call
// into the SDK while static destruction runs: a default freed there would be called through.
Vantor::Framework::IVantorAllocator* defaultAllocator()
{
    static auto* const allocator = new Vantor::Framework::Ex::DefaultAllocator;
    return allocator;
}

const SelvoFramework::Option* defaultOption()
{
    static const auto* const option = []
    {
        auto* record = new SelvoFramework::Option;
        record->LogFunction = &forwardToDebug;
        record->LoggingLevel = SelvoFramework::Option::LogLevel_Info;
        record->LoadFileFunction = nullptr;
        record->ReleaseBytesFunction = nullptr;
        return record;
    }();
    return option;
}

} // namespace

bool SelvoFramework::startUp(Vantor::Framework::IVantorAllocator* allocator, const Option* option)
{
    registerIdMetaTypes();
    if (!VantorFramework::IsStarted())
    {
        if (allocator == nullptr)
        {
            allocator = defaultAllocator();
        }
        if (option == nullptr)
        {
            option = defaultOption();
        }
    }
    if (VantorFramework::StartUp(allocator, option))
    {
        VantorFramework::Initialize();
        return true;
    }
    qWarning("Failed to start selvo Framework!!");
    return false;
}

void SelvoFramework::cleanUp()
{
    if (!VantorFramework::IsStarted())
    {
        qWarning("Vantor Framework is not started!");
        return;
    }
    Vantor::Framework::MotionSync::VantorMotionSyncEngineController::DeleteAllEngine();
    VantorFramework::Dispose();
    VantorFramework::CleanUp();
}

bool SelvoFramework::isStarted()
{
    return VantorFramework::IsStarted();
}

QByteArray convertVantorReadableJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull())
    {
        return {};
    }
    return document.toJson(QJsonDocument::Indented);
}

QVector2D convertNdc(const QPointF& point, const QSize& size)
{
    const double x = point.x() / size.width() * 2.0 - 1.0;
    const double y = 1.0 - point.y() / size.height() * 2.0;
    return QVector2D(static_cast<float>(x), static_cast<float>(y));
}

} // namespace Tavrin::Selvo::Framework
