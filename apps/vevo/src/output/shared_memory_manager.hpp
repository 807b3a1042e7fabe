#pragma once
// Publishes one window's frames to another process through shared memory: a slot in the
// machine-wide directory segment and a picture segment that always holds the latest frame. Used on
// its owner's thread (the GUI thread); nothing in the application creates one yet.

#include <QImage>
#include <QObject>
#include <QSharedMemory>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

// Holds a segment's lock for one scope; takes it only when the segment is attached.
class SharedMemoryLocker
{
public:
    explicit SharedMemoryLocker(QSharedMemory* segment);
    ~SharedMemoryLocker();
    SharedMemoryLocker(const SharedMemoryLocker&) = delete;
    SharedMemoryLocker& operator=(const SharedMemoryLocker&) = delete;

    bool isLocked() const { return m_locked; }

private:
    QSharedMemory* m_segment; // not owned
    bool m_locked = false;
};

class SharedMemoryManager : public QObject
{
    Q_OBJECT
public:
    SharedMemoryManager(int windowId, QObject* parent);
    ~SharedMemoryManager() override;

public Q_SLOTS:
    void setName(const QString& name);
    void sendImage(QImage image);

private:
    void openPicture();

    int m_windowId;
    int m_slot = -1;
    int m_level = 0;         // only grows
    QSharedMemory m_picture; // no key until the manager has a slot
};

} // namespace Tavrin::Selvo::Vevo
