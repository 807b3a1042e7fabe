#pragma once
// The model, item and background libraries' application-wide contexts in their least form: what
// the scene windows use of them already. Dropping files on a scene window places them as
// temporary items of the current scene; the scene window's background falls back to the default
// picture. GUI thread.

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class RegisteredModelContext : public QObject
{
    Q_OBJECT

public:
    explicit RegisteredModelContext(VevoCore* core, QObject* parent = nullptr);

private:
    QPointer<VevoCore> m_core;
};

class RegisteredItemContext : public QObject
{
    Q_OBJECT

public:
    explicit RegisteredItemContext(VevoCore* core, QObject* parent = nullptr);

    // Places the picture, model file or folder of frames in the current scene without
    // registering it. An empty address, a folder without pictures or no current scene adds
    // nothing; a file that fails to load is reported in an error box.
    Q_INVOKABLE void addTemporaryItem(const QUrl& url);

private:
    QPointer<VevoCore> m_core;
};

class BackgroundContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl defaultBackground READ defaultBackground CONSTANT)

public:
    explicit BackgroundContext(VevoCore* core, QObject* parent = nullptr);

    // The local-file address of the default background picture, whether or not it exists.
    QUrl defaultBackground() const;

private:
    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo::Qml
