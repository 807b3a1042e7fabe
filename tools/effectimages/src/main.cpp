// Draws the effect layers' built-in pictures into the folder given: "noise.png", a tileable grey
// noise for texture composition. The pictures are the same on every run (a fixed seed).
#include <QDir>
#include <QImage>

#include <cstdio>
#include <random>

namespace
{

// Value noise of two octaves on a 256-pixel torus, so that tiles meet without a seam.
QImage noise()
{
    constexpr int side = 256;
    std::mt19937 random(20261220u);
    std::uniform_int_distribution<int> grey(0, 255);
    QImage coarse(side / 4, side / 4, QImage::Format_Grayscale8);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            coarse.scanLine(y)[x] = uchar(grey(random));
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            const int cx = x / 4, cy = y / 4;
            const float tx = (x % 4) / 4.0f, ty = (y % 4) / 4.0f;
            auto at = [&coarse](int u, int v)
            { return float(coarse.constScanLine(v % coarse.height())[u % coarse.width()]); };
            const float smooth = (at(cx, cy) * (1 - tx) + at(cx + 1, cy) * tx) * (1 - ty) +
                                 (at(cx, cy + 1) * (1 - tx) + at(cx + 1, cy + 1) * tx) * ty;
            const int v = qBound(0, int(smooth * 0.6f + grey(random) * 0.4f), 255);
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: vevo_effect_images OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
    {
        std::fprintf(stderr, "vevo_effect_images: cannot make %s\n", argv[1]);
        return 1;
    }
    const QString file = folder.filePath(QStringLiteral("noise.png"));
    if (!noise().save(file))
    {
        std::fprintf(stderr, "vevo_effect_images: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
