// vevo_keyring_standin: the keyring daemon of the desktop session, as the keychain library
// reaches it: the Secret Service on the session bus, with its items in memory.
//
//   vevo_keyring_standin [--delay-ms N]
//
// Claims the name org.freedesktop.secrets on the session bus and prints "ready" once it owns it.
// Every call is answered N ms after it arrived (0 unless given), one after another in the order
// the calls came, and its effect (an item stored or deleted) happens when it is answered: a
// keychain that is slow to answer. One collection, unlocked, reached by the alias "default";
// sessions are "plain" only, so the keychain library asks for one after the encrypted kind is
// refused. Stops on SIGTERM or when the bus goes away. Prints "answered N" after every answer,
// so that a test can tell that calls reached it.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QMap>
#include <QQueue>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{

const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString collectionPath = QStringLiteral("/org/freedesktop/secrets/collection/login");
// The keychain library writes to the default collection through its alias' path.
const QString defaultAliasPath = QStringLiteral("/org/freedesktop/secrets/aliases/default");
// Built from collectionPath, so it has to stay below it: objects at namespace scope in one file
// are initialised in the order they are written.
const QString itemPrefix = collectionPath + QStringLiteral("/");
const QString sessionPrefix = QStringLiteral("/org/freedesktop/secrets/session/");
// The path "/" stands for "no object" in the Secret Service: no prompt is needed, or, from
// ReadAlias, no collection has that alias.
const QString noPrompt = QStringLiteral("/");

const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString collectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString itemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString introspectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");

// CreateItem passes properties under their full names, while the answers of propertiesOf use the
// short ones such as "Label".
const QString labelProperty = QStringLiteral("org.freedesktop.Secret.Item.Label");
const QString attributesProperty = QStringLiteral("org.freedesktop.Secret.Item.Attributes");

using Attributes = QMap<QString, QString>;

} // namespace

// The secret as the Secret Service carries it: (oayays).
struct Secret
{
    // The session given when the secret was stored; secretFor puts the reader's session in its
    // place.
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
// Lets a QVariant carry the type. Reading and writing it over D-Bus also needs the registration in
// main.
Q_DECLARE_METATYPE(Secret)
using Secrets = QMap<QDBusObjectPath, Secret>;
Q_DECLARE_METATYPE(Secrets)
Q_DECLARE_METATYPE(Attributes)

QDBusArgument& operator<<(QDBusArgument& out, const Secret& secret)
{
    // The structure makes the four fields one D-Bus value; without it they would be written as
    // four separate ones. The order of the fields is the wire format, and the reading operator has
    // to keep the same order.
    out.beginStructure();
    out << secret.session << secret.parameters << secret.value << secret.contentType;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Secret& secret)
{
    in.beginStructure();
    in >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    in.endStructure();
    return in;
}

namespace
{

// One stored item, kept under its object path. Both times are seconds since the epoch.
struct Item
{
    QString label;
    Attributes attributes;
    Secret secret;
    qulonglong created = 0;
    qulonglong modified = 0;
};

// Qt delivers maps, structures and other compound arguments as an undecoded QDBusArgument inside
// the QVariant; this decodes one. Plain strings, booleans and object paths arrive ready and are
// read straight from the variant instead.
template <typename T> T argumentAs(const QVariant& value)
{
    return qdbus_cast<T>(value.value<QDBusArgument>());
}

// For replies whose D-Bus type is a variant: the extra wrapping keeps the value from being sent as
// its bare type.
QVariant variant(const QVariant& value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

QList<QDBusObjectPath> paths(const QStringList& texts)
{
    QList<QDBusObjectPath> result;
    for (const QString& text : texts)
        result.append(QDBusObjectPath(text));
    return result;
}

// Runs on the event loop alone, without locks. handleMessage only queues a call with its deadline;
// the timer m_next leads to answerDue, which answers those that are due and sets the timer for the
// first that is not. answer picks the handler by path and interface, and the handlers work on
// m_items.
class SecretService final : public QDBusVirtualObject
{
public:
    SecretService(QDBusConnection connection, int delayMs) : m_connection(connection), m_delayMs(delayMs)
    {
        m_next.setSingleShot(true);
        QObject::connect(&m_next, &QTimer::timeout, [this] { answerDue(); });
    }

    QString introspect(const QString&) const override { return {}; }

    // True tells Qt that the call is taken care of, so it sends no error of its own; the reply
    // follows from answerDue. The deadline runs from the arrival: with 100 ms, calls at 0 and 30
    // ms are answered at about 100 and 130 ms, not at 200.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        m_waiting.enqueue({message, QDeadlineTimer(m_delayMs)});
        // A running timer is already set for an earlier call, and that one is due first because
        // all calls get the same delay. A start of 0 merely brings answerDue in, which works out
        // the time left.
        if (!m_next.isActive())
            m_next.start(0);
        return true;
    }

private:
    struct Call
    {
        QDBusMessage message;
        QDeadlineTimer due;
    };

    void answerDue()
    {
        while (!m_waiting.isEmpty())
        {
            // Only the head needs a look, since the queue is in order of deadline. If it is not
            // due yet, the timer is set for the rest of its time and everything behind it waits
            // too.
            if (const qint64 left = m_waiting.head().due.remainingTime(); left > 0)
            {
                m_next.start(int(left));
                return;
            }
            const Call call = m_waiting.dequeue();
            // The handler runs here and not on arrival, so a store or delete shows its effect only
            // once its delay is over, and calls queued earlier do not see it.
            m_connection.send(answer(call.message));
            std::printf("answered %d\n", ++m_answered);
            // Standard output into a pipe is buffered in full, so without the flush a waiting test
            // would not see the line.
            std::fflush(stdout);
        }
    }

    QDBusMessage answer(const QDBusMessage& call)
    {
        // From here on the alias and the collection it stands for are one path, so the checks
        // below name only the real one.
        const QString path = call.path() == defaultAliasPath ? collectionPath : call.path();
        const QString member = call.member();
        const QString interface = call.interface();
        // Comes before the checks by path, because the service, the collection and the items all
        // answer to this interface.
        if (interface == propertiesInterface)
            return properties(call, path);
        if (interface == introspectableInterface)
            return call.createReply(QString());
        if (path == servicePath && interface == serviceInterface)
            return service(call);
        if (path == collectionPath && interface == collectionInterface)
            return collection(call);
        // Sessions are not recorded, so closing any of them succeeds and changes nothing.
        if (path.startsWith(sessionPrefix) && member == u"Close")
            return call.createReply();
        // An item that was deleted, even by a call just before this one, falls through to the
        // error below. The handler can therefore rely on the item being there.
        if (path.startsWith(itemPrefix) && interface == itemInterface && m_items.contains(path))
            return item(call);
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                     QStringLiteral("No %1.%2 at %3").arg(interface, member, path));
    }

    QDBusMessage service(const QDBusMessage& call)
    {
        const QString member = call.member();
        const QList<QVariant> args = call.arguments();
        if (member == u"OpenSession" && args.size() == 2)
        {
            if (args[0].toString() != u"plain")
            {
                return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                             QStringLiteral("Only plain sessions"));
            }
            // The number only makes the path unique. The first value of the reply would carry the
            // service's half of a key exchange; a plain session has none, so it is an empty
            // string.
            const QString session = sessionPrefix + QString::number(++m_lastSession);
            return call.createReply({variant(QString()), QVariant::fromValue(QDBusObjectPath(session))});
        }
        if (member == u"ReadAlias" && args.size() == 1)
        {
            return call.createReply(QVariant::fromValue(
                QDBusObjectPath(args[0].toString() == u"default" ? collectionPath : noPrompt)));
        }
        if (member == u"SetAlias")
            return call.createReply();
        // No collection is made: the caller gets the existing one, with no prompt to wait for.
        if (member == u"CreateCollection")
        {
            return call.createReply({QVariant::fromValue(QDBusObjectPath(collectionPath)),
                                     QVariant::fromValue(QDBusObjectPath(noPrompt))});
        }
        if (member == u"SearchItems" && args.size() == 1)
        {
            // The reply has two lists, unlocked and locked items; the second is always empty here.
            return call.createReply({QVariant::fromValue(paths(search(argumentAs<Attributes>(args[0])))),
                                     QVariant::fromValue(QList<QDBusObjectPath>())});
        }
        if ((member == u"Unlock" || member == u"Lock") && args.size() == 1)
        {
            // Nothing here is ever locked: every object asked for is unlocked, none is locked.
            const auto asked = argumentAs<QList<QDBusObjectPath>>(args[0]);
            return call.createReply(
                {QVariant::fromValue(member == u"Unlock" ? asked : QList<QDBusObjectPath>()),
                 QVariant::fromValue(QDBusObjectPath(noPrompt))});
        }
        if (member == u"GetSecrets" && args.size() == 2)
        {
            Secrets found;
            // Paths without an item are left out of the map and cause no error, so the answer may
            // hold fewer entries than were asked for.
            for (const QDBusObjectPath& path : argumentAs<QList<QDBusObjectPath>>(args[0]))
            {
                if (m_items.contains(path.path()))
                    found.insert(path, secretFor(path.path(), args[1].value<QDBusObjectPath>()));
            }
            return call.createReply(QVariant::fromValue(found));
        }
        // Also reached by a known method with the wrong number of arguments.
        return unknown(call);
    }

    QDBusMessage collection(const QDBusMessage& call)
    {
        const QString member = call.member();
        const QList<QVariant> args = call.arguments();
        if (member == u"CreateItem" && args.size() == 3)
        {
            const QVariantMap properties = argumentAs<QVariantMap>(args[0]);
            Item created;
            created.label = properties.value(labelProperty).toString();
            const QVariant attributes = properties.value(attributesProperty);
            // The attributes are a map inside a map of variants, so they normally come still
            // undecoded; the other branch takes them if Qt has already turned them into the map
            // type.
            created.attributes = attributes.canConvert<QDBusArgument>() ? argumentAs<Attributes>(attributes)
                                                                        : attributes.value<Attributes>();
            created.secret = argumentAs<Secret>(args[1]);
            created.created = created.modified = quint64(QDateTime::currentSecsSinceEpoch());
            QString path;
            // The third argument asks for an item with the same attributes to be replaced. Without
            // it a second item is stored beside the first.
            if (args[2].toBool())
            {
                for (const QString& same : search(created.attributes))
                {
                    // search also finds items that have more attributes than asked for. Storing
                    // {user: a} must not overwrite {user: a, server: b}, so only an equal set
                    // counts.
                    if (m_items.value(same).attributes == created.attributes)
                    {
                        path = same;
                        // A replaced item keeps its path and its creation time; label, secret and
                        // modification time are the new ones.
                        created.created = m_items.value(same).created;
                        break;
                    }
                }
            }
            // The counter never goes back, so the path of a deleted item is not given to a later
            // one and an old path cannot reach a different item.
            if (path.isEmpty())
                path = itemPrefix + QString::number(++m_lastItem);
            m_items.insert(path, created);
            return call.createReply(
                {QVariant::fromValue(QDBusObjectPath(path)), QVariant::fromValue(QDBusObjectPath(noPrompt))});
        }
        if (member == u"SearchItems" && args.size() == 1)
            return call.createReply(QVariant::fromValue(paths(search(argumentAs<Attributes>(args[0])))));
        // Refused, because the paths of all items and the default alias rest on this collection.
        if (member == u"Delete")
            return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                         QStringLiteral("The one collection stays"));
        return unknown(call);
    }

    QDBusMessage item(const QDBusMessage& call)
    {
        const QString path = call.path();
        const QString member = call.member();
        const QList<QVariant> args = call.arguments();
        if (member == u"Delete")
        {
            m_items.remove(path);
            return call.createReply(QVariant::fromValue(QDBusObjectPath(noPrompt)));
        }
        if (member == u"GetSecret" && args.size() == 1)
            return call.createReply(QVariant::fromValue(secretFor(path, args[0].value<QDBusObjectPath>())));
        if (member == u"SetSecret" && args.size() == 1)
        {
            // The operator would create an empty item for an unknown path; answer has checked that
            // this one exists.
            Item& stored = m_items[path];
            stored.secret = argumentAs<Secret>(args[0]);
            stored.modified = quint64(QDateTime::currentSecsSinceEpoch());
            return call.createReply();
        }
        return unknown(call);
    }

    QDBusMessage properties(const QDBusMessage& call, const QString& path)
    {
        const QList<QVariant> args = call.arguments();
        // Reports success but stores nothing, so a label or attribute set this way reads back
        // unchanged.
        if (call.member() == u"Set")
            return call.createReply();
        const QVariantMap all = propertiesOf(path);
        if (call.member() == u"GetAll")
            return call.createReply(QVariant::fromValue(all));
        // The arguments are the interface and the property name. Only the name is looked at, so
        // the interface does not have to match.
        if (call.member() == u"Get" && args.size() == 2 && all.contains(args[1].toString()))
            return call.createReply(variant(all.value(args[1].toString())));
        return unknown(call);
    }

    // Shared by Get and GetAll. An unknown path gives an empty map, which GetAll sends as it is
    // and Get turns into an error.
    QVariantMap propertiesOf(const QString& path) const
    {
        if (path == servicePath)
            return {{QStringLiteral("Collections"), QVariant::fromValue(paths({collectionPath}))}};
        if (path == collectionPath)
        {
            // In the map's order, which compares paths as text: item 10 comes before item 2,
            // unlike in search.
            return {{QStringLiteral("Items"), QVariant::fromValue(paths(m_items.keys()))},
                    {QStringLiteral("Label"), QStringLiteral("Login")},
                    {QStringLiteral("Locked"), false},
                    {QStringLiteral("Created"), qulonglong(0)},
                    {QStringLiteral("Modified"), qulonglong(0)}};
        }
        if (const auto found = m_items.constFind(path); found != m_items.cend())
        {
            return {{QStringLiteral("Label"), found->label},
                    {QStringLiteral("Attributes"), QVariant::fromValue(found->attributes)},
                    {QStringLiteral("Locked"), false},
                    {QStringLiteral("Created"), found->created},
                    {QStringLiteral("Modified"), found->modified}};
        }
        return {};
    }

    // The items whose attributes hold every one asked for, in the order they were made.
    QStringList search(const Attributes& wanted) const
    {
        QStringList found;
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        {
            // Stays true when nothing is asked for, so an empty map finds every item.
            bool all = true;
            for (auto w = wanted.cbegin(); w != wanted.cend() && all; ++w)
                all =
                    it->attributes.value(w.key(), QString()) == w.value() && it->attributes.contains(w.key());
            if (all)
                found.append(it.key());
        }
        // The map holds the paths sorted as text, where "10" comes before "2", so the number after
        // the prefix is compared instead. CreateItem takes the first equal match, which is thus
        // the oldest.
        std::sort(found.begin(), found.end(),
                  [](const QString& a, const QString& b)
                  { return a.mid(itemPrefix.size()).toLongLong() < b.mid(itemPrefix.size()).toLongLong(); });
        return found;
    }

    // Works on a copy, so the stored secret stays as it was. The reader has its own session, and
    // the parameters belong to encryption, which plain sessions do not use. Callers check first
    // that the item exists, as an unknown path would give an empty secret.
    Secret secretFor(const QString& path, const QDBusObjectPath& session) const
    {
        Secret secret = m_items.value(path).secret;
        secret.session = session;
        secret.parameters.clear();
        return secret;
    }

    static QDBusMessage unknown(const QDBusMessage& call)
    {
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                     QStringLiteral("No %1.%2").arg(call.interface(), call.member()));
    }

    QDBusConnection m_connection;
    int m_delayMs;
    // In order of arrival, which is also the order of deadlines.
    QQueue<Call> m_waiting;
    QTimer m_next;
    int m_answered = 0;
    QMap<QString, Item> m_items;
    int m_lastItem = 0;
    int m_lastSession = 0;
};

// Read end and write end. Global because a signal handler is given nothing but the signal number.
int stopPipe[2] = {-1, -1};

// A signal can interrupt the program anywhere, even inside the allocator, so the handler must not
// call Qt. write is allowed there, and the byte wakes the event loop, which then quits in the
// normal way.
void onStop(int)
{
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(stopPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Secret Service of a keyring daemon, answering late."));
    parser.addHelpOption();
    const QCommandLineOption delay(QStringLiteral("delay-ms"),
                                   QStringLiteral("Milliseconds before each answer."), QStringLiteral("ms"),
                                   QStringLiteral("0"));
    parser.addOption(delay);
    parser.process(app);

    // Before the service is reachable, since calls and replies that carry these types cannot be
    // decoded or written until Qt knows their operators.
    qDBusRegisterMetaType<Secret>();
    qDBusRegisterMetaType<Secrets>();
    qDBusRegisterMetaType<Attributes>();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
    {
        std::fprintf(stderr, "vevo_keyring_standin: no session bus\n");
        return 1;
    }
    // Text that is not a number counts as 0, so calls are then answered without delay.
    SecretService service(bus, parser.value(delay).toInt());
    // SubPath sends calls for all paths below this one to the same object, which covers the
    // collection, its alias, the sessions and items created later. It comes before the name is
    // claimed, so that a client that sees the name finds the object already there.
    if (!bus.registerVirtualObject(servicePath, &service, QDBusConnection::SubPath))
    {
        std::fprintf(stderr, "vevo_keyring_standin: %s cannot be served\n", qPrintable(servicePath));
        return 1;
    }
    if (!bus.registerService(QStringLiteral("org.freedesktop.secrets")))
    {
        std::fprintf(stderr, "vevo_keyring_standin: the name is taken: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }

    // The pipe has to exist before the handler is installed, because the handler writes to it.
    if (::pipe(stopPipe) != 0)
        return 1;
    std::signal(SIGTERM, onStop);
    QSocketNotifier stop(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // A private bus (dbus-run-session) that ends takes this daemon with it.
    QTimer busGone;
    // The connection is looked at once a second, so the process ends up to about a second after
    // its bus.
    QObject::connect(&busGone, &QTimer::timeout, &app,
                     [&bus]
                     {
                         if (!bus.isConnected())
                             QCoreApplication::quit();
                     });
    busGone.start(1000);

    // Printed only after the name is owned and the SIGTERM handler is in place, so a test may call
    // or stop the daemon as soon as it reads this. Calls that arrive before exec starts are
    // answered once the loop runs.
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
