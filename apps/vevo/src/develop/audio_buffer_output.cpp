#include "develop/audio_buffer_output.hpp"

#include "develop/audio_decoding.hpp"

#include <QAudioDecoder>
#include <QDebug>
#include <QMediaPlayer>

#include <limits>

namespace Tavrin::Selvo::QtEx
{

AudioBufferOutput::AudioBufferOutput(const QAudioFormat& format, QMediaPlayer* player)
    : QObject(player), m_format(format), m_player(player), m_decoder(new QAudioDecoder(this))
{
    m_decoder->setAudioFormat(m_format);
    connect(m_decoder, &QAudioDecoder::bufferReady, this,
            [this]
            {
                if (m_retired)
                    return;
                while (m_decoder->bufferAvailable())
                {
                    const QAudioBuffer buffer = m_decoder->read();
                    if (buffer.isValid())
                        m_buffers.append(buffer);
                }
                // Decoding may lag behind playback: what is already due goes at once.
                if (m_player->playbackState() == QMediaPlayer::PlayingState ||
                    m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
                    deliverUpTo(m_player->mediaStatus() == QMediaPlayer::EndOfMedia ? m_player->duration()
                                                                                    : m_player->position());
            });
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this](QAudioDecoder::Error error)
            {
                if (m_retired || m_failed)
                    return;
                // A file without audio has nothing to decode; a sound that was found and stops
                // decoding is this decoder's failure, though the player may play the file on.
                if (!m_player->hasAudio() && m_buffers.isEmpty())
                {
                    qDebug() << "AudioBufferOutput: audio decoding failed:" << error
                             << m_decoder->errorString();
                    return;
                }
                qWarning() << "AudioBufferOutput: the file's sound could not be decoded:" << error
                           << m_decoder->errorString();
                m_failed = true;
                Q_EMIT failed(m_decoder->errorString());
            });
    connect(m_player, &QMediaPlayer::positionChanged, this, &AudioBufferOutput::deliverUpTo);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status)
            {
                // The last position report may fall short of the last buffer's start.
                if (status == QMediaPlayer::EndOfMedia)
                    deliverUpTo(std::numeric_limits<qint64>::max());
            });
    connect(m_player, &QMediaPlayer::sourceChanged, this, &AudioBufferOutput::decodeSource);
    decodeSource();
}

AudioBufferOutput::~AudioBufferOutput()
{
    m_decoder->stop();
}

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

bool AudioBufferOutput::isRetired() const
{
    return m_retired;
}

AudioBufferOutput* AudioBufferOutput::of(const QMediaPlayer& player)
{
    for (auto* output : player.findChildren<AudioBufferOutput*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (!output->isRetired())
            return output;
    }
    return nullptr;
}

void AudioBufferOutput::decodeSource()
{
    m_decoder->stop();
    m_buffers.clear();
    m_next = 0;
    m_lastPosition = 0;
    if (m_player->source().isEmpty())
        return;
    m_decoder->setSource(m_player->source());
    startAudioDecoder(*m_decoder);
}

void AudioBufferOutput::deliverUpTo(qint64 positionMs)
{
    if (positionMs < m_lastPosition)
    {
        // Sought back: from the first buffer that starts there.
        m_next = 0;
        while (m_next < m_buffers.size() && m_buffers[m_next].startTime() / 1000 < positionMs)
            ++m_next;
    }
    m_lastPosition = positionMs;
    while (!m_retired && m_next < m_buffers.size() && m_buffers[m_next].startTime() / 1000 <= positionMs)
    {
        // Copied first: a receiver may replace this output (a new format) while it is handled.
        const QAudioBuffer buffer = m_buffers[m_next++];
        Q_EMIT audioBufferReceived(buffer);
    }
}

} // namespace Tavrin::Selvo::QtEx
