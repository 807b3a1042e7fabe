#pragma once
// The windows' player of a local video file (the parameter window's tutorial clip, a background
// video): a pipeline of our own (develop/video_pipeline.hpp, silent, as the windows' players have
// always been) whose pictures go into a video output's sink. Registered for QML as "FilePlayer" of
// "SLContext 1.0", with the names of Qt's player that the windows use: source, videoOutput,
// playbackState (the values of Qt's player), position, duration, loops, play(), pause(), stop()
// and errorOccurred. A player ends through the teardown rule (VevoGui.endPlayer). GUI thread.

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class QVideoSink;

namespace Tavrin::Selvo::QtEx
{

class VideoPipeline;

class FilePlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(PlaybackState playbackState READ playbackState NOTIFY playbackStateChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopsChanged)

public:
    // As Qt's player counts them.
    enum PlaybackState
    {
        StoppedState,
        PlayingState,
        PausedState,
    };
    Q_ENUM(PlaybackState)
    enum Loops
    {
        Infinite = -1,
        Once = 1,
    };
    Q_ENUM(Loops)

    explicit FilePlayer(QObject* parent = nullptr);
    ~FilePlayer() override;
    // Makes the type known to QML; before any window's QML is read.
    static void registerType();

    QUrl source() const;
    // A local file's address; any other plays nothing and is told as an error.
    void setSource(const QUrl& source);
    // A video output (its sink) or a video sink; null draws nowhere.
    QObject* videoOutput() const;
    void setVideoOutput(QObject* output);
    PlaybackState playbackState() const;
    qint64 position() const;
    qint64 duration() const;
    int loops() const;
    // Infinite plays the file again from the start at its end; any other count plays it once.
    void setLoops(int loops);

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void sourceChanged();
    void videoOutputChanged();
    void playbackStateChanged();
    void positionChanged();
    void durationChanged();
    void loopsChanged();
    // The file could not be read or played (GStreamer's text); error is 1, Qt's resource error.
    void errorOccurred(int error, const QString& errorString);

private:
    void load();
    void show();
    // playbackStateChanged, once, when the state differs from the one last told.
    void tellState();
    QVideoSink* sink() const;

    QUrl m_source;
    QPointer<QObject> m_output;
    std::unique_ptr<VideoPipeline> m_pipeline;
    int m_loops = Once;
    PlaybackState m_wanted = StoppedState;
    PlaybackState m_told = StoppedState;
};

} // namespace Tavrin::Selvo::QtEx
