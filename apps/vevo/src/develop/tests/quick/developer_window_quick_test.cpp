// The developer window's pages and tool windows under Qt Quick Test, over a real controller whose
// parent is the real QML singleton of a hub with the sample character (private HOME). The QML
// reaches the controller as the global "devTools", as a developer build would publish it. Any QML
// warning fails the run.
#include "develop/dev_tools.hpp"
#include "qml/common/vevo_gui.hpp"
#include "sample_hub_quick_test.hpp"

#include <QApplication>
#include <QJSEngine>
#include <QQmlEngine>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using namespace Tavrin::Selvo;

class Setup : public QObject
{
    Q_OBJECT

public:
    explicit Setup(Vevo::DevTools* tools) : m_tools(tools) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QJSEngine::setObjectOwnership(m_tools, QJSEngine::CppOwnership);
        engine->globalObject().setProperty(QStringLiteral("devTools"), engine->newQObject(m_tools));
    }

private:
    Vevo::DevTools* m_tools;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int result = 1;
    {
        quicktest::SampleHub sample;
        if (!sample.hub)
            return 1;
        Vevo::Qml::VevoGui gui(sample.hub.get(), nullptr, false);
        // The test's engine is Qt Quick Test's own: the controller evaluates nothing here.
        auto* tools = new Vevo::DevTools(&gui, nullptr);
        Setup setup(tools);
        result = quicktest::runQuickTests(argc, argv, "developer_window", &setup);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "developer_window_quick_test.moc"
