#include "qml/model_list/registered_model_list.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

#include <QDebug>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{

RegisteredModelList::RegisteredModelList(VevoCore* core, QObject* parent)
    : QAbstractListModel(parent), m_core(core)
{
    setObjectName(QStringLiteral("Registered Model List"));
}

Settings* RegisteredModelList::settings() const
{
    return m_core ? m_core->settings() : nullptr;
}

int RegisteredModelList::rowCount(const QModelIndex& parent) const
{
    const Settings* s = settings();
    return parent.isValid() || !s ? 0 : s->modelInfoCount();
}

QVariant RegisteredModelList::data(const QModelIndex& index, int role) const
{
    const Settings* s = settings();
    if (!s || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    {
        return {};
    }
    const int row = index.row();
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        return s->modelName(row);
    case IconSrcRole:
        return s->modelIconUrl(row);
    case ModelSrcRole:
        return s->modelUrl(row);
    case LocalRole:
        return s->modelIsLocal(row);
    case NewVersionRole:
        return s->modelNewVersion(row);
    case NewestRole:
        return s->modelNewest(row);
    case DescriptionRole:
        return s->modelDescription(row);
    case FavoriteRole:
        return s->modelFavorite(row);
    default:
        return {};
    }
}

bool RegisteredModelList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Settings* s = settings();
    if (!s || !value.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        data(index, role) == value)
    {
        return false;
    }
    const int row = index.row();
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        qDebug() << "change model name" << value;
        s->setModelName(row, value.toString());
        break;
    case IconSrcRole:
        qDebug() << "change model icon" << value;
        s->setModelIconPath(row, value.toString());
        break;
    case DescriptionRole:
        qDebug() << "change model description" << value;
        s->setModelDescription(row, value.toString());
        break;
    case FavoriteRole:
        qDebug() << "change model favorite" << value;
        s->setModelFavorite(row, value.toBool());
        break;
    default:
        return false;
    }
    // A rename or favourite change has reset and re-sorted the list already.
    if (checkIndex(index, CheckIndexOption::IndexIsValid))
    {
        Q_EMIT dataChanged(index, index, {role});
    }
    return true;
}

QHash<int, QByteArray> RegisteredModelList::roleNames() const
{
    return {{NameRole, "name"},
            {IconSrcRole, "iconSrc"},
            {ModelSrcRole, "modelSrc"},
            {LocalRole, "local"},
            {NewVersionRole, "newVersion"},
            {NewestRole, "newest"},
            {DescriptionRole, "description"},
            {FavoriteRole, "favorite"}};
}

void RegisteredModelList::reload()
{
    beginResetModel();
    if (Settings* s = settings())
    {
        s->sortModelList();
    }
    endResetModel();
    Q_EMIT reloaded();
}

int RegisteredModelList::modelIndex(const QString& urlString) const
{
    const Settings* s = settings();
    if (!s)
    {
        return -1;
    }
    const QUrl url(urlString);
    return s->modelIndex(url.isLocalFile() ? url.toLocalFile() : urlString);
}

QVariantMap RegisteredModelList::get(int row) const
{
    return roleMap(*this, row);
}

QString RegisteredModelList::registerIcon(int row, const QUrl& url)
{
    Settings* s = settings();
    try
    {
        if (!s || !checkIndex(index(row, 0), CheckIndexOption::IndexIsValid))
        {
            throw std::out_of_range("Invalid model index!");
        }
        return s->registerModelIconPath(row, url.toLocalFile());
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to register model icon" << url;
        qCritical() << e.what();
        errorMessageBox(tr("[E302]モデルアイコンの登録に失敗しました。"));
        return {};
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
