#pragma once
// The sources of the local user's frames: a camera's face analyser, a connected phone or a scene
// model's parameters. The manager owns the one in use. GUI thread.

#include "framework/base/id.hpp"

#include <QObject>
#include <QString>
#include <QUrl>

namespace Tavrin::Selvo::Vevo
{

class CollaborationManager;

class CollaborationSendSource : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        Camera = 1,
        Mobile = 2,
        Parameter = 3,
    };

    CollaborationSendSource(CollaborationManager* manager, QObject* parent);
    virtual Type type() const = 0;

protected:
    CollaborationManager* manager() const { return m_manager; }

private:
    CollaborationManager* m_manager;
};

class CollaborationCameraSource : public CollaborationSendSource
{
    Q_OBJECT

public:
    using CollaborationSendSource::CollaborationSendSource;
    Type type() const override { return Camera; }

    QString cameraDeviceId() const { return m_cameraDeviceId; }
    void setCameraDeviceId(const QString& id) { m_cameraDeviceId = id; }

private:
    QString m_cameraDeviceId;
};

class CollaborationMobileSource : public CollaborationSendSource
{
    Q_OBJECT

public:
    using CollaborationSendSource::CollaborationSendSource;
    Type type() const override { return Mobile; }

    QString mobileIpAddress() const { return m_address; }
    void setMobileIpAddress(const QString& address) { m_address = address; }

private:
    QString m_address;
};

class CollaborationParameterSource : public CollaborationSendSource
{
    Q_OBJECT

public:
    CollaborationParameterSource(CollaborationManager* manager, const QUrl& modelUrl, QObject* parent);
    Type type() const override { return Parameter; }

    QUrl modelUrl() const { return m_modelUrl; }
    // The scene model whose parameters are sent; invalid until one is found.
    Framework::ModelId modelId() const { return m_modelId; }

private:
    QUrl m_modelUrl;
    Framework::ModelId m_modelId;
};

} // namespace Tavrin::Selvo::Vevo
