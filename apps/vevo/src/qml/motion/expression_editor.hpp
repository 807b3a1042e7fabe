#pragma once
// The expression editor of one live model: one row per model parameter, switched on with a target
// value and a blend, previewed on the running model through the parameter's pre-physics value,
// then written as a new exp3.json file inside the model folder and registered with the model, or
// merged into the file of the expression being edited, which is then updated in place. Files are
// Qt's indented JSON, replaced atomically. The expression context makes one per model it is set
// to. GUI thread.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tavrin::Selvo::Vevo
{
class Model;
class TavrinControlParameter;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// One parameter row. An Add value is stored relative to the parameter's default (outputValue)
// and shown absolute (expressionValue). Once the parameter is gone the row reads empty and 0.
class EditorItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(float paramValue READ paramValue NOTIFY paramValueChanged)
    Q_PROPERTY(
        float expressionValue READ expressionValue WRITE setExpressionValue NOTIFY expressionValueChanged)
    Q_PROPERTY(float defaultValue READ defaultValue CONSTANT)
    Q_PROPERTY(float max READ max CONSTANT)
    Q_PROPERTY(float min READ min CONSTANT)
    Q_PROPERTY(bool isOutput READ isOutput WRITE setIsOutput NOTIFY isOutputChanged)
    Q_PROPERTY(int blendTypeIndex READ blendTypeIndex WRITE setBlendTypeIndex NOTIFY blendTypeIndexChanged)

public:
    EditorItem(TavrinControlParameter* parameter, QObject* parent);

    QString id() const;
    QString name() const;
    float paramValue() const;
    float expressionValue() const { return m_expressionValue; }
    void setExpressionValue(float value);
    float defaultValue() const;
    float max() const;
    float min() const;
    bool isOutput() const { return m_isOutput; }
    // Nothing for the state already held; off clears the preview.
    void setIsOutput(bool output);
    // 0 Add, 1 Multiply, 2 Overwrite.
    int blendTypeIndex() const { return m_blendTypeIndex; }
    void setBlendTypeIndex(int index);
    float outputValue() const { return m_outputValue; }
    void setOutputValue();
    void setCalculatedExpressionValue(float value);
    void resetCalculatedExpressionValue();

Q_SIGNALS:
    void paramValueChanged(float value);
    void expressionValueChanged(float value);
    void isOutputChanged(bool output);
    void blendTypeIndexChanged(int index);

private:
    // Once per model frame: the preview from this frame's base value, then the relay.
    void preview(float value);

    QPointer<TavrinControlParameter> m_parameter;
    float m_expressionValue = 0.0f;
    float m_outputValue = 0.0f;
    bool m_isOutput = false;
    int m_blendTypeIndex = 0;
};

class ExpressionEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> editableParamList READ editableParamList CONSTANT)
    Q_PROPERTY(QList<QObject*> physicsParamList READ physicsParamList CONSTANT)
    Q_PROPERTY(QString expPath READ expPath WRITE setExpPath NOTIFY expPathChanged)
    Q_PROPERTY(
        QString loadedFileName READ loadedFileName WRITE setLoadedFileName NOTIFY loadedFileNameChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(int fadeInMillisec READ fadeInMillisec WRITE setFadeInMillisec NOTIFY fadeInMillisecChanged)
    Q_PROPERTY(
        int fadeOutMillisec READ fadeOutMillisec WRITE setFadeOutMillisec NOTIFY fadeOutMillisecChanged)
    Q_PROPERTY(int fadeInUserMillisec READ fadeInUserMillisec WRITE setFadeInUserMillisec NOTIFY
                   fadeInUserMillisecChanged)
    Q_PROPERTY(int fadeOutUserMillisec READ fadeOutUserMillisec WRITE setFadeOutUserMillisec NOTIFY
                   fadeOutUserMillisecChanged)
    Q_PROPERTY(bool existsSameFile READ existsSameFile NOTIFY existsSameFileChanged)
    Q_PROPERTY(QStringList directoryList READ directoryList NOTIFY directoryListChanged)

public:
    // A local file above this size counts as unreadable when merging.
    static constexpr qint64 maxLocalFileSize = 16 * 1024 * 1024;

    ExpressionEditor(Model* model, QObject* parent);

    QList<QObject*> editableParamList() const { return m_editableParamList; }
    QList<QObject*> physicsParamList() const { return m_physicsParamList; }
    QString expPath() const { return m_expPath; }
    void setExpPath(const QString& path);
    QString loadedFileName() const { return m_loadedFileName; }
    void setLoadedFileName(const QString& name);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& name);
    int fadeInMillisec() const { return m_fadeInMillisec; }
    void setFadeInMillisec(int fade);
    int fadeOutMillisec() const { return m_fadeOutMillisec; }
    void setFadeOutMillisec(int fade);
    // -1 while unset; setting -1 unsets.
    int fadeInUserMillisec() const { return m_fadeInUserMillisec.value_or(-1); }
    void setFadeInUserMillisec(int fade);
    int fadeOutUserMillisec() const { return m_fadeOutUserMillisec.value_or(-1); }
    void setFadeOutUserMillisec(int fade);
    // Whether an expression of the model lies at the model folder's "<fileName>.exp3.json".
    bool existsSameFile() const;
    // The model folder and every folder below it, relative to the model folder's parent.
    QStringList directoryList() const;

    // name: the new file's path relative to the model folder's parent. Refused outside the model
    // folder and over a file there that the model does not list.
    Q_INVOKABLE bool createExpFile(const QString& name);
    Q_INVOKABLE bool overwriteExpFile();
    Q_INVOKABLE void resetAllOutput();
    Q_INVOKABLE QList<QObject*> filterEditableParamListByName(const QString& keyword) const;
    Q_INVOKABLE QList<QObject*> filterPhysicsParamListByName(const QString& keyword) const;

    // False, and nothing changed, when the model has no expression at path.
    bool loadExpFile(const QString& path);
    QJsonObject createExpByteArray() const;
    // Brings the loaded expression at expPath in line with the rows.
    void overwriteExpression();

Q_SIGNALS:
    void expPathChanged(const QString& path);
    void loadedFileNameChanged(const QString& name);
    void fileNameChanged(const QString& name);
    void fadeInMillisecChanged(int fade);
    void fadeOutMillisecChanged(int fade);
    void fadeInUserMillisecChanged(int fade);
    void fadeOutUserMillisecChanged(int fade);
    void existsSameFileChanged();
    void directoryListChanged();
    void expFileCreated();

private:
    // Whether target lies inside the model folder once cleaned and with links resolved.
    bool insideModelFolder(const QString& target) const;
    bool isListed(const QString& target) const;

    QPointer<Model> m_model;
    QList<QObject*> m_editableParamList;
    QList<QObject*> m_physicsParamList;
    QString m_expPath;
    QString m_loadedFileName;
    QString m_fileName;
    int m_fadeInMillisec = 500;
    int m_fadeOutMillisec = 500;
    std::optional<int> m_fadeInUserMillisec;
    std::optional<int> m_fadeOutUserMillisec;
};

} // namespace Tavrin::Selvo::Vevo::Qml
