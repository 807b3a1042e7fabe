#pragma once

// A started framework for the scene and item tests, with models made on demand.

#include "framework/base/selvo_framework.hpp"
#include "framework/model/model.hpp"

#include <gtest/gtest.h>

#include <QStringList>

namespace scenetest
{

// Collects warnings while it lives.
class WarningCapture
{
public:
    WarningCapture()
    {
        current = this;
        previous = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            current->warnings << text;
    }
    static inline WarningCapture* current = nullptr;
    QtMessageHandler previous = nullptr;
};

class FrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Tavrin::Selvo::Framework::SelvoFramework::startUp()); }
    void TearDown() override { Tavrin::Selvo::Framework::SelvoFramework::cleanUp(); }
};

} // namespace scenetest
