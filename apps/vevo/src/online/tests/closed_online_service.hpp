#pragma once
// Points the process's online deployment at a port the test holds closed while this object lives,
// so that nothing of the test reaches the service of a program running beside it (the
// deployment's default address, where scripts/run.sh puts the online stand-in). A test that needs
// the service starts a stand-in of its own, which points the deployment at itself while it lives;
// one started before this object is kept.

#include "online/deployment.hpp"

#include <vevo/testsupport/closed_port.hpp>

#include <QLatin1String>

#include <gtest/gtest.h>

#include <optional>

namespace Tavrin::Selvo::Testing
{

class ClosedOnlineService
{
public:
    ClosedOnlineService()
    {
        const Online::Deployment& current = Online::Deployment::current();
        if (current.onlineServiceUrl != QLatin1String(Online::Deployment::defaultServiceUrl))
            return;
        EXPECT_NE(m_port.port(), 0);
        m_replaced = current;
        Online::Deployment closed = current;
        closed.onlineServiceUrl = m_port.httpUrl();
        closed.developmentServiceUrl = closed.onlineServiceUrl;
        Online::Deployment::set(closed);
    }
    ~ClosedOnlineService()
    {
        if (m_replaced)
            Online::Deployment::set(*m_replaced);
    }
    ClosedOnlineService(const ClosedOnlineService&) = delete;
    ClosedOnlineService& operator=(const ClosedOnlineService&) = delete;

private:
    vevo::testsupport::ClosedPort m_port;
    // The deployment this object replaced, given back as it goes.
    std::optional<Online::Deployment> m_replaced;
};

} // namespace Tavrin::Selvo::Testing
