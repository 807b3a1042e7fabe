#pragma once
// The Syphon output: one server per registered capture item, publishing the item's picture in
// straight alpha after every swapped frame of its window. Created and switched on the GUI thread;
// the per-frame work runs on each window's render thread.

#include <QObject>
#include <QString>

#include <memory>

class QQuickItem;

namespace Tavrin::Selvo::Syphon
{

class Manager : public QObject
{
    Q_OBJECT
public:
    explicit Manager(QObject* parent = nullptr);
    ~Manager() override;

    // Only where Qt Quick renders through OpenGL.
    bool available() const;
    bool enabled() const;
    // Servers follow the switch at the next swapped frame of their window.
    void setEnabled(bool enabled);
    // Publishes `item` under the server name `name`; false when nothing was registered (output not
    // available, name taken, no item or no window).
    bool addCaptureItem(const QString& name, QQuickItem* item);

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Syphon
