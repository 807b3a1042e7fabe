/*
 * Builds a critical message box on the stack and blocks in its nested event loop, so a
 * QApplication must already exist.
 */
#include "core/message_box_manager.hpp"

#include <QMessageBox>

namespace Tavrin::Selvo::Vevo
{

void MessageBoxManager::logSetupError()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), tr("初期化に失敗しました。"),
                    QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::NoButton);
    box.exec();
}

} // namespace Tavrin::Selvo::Vevo
