#pragma once
// The about window's context: the version details, the notice texts of the libraries used and
// the support page. GUI thread.

#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
}

namespace Tavrin::Selvo::Vevo::Qml
{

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
    // The lip-sync engine is built into this program.
    bool ovrLipSyncEnabled() const;
    // Empty: the build records no revision.
    QString gitHash() const;
    QString gitBranch() const;

    Q_INVOKABLE void aboutQt() const;
    // The file's text (a resource path or a local file); empty when it cannot be read.
    Q_INVOKABLE QString readTextFile(const QString& path);
    Q_INVOKABLE void openSupport();
};

} // namespace Tavrin::Selvo::Vevo::Qml
