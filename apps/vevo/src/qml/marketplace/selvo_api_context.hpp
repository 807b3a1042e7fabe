/*
 * Exposes to QML two list models with paging and busy state, plus a shared error text. A page
 * calls requestSearch with one of the two keyword properties, watches the busy flag, and reads the
 * list and page numbers once the change signals arrive. The lists are created with the context as
 * its children, which is why their properties can be constant.
 */
#pragma once
// The marketplace pages' context: one search at a time per list (models tagged "#selvoVEVO",
// streaming materials tagged "#配信素材"), the lists filled from the answers to the page asked
// for last, and one error state shared by both. GUI thread.

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::SelvoApi
{
struct Response;
}

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
class SelvoApiManager;
class SelvoItemList;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SelvoApiContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* modelList READ modelList CONSTANT)
    Q_PROPERTY(QAbstractListModel* itemList READ itemList CONSTANT)
    Q_PROPERTY(QString modelKeyword READ modelKeyword CONSTANT)
    Q_PROPERTY(QString itemKeyword READ itemKeyword CONSTANT)
    Q_PROPERTY(bool modelBusy READ modelBusy NOTIFY modelBusyChanged)
    Q_PROPERTY(bool itemBusy READ itemBusy NOTIFY itemBusyChanged)
    Q_PROPERTY(qsizetype modelCurrentPage READ modelCurrentPage NOTIFY modelCurrentPageChanged)
    Q_PROPERTY(qsizetype itemCurrentPage READ itemCurrentPage NOTIFY itemCurrentPageChanged)
    Q_PROPERTY(qsizetype modelTotalPages READ modelTotalPages NOTIFY modelTotalPagesChanged)
    Q_PROPERTY(qsizetype itemTotalPages READ itemTotalPages NOTIFY itemTotalPagesChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit SelvoApiContext(VevoCore* core, QObject* parent = nullptr);
    // Over a manager of the caller's (the hub's own, or a test's).
    explicit SelvoApiContext(SelvoApiManager* manager, QObject* parent = nullptr);

    QAbstractListModel* modelList() const;
    QAbstractListModel* itemList() const;
    QString modelKeyword() const { return m_modelKeyword; }
    QString itemKeyword() const { return m_itemKeyword; }
    bool modelBusy() const { return m_modelBusy; }
    bool itemBusy() const { return m_itemBusy; }
    qsizetype modelCurrentPage() const { return m_modelCurrentPage; }
    qsizetype itemCurrentPage() const { return m_itemCurrentPage; }
    qsizetype modelTotalPages() const { return m_modelTotalPages; }
    qsizetype itemTotalPages() const { return m_itemTotalPages; }
    QString error() const { return m_error; }

    // Touches no busy flag or requested page, which is why it can be const.
    Q_INVOKABLE void requestCustom() const;
    // The keyword has to equal modelKeyword or itemKeyword exactly for a list to be marked busy.
    Q_INVOKABLE void requestSearch(const QString& keyword, int page = 1);

signals:
    void modelBusyChanged();
    void itemBusyChanged();
    void modelCurrentPageChanged();
    void itemCurrentPageChanged();
    void modelTotalPagesChanged();
    void itemTotalPagesChanged();
    void errorChanged();
    // Carries the failure itself; errorChanged also fires when an answer puts the text back to
    // "NoError".
    void errorOccurred(const QString& error);

private:
    struct Side;
    void onResponse(const SelvoApi::Response& response);
    void onError(const QString& error);

    QPointer<VevoCore> m_core;
    QPointer<SelvoApiManager> m_manager;
    QPointer<SelvoItemList> m_modelList;
    QPointer<SelvoItemList> m_itemList;
    // True from an accepted requestSearch until the answer for the requested page, an answer
    // without pagination, or an error.
    bool m_modelBusy = false;
    bool m_itemBusy = false;
    // Stays 0 until a first answer is accepted.
    qsizetype m_modelCurrentPage = 0;
    qsizetype m_itemCurrentPage = 0;
    // Holds 10 until the first accepted answer brings its own total.
    qsizetype m_modelTotalPages = 10;
    qsizetype m_itemTotalPages = 10;
    QString m_error = QStringLiteral("NoError");
    // The two keywords also route the answers, so they must differ: with equal texts the item list
    // would never be filled.
    QString m_modelKeyword = QStringLiteral("#selvoVEVO");
    QString m_itemKeyword = QStringLiteral("#配信素材");
    // 0 matches no answer, since onResponse turns away page 0 before comparing.
    qsizetype m_requestedModelPage = 0;
    qsizetype m_requestedItemPage = 0;
};

} // namespace Tavrin::Selvo::Vevo::Qml
