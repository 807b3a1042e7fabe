#pragma once
// What the library lists share (models, items, backgrounds, effect presets): their rows are the
// settings' entries of one kind, read on every call, so the list keeps no rows of its own and the
// settings' change signals reset it. Each list names its own count, roles, values and writes.
// GUI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
class Settings;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class LibraryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // No rows without settings.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // False, storing nothing, for a refused role, an invalid value or index, an unchanged value or
    // a role the list does not write; after a write the row's role is announced as changed, unless
    // the write has reset the list.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

protected:
    LibraryListModel(VevoCore* core, QObject* parent);

    // Null once the core is gone.
    Settings* settings() const;

    virtual int rowsIn(const Settings& settings) const = 0;
    // A valid row's value; invalid for a role outside the list.
    virtual QVariant valueAt(const Settings& settings, int row, int role) const = 0;
    // Writes a valid, changed value into a valid row; false for a role that is not written. The
    // default writes none.
    virtual bool storeAt(Settings& settings, int row, int role, const QVariant& value);
    // A role that is neither read nor written, checked before anything else; the list may log why.
    // The default refuses none.
    virtual bool refusesRole(int role) const;

    // Resets the list around sort, which orders the settings' entries (nothing without settings).
    void resetRows(void (Settings::*sort)() = nullptr);
    // The row of an entry by its file URL or plain path (a download URL for catalogue rows), found
    // by lookup; -1 without settings or when no row has it.
    int rowOf(const QString& urlString, int (Settings::*lookup)(const QString&) const) const;
    // The icon path that registerIn stores for a valid row. A failure, an invalid row among them
    // (told by invalidRow), is written by warnFailure, logged as critical and shown in a box with
    // failureBox; empty then.
    QString storeIcon(int row, const char* invalidRow, const std::function<QString(Settings&)>& registerIn,
                      const std::function<void()>& warnFailure, const QString& failureBox);

private:
    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo::Qml
