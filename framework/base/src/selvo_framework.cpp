#include "framework/base/selvo_framework.hpp"

#include "framework/base/id.hpp"

#include <MotionSync/VantorMotionSyncEngineController.hpp>
#include <vantor_default_allocator.hpp>

#include <QJsonDocument>
#include <QtDebug>

#include <memory>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Vantor::Framework::VantorFramework;

std::unique_ptr<Vantor::Framework::Ex::DefaultAllocator>& defaultAllocator()
{
    static std::unique_ptr<Vantor::Framework::Ex::DefaultAllocator> allocator;
    return allocator;
}

std::unique_ptr<SelvoFramework::Option>& defaultOption()
{
    static std::unique_ptr<SelvoFramework::Option> option;
    return option;
}

void forwardToDebug(const char* message)
{
    qDebug("%s", message);
}

} // namespace

bool SelvoFramework::startUp(Vantor::Framework::IVantorAllocator* allocator, const Option* option)
{
    registerIdMetaTypes();
    if (!VantorFramework::IsStarted())
    {
        if (allocator == nullptr)
        {
            defaultAllocator() = std::make_unique<Vantor::Framework::Ex::DefaultAllocator>();
            allocator = defaultAllocator().get();
        }
        if (option == nullptr)
        {
            auto record = std::make_unique<Option>();
            record->LogFunction = &forwardToDebug;
            record->LoggingLevel = Option::LogLevel_Info;
            record->LoadFileFunction = nullptr;
            record->ReleaseBytesFunction = nullptr;
            defaultOption() = std::move(record);
            option = defaultOption().get();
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
