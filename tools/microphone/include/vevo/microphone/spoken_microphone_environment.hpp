#pragma once
// For the tests that speak into the program: one private sound server per test process, up
// before Qt Multimedia first lists the devices, with a stand-in microphone of the given name as
// the default input and a sentence spoken into a WAV file it can play.

#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace vevo::microphone
{

class SpokenMicrophoneEnvironment : public ::testing::Environment
{
public:
    // silence: the seconds of silence after the sentence.
    SpokenMicrophoneEnvironment(QString microphoneName, QString sentence, double silence)
        : m_microphoneName(std::move(microphoneName)), m_sentence(std::move(sentence)), m_silence(silence)
    {
    }

    void SetUp() override
    {
        server = std::make_unique<vevo::testsupport::PulseAudioServer>();
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        microphone = std::make_unique<VirtualMicrophone>(*server, m_microphoneName);
        ASSERT_TRUE(microphone->isReady());
        sounds = std::make_unique<QTemporaryDir>();
        QString error;
        ASSERT_TRUE(speechToWav(m_sentence, QStringLiteral("en"), speech(), m_silence, &error))
            << error.toStdString();
    }
    void TearDown() override
    {
        microphone.reset();
        server.reset();
        sounds.reset();
    }

    // The spoken sentence's file.
    static QString speech() { return sounds->filePath(QStringLiteral("speech.wav")); }

    static inline std::unique_ptr<vevo::testsupport::PulseAudioServer> server;
    static inline std::unique_ptr<VirtualMicrophone> microphone;
    static inline std::unique_ptr<QTemporaryDir> sounds;

private:
    QString m_microphoneName;
    QString m_sentence;
    double m_silence;
};

} // namespace vevo::microphone
