/*
 * Rewires the accept button of Qt's own widget file dialog, so that a click ends the dialog
 * directly. The constructor finds the button by its label, puts an event filter on it and replaces
 * its click handler. After that, the file mode follows the current item, while a proxy model keeps
 * folders listed.
 */
#include "develop/file_dialog.hpp"

#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>

namespace Tavrin::Selvo::QtEx
{

bool FileFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
    {
        if (files->isDir(files->index(sourceRow, 0, sourceParent)))
        {
            return true;
        }
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

FileDialog::FileDialog(QWidget* parent) : QFileDialog(parent, QString(), QString(), QString())
{
    // Comes first because the searches below need Qt's own child widgets, which a native dialog
    // does not offer.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::Directory);
    for (QPushButton* button : findChildren<QPushButton*>())
    {
        const QString text = button->text().toLower();
        // A substring test, so a label with a mnemonic such as "&Choose" matches too.
        if (text.contains(QLatin1String("open")) || text.contains(QLatin1String("choose")))
        {
            chooseButton = button;
            break;
        }
    }
    if (!chooseButton)
    {
        return;
    }
    chooseButton->installEventFilter(this);
    // Drops every receiver of the click, the dialog's own handling included; otherwise that would
    // still run beside chooseClicked().
    disconnect(chooseButton, &QPushButton::clicked, nullptr, nullptr);
    connect(chooseButton, &QPushButton::clicked, this, &FileDialog::chooseClicked);

    listView = findChild<QListView*>(QStringLiteral("listView"));
    if (listView)
    {
        listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    treeView = findChild<QTreeView*>();
    if (treeView)
    {
        treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    setProxyModel(new FileFilterProxyModel);
    connect(this, &QFileDialog::currentChanged, this,
            [this](const QString& path)
            {
                // A path that is neither file nor folder leaves the mode as it was.
                const QFileInfo info(path);
                if (info.isFile())
                {
                    setFileMode(QFileDialog::ExistingFile);
                }
                else if (info.isDir())
                {
                    setFileMode(QFileDialog::Directory);
                }
            });
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::EnabledChange && !button->isEnabled())
    {
        // This sends another EnabledChange, but the button is enabled by then, so the filter does
        // not recurse.
        button->setEnabled(true);
    }
    return QObject::eventFilter(watched, event);
}

void FileDialog::chooseClicked()
{
    QDialog::accept();
}

} // namespace Tavrin::Selvo::QtEx
