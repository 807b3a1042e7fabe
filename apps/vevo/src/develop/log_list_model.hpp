#pragma once
// The developer window's log table: the latest message of every source location, listed file by
// file in name order and line by line. It only grows: one entry per new location. GUI thread
// only; fed by the message handler's viewportLog.

#include <QAbstractListModel>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{

class LogListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LogListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

public Q_SLOTS:
    // Each call resets the whole model. A message without a file is filed under the text before
    // its first ":" at line 0 (QML messages name their file so); one without ":" is not kept.
    void setLog(const QString& file, int line, const QString& msg);

private:
    QMap<QString, QMap<int, QString>> messages;
    QStringList rows;
};

} // namespace Tavrin::Selvo::Vevo
