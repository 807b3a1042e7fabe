#pragma once
// For the window tests that list microphones: one private sound server per test process, up
// before the program first lists the devices, with the named microphones on it.

#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace vevo::testsupport
{

class MicrophonesEnvironment : public ::testing::Environment
{
public:
    struct Microphone
    {
        QString name;
        bool makeDefault = false;
        QString description;
    };

    explicit MicrophonesEnvironment(std::vector<Microphone> microphones)
        : m_microphones(std::move(microphones))
    {
    }

    void SetUp() override
    {
        server = std::make_unique<PulseAudioServer>();
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        for (const Microphone& microphone : m_microphones)
            ASSERT_TRUE(
                server->addMicrophone(microphone.name, microphone.makeDefault, microphone.description));
    }
    void TearDown() override { server.reset(); }

    // The test's server, to kill and start again.
    static inline std::unique_ptr<PulseAudioServer> server;

private:
    std::vector<Microphone> m_microphones;
};

} // namespace vevo::testsupport
