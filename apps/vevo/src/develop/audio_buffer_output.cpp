#include "develop/audio_buffer_output.hpp"

#include "develop/audio_decoding.hpp"
#include "develop/video_pipeline.hpp"

#include <QDebug>

#include <limits>

namespace Tavrin::Selvo::QtEx
{

AudioBufferOutput::AudioBufferOutput(const QAudioFormat& format, VideoPipeline* player)
    : QObject(player), m_format(format), m_player(player),
      m_decoder(new AudioFileDecoder(player->path(), format, this))
{
    connect(m_decoder, &AudioFileDecoder::bufferReady, this,
            [this](const QByteArray& samples, qint64 startUs)
            {
                if (m_retired)
                    return;
                m_buffers.append({samples, startUs / 1000});
                // Decoding may lag behind playback: what is already due goes at once.
                if (m_player->atEnd())
                    deliverUpTo(std::numeric_limits<qint64>::max());
                else if (m_player->isPlaying())
                    deliverUpTo(m_player->position());
            });
    connect(m_decoder, &AudioFileDecoder::noSound, this,
            [this]
            { qDebug() << "AudioBufferOutput: the file has no sound to decode:" << m_player->path(); });
    connect(m_decoder, &AudioFileDecoder::failed, this,
            [this](const QString& text)
            {
                if (m_retired || m_failed)
                    return;
                // A sound that was found and stops decoding is this output's failure, though the
                // player may play the file on.
                qWarning() << "AudioBufferOutput: the file's sound could not be decoded:" << text;
                m_failed = true;
                Q_EMIT failed(text);
            });
    connect(m_player, &VideoPipeline::positionChanged, this, &AudioBufferOutput::deliverUpTo);
    // The last position told may fall short of the last buffer's start.
    connect(m_player, &VideoPipeline::endOfMedia, this,
            [this] { deliverUpTo(std::numeric_limits<qint64>::max()); });
    m_decoder->start();
}

AudioBufferOutput::~AudioBufferOutput() = default;

QAudioFormat AudioBufferOutput::format() const
{
    return m_format;
}

void AudioBufferOutput::retire()
{
    m_retired = true;
    disconnect(m_player, nullptr, this, nullptr);
    disconnect(this, &AudioBufferOutput::audioBufferReceived, nullptr, nullptr);
    deleteLater();
}

void AudioBufferOutput::deliverUpTo(qint64 positionMs)
{
    if (positionMs < m_lastPosition)
    {
        // Sought back: from the first buffer that starts there.
        m_next = 0;
        while (m_next < m_buffers.size() && m_buffers[m_next].startMs < positionMs)
            ++m_next;
    }
    m_lastPosition = positionMs;
    while (!m_retired && m_next < m_buffers.size() && m_buffers[m_next].startMs <= positionMs)
    {
        // Copied first: a receiver may replace this output (a new format) while it is handled.
        const QByteArray samples = m_buffers[m_next++].samples;
        Q_EMIT audioBufferReceived(samples);
    }
}

} // namespace Tavrin::Selvo::QtEx
