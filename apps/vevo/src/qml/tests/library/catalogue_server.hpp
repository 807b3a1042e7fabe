#pragma once
// A loopback HTTP server over a folder the test writes, standing in for the online catalogue's
// file service: python3's http.server on a port of the system's choosing, ended with the object.

#include "online/download_manager.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo::Testing
{

class CatalogueServer
{
public:
    CatalogueServer()
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                         QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                         QStringLiteral("--directory"), m_root.path()});
        const QRegularExpression serving(QStringLiteral("port (\\d+)"));
        QByteArray output;
        while (m_port == 0 && m_process.waitForReadyRead(60000))
        {
            output += m_process.readAll();
            if (const auto match = serving.match(QString::fromUtf8(output)); match.hasMatch())
            {
                m_port = match.captured(1).toInt();
            }
        }
        EXPECT_NE(m_port, 0) << output.toStdString();
    }

    ~CatalogueServer()
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    void put(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = m_root.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
};

// Gives the manager a catalogue at base whose list kind ("models", "backgrounds", ...) holds one
// entry per file, named after it.
inline void setCatalogue(DownloadManager& manager, const QString& base, const QString& kind,
                         const QStringList& files)
{
    QJsonArray entries;
    for (const QString& file : files)
    {
        entries.append(QJsonObject{{QStringLiteral("name"), file},
                                   {QStringLiteral("file"), file},
                                   {QStringLiteral("version"), QStringLiteral("1")}});
    }
    manager.setBaseUrl(base);
    ASSERT_TRUE(manager.setUpdateInfoJson(QJsonDocument(QJsonObject{{kind, entries}}).toJson()));
}

} // namespace Tavrin::Selvo::Vevo::Testing
