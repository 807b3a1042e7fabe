/*
 * Answers every permission question with Granted, without asking the system, and prints the status
 * for debug output.
 */
#include "tracking/camera_permission.hpp"

namespace Tavrin::Selvo::Vevo
{

CameraPermissionStatus checkCameraPermission()
{
    return CameraPermissionStatus::Granted;
}

void requestCameraPermission(const std::function<void(CameraPermissionStatus)>& done)
{
    // Runs before this function returns, on the caller's thread.
    done(checkCameraPermission());
}

QDebug operator<<(QDebug debug, CameraPermissionStatus status)
{
    // Restores the caller's quoting, which noquote() changes on the shared stream.
    QDebugStateSaver saver(debug);
    switch (status)
    {
    case CameraPermissionStatus::Undetermined:
        return debug.noquote() << "CameraPermission Undetermined";
    case CameraPermissionStatus::Granted:
        return debug.noquote() << "CameraPermission Granted";
    case CameraPermissionStatus::Denied:
        return debug.noquote() << "CameraPermission Denied";
    }
    return debug;
}

} // namespace Tavrin::Selvo::Vevo
