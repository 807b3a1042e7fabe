// modelkit: writes one of the preset models as a moc3 file.
#include "modelkit/modelkit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace
{

// Turns a command line into one library call: main reads the command word, then the options in any
// order into a preset name, an output path and a WriteOptions, and only then looks at the command.
// A bad option therefore ends even "help" with status 2. "write" builds the image in memory and
// streams it to the output file, while "describe" only prints sizes and counts. Library
// exceptions, such as the one for an unknown preset, end in main's handler with status 1.
void usage(std::ostream& out)
{
    out << "usage:\n"
           "  modelkit write --preset NAME [--version N] [--big-endian] [--packed] [--share-runs] -o FILE\n"
           "  modelkit describe [--preset NAME] [--version N]\n"
           "  modelkit help\n"
           "presets:";
    for (const std::string& n : modelkit::presetNames())
        out << " " << n;
    out << "\nversion: 1 to 6 (default 4); --packed writes sections without alignment padding;\n"
           "--share-runs writes equal UV, index, mask and key shape runs once\n";
}

// Writes the image in memory with default options apart from the version, so --big-endian,
// --packed and --share-runs do not change the reported size. The version goes to both the preset
// and the writer, because a preset's content may depend on it.
int describe(const std::string& presetName, int version)
{
    const modelkit::ModelDesc m = modelkit::preset(presetName, version);
    modelkit::WriteOptions o;
    o.version = version;
    const std::vector<uint8_t> image = modelkit::writeMoc3(m, o);
    std::cout << "preset " << presetName << ", version " << version << ", " << image.size() << " bytes\n";
    std::cout << "parameters " << m.parameters.size() << ", parts " << m.parts.size() << ", deformers "
              << m.deformers.size() << ", drawables " << m.drawables.size() << ", seams " << m.seams.size()
              << ", draw order groups " << m.drawOrderGroups.size() << ", offscreens " << m.offscreens.size()
              << "\n";
    std::cout << "counts:";
    for (int c = 0; c < modelkit::countTableEntries(version); ++c)
    {
        // Only non-zero entries are printed, so an entry missing from the line has count 0.
        const int32_t n = modelkit::count(image, c);
        if (n != 0)
            std::cout << " C" << c << "=" << n;
    }
    std::cout << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        usage(std::cerr);
        return 2;
    }
    const std::string command = argv[1];
    std::string presetName = "simple";
    std::string output;
    modelkit::WriteOptions options;
    for (int i = 2; i < argc; ++i)
    {
        const std::string a = argv[i];
        // Captures i by reference: taking the value moves the loop past it, so it is not read as
        // an option next. It exits directly because a lambda cannot return from main.
        auto value = [&]() -> std::string
        {
            if (i + 1 >= argc)
            {
                std::cerr << "modelkit: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--preset")
        {
            presetName = value();
        }
        else if (a == "--version")
        {
            const std::string v = value();
            char* end = nullptr;
            options.version = static_cast<int>(std::strtol(v.c_str(), &end, 10));
            // The first test catches text without a leading number ("" or "x"), the second
            // trailing characters ("4x"). Only the syntax is checked here, not the range 1 to 6.
            if (end == v.c_str() || *end != '\0')
            {
                std::cerr << "modelkit: --version wants a number\n";
                return 2;
            }
        }
        else if (a == "--big-endian")
        {
            options.bigEndian = true;
        }
        else if (a == "--packed")
        {
            options.sectionAlignment = 1;
        }
        else if (a == "--share-runs")
        {
            options.shareRuns = true;
        }
        else if (a == "-o" || a == "--output")
        {
            output = value();
        }
        else
        {
            std::cerr << "modelkit: unknown argument " << a << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    try
    {
        if (command == "help" || command == "--help" || command == "-h")
        {
            usage(std::cout);
            return 0;
        }
        if (command == "describe")
            return describe(presetName, options.version);
        if (command != "write")
        {
            std::cerr << "modelkit: unknown command " << command << "\n";
            usage(std::cerr);
            return 2;
        }
        if (output.empty())
        {
            std::cerr << "modelkit: write needs -o FILE\n";
            return 2;
        }
        const std::vector<uint8_t> image =
            modelkit::writeMoc3(modelkit::preset(presetName, options.version), options);
        std::ofstream out(output, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        // Closing flushes the buffered bytes, so a full disk may show up only now. The stream
        // keeps its failure state, which lets the one test below cover open, write and flush.
        out.close();
        if (!out)
        {
            std::cerr << "modelkit: cannot write " << output << "\n";
            return 1;
        }
        std::cout << output << ": " << image.size() << " bytes, moc3 version " << options.version
                  << (options.bigEndian ? ", big-endian" : "") << "\n";
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
