// vevo_make_sample: writes the bundled sample character's model folder.
//
//   vevo_make_sample OUTDIR        the folder to fill (created when missing), e.g. .../vevo_sample
//   vevo_make_sample --texture FILE.png
//                                  only the atlas, for looking at the painting
#include "modelkit/sample.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    try
    {
        if (argc == 3 && std::string(argv[1]) == "--texture")
        {
            const std::vector<uint8_t> png = modelkit::encodePng(modelkit::sampleTexture());
            std::ofstream out(argv[2], std::ios::binary);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            if (!out)
            {
                std::fprintf(stderr, "vevo_make_sample: cannot write %s\n", argv[2]);
                return 1;
            }
            return 0;
        }
        if (argc != 2 || argv[1][0] == '-')
        {
            std::fprintf(stderr, "usage: vevo_make_sample OUTDIR | --texture FILE.png\n");
            return 2;
        }
        modelkit::writeSampleModel(argv[1]);
        return 0;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "vevo_make_sample: %s\n", e.what());
        return 1;
    }
}
