// The global object's dialogs and timers. A script function handed over as a callback is held
// as a script value; once its engine is gone the value reads as undefined, so it is never called.

#include <framework/script/script_context.hpp>
#include <framework/script/script_global_object.hpp>

#include <QColorDialog>
#include <QDebug>
#include <QErrorMessage>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QTimerEvent>

#include <utility>

namespace Tavrin::Selvo::Framework
{

namespace
{

// The result is dropped; an error object is reported when asked for.
void callBack(const QJSValue& callback, const QJSValueList& args, bool reportErrors = true)
{
    // A callback the script left out reads as undefined, so the connections are made regardless
    // and the call simply ends here.
    if (!callback.isCallable())
    {
        return;
    }
    // The copy holds the function on its own for the length of the call, even if the callback
    // clears the record it came from.
    const QJSValue result = QJSValue(callback).call(args);
    if (reportErrors && result.isError())
    {
        qWarning().noquote() << toErrorMessage(result);
    }
}

// All four slots are passed even when unset, so the function sees arguments.length 4, with
// undefined in the unused ones. An error it throws is dropped without a warning; a failing
// interval would otherwise log at each tick.
void callWithFourArguments(const ScriptGlobalObject::Callback& record)
{
    callBack(record.callback, {record.arg0, record.arg1, record.arg2, record.arg3}, false);
}

// Channels go out as fractions from 0 to 1 in the order red, green, blue, alpha: a colour of 255,
// 0, 0 with alpha 128 arrives as 1, 0, 0 and about 0.502.
QJSValueList colorArguments(const QColor& color)
{
    return {QJSValue(double(color.redF())), QJSValue(double(color.greenF())), QJSValue(double(color.blueF())),
            QJSValue(double(color.alphaF()))};
}

// The signals every input dialog shares: rejected, and the text ones for the text kinds.
void connectRejected(QDialog& dialog, const QJSValue& canceled)
{
    // Captured by value: the dialog outlives the call that opened it, so a reference would dangle
    // by the time the user cancels.
    QObject::connect(&dialog, &QDialog::rejected, &dialog, [canceled] { callBack(canceled, {}); });
}

// Callers fill the dialog first and connect last, so a label, list or starting text they set does
// not reach the changed callback; later edits do.
void connectText(QInputDialog& dialog, const QJSValue& selected, const QJSValue& changed)
{
    QObject::connect(&dialog, &QInputDialog::textValueSelected, &dialog,
                     [selected](const QString& text) { callBack(selected, {QJSValue(text)}); });
    QObject::connect(&dialog, &QInputDialog::textValueChanged, &dialog,
                     [changed](const QString& text) { callBack(changed, {QJSValue(text)}); });
}

// Number is deduced from the two signals, int for intValueSelected and double for
// doubleValueSelected. Both signals must carry the same type, and QJSValue must have a constructor
// for it.
template <typename Number>
void connectNumber(QInputDialog& dialog, void (QInputDialog::*selectedSignal)(Number),
                   void (QInputDialog::*changedSignal)(Number), const QJSValue& selected,
                   const QJSValue& changed)
{
    QObject::connect(&dialog, selectedSignal, &dialog,
                     [selected](Number number) { callBack(selected, {QJSValue(number)}); });
    QObject::connect(&dialog, changedSignal, &dialog,
                     [changed](Number number) { callBack(changed, {QJSValue(number)}); });
}

} // namespace

// Ask this before creating a dialog. On true the caller has to end in showModal, which fills
// m_modal; on false it must leave without opening anything. m_modal empties itself when its dialog
// is destroyed.
bool ScriptGlobalObject::beginModal(const char* what)
{
    // From update a dialog would otherwise open one per frame over the last one.
    if (m_modal)
    {
        qWarning() << "A script dialog is already open; refused:" << what;
        return false;
    }
    return true;
}

void ScriptGlobalObject::showModal(QDialog* dialog)
{
    // Modal to the whole application, as exec() made it, but nothing waits for it: the script
    // that asked goes on, and the answer comes to its callbacks from the event loop.
    m_modal = dialog;
    // Must come before show(): changing the modality of a visible window has no effect until it is
    // hidden and shown again.
    dialog->setWindowModality(Qt::ApplicationModal);
    // Closing this dialog while no other window is open does not end the application.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    // finished follows acceptance and rejection alike. The deletion is what empties m_modal;
    // without it beginModal would refuse each later dialog. It is deferred because the dialog is
    // still emitting when this runs.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->show();
}

// setup runs before this returns, so the callers' lambdas may capture by reference; only the
// callbacks connected inside it need copies. A refused request creates no dialog and calls none of
// its callbacks, not even the canceled one.
template <typename Setup>
void ScriptGlobalObject::runInputDialog(const char* what, const QString& title,
                                        const QJSValue& canceledCallback, Setup&& setup)
{
    if (!beginModal(what))
    {
        return;
    }
    auto* dialog = new QInputDialog;
    dialog->setWindowTitle(title);
    setup(*dialog);
    connectRejected(*dialog, canceledCallback);
    showModal(dialog);
}

// The changed callback follows the current colour while the dialog is open, so it may run many
// times; the selected one runs when a colour is accepted. Both get the four fractions from
// colorArguments.
void ScriptGlobalObject::openColorDialog(const QJSValue& selectedCallback, const QJSValue& canceledCallback,
                                         const QJSValue& changedCallback)
{
    if (!beginModal("openColorDialog"))
    {
        return;
    }
    auto* dialog = new QColorDialog;
    connect(dialog, &QColorDialog::colorSelected, dialog,
            [selectedCallback](const QColor& color) { callBack(selectedCallback, colorArguments(color)); });
    connect(dialog, &QColorDialog::currentColorChanged, dialog,
            [changedCallback](const QColor& color) { callBack(changedCallback, colorArguments(color)); });
    connectRejected(*dialog, canceledCallback);
    showModal(dialog);
}

// The callbacks receive the entry's text, not its position, so equal entries cannot be told apart.
// With an empty list the dialog shows a plain line edit, because QInputDialog uses a combo box
// only when it has items.
void ScriptGlobalObject::openListDialog(const QString& title, const QString& text, const QStringList& list,
                                        const QJSValue& selectedCallback, const QJSValue& canceledCallback,
                                        const QJSValue& changedCallback)
{
    qDebug() << "list!!" << list;
    runInputDialog("openListDialog", title, canceledCallback,
                   [&](QInputDialog& dialog)
                   {
                       dialog.setLabelText(text);
                       dialog.setComboBoxItems(list);
                       connectText(dialog, selectedCallback, changedCallback);
                   });
}

// Here text is the label and the input starts empty, unlike openMultiTextDialog, where text is the
// content to edit.
void ScriptGlobalObject::openTextDialog(const QString& title, const QString& text,
                                        const QJSValue& selectedCallback, const QJSValue& canceledCallback,
                                        const QJSValue& changedCallback)
{
    runInputDialog("openTextDialog", title, canceledCallback,
                   [&](QInputDialog& dialog)
                   {
                       dialog.setInputMode(QInputDialog::TextInput);
                       dialog.setLabelText(text);
                       connectText(dialog, selectedCallback, changedCallback);
                   });
}

void ScriptGlobalObject::openMultiTextDialog(const QString& title, const QString& text,
                                             const QJSValue& selectedCallback,
                                             const QJSValue& canceledCallback,
                                             const QJSValue& changedCallback)
{
    runInputDialog("openMultiTextDialog", title, canceledCallback,
                   [&](QInputDialog& dialog)
                   {
                       dialog.setInputMode(QInputDialog::TextInput);
                       dialog.setOption(QInputDialog::UsePlainTextEditForTextInput);
                       // The text is the content here: no label, not even the dialog's default one.
                       dialog.setLabelText(QString());
                       // Set before connectText, so the starting text is not reported to the
                       // script as a change.
                       dialog.setTextValue(text);
                       connectText(dialog, selectedCallback, changedCallback);
                   });
}

void ScriptGlobalObject::openIntDialog(const QString& title, const QString& text, int min, int value, int max,
                                       const QJSValue& selectedCallback, const QJSValue& canceledCallback,
                                       const QJSValue& changedCallback)
{
    runInputDialog("openIntDialog", title, canceledCallback,
                   [&](QInputDialog& dialog)
                   {
                       dialog.setInputMode(QInputDialog::IntInput);
                       dialog.setLabelText(text);
                       // The range goes first because the spin box clamps its value to the range
                       // in force. With 0 to 1000 and a value of 500, setting the value first
                       // would cut it to 99, the spin box's default maximum.
                       dialog.setIntRange(min, max);
                       dialog.setIntValue(value);
                       dialog.setIntStep(1);
                       connectNumber(dialog, &QInputDialog::intValueSelected, &QInputDialog::intValueChanged,
                                     selectedCallback, changedCallback);
                   });
}

// The floats widen to double on the way in, and the callbacks receive doubles.
void ScriptGlobalObject::openFloatDialog(const QString& title, const QString& text, float min, float value,
                                         float max, const QJSValue& selectedCallback,
                                         const QJSValue& canceledCallback, const QJSValue& changedCallback)
{
    runInputDialog("openFloatDialog", title, canceledCallback,
                   [&](QInputDialog& dialog)
                   {
                       dialog.setInputMode(QInputDialog::DoubleInput);
                       dialog.setLabelText(text);
                       // Range before value, as in openIntDialog, or the value would be clamped to
                       // the default range.
                       dialog.setDoubleRange(min, max);
                       dialog.setDoubleValue(value);
                       dialog.setDoubleStep(0.1);
                       connectNumber(dialog, &QInputDialog::doubleValueSelected,
                                     &QInputDialog::doubleValueChanged, selectedCallback, changedCallback);
                   });
}

// Goes through neither beginModal nor showModal: an error message does not count as the open
// dialog, so several can stand at once and one can be asked for while another dialog is open.
void ScriptGlobalObject::openErrorDialog(const QString& title, const QString& text,
                                         const QJSValue& acceptedCallback)
{
    auto* dialog = new QErrorMessage();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    connect(dialog, &QDialog::accepted, dialog, [acceptedCallback] { callBack(acceptedCallback, {}); });
    dialog->showMessage(text);
}

void ScriptGlobalObject::openMessageDialog(const QString& title, const QString& text,
                                           const QJSValue& acceptedCallback, const QJSValue& canceledCallback,
                                           const QString& detail)
{
    auto* box = new QMessageBox();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setText(text);
    if (!detail.isEmpty())
    {
        box->setDetailedText(detail);
    }
    // Cancel is offered only when a function is there to hear of it; with undefined as
    // canceledCallback the box has Ok alone.
    box->setStandardButtons(canceledCallback.isCallable() ? QMessageBox::Ok | QMessageBox::Cancel
                                                          : QMessageBox::Ok);
    // Has to follow setStandardButtons, since the button is looked up among those the box already
    // has.
    box->setDefaultButton(QMessageBox::Ok);
    connect(box, &QDialog::accepted, box, [acceptedCallback] { callBack(acceptedCallback, {}); });
    connect(box, &QDialog::rejected, box, [canceledCallback] { callBack(canceledCallback, {}); });
    // open() returns at once. The answer arrives through the two signals above, and
    // WA_DeleteOnClose then frees the box.
    box->open();
}

// The returned id is Qt's timer id and also the key under which timerEvent finds the callback. A
// coarse timer may be off by about 5 percent: 1000 ms can fire between 950 and 1050.
int ScriptGlobalObject::setInterval(int intervalMs, QJSValue callback, QJSValue arg0, QJSValue arg1,
                                    QJSValue arg2, QJSValue arg3)
{
    // A period of 0 would fire at every pass of the event loop and starve everything else.
    const int id = startTimer(intervalMs == 0 ? 1 : intervalMs, Qt::CoarseTimer);
    // Storing after the start loses no tick, because timer events are delivered only once control
    // is back in the event loop.
    m_callbacks.insert(
        id, {std::move(callback), std::move(arg0), std::move(arg1), std::move(arg2), std::move(arg3)});
    return id;
}

void ScriptGlobalObject::clearInterval(int id)
{
    // -1 stands for all intervals. It returns early, so -1 itself is not passed to killTimer.
    if (id == -1)
    {
        for (auto timer = m_callbacks.keyBegin(); timer != m_callbacks.keyEnd(); ++timer)
        {
            // startTimer returns 0 when it fails, and setInterval stores that key too; there is no
            // timer behind it to kill.
            if (*timer > 0)
            {
                killTimer(*timer);
            }
        }
        m_callbacks.clear();
        return;
    }
    killTimer(id);
    m_callbacks.remove(id);
}

// The shot is not entered in m_callbacks, so clearInterval does not reach it, and the 0 returned
// is not a timer id.
int ScriptGlobalObject::setTimeout(int intervalMs, QJSValue callback, QJSValue arg0, QJSValue arg1,
                                   QJSValue arg2, QJSValue arg3)
{
    const Callback record{std::move(callback), std::move(arg0), std::move(arg1), std::move(arg2),
                          std::move(arg3)};
    // Short delays are timed precisely, longer ones coarsely: 1999 ms is precise, 2000 ms is
    // coarse. The lambda carries its own copy of the record, since the local one is gone when it
    // fires.
    QTimer::singleShot(intervalMs, intervalMs < 2000 ? Qt::PreciseTimer : Qt::CoarseTimer,
                       [record] { callWithFourArguments(record); });
    return 0;
}

void ScriptGlobalObject::timerEvent(QTimerEvent* event)
{
    // A copy: the callback may clear its own interval while it runs.
    const Callback record = m_callbacks.value(event->timerId());
    // For an id no longer in the table value() gives an empty record, whose undefined callback
    // callBack ignores.
    callWithFourArguments(record);
}

} // namespace Tavrin::Selvo::Framework
