#pragma once
// The file-service client that collaboration, downloads and uploads share. GUI thread.

#include <QObject>

namespace Tavrin::Selvo::ModelUploader
{

class FileApiManager : public QObject
{
    Q_OBJECT

public:
    explicit FileApiManager(QObject* parent = nullptr);
};

} // namespace Tavrin::Selvo::ModelUploader
