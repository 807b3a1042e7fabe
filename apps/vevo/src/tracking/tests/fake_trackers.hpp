#pragma once
// Tracking plug-ins of the tests, in process: a frame's number is its pixels' red value, and the
// face tracker reports it as its roll, so that a test sees which frames were analysed. A tracker
// can be held inside process() until the test lets it go, be told to throw once, or to find
// nothing.

#include "interfaces/face_tracking_interface.hpp"
#include "interfaces/hands_tracking_interface.hpp"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <stdexcept>

namespace Tavrin::Selvo::Testing
{

inline QImage numberedFrame(int number)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(number, 0, 0));
    return image;
}

inline int frameNumber(const QImage& image)
{
    return qRed(image.pixel(0, 0));
}

// What both fake trackers share: holding, throwing, and the record of analysed frames.
class FakeTrackerState
{
public:
    // Holds the next process() calls until release(); entered() is raised when one is held.
    std::atomic<bool> holding{false};
    QSemaphore entered;
    QSemaphore released;
    std::atomic<int> throwNext{0};
    std::atomic<bool> found{true};
    // How long each analysis takes.
    std::atomic<int> delayMs{0};

    QList<int> frames() const
    {
        QMutexLocker lock(&mutex);
        return analysed;
    }
    QList<int> indexes() const
    {
        QMutexLocker lock(&mutex);
        return seenIndexes;
    }
    void release() { released.release(); }

protected:
    bool record(const QImage& image, int index)
    {
        if (holding)
        {
            entered.release();
            released.acquire();
        }
        if (delayMs > 0)
            QThread::msleep(delayMs);
        {
            QMutexLocker lock(&mutex);
            analysed.append(frameNumber(image));
            seenIndexes.append(index);
            last = frameNumber(image);
        }
        if (throwNext.fetch_sub(1) > 0)
            throw std::runtime_error("tracker broke");
        return found;
    }

    mutable QMutex mutex;
    QList<int> analysed;
    QList<int> seenIndexes;
    int last = 0;
};

class FakeFaceTracker : public Plugin::FaceTrackingInterface, public FakeTrackerState
{
public:
    explicit FakeFaceTracker(QString name = QStringLiteral("Fake Face")) : name(std::move(name)) {}

    Plugin::Version version() const override { return Plugin::Version{1, 0, 0, {}, {}}; }
    QString pluginName() const override { return name; }
    bool init() override { return true; }
    bool process(const QImage& image, int index) override { return record(image, index); }
    int getState(int) const override { return 3; }
    Framework::FaceParameters getParameters(int) const override
    {
        QMutexLocker lock(&mutex);
        Framework::FaceParameters p;
        p.values[Framework::FaceParameters::FaceFound] = 1;
        p.values[Framework::FaceParameters::Roll] = float(last);
        return p;
    }
    Vevo::AnalyzerDisplayInfo getDisplayInfo(int) const override
    {
        ++displayInfoCalls;
        Vevo::AnalyzerDisplayInfo info;
        info.imageSize = QSizeF(4, 4);
        return info;
    }
    void importJson(const QJsonObject& json, int index) override
    {
        QMutexLocker lock(&mutex);
        imported.append({index, json});
    }
    QJsonObject exportJson(int) const override { return {{"calibrated", true}}; }
    bool isJsonChanged(int) const override { return jsonChanged; }
    bool calibrate(const QImage&, int) override
    {
        ++calibrations;
        return true;
    }

    QString name;
    mutable std::atomic<int> displayInfoCalls{0};
    std::atomic<int> calibrations{0};
    std::atomic<bool> jsonChanged{false};
    QList<QPair<int, QJsonObject>> imported;
};

// Hand states and values set by the test; values are i + 0.5 for index i unless set.
class FakeHandsTracker : public Plugin::HandsTrackingInterface, public FakeTrackerState
{
public:
    FakeHandsTracker()
    {
        for (int i = 0; i < values.size(); ++i)
            values.setValue(i, i + 0.5f);
    }
    Plugin::Version version() const override { return Plugin::Version{1, 0, 0, {}, {}}; }
    QString pluginName() const override { return QStringLiteral("Fake Hands"); }
    bool init() override { return true; }
    bool process(const QImage& image, int index) override { return record(image, index); }
    int getState(int) const override { return 3; }
    int getLeftState(int) const override { return leftState; }
    int getRightState(int) const override { return rightState; }
    Framework::HandsParameters getParameters(int) const override
    {
        QMutexLocker lock(&mutex);
        return values;
    }
    Vevo::AnalyzerDisplayInfo getLeftDisplayInfo(int) const override { return {}; }
    Vevo::AnalyzerDisplayInfo getRightDisplayInfo(int) const override { return {}; }

    void setValues(const Framework::HandsParameters& v)
    {
        QMutexLocker lock(&mutex);
        values = v;
    }

    std::atomic<int> leftState{2};
    std::atomic<int> rightState{2};

private:
    Framework::HandsParameters values;
};

} // namespace Tavrin::Selvo::Testing
