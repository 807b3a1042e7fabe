#pragma once
// The Spout2 output. Spout2 shares textures between processes on Windows only; here the manager
// keeps the interface the hub and the windows are wired to and answers as an output that is
// neither available nor enabled. Lives on the GUI thread.

#include <QObject>
#include <QString>

#include <memory>

class QQuickItem;

namespace Tavrin::Selvo::Spout2
{

class Manager : public QObject
{
    Q_OBJECT
public:
    explicit Manager(QObject* parent = nullptr);
    ~Manager() override;

    bool available() const;
    bool enabled() const;
    // The value is not kept: the output cannot be switched on here.
    void setEnabled(bool enabled);
    // Nothing is registered; true, so that callers do not take it for a failure.
    bool addCaptureItem(const QString& name, QQuickItem* item);

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Spout2
