#pragma once
// The control parameters one input of a model drives, as the parameter window lists them: the
// rows connected to one tracking source id, the rows of the automatic player ("Auto") and the
// physics outputs ("Physics"). The lists keep no rows: every read asks the model, so they show
// the live settings document as it is, whoever changed it. Every live list is known by its
// source id, so that a change made through one list resets the other windows' lists of the same
// input. GUI thread only.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
class ControlParameter;
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class ParameterSettingsContext;

class ControlParameterList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString sourceId READ sourceId CONSTANT)
    Q_PROPERTY(float sourceValue READ sourceValue NOTIFY sourceValueChanged)
    Q_PROPERTY(float normalizedSourceValue READ normalizedSourceValue NOTIFY sourceValueChanged)

public:
    static constexpr int controlIdRole = Qt::UserRole;
    static constexpr int nameRole = Qt::UserRole + 1;

    ControlParameterList(const QString& sourceId, ParameterSettingsContext* context, QObject* parent);
    ~ControlParameterList() override;

    QString sourceId() const { return m_sourceId; }
    // The model's current value of the source, 0 without one.
    float sourceValue() const;
    // The value within the source's registered range (not clamped); the raw value for a source
    // without a range.
    float normalizedSourceValue() const;
    // The context's model, null once the context or the model is gone.
    Model* model() const;
    // The rows, read afresh from the model.
    virtual QList<ControlParameter*> controls() const;
    // Takes the parameter's row out of whichever list under the context holds it; false when
    // none does.
    bool removeConnection(ControlParameter* parameter);

    Q_INVOKABLE void openDetail(int row);
    Q_INVOKABLE virtual void append(const QString& ctrlParamId);
    // Moves a parameter that another input drives to this one.
    Q_INVOKABLE virtual void reconnect(const QString& ctrlParamId);
    // Whether a row's name holds the keyword, letter case ignored.
    Q_INVOKABLE virtual bool match(const QString& keyword) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Removes the rows' connections one at a time, announcing each row as it goes; false, after
    // the "[X000]" box, when a row is missing or the document refuses.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceValueChanged();

protected:
    // Every other live list of this source id is reset around a change made through this one.
    class SiblingReset
    {
    public:
        explicit SiblingReset(const ControlParameterList* list);
        ~SiblingReset();
        SiblingReset(const SiblingReset&) = delete;
        SiblingReset& operator=(const SiblingReset&) = delete;

    private:
        QList<QPointer<ControlParameterList>> m_lists;
    };

    // Adds one row at the end through add, which changes the document, resetting the sibling
    // lists when asked; refuses a parameter that has a connection already, with the box
    // "<failure> Already exist!!", before announcing anything.
    void insertConnection(ControlParameter* parameter, const QString& failure, bool resetSiblings,
                          const std::function<void()>& add);
    ParameterSettingsContext* context() const { return m_context; }

private:
    QString m_sourceId;
    QPointer<ParameterSettingsContext> m_context;
};

class AutoParameterList : public ControlParameterList
{
    Q_OBJECT

public:
    AutoParameterList(ParameterSettingsContext* context, QObject* parent);

    void append(const QString& ctrlParamId) override;
    void reconnect(const QString& ctrlParamId) override;
    bool match(const QString& keyword) const override;

private:
    void addAutomation(ControlParameter* parameter, const QString& failure);
};

class PhysicsParameterList : public ControlParameterList
{
    Q_OBJECT

public:
    PhysicsParameterList(ParameterSettingsContext* context, QObject* parent);

    QList<ControlParameter*> controls() const override;
    // Physics outputs take no connection: both only show their error.
    void append(const QString& ctrlParamId) override;
    void reconnect(const QString& ctrlParamId) override;
    bool match(const QString& keyword) const override;
};

// The modal warning box of the parameter editor: no parent window, title "Error", one OK button
// and no default button.
void showEditorWarning(const QString& text);

} // namespace Tavrin::Selvo::Vevo::Qml
