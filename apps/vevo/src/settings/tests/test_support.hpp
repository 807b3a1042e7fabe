#pragma once
// Temporary files and settings.ini texts for the settings tests.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <vevo/testsupport/png_bytes.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Colours in failure messages by their name, "invalid" for the invalid colour.
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << (colour.isValid() ? colour.name(QColor::HexArgb).toStdString() : std::string("invalid"));
}

namespace Tavrin::Selvo::Testing
{

// Writes the bytes, making the file's folder first.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small green picture written as a PNG file.
inline void writePng(const QString& path, QSize size = {4, 4})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

// A picture of one colour as the bytes of a PNG file, as a download or an archive holds it.
inline QByteArray pngBytes(int width = 2, int height = 2, QImage::Format format = QImage::Format_ARGB32,
                           const QColor& colour = Qt::blue)
{
    return vevo::testsupport::pngBytes(width, height, format, colour);
}

// The INI text as sections of "key=value" lines, in file order.
struct IniSection
{
    QString name;
    QStringList keys;
    QStringList lines;
};

inline QList<IniSection> parseIni(const QByteArray& text)
{
    QList<IniSection> sections;
    for (const QByteArray& raw : text.split('\n'))
    {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
        {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']'))
        {
            sections.append({line.mid(1, line.size() - 2), {}, {}});
            continue;
        }
        if (sections.isEmpty())
        {
            sections.append({QStringLiteral("General"), {}, {}});
        }
        sections.last().keys.append(line.section(u'=', 0, 0));
        sections.last().lines.append(line);
    }
    return sections;
}

inline const IniSection* findSection(const QList<IniSection>& sections, const QString& name)
{
    for (const IniSection& section : sections)
    {
        if (section.name == name)
        {
            return &section;
        }
    }
    return nullptr;
}

} // namespace Tavrin::Selvo::Testing
