#pragma once
// Camera access as the operating system grants it. Qt 6.4 has no permission API and this platform
// asks nothing before a camera opens, so the answer here is always "granted"; the callers keep the
// branches for a platform that asks.

#include <QDebug>

#include <functional>

namespace Tavrin::Selvo::Vevo
{

enum class CameraPermissionStatus
{
    Undetermined,
    Granted,
    Denied,
};

CameraPermissionStatus checkCameraPermission();
// Asks the user; done runs once with the answer.
void requestCameraPermission(const std::function<void(CameraPermissionStatus)>& done);

QDebug operator<<(QDebug debug, CameraPermissionStatus status);

} // namespace Tavrin::Selvo::Vevo
