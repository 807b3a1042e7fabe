#pragma once
// The selected model's parameters in the recorder window, each with the check box that decides
// whether it goes into the motion file. The rows are the recording's parameters in model order,
// the physics-driven ones only while the context exports them; the list owns only the check
// states, and maps its rows to indexes of the recording's parameters. GUI thread.

#include <QAbstractListModel>
#include <QSize>

#include <memory>

namespace Tavrin::Selvo::Vevo::Qml
{

class MotionRecorderContext;

class ParameterList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasAnyChecked READ hasAnyChecked NOTIFY hasAnyCheckedChanged)

public:
    enum Role
    {
        ParameterIdRole = Qt::UserRole,
        MinRole,
        MaxRole,
        DefaultValueRole,
        NameRole,
        CheckedRole,
    };
    static constexpr QSize rowSize{380, 50};

    ParameterList(MotionRecorderContext* context, QObject* parent = nullptr);
    ~ParameterList() override;

    bool hasAnyChecked() const;

    // Rows outside the list give an empty string or 0.
    Q_INVOKABLE QString name(int index) const;
    Q_INVOKABLE QString id(int index) const;
    Q_INVOKABLE float min(int index) const;
    Q_INVOKABLE float max(int index) const;
    Q_INVOKABLE void setAllChecked(bool checked);

    // After a new recording record: every parameter that physics does not drive is checked.
    void notifyDataChanged();
    void refresh();
    // After a recording: a parameter none of whose samples differs from its first one by more than
    // 1e-6 (or that has fewer than two) is unchecked. Nothing is ever checked here.
    void uncheckUnchangedParameters();
    // -1 when the row names no parameter. While physics-driven parameters are listed the row
    // itself, unchecked against the table's size.
    int displayIndexToParameterIndex(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void hasAnyCheckedChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
