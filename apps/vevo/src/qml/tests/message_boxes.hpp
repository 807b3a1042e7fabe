#pragma once
// Closes the warning boxes a context shows and keeps what they said. A box is shown modal and
// returns at once (QtEx::showMessageBox): its text is kept as it shows, inside the call that
// showed it, and the box is closed, as a person closes it, from the event loop.

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace Tavrin::Selvo::Vevo::Testing
{

// Keeps every warning box's text, in order, and closes the box.
class MessageBoxes : public QObject
{
public:
    MessageBoxes() { qApp->installEventFilter(this); }
    // The boxes it took are closed before it goes.
    ~MessageBoxes() override
    {
        for (const QPointer<QMessageBox>& box : std::as_const(m_seen))
        {
            if (box && box->isVisible())
                box->done(QMessageBox::Ok);
        }
        qApp->removeEventFilter(this);
    }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && !m_seen.contains(box))
        {
            m_seen.append(box);
            texts.append(box->windowTitle() + QStringLiteral(": ") + box->text());
            QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<QMessageBox>> m_seen;
};

} // namespace Tavrin::Selvo::Vevo::Testing
