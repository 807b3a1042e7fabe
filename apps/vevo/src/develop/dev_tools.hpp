#pragma once
// The developer tools: the controller behind the developer window (performance and log lists,
// the model structure tree, setting sliders, evaluation of typed or dropped scripts, window
// pictures, collaboration dumps, FPS counters on the main windows), the F12 key that toggles it
// and a small check window. enabled() reports false in this build: nothing creates the
// controller, publishes it to QML as "devTools" or feeds its lists, and start-up keeps its
// single-instance check. GUI thread; only messageHandler may be called from any thread.

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QJSValue>
#include <QList>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

class ModelStructureTreeModel;
class PerformanceList;

class DevTools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* sVevoApp READ vevoApp)
    Q_PROPERTY(QObject* sVevoGui READ vevoGui)
    Q_PROPERTY(QQmlApplicationEngine* qmlEngine READ qmlEngine)
    Q_PROPERTY(QList<QObject*> qmlRootObjects READ qmlRootObjects)
    Q_PROPERTY(bool detailLog READ detailLog WRITE setDetailLog NOTIFY detailLogChanged)
    Q_PROPERTY(QObject* beamLib READ beamLib CONSTANT)
    Q_PROPERTY(QObject* mobileNetworkManager READ mobileNetworkManager CONSTANT)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QObject* logModel READ logModel NOTIFY logModelChanged)
    Q_PROPERTY(QQuickWindow* currentMainWindow READ currentMainWindow NOTIFY currentMainWindowChanged)
    Q_PROPERTY(QObject* currentModel READ currentModel NOTIFY currentModelChanged)
    Q_PROPERTY(QAbstractListModel* performanceList READ performanceList CONSTANT)
    Q_PROPERTY(QAbstractItemModel* modelStructureTree READ modelStructureTree CONSTANT)
    Q_PROPERTY(QString cpuUsage READ cpuUsage WRITE setCpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(QString processSchedulingPriority READ processSchedulingPriority NOTIFY
                   processSchedulingPriorityChanged)
    Q_PROPERTY(int animationFps READ animationFps WRITE setAnimationFps NOTIFY animationFpsChanged)
    Q_PROPERTY(int physicsFps READ physicsFps WRITE setPhysicsFps NOTIFY physicsFpsChanged)
    Q_PROPERTY(int maskWidth READ maskWidth WRITE setMaskWidth NOTIFY maskWidthChanged)
    Q_PROPERTY(int maskHeight READ maskHeight WRITE setMaskHeight NOTIFY maskHeightChanged)

public:
    struct Impl;

    // The parent must be the application's VevoGui: through it the controller reaches the hub.
    // Without it the hub's operations do nothing and the setting mirrors read 0.
    DevTools(QObject* parent, QQmlApplicationEngine* engine);
    ~DevTools() override;

    // Developer builds let several instances run side by side.
    static bool enabled();
    static DevTools* instance();
    // A Qt message handler's arguments, pooled for the log list while a controller exists.
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QObject* vevoApp() const;
    QObject* vevoGui() const;
    QQmlApplicationEngine* qmlEngine() const;
    QList<QObject*> qmlRootObjects() const;
    bool detailLog() const;
    // The message pattern with or without each line's source location; start-up's own pattern
    // does not come back.
    void setDetailLog(bool detail);
    QObject* beamLib() const;
    QObject* mobileNetworkManager() const;
    bool isVisible() const;
    // Loads the developer window on the first showing; afterwards only shows or closes it.
    void setVisible(bool visible);
    QObject* logModel() const;
    QQuickWindow* currentMainWindow() const;
    QObject* currentModel() const;
    QAbstractListModel* performanceList() const;
    QAbstractItemModel* modelStructureTree() const;
    QString cpuUsage() const;
    void setCpuUsage(const QString& usage);
    QString processSchedulingPriority() const;
    int animationFps() const;
    void setAnimationFps(int fps);
    int physicsFps() const;
    void setPhysicsFps(int fps);
    int maskWidth() const;
    void setMaskWidth(int width);
    int maskHeight() const;
    void setMaskHeight(int height);

    // While the developer window is visible: a counter window on every main window that has none.
    void createFpsCounters();

public Q_SLOTS:
    // Moves the pooled log messages into the log list.
    void update();

public:
    Q_INVOKABLE void openTree(QObject* root);
    Q_INVOKABLE void saveSettings();
    // A picture of each QML window, into "capture.png" of the application data folder, opened.
    Q_INVOKABLE void capture();
    Q_INVOKABLE void openFocusChecker();
    Q_INVOKABLE void openHighlighter();
    Q_INVOKABLE void openInputEventPopup();
    Q_INVOKABLE void closeInputEventPopup();
    Q_INVOKABLE void openTextEditor();
    Q_INVOKABLE void openQtInfo();
    Q_INVOKABLE void openDefaultIni();
    Q_INVOKABLE void hello();
    // Runs whatever it is given: the tools are a developer's own, never on in this build.
    Q_INVOKABLE QJSValue evaluate(const QString& program);
    Q_INVOKABLE QJSValue evaluateJs(const QUrl& url);
    Q_INVOKABLE QJSValue evaluateQml(const QUrl& url);
    Q_INVOKABLE void open();
    Q_INVOKABLE QString appDataDir() const;
    Q_INVOKABLE void abort();
    Q_INVOKABLE void forceDisconnect();
    Q_INVOKABLE void dumpBeam();
    Q_INVOKABLE void dumpUploader();
    Q_INVOKABLE void dumpCollaboration();
    Q_INVOKABLE bool increaseProcessSchedulingPriority();
    Q_INVOKABLE bool decreaseProcessSchedulingPriority();
    Q_INVOKABLE void reloadProcessSchedulingPriority();

Q_SIGNALS:
    void detailLogChanged(bool detail);
    void visibleChanged(bool visible);
    void logModelChanged();
    void currentMainWindowChanged();
    void currentModelChanged();
    void cpuUsageChanged(const QString& usage);
    void processSchedulingPriorityChanged();
    void animationFpsChanged(int fps);
    void physicsFpsChanged(int fps);
    void maskWidthChanged();
    void maskHeightChanged();

private:
    void registerWindow(QObject* object);
    void registerFpsCounter(QObject* object, const QUrl& url);
    void sampleCpuUsage();

    std::unique_ptr<Impl> d;
    QString m_cpuUsage;
    PerformanceList* m_performanceList;
    ModelStructureTreeModel* m_modelStructureTree;
};

// Toggles the developer window with F12 (not auto-repeated), consuming the press; every other
// event goes on. Installed on the application, it outlives its controller and then does nothing.
class GlobalKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit GlobalKeyFilter(QObject* devTools);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<DevTools> devTools;
};

// "Check Tool": a "next" button under an empty label; the button only records that it was pressed.
class CheckWindow : public QMainWindow
{
    Q_OBJECT

public:
    CheckWindow();

    bool nextPressed() const;

private:
    bool next = false;
};

} // namespace Tavrin::Selvo::Vevo
