#pragma once
// The online stand-in of a Qt Quick Test program's main: started over a private data folder, with
// the process's deployment pointed at it. It ends with this object.

#include "online/deployment.hpp"

#include <standin_process.hpp>

#include <QTemporaryDir>

#include <cstdio>

namespace Tavrin::Selvo::Testing
{

struct QuickOnlineStandin
{
    // False, with what the stand-in printed written to stderr, when it did not start.
    bool start()
    {
        if (!process.start(QStringLiteral(VEVO_ONLINE_STANDIN), data.filePath(QStringLiteral("data"))))
        {
            std::fprintf(stderr, "the stand-in did not start: %s\n", process.output().constData());
            return false;
        }
        Online::Deployment deployment;
        deployment.onlineServiceUrl = process.baseUrl();
        deployment.developmentServiceUrl = process.baseUrl();
        Online::Deployment::set(deployment);
        return true;
    }

    QTemporaryDir data;
    OnlineStandin::StandinProcess process;
};

} // namespace Tavrin::Selvo::Testing
