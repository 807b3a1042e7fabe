#pragma once
// The sources of the local user's frames: a camera's face analyser, a connected phone or a scene
// model's parameters. Each keeps its own frame coder, so a replaced source starts the delta coding
// afresh. The manager owns the one in use. GUI thread.

#include "framework/base/id.hpp"

#include <framework/pipeline/source_parameters.hpp>

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace Tavrin::Selvo::Plugin
{
class FaceTrackingInterface;
}

namespace Tavrin::Selvo::Vevo
{

namespace Collaboration
{
struct CommonData;
class FrameDataCreator;
} // namespace Collaboration

class CollaborationManager;
class MobileManager;
class Settings;
class VevoCore;

class CollaborationSendSource : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        Base = 0,
        Camera = 1,
        Mobile = 2,
        Parameter = 3,
    };

    using QObject::QObject;
    virtual Type type() const { return Base; }

protected:
    // Codes the record with the source's own creator and hands the frame to the manager, which
    // drops it outside a room; the creator has advanced either way.
    static void send(CollaborationManager* manager, Collaboration::FrameDataCreator& creator,
                     const Collaboration::CommonData& record);
};

// Every face result of its own analyser becomes one tracking frame.
class CollaborationCameraSource : public CollaborationSendSource
{
    Q_OBJECT

public:
    // The settings must outlive the source.
    CollaborationCameraSource(CollaborationManager* manager, Settings* settings, QObject* parent);
    ~CollaborationCameraSource() override;
    Type type() const override { return Camera; }

    // Each restarts the analyser.
    void setFaceAnalyzer(std::weak_ptr<Plugin::FaceTrackingInterface> analyzer);
    void setCameraDeviceId(const QString& id);
    QString cameraDeviceId() const;

public Q_SLOTS:
    void sendResult(const Tavrin::Selvo::Framework::SourceParameters& values);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The values of the one followed phone, at most one frame every tick with the newest value of
// each id.
class CollaborationMobileSource : public CollaborationSendSource
{
    Q_OBJECT

public:
    static constexpr int tickMSecs = 16;

    CollaborationMobileSource(CollaborationManager* manager, MobileManager* mobileManager, QObject* parent);
    ~CollaborationMobileSource() override;
    Type type() const override { return Mobile; }

    QString mobileIpAddress() const;
    void setMobileIpAddress(const QString& address);

public Q_SLOTS:
    void sendParameters(const QString& address, const QString& uuid,
                        const Tavrin::Selvo::Framework::SourceParameters& values);

private:
    void tick();

    struct Impl;
    std::unique_ptr<Impl> d;
};

// A scene model found by its file address, sampled after each update of its scene and sent on a
// coarse tick; items attached to it are announced to the manager for sharing.
class CollaborationParameterSource : public CollaborationSendSource
{
    Q_OBJECT

public:
    static constexpr int tickMSecs = 33;

    CollaborationParameterSource(CollaborationManager* manager, VevoCore* core, QUrl modelUrl,
                                 QObject* parent);
    ~CollaborationParameterSource() override;
    Type type() const override { return Parameter; }

    QUrl modelUrl() const;
    // The model whose parameters are sent; invalid while none is found.
    Framework::ModelId modelId() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo
