#pragma once
// A non-native file dialog in which files and folders can be picked together, several at a time,
// with an accept button that is never greyed out. The caller reads selectedFiles() after exec().

#include <QFileDialog>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace Tavrin::Selvo::QtEx
{

// Lists every folder, whatever the name filter.
class FileFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    FileFilterProxyModel() = default;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

// The program's file dialogs' titles stand in the catalogues under this class's context (its name
// with its namespaces), wherever the dialog is opened.
class FileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // Without an accept button reading "open" or "choose" (under a translation, say) the dialog
    // stays a plain non-native folder dialog.
    explicit FileDialog(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    // Accepts at once, without the dialog's own checks of the selection.
    void chooseClicked();

private:
    QPointer<QListView> listView;
    QPointer<QTreeView> treeView;
    QPointer<QPushButton> chooseButton;
};

} // namespace Tavrin::Selvo::QtEx
