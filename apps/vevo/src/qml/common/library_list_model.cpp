/*
 * Serves Qt's model calls straight from the settings, fetched through the core each time, so once
 * the core is gone a list has no rows and takes no writes. The public calls check index, role and
 * value, then pass a plain row number to the subclass hooks rowsIn, valueAt and storeAt, which can
 * therefore rely on a valid row. resetRows, rowOf and storeIcon are the shared steps that
 * subclasses build their own operations from.
 */
#include "qml/common/library_list_model.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "settings/settings.hpp"

#include <QDebug>
#include <QUrl>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{

LibraryListModel::LibraryListModel(VevoCore* core, QObject* parent) : QAbstractListModel(parent), m_core(core)
{
}

Settings* LibraryListModel::settings() const
{
    return m_core ? m_core->settings() : nullptr;
}

int LibraryListModel::rowCount(const QModelIndex& parent) const
{
    const Settings* s = settings();
    // The list is flat: a valid parent is itself a row and has no children, so it must give 0.
    return parent.isValid() || !s ? 0 : rowsIn(*s);
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const
{
    const Settings* s = settings();
    if (!s || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        refusesRole(role))
    {
        return {};
    }
    return valueAt(*s, index.row(), role);
}

bool LibraryListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Settings* s = settings();
    // The order of the tests matters: the old value is read only for a checked index, and storeAt,
    // the one test that writes, comes last, so a value equal to the stored one never reaches the
    // settings.
    if (!s || refusesRole(role) || !value.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        data(index, role) == value || !storeAt(*s, index.row(), role, value))
    {
        return false;
    }
    // A rename or favourite change has reset and re-sorted the list already.
    if (checkIndex(index, CheckIndexOption::IndexIsValid))
    {
        Q_EMIT dataChanged(index, index, {role});
    }
    return true;
}

bool LibraryListModel::storeAt(Settings&, int, int, const QVariant&)
{
    return false;
}

bool LibraryListModel::refusesRole(int) const
{
    return false;
}

void LibraryListModel::resetRows(void (Settings::*sort)())
{
    beginResetModel();
    // The sort runs between the begin and end calls because it moves entries under the views; even
    // without settings or a sort the pair still runs and makes the views read again.
    if (Settings* s = settings(); s && sort)
    {
        (s->*sort)();
    }
    endResetModel();
}

int LibraryListModel::rowOf(const QString& urlString, int (Settings::*lookup)(const QString&) const) const
{
    const Settings* s = settings();
    if (!s)
    {
        return -1;
    }
    const QUrl url(urlString);
    return (s->*lookup)(url.isLocalFile() ? url.toLocalFile() : urlString);
}

QString LibraryListModel::storeIcon(int row, const char* invalidRow,
                                    const std::function<QString(Settings&)>& registerIn,
                                    const std::function<void()>& warnFailure, const QString& failureBox)
{
    Settings* s = settings();
    try
    {
        if (!s || !checkIndex(index(row, 0), CheckIndexOption::IndexIsValid))
        {
            // Thrown to reach the handler below, so that missing settings, an invalid row and a
            // failure inside registerIn all end in the same warning, log entry and box.
            throw std::out_of_range(invalidRow);
        }
        return registerIn(*s);
    }
    catch (const std::exception& e)
    {
        warnFailure();
        qCritical() << e.what();
        errorMessageBox(failureBox);
        return {};
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
