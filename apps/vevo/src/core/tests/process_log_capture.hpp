/*
 * Records Qt log messages in memory while a capture object lives, by swapping the process-wide
 * message handler on construction and putting the earlier one back on destruction. Qt calls a
 * plain function, so the handler finds its object through a single static pointer; captures
 * therefore must not overlap. Captured messages are not passed on to the earlier handler.
 */
#pragma once
// Collects the messages of the process's own tests, with their level and category.

#include <QList>
#include <QString>
#include <QtGlobal>

struct CapturedMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

class ProcessLogCapture
{
public:
    ProcessLogCapture() : m_previous(qInstallMessageHandler(&ProcessLogCapture::handle)) { current() = this; }
    ~ProcessLogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    ProcessLogCapture(const ProcessLogCapture&) = delete;
    ProcessLogCapture& operator=(const ProcessLogCapture&) = delete;

    const QList<CapturedMessage>& messages() const { return m_messages; }
    QStringList texts(QtMsgType type) const
    {
        QStringList result;
        for (const auto& m : m_messages)
            if (m.type == type)
                result << m.text;
        return result;
    }

private:
    static ProcessLogCapture*& current()
    {
        static ProcessLogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // A message that arrives while no object is registered is dropped.
        if (auto* c = current())
            c->m_messages.append({type, QString::fromLatin1(context.category), text});
    }

    QtMessageHandler m_previous;
    QList<CapturedMessage> m_messages;
};
