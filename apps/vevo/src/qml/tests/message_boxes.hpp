#pragma once
// Closes the warning boxes a context shows (they are modal) and keeps what they said.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace Tavrin::Selvo::Vevo::Testing
{

// Closes every warning box as it opens and keeps its text, in order.
class MessageBoxes : public QObject
{
public:
    MessageBoxes()
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::closeOpenBoxes);
        m_timer.start(10);
    }
    QStringList texts;

private:
    void closeOpenBoxes()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible())
            {
                texts.append(box->windowTitle() + QStringLiteral(": ") + box->text());
                box->done(QMessageBox::Ok);
            }
        }
    }
    QTimer m_timer;
};

} // namespace Tavrin::Selvo::Vevo::Testing
