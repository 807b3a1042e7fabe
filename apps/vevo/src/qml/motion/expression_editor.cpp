/*
 * Edits a model's expression through rows, one per control parameter, with physics outputs kept in
 * a list of their own. A row holds the value the user sees, derives the one the file stores and,
 * while switched on, previews the result on the parameter. Saving gathers the rows that are on,
 * either into a new file that is then added to the model or merged into the loaded file and the
 * model's expression in memory. Loading converts stored values back into shown ones, and a
 * successful save ends by resetting the output.
 */
#include "qml/motion/expression_editor.hpp"

#include "develop/dialogs.hpp"
#include "scene/expression_action.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/model/expression.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

using BlendType = Framework::Expression::BlendType;

// A row's blend index serves both as a BlendType and as a position in this list, so the order has
// to follow the enum.
const QStringList blendNames{QStringLiteral("Add"), QStringLiteral("Multiply"), QStringLiteral("Overwrite")};

void showFailure(const QString& text)
{
    QtEx::showWarningBox(QStringLiteral("Error"), text);
}

// Indented JSON: the target is replaced whole or left as it was.
Framework::FileWriteResult writeDocument(const QJsonObject& object, const QString& path)
{
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (bytes.isEmpty())
    {
        qDebug() << "JSON is empty!";
        return {false, QStringLiteral("the expression is empty")};
    }
    // The path and reason are logged here; the callers turn the returned reason into the user's
    // message.
    const Framework::FileWriteResult written = Framework::writeFileWhole(path, bytes);
    if (!written)
        qWarning().noquote() << "Failed to write" << path << ":" << written.reason;
    return written;
}

// The file's top-level object; empty when it cannot be read, is too large, is not JSON or is not
// an object.
QJsonObject readLocalDocument(const QString& path)
{
    QFile file(path);
    // The size is checked before readAll, so an oversized file is not pulled into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > ExpressionEditor::maxLocalFileSize)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? document.object() : QJsonObject();
}

// The parameter objects of one side by their Id; a later duplicate replaces an earlier one.
QMap<QString, QJsonObject> parametersById(const QJsonObject& document, const char* side)
{
    const QString where = QString::fromLatin1(side);
    const QJsonValue parameters = document.value(QStringLiteral("Parameters"));
    // A missing key ends here too, since value() then gives an undefined QJsonValue. An unreadable
    // local file arrives as an empty object and fails the same way.
    if (!parameters.isArray())
        throw std::runtime_error(QStringLiteral("exp3.json file (%1) is invalid!! Parameter is not array")
                                     .arg(where)
                                     .toStdString());
    QMap<QString, QJsonObject> byId;
    for (const QJsonValue& parameter : parameters.toArray())
    {
        if (!parameter.isObject())
            throw std::runtime_error(
                QStringLiteral("exp3.json file (%1) is invalid!! A parameter is not object")
                    .arg(where)
                    .toStdString());
        const QJsonValue id = parameter.toObject().value(QStringLiteral("Id"));
        if (!id.isString())
            throw std::runtime_error(
                QStringLiteral("exp3.json file (%1) is invalid!! A parameter ID is not string")
                    .arg(where)
                    .toStdString());
        byId.insert(id.toString(), parameter.toObject());
    }
    return byId;
}

// The generated rows over the local file: members of a row that stays on survive, rows that are
// off (or that the model lacks) go.
QJsonArray mergeParameters(const QJsonObject& local, const QJsonObject& generated)
{
    const QMap<QString, QJsonObject> localRows = parametersById(local, "local");
    const QMap<QString, QJsonObject> generatedRows = parametersById(generated, "generated");
    QJsonArray merged;
    // QMap iterates in key order, so the merged array is sorted by Id whatever the order in the
    // local file.
    for (auto row = generatedRows.cbegin(); row != generatedRows.cend(); ++row)
    {
        // Starts from the local object, or an empty one for a new Id, and replaces just three
        // members: a local row with Value 1 and an extra member "Note", merged with a generated
        // Value 0.5, keeps "Note" and gets 0.5.
        QJsonObject entry = localRows.value(row.key());
        entry.insert(QStringLiteral("Id"), row.key());
        entry.insert(QStringLiteral("Value"), row->value(QStringLiteral("Value")));
        entry.insert(QStringLiteral("Blend"), row->value(QStringLiteral("Blend")));
        merged.append(entry);
    }
    return merged;
}

// The division is done in float and then widened: 500 gives exactly 0.5, while 300 gives about
// 0.300000012, the float nearest to 0.3.
double seconds(int milliseconds)
{
    return double(float(milliseconds) / 1000.0f);
}

// The model folder without its trailing separator.
QString folderOf(const Model& model)
{
    return QDir(model.homeDir()).absolutePath();
}

} // namespace

// ---- EditorItem --------------------------------------------------------------------------------

EditorItem::EditorItem(TavrinControlParameter* parameter, QObject* parent)
    : QObject(parent), m_parameter(parameter)
{
    // The row starts at its parameter's default. A null parameter is allowed: the getters then
    // give an empty string or 0, and no preview is connected.
    setExpressionValue(defaultValue());
    if (parameter)
        connect(parameter, &ControlParameter::valueChanged, this, &EditorItem::preview);
}

QString EditorItem::id() const
{
    return m_parameter ? m_parameter->id() : QString();
}

QString EditorItem::name() const
{
    return m_parameter ? m_parameter->name() : QString();
}

float EditorItem::paramValue() const
{
    return m_parameter ? m_parameter->value() : 0.0f;
}

// Takes the value as shown to the user, not as stored. The stored one is recomputed before the
// signal, so listeners read a matching pair. The parameter itself is not moved here; preview does
// that at its next valueChanged.
void EditorItem::setExpressionValue(float value)
{
    m_expressionValue = value;
    setOutputValue();
    Q_EMIT expressionValueChanged(value);
}

float EditorItem::defaultValue() const
{
    return m_parameter ? m_parameter->defaultValue() : 0.0f;
}

float EditorItem::max() const
{
    return m_parameter ? m_parameter->max() : 0.0f;
}

float EditorItem::min() const
{
    return m_parameter ? m_parameter->min() : 0.0f;
}

void EditorItem::setIsOutput(bool output)
{
    if (output == m_isOutput)
        return;
    // Switching on refreshes the stored value and announces the shown one; switching off drops the
    // pre-physics value that preview has set.
    if (output)
        setExpressionValue(m_expressionValue);
    else
        resetCalculatedExpressionValue();
    m_isOutput = output;
    Q_EMIT isOutputChanged(output);
}

// The shown value stays while the stored one may change with the blend, so it is recomputed before
// listeners hear of the new index.
void EditorItem::setBlendTypeIndex(int index)
{
    m_blendTypeIndex = index;
    setOutputValue();
    Q_EMIT blendTypeIndexChanged(index);
}

// Converts the shown value into the stored one. Add stores the distance from the default: shown 15
// with a default of 10 gives 5, and the other blends store 15. Without a parameter the previous
// result stays.
void EditorItem::setOutputValue()
{
    if (!m_parameter)
        return;
    m_outputValue = m_blendTypeIndex == int(BlendType::Add) ? m_expressionValue - m_parameter->defaultValue()
                                                            : m_expressionValue;
}

void EditorItem::setCalculatedExpressionValue(float value)
{
    if (m_parameter)
        m_parameter->setPrePhysicsValue(value);
}

void EditorItem::resetCalculatedExpressionValue()
{
    if (m_parameter)
        m_parameter->resetPrePhysicsValue();
}

// Answers the parameter's valueChanged. The preview is built on baseValue() instead of the
// signalled value: with a stored 2 and a base of 10, Add gives 12, Multiply 20 and Overwrite 2.
void EditorItem::preview(float value)
{
    if (m_isOutput && m_parameter)
    {
        const float base = m_parameter->baseValue();
        float shown = 0.0f;
        switch (BlendType(m_blendTypeIndex))
        {
        case BlendType::Add:
            shown = m_outputValue + base;
            break;
        case BlendType::Multiply:
            shown = m_outputValue * base;
            break;
        case BlendType::Overwrite:
            shown = m_outputValue;
            break;
        }
        setCalculatedExpressionValue(shown);
    }
    // Emitted for rows that are off as well, so their displayed value follows the parameter; it
    // carries the signalled value, not the computed one.
    Q_EMIT paramValueChanged(value);
}

// ---- ExpressionEditor --------------------------------------------------------------------------

ExpressionEditor::ExpressionEditor(Model* model, QObject* parent) : QObject(parent), m_model(model)
{
    if (model)
    {
        // findChildren searches the whole object tree below the model. The rows are children of
        // the editor and go with it. Saving, loading and resetting walk the editable list alone,
        // so physics outputs are never written to a file.
        for (TavrinControlParameter* parameter : model->findChildren<TavrinControlParameter*>())
        {
            auto* row = new EditorItem(parameter, this);
            (parameter->isPhysicsOutput() ? m_physicsParamList : m_editableParamList).append(row);
        }
    }
    // existsSameFile is computed from the file name, so each name change also has to tell bindings
    // to ask again.
    connect(this, &ExpressionEditor::fileNameChanged, this, &ExpressionEditor::existsSameFileChanged);
}

void ExpressionEditor::setExpPath(const QString& path)
{
    m_expPath = path;
    Q_EMIT expPathChanged(path);
}

void ExpressionEditor::setLoadedFileName(const QString& name)
{
    m_loadedFileName = name;
    Q_EMIT loadedFileNameChanged(name);
}

void ExpressionEditor::setFileName(const QString& name)
{
    m_fileName = name;
    Q_EMIT fileNameChanged(name);
}

void ExpressionEditor::setFadeInMillisec(int fade)
{
    m_fadeInMillisec = fade;
    Q_EMIT fadeInMillisecChanged(fade);
}

void ExpressionEditor::setFadeOutMillisec(int fade)
{
    m_fadeOutMillisec = fade;
    Q_EMIT fadeOutMillisecChanged(fade);
}

// -1 means that the user has set no time and is stored as an empty optional; 0 is a real time and
// is kept. The signal carries the argument unchanged, -1 included.
void ExpressionEditor::setFadeInUserMillisec(int fade)
{
    m_fadeInUserMillisec = fade == -1 ? std::nullopt : std::optional<int>(fade);
    Q_EMIT fadeInUserMillisecChanged(fade);
}

// Follows the same -1 rule; without a user time createExpByteArray leaves FadeOutTime out.
void ExpressionEditor::setFadeOutUserMillisec(int fade)
{
    m_fadeOutUserMillisec = fade == -1 ? std::nullopt : std::optional<int>(fade);
    Q_EMIT fadeOutUserMillisecChanged(fade);
}

bool ExpressionEditor::existsSameFile() const
{
    if (m_fileName.isEmpty() || !m_model)
        return false;
    // Looks directly in the model folder: "smile" becomes "smile.exp3.json" there, and a listed
    // file of that name in a subfolder does not match.
    const QString candidate =
        QDir(m_model->homeDir()).filePath(QStringLiteral("%1.exp3.json").arg(m_fileName));
    return isListed(candidate);
}

// Dereferences m_model unchecked, so callers test it first. Paths are compared as exact strings,
// without cleaning or resolving them.
bool ExpressionEditor::isListed(const QString& target) const
{
    for (const ExpressionAction* action : m_model->expressionActions())
    {
        if (action->path() == target)
            return true;
    }
    return false;
}

// Paths are relative to the parent of the model folder, so each starts with the folder's own name,
// as createExpFile demands: "Model", then "Model/exp" and so on through all levels.
QStringList ExpressionEditor::directoryList() const
{
    if (!m_model)
        return {};
    const QString folder = folderOf(*m_model);
    QDir parent(folder);
    parent.cdUp();
    QStringList entries{parent.relativeFilePath(folder)};
    QDirIterator walk(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext())
        entries.append(parent.relativeFilePath(walk.next()));
    return entries;
}

bool ExpressionEditor::insideModelFolder(const QString& target) const
{
    const QString folder = QFileInfo(folderOf(*m_model)).canonicalFilePath();
    // The target's folder is resolved rather than the target, which may not exist yet.
    // canonicalFilePath gives an empty string for a missing path, so a folder that does not exist
    // is refused.
    const QString targetFolder = QFileInfo(QFileInfo(QDir::cleanPath(target)).path()).canonicalFilePath();
    // The added slash keeps siblings out: for "/m/Model", the folder "/m/Model2" shares the bare
    // prefix but not "/m/Model/".
    return !folder.isEmpty() && !targetFolder.isEmpty() &&
           (targetFolder == folder || targetFolder.startsWith(folder + QLatin1Char('/')));
}

// The name is relative to the parent of the model folder and includes the extension, as in
// "Model/exp/smile.exp3.json"; nothing is appended here. Every failure returns before
// resetAllOutput, so the user's edits stay for another try.
bool ExpressionEditor::createExpFile(const QString& name)
{
    if (name.isEmpty())
    {
        qWarning() << "Exp file name is empty!";
        return false;
    }
    if (!m_model)
        return false;
    const QString folder = folderOf(*m_model);
    const QString folderName = QDir(folder).dirName();
    QDir parent(folder);
    // The prefix alone would let "Model/../../x" out of the folder; the cleaned, resolved target
    // must lie inside it.
    if (!name.startsWith(folderName) || !parent.cdUp() || !insideModelFolder(parent.filePath(name)))
    {
        qWarning() << "Exp file name is not start with home dir!:" << name << folderName;
        return false;
    }
    const QString target = QDir::cleanPath(parent.filePath(name));
    // The save would replace it atomically; a file the model does not list is the user's own.
    if (QFileInfo::exists(target) && !isListed(target))
    {
        qWarning() << "Exp file exists and is not the model's:" << target;
        showFailure(QStringLiteral("[X000] Failed to create exp3.json file!!"));
        return false;
    }
    // The generated document has fade times just where the user set them. A new file gets both, so
    // a gap is filled from the plain times: 500 ms is written as 0.5.
    QJsonObject document = createExpByteArray();
    if (!document.contains(QStringLiteral("FadeInTime")))
        document.insert(QStringLiteral("FadeInTime"), seconds(m_fadeInMillisec));
    if (!document.contains(QStringLiteral("FadeOutTime")))
        document.insert(QStringLiteral("FadeOutTime"), seconds(m_fadeOutMillisec));
    qDebug() << "Expression created:" << target;
    if (const Framework::FileWriteResult written = writeDocument(document, target); !written)
    {
        showFailure(QStringLiteral("[X000] Failed to create exp3.json file!! %1")
                        .arg(Framework::reasonSentence(written.reason)));
        return false;
    }
    try
    {
        // Comes after the write, so the path handed to the model already names a complete file.
        m_model->addExpression(target);
    }
    catch (const std::exception& failure)
    {
        // The file stays written; the user can add it by hand.
        qWarning() << failure.what();
        showFailure(QStringLiteral("[X000] Failed to add expression."));
        return false;
    }
    // Emitted before the reset, so listeners can still read the name and values that were saved.
    Q_EMIT expFileCreated();
    resetAllOutput();
    return true;
}

// Works on the file's present content, so top-level members the editor does not know survive. Fade
// times without a user value also stay as the file has them, unlike in createExpFile.
bool ExpressionEditor::overwriteExpFile()
{
    const QString path = m_expPath;
    const QJsonObject generated = createExpByteArray();
    QJsonObject local = readLocalDocument(path);
    for (const QString& fade : {QStringLiteral("FadeInTime"), QStringLiteral("FadeOutTime")})
    {
        if (generated.contains(fade))
            local.insert(fade, generated.value(fade));
    }
    try
    {
        // The merge reads the old Parameters before insert replaces them. If either side is
        // malformed it throws, and as nothing has been written yet, the file stays as it was.
        local.insert(QStringLiteral("Parameters"), mergeParameters(local, generated));
    }
    catch (const std::runtime_error& failure)
    {
        qWarning() << failure.what();
        showFailure(QStringLiteral("[X000] Failed to overwrite exp3.json file!! %1")
                        .arg(Framework::reasonSentence(QString::fromUtf8(failure.what()))));
        return false;
    }
    local.insert(QStringLiteral("Description"), generated.value(QStringLiteral("Description")));
    qDebug() << "Expression overwrite:" << path;
    if (const Framework::FileWriteResult written = writeDocument(local, path); !written)
    {
        showFailure(QStringLiteral("[X000] Failed to overwrite exp3.json file!! %1")
                        .arg(Framework::reasonSentence(written.reason)));
        return false;
    }
    // Runs after a successful write, so memory does not get ahead of the file, and before
    // resetAllOutput, which would wipe the on flags and values it reads.
    overwriteExpression();
    resetAllOutput();
    return true;
}

// Switches the editable rows off, puts them back to their defaults and restores the blank file
// name and fade times. The path and name of the loaded file are left alone.
void ExpressionEditor::resetAllOutput()
{
    if (!m_model)
        return;
    for (QObject* object : std::as_const(m_editableParamList))
    {
        auto* row = static_cast<EditorItem*>(object);
        row->setIsOutput(false);
        // setIsOutput returns early for a row that is already off, so the pre-physics value is
        // reset explicitly.
        row->resetCalculatedExpressionValue();
        row->setExpressionValue(row->defaultValue());
    }
    setFileName(QString());
    setFadeInMillisec(500);
    setFadeOutMillisec(500);
    setFadeInUserMillisec(-1);
    setFadeOutUserMillisec(-1);
}

namespace
{

// Ignores case and outer spaces, so " smi" finds "Eye Smile"; a blank keyword gives all rows. The
// result holds the same row objects, still owned by the editor, so changes to them are changes to
// the expression being edited.
QList<QObject*> filterByName(const QList<QObject*>& rows, const QString& keyword)
{
    const QString wanted = keyword.trimmed().toUpper();
    if (wanted.isEmpty())
        return rows;
    QList<QObject*> found;
    for (QObject* row : rows)
    {
        if (static_cast<EditorItem*>(row)->name().trimmed().toUpper().contains(wanted))
            found.append(row);
    }
    return found;
}

} // namespace

QList<QObject*> ExpressionEditor::filterEditableParamListByName(const QString& keyword) const
{
    return filterByName(m_editableParamList, keyword);
}

QList<QObject*> ExpressionEditor::filterPhysicsParamListByName(const QString& keyword) const
{
    return filterByName(m_physicsParamList, keyword);
}

bool ExpressionEditor::loadExpFile(const QString& path)
{
    // The values come from the expression the model holds for this path; the file is not read
    // here. When none is found, the editor is left unchanged.
    Framework::Expression* expression = m_model ? m_model->findExpressionFromPath(path) : nullptr;
    if (expression == nullptr)
    {
        qWarning() << "Failed load expression file!" << path;
        return false;
    }
    setExpPath(path);
    setLoadedFileName(QFileInfo(expression->path()).fileName());
    // Seconds become whole milliseconds, with any fraction cut off: 0.5 gives 500.
    setFadeInMillisec(int(expression->fadeInSecond() * 1000.0f));
    setFadeOutMillisec(int(expression->fadeOutSecond() * 1000.0f));
    for (int i = 0; i < expression->parameterCount(); ++i)
    {
        const QString id = expression->parameterId(i);
        // An Id that belongs to a physics output, or to no parameter of this model, matches no
        // editable row and is passed over.
        for (QObject* object : std::as_const(m_editableParamList))
        {
            auto* row = static_cast<EditorItem*>(object);
            if (row->id() != id)
                continue;
            row->setIsOutput(true);
            // The blend has to be set first, because the conversion below reads it back from the
            // row.
            row->setBlendTypeIndex(int(expression->blendType(id)));
            const float value = expression->value(id);
            // Reverses setOutputValue: a stored Add value of 5 with a default of 10 is shown as
            // 15, which setOutputValue turns into 5 again.
            row->setExpressionValue(row->blendTypeIndex() == int(BlendType::Add) ? value + row->defaultValue()
                                                                                 : value);
        }
    }
    return true;
}

// Builds the document as an object rather than bytes. Fade times appear only when the user set
// them, which lets each caller choose its own fallback.
QJsonObject ExpressionEditor::createExpByteArray() const
{
    QJsonObject document{{QStringLiteral("Type"), QStringLiteral("Tavrin Expression")}};
    if (m_fadeInUserMillisec)
        document.insert(QStringLiteral("FadeInTime"), seconds(*m_fadeInUserMillisec));
    if (m_fadeOutUserMillisec)
        document.insert(QStringLiteral("FadeOutTime"), seconds(*m_fadeOutUserMillisec));
    QJsonArray parameters;
    for (QObject* object : m_editableParamList)
    {
        const auto* row = static_cast<EditorItem*>(object);
        if (!row->isOutput())
            continue;
        // Writes the stored value, not the shown one, so an Add row contributes its offset from
        // the default.
        parameters.append(QJsonObject{{QStringLiteral("Id"), row->id()},
                                      {QStringLiteral("Value"), double(row->outputValue())},
                                      {QStringLiteral("Blend"), blendNames.value(row->blendTypeIndex())}});
    }
    document.insert(QStringLiteral("Parameters"), parameters);
    document.insert(QStringLiteral("Description"),
                    QStringLiteral("Generated by %1 %2")
                        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    return document;
}

// Brings the model's expression and its action in line with the file just saved, without reading
// the file again. Does nothing when the model holds no expression for the path.
void ExpressionEditor::overwriteExpression()
{
    Framework::Expression* expression = m_model ? m_model->findExpressionFromPath(m_expPath) : nullptr;
    if (expression == nullptr)
        return;
    // A user time wins over the plain one: 200 over 500 gives 200, and without a user time 500 is
    // used.
    const std::chrono::milliseconds fadeIn(m_fadeInUserMillisec.value_or(m_fadeInMillisec));
    const std::chrono::milliseconds fadeOut(m_fadeOutUserMillisec.value_or(m_fadeOutMillisec));
    for (ExpressionAction* action : m_model->expressionActions())
    {
        if (action->path() != m_expPath)
            continue;
        // A fade time held in the action's settings is changed there, and only if it differs;
        // otherwise the new time goes to the expression itself. Fade-in and fade-out are decided
        // separately.
        if (action->vevoSettingsFadeIn())
        {
            if (*action->vevoSettingsFadeIn() != fadeIn)
                action->setFadeIn(fadeIn);
        }
        else
            expression->setFadeIn(fadeIn);
        if (action->vevoSettingsFadeOut())
        {
            if (*action->vevoSettingsFadeOut() != fadeOut)
                action->setFadeOut(fadeOut);
        }
        else
            expression->setFadeOut(fadeOut);
        break;
    }
    for (QObject* object : std::as_const(m_editableParamList))
    {
        const auto* row = static_cast<EditorItem*>(object);
        const auto blend = BlendType(row->blendTypeIndex());
        // A row that is on updates its parameter or appends a missing one; a row that is off
        // removes its parameter if present. Parameters without an editable row are not touched
        // here.
        if (expression->contains(row->id()))
        {
            if (row->isOutput())
            {
                expression->setValue(row->id(), row->outputValue());
                expression->setBlendType(row->id(), blend);
            }
            else
                expression->removeParameter(row->id());
        }
        else if (row->isOutput())
            expression->appendParameter(row->id(), row->outputValue(), blend);
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
