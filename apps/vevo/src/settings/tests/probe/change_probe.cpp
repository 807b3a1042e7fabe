// A run of the settings object that changes one setting and then waits to be killed, for the test
// that a change outlives a killed process. Arguments: the application's organisation and name
// (they place settings.ini), and the port to store. Prints "changed" once the change is made.

#include "memory_secret_store.hpp"
#include "settings.hpp"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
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
    settings.load();
    settings.setPort(arguments.at(3).toInt());
    QTextStream(stdout) << "changed" << Qt::endl;
    return QCoreApplication::exec();
}
