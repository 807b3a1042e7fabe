#pragma once
// A test program's environment in which the sound server's client library looks for a server only
// at an address where none listens, and starts none, until a test starts one of its own.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Testing
{

class NoSoundServer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile config(folder.filePath(QStringLiteral("client.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("autospawn = no\n");
        config.close();
        qputenv("PULSE_SERVER", ("unix:" + folder.filePath(QStringLiteral("nobody"))).toUtf8());
        qputenv("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    }

    QTemporaryDir folder;
};

} // namespace Tavrin::Selvo::Testing
