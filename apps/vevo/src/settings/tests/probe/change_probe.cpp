// A run of the settings object that changes one setting and then waits to be killed, for the tests
// that a change outlives a killed process and that a settings.ini this run cannot open is dealt
// with. Arguments: the application's organisation and name (they place settings.ini), and the port
// to store. Prints "changed" once the change is made, and what the user would hear of the file:
// "kept aside <copy>: <reason>", "not kept aside <file>: <reason>", "failing <file>: <reason>" and
// "saved" as they come.

#include "memory_secret_store.hpp"
#include "settings.hpp"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    using Tavrin::Selvo::Vevo::SettingsFileNotices;
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
    {
        return 1;
    }
    QCoreApplication::setOrganizationName(arguments.at(1));
    QCoreApplication::setApplicationName(arguments.at(2));
    Tavrin::Selvo::Vevo::Settings settings(nullptr,
                                           std::make_unique<Tavrin::Selvo::Testing::MemorySecretStore>());
    QTextStream out(stdout);
    SettingsFileNotices& notices = *settings.notices();
    QObject::connect(
        &notices, &SettingsFileNotices::posted,
        [&]
        {
            QString reason;
            if (const QString copy = notices.take(SettingsFileNotices::Notice::DamagedKeptAside, &reason);
                !copy.isEmpty())
            {
                out << "kept aside " << copy << ": " << reason << Qt::endl;
            }
            if (const QString file = notices.take(SettingsFileNotices::Notice::DamagedNotKeptAside, &reason);
                !file.isEmpty())
            {
                out << "not kept aside " << file << ": " << reason << Qt::endl;
            }
        });
    QObject::connect(&notices, &SettingsFileNotices::failingFileChanged,
                     [&]
                     {
                         const QString file = notices.failingFile();
                         out << (file.isEmpty() ? QStringLiteral("saved")
                                                : QStringLiteral("failing ") + file + QStringLiteral(": ") +
                                                      notices.failingReason())
                             << Qt::endl;
                     });
    settings.load();
    settings.setPort(arguments.at(3).toInt());
    out << "changed" << Qt::endl;
    return QCoreApplication::exec();
}
