#pragma once
// Every media test process plays into one private PulseAudio server, started before the first
// case touches an audio device.

#include <vevo/testsupport/pulse_audio_server.hpp>

#include <gtest/gtest.h>

#include <memory>

class PulseEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        server = std::make_unique<vevo::testsupport::PulseAudioServer>();
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
    }
    void TearDown() override { server.reset(); }

    static inline std::unique_ptr<vevo::testsupport::PulseAudioServer> server;
};
