// Damaged archives of every format, made by a fixed-seed mutator: each must end in entries, an
// empty result or one of the readers' runtime errors, and the archive model load in a file set or
// a load error; never a crash, a hang or an out-of-bounds read (the sanitizer build runs this).
#include "archive_fixtures.hpp"

#include "framework/loading/archive.hpp"
#include "framework/loading/model_load_manager.hpp"

#include <gtest/gtest.h>

#include <random>

using namespace Tavrin::Selvo::Framework;
using fixtures::Filter;
using fixtures::Format;

namespace
{

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    const int edits = 1 + int(random() % 8);
    for (int i = 0; i < edits && !bytes.isEmpty(); ++i)
    {
        const qsizetype at = qsizetype(random() % std::uint32_t(bytes.size()));
        switch (random() % 5)
        {
        case 0: // flip a bit
            bytes[at] = char(bytes[at] ^ char(1 << (random() % 8)));
            break;
        case 1: // an extreme byte, where sizes and counts live
            bytes[at] = char((random() % 2) ? 0xFF : 0x00);
            break;
        case 2: // cut the tail
            bytes.truncate(at);
            break;
        case 3: // drop a run
            bytes.remove(at, qsizetype(1 + random() % 64));
            break;
        default: // repeat a run
            bytes.insert(at, bytes.mid(at, qsizetype(1 + random() % 64)));
            break;
        }
    }
    return bytes;
}

} // namespace

TEST(ArchiveMutation, DamagedArchivesOfEveryFormatNeverCrashTheReaders)
{
    const QByteArray modelJson =
        R"({"Version": 3, "FileReferences": {"Moc": "m.moc3", "Textures": ["t.png"]}})";
    const std::vector<fixtures::Entry> files{
        fixtures::file("m/m.model3.json", modelJson), fixtures::file("m/m.moc3", QByteArray(3000, 'm')),
        fixtures::file("m/t.png", QByteArray(5000, 't')),
        fixtures::file("m/m.vevo.json", R"({"major": 3, "minor": 0})"),
        fixtures::special("m/link", fixtures::Kind::Symlink, "/etc/passwd")};
    struct Seed
    {
        Format format;
        Filter filter;
    };
    std::vector<QByteArray> seeds;
    for (const Seed& s : {Seed{Format::Zip, Filter::None}, Seed{Format::SevenZip, Filter::None},
                          Seed{Format::Pax, Filter::Gzip}, Seed{Format::Pax, Filter::Bzip2},
                          Seed{Format::Pax, Filter::Xz}, Seed{Format::Ustar, Filter::None}})
        seeds.push_back(fixtures::writeArchive(s.format, s.filter, files));

    const QtMessageHandler previous = qInstallMessageHandler(&quiet);
    std::mt19937 random(20261219);
    int opened = 0;
    int loaded = 0;
    for (int round = 0; round < 400; ++round)
    {
        for (const QByteArray& seed : seeds)
        {
            const QByteArray bytes = mutate(seed, random);
            try
            {
                const std::vector<QString> names = entries(bytes);
                const auto unpacked = unzipOnMemory(bytes);
                ASSERT_EQ(unpacked.size(), qsizetype(names.size()));
                for (qsizetype i = 0; i < unpacked.size(); ++i)
                    ASSERT_EQ(unpacked[i].first, names[std::size_t(i)]);
                ++opened;
                if (zipModelLoad(unpacked, nullptr).has_value())
                    ++loaded;
            }
            catch (const std::runtime_error&)
            {
            }
        }
    }
    qInstallMessageHandler(previous);
    // The mutations must leave many archives readable, or the test proves little.
    EXPECT_GT(opened, 400);
    EXPECT_GT(loaded, 100);
}
