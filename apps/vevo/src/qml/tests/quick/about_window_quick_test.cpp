// The about window under Qt Quick Test, over the real about context and no options context.
#include "qml/about/about_context.hpp"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

class GuiStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* aboutContext READ aboutContext CONSTANT)
    Q_PROPERTY(QObject* optionContext READ optionContext CONSTANT)

public:
    QObject* aboutContext() { return &m_about; }
    QObject* optionContext() { return nullptr; }

private:
    Tavrin::Selvo::Vevo::Qml::AboutContext m_about{nullptr};
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    int result = 1;
    {
        GuiStandIn gui;
        qmlRegisterSingletonInstance("SLContext", 1, 0, "VevoGui", &gui);
        result = quick_test_main(argc, argv, "about_window", nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}

#include "about_window_quick_test.moc"
