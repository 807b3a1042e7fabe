/*
 * Sends marketplace searches through the manager and sorts the answers into a model list and an
 * item list. requestSearch marks a list busy and records the page; onResponse finds the list again
 * by the keyword in the answer's query, checks the page, then fills the list and clears its busy
 * flag. An error does not say which list it concerns, so onError resets both.
 */
#include "qml/marketplace/selvo_api_context.hpp"

#include "core/vevo_core.hpp"
#include "online/selvo_api_manager.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

// One list's state, so that the model and item steps share their code.
struct SelvoApiContext::Side
{
    SelvoItemList* list;
    // This and the page fields are references, so a write through a const Side still changes the
    // context's own members.
    bool& busy;
    qsizetype& currentPage;
    qsizetype& totalPages;
    qsizetype& requestedPage;
    void (SelvoApiContext::*busyChanged)();
    void (SelvoApiContext::*currentPageChanged)();
    void (SelvoApiContext::*totalPagesChanged)();
};

SelvoApiContext::SelvoApiContext(VevoCore* core, QObject* parent)
    : SelvoApiContext(core ? core->selvoApiManager() : nullptr, parent)
{
    m_core = core;
}

SelvoApiContext::SelvoApiContext(SelvoApiManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager), m_modelList(new SelvoItemList(this)),
      m_itemList(new SelvoItemList(this))
{
    // With no manager nothing is connected: both lists exist but stay unfilled.
    if (manager)
    {
        connect(manager, &SelvoApiManager::responseReceived, this, &SelvoApiContext::onResponse);
        connect(manager, &SelvoApiManager::errorOccurred, this, &SelvoApiContext::onError);
    }
}

QAbstractListModel* SelvoApiContext::modelList() const
{
    return m_modelList;
}

QAbstractListModel* SelvoApiContext::itemList() const
{
    return m_itemList;
}

void SelvoApiContext::requestCustom() const
{
    if (m_manager)
    {
        SelvoApi::SearchRequest request;
        request.keyword = QStringLiteral(" ");
        m_manager->requestCustomRanking(request);
    }
}

void SelvoApiContext::requestSearch(const QString& keyword, int page)
{
    SelvoApi::SearchRequest request;
    request.keyword = keyword;
    request.pageNum = page;
    // The keyword picks the list, and the two lists have separate guards: a model search under way
    // does not hold up an item search. A second search for a busy list is dropped, not queued.
    if (keyword == m_modelKeyword)
    {
        if (m_modelBusy)
        {
            return;
        }
        request.category = SelvoApi::SearchRequest::Category::Model;
        m_modelBusy = true;
        emit modelBusyChanged();
        // An answer is accepted for this page alone: after asking for page 3, one for page 2 is
        // skipped.
        m_requestedModelPage = page;
    }
    else if (keyword == m_itemKeyword)
    {
        if (m_itemBusy)
        {
            return;
        }
        m_itemBusy = true;
        emit itemBusyChanged();
        m_requestedItemPage = page;
    }
    else
    {
        qWarning() << "Invalid keyword" << keyword;
    }
    if (m_manager)
    {
        m_manager->requestSearch(request);
    }
}

void SelvoApiContext::onResponse(const SelvoApi::Response& response)
{
    // Runs before the keyword is checked, so an answer that belongs to neither list also clears an
    // earlier error.
    m_error = QStringLiteral("NoError");
    emit errorChanged();
    // Full decoding is needed because the keywords hold "#" and Japanese text, which are
    // percent-encoded in a URL: "%23selvoVEVO" must compare equal to "#selvoVEVO".
    const QString keyword = response.query.queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded);
    const bool isModel = keyword == m_modelKeyword;
    if (!isModel && keyword != m_itemKeyword)
    {
        qWarning() << "Invalid keyword" << keyword;
        return;
    }
    const Side side = isModel ? Side{m_modelList,
                                     m_modelBusy,
                                     m_modelCurrentPage,
                                     m_modelTotalPages,
                                     m_requestedModelPage,
                                     &SelvoApiContext::modelBusyChanged,
                                     &SelvoApiContext::modelCurrentPageChanged,
                                     &SelvoApiContext::modelTotalPagesChanged}
                              : Side{m_itemList,
                                     m_itemBusy,
                                     m_itemCurrentPage,
                                     m_itemTotalPages,
                                     m_requestedItemPage,
                                     &SelvoApiContext::itemBusyChanged,
                                     &SelvoApiContext::itemCurrentPageChanged,
                                     &SelvoApiContext::itemTotalPagesChanged};
    if (response.pagination.page == 0)
    {
        // An answer without pagination can never match the page asked for; left busy, the list
        // would ignore every later search. It ends the search and keeps what the list shows.
        qWarning() << "Response without pagination" << response.requestId;
        if (side.busy)
        {
            side.busy = false;
            emit(this->*side.busyChanged)();
        }
        return;
    }
    // The busy flag is left as it is here, because the answer to the page asked for is still to
    // come.
    if (side.requestedPage != response.pagination.page)
    {
        qDebug() << "Skip response (old request)" << response.requestId;
        return;
    }
    side.list->setItems(response);
    // The fields are all written before the first signal, so a slot reading several properties
    // sees the new page, total and busy state together.
    side.currentPage = response.pagination.page;
    side.totalPages = response.pagination.totalPages;
    side.busy = false;
    emit(this->*side.currentPageChanged)();
    emit(this->*side.totalPagesChanged)();
    emit(this->*side.busyChanged)();
}

void SelvoApiContext::onError(const QString& error)
{
    m_error = error;
    emit errorChanged();
    m_modelList->reset();
    m_modelBusy = false;
    emit modelBusyChanged();
    m_itemList->reset();
    m_itemBusy = false;
    emit itemBusyChanged();
    emit errorOccurred(error);
}

} // namespace Tavrin::Selvo::Vevo::Qml
