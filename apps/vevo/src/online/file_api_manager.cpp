#include "online/file_api_manager.hpp"

namespace Tavrin::Selvo::ModelUploader
{

FileApiManager::FileApiManager(QObject* parent) : QObject(parent) {}

} // namespace Tavrin::Selvo::ModelUploader
