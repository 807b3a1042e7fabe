#pragma once
// The about window's context: the version details, the notice texts of the libraries used and
// the support page. GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
}

namespace Tavrin::Selvo::Vevo::Qml
{

// The version shown to the user: the application version, with "+" and the build tag after it
// when the build has one.
QString composeDetailVersion(const QString& version, const QString& buildTag);

class AboutContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString detailVersion READ detailVersion CONSTANT)
    Q_PROPERTY(bool ovrLipSyncEnabled READ ovrLipSyncEnabled CONSTANT)
    Q_PROPERTY(QString gitHash READ gitHash CONSTANT)
    Q_PROPERTY(QString gitBranch READ gitBranch CONSTANT)

public:
    explicit AboutContext(VevoCore* core, QObject* parent = nullptr);

    QString detailVersion() const;
    // False: the licence panels of an optional lip-sync engine stay hidden, since this program's
    // lip sync is its own.
    bool ovrLipSyncEnabled() const;
    // The sources' abbreviated commit hash and branch as the build found them; empty outside a
    // checkout.
    QString gitHash() const;
    QString gitBranch() const;

    Q_INVOKABLE void aboutQt() const;
    // The text of a licence among the resources (":/qml/licenses/" and a file name); any other
    // path, or a licence that is not there, gives an empty text and a warning.
    Q_INVOKABLE QString readTextFile(const QString& path);
    Q_INVOKABLE void openSupport();

private:
    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo::Qml
