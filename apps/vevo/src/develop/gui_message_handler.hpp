#pragma once
// The GUI thread's end of a MessagePool: update() emits one viewportLog per message pushed since
// the last update, in push order. Lives on the thread that calls update().

#include <QObject>
#include <QString>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

class MessagePool;

class GuiMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit GuiMessageHandler(QObject* parent = nullptr);
    ~GuiMessageHandler() override;

    // Reads from this pool from now on (replacing an earlier one); nothing is read before.
    void start(std::shared_ptr<MessagePool> pool);
    void update();

signals:
    void viewportLog(const QString& file, int line, const QString& msg);

private:
    std::shared_ptr<MessagePool> pool;
};

} // namespace Tavrin::Selvo::QtEx
