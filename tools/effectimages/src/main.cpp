// Draws the effect layers' built-in pictures into the folder given: "noise.png", a tileable grey
// noise for texture composition, and the particle pictures (white, so that the layers tint them):
// snow flakes, dust motes, a soft circle, a star, a strip of confetti frames, a rain streak and rain drops.
// The pictures are the same on every run (a fixed seed).
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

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

// White of the given coverage, premultiplied.
QRgb white(float coverage, float shade = 1.0f)
{
    const int a = qBound(0, int(std::lround(coverage * 255)), 255);
    const int v = qBound(0, int(std::lround(coverage * shade * 255)), 255);
    return qRgba(v, v, v, a);
}

// A soft round mote: opaque in the middle, fading to nothing at the edge; hardness moves the fade
// outwards.
QImage mote(int side, float hardness)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const float centre = (side - 1) / 2.0f;
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            const float r = std::hypot(x - centre, y - centre) / (side / 2.0f);
            const float t = qBound(0.0f, (1 - r) / (1 - hardness), 1.0f);
            image.setPixel(x, y, white(t * t * (3 - 2 * t)));
        }
    }
    return image;
}

// A flake of six arms with side branches over a soft core; turn turns the flake a little so that
// the three flakes differ.
QImage flake(int side, double turn, int branches)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(turn);
    QRadialGradient core(0, 0, side * 0.2);
    core.setColorAt(0, QColor(255, 255, 255, 230));
    core.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(core);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(0, 0), side * 0.2, side * 0.2);
    painter.setPen(QPen(QColor(255, 255, 255, 235), side / 24.0, Qt::SolidLine, Qt::RoundCap));
    const double arm = side * 0.45;
    for (int k = 0; k < 6; ++k)
    {
        painter.drawLine(QPointF(0, 0), QPointF(0, -arm));
        for (int b = 1; b <= branches; ++b)
        {
            const double at = -arm * b / (branches + 1.0);
            const double length = arm * 0.25 * (branches + 1 - b) / branches;
            painter.drawLine(QPointF(0, at), QPointF(length, at - length));
            painter.drawLine(QPointF(0, at), QPointF(-length, at - length));
        }
        painter.rotate(60);
    }
    return image;
}

// A four-pointed sparkle with a bright centre.
QImage star(int side)
{
    QImage image = mote(side, 0.0f);
    const float centre = (side - 1) / 2.0f;
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            const float dx = std::abs(x - centre) / centre, dy = std::abs(y - centre) / centre;
            const float rays = std::max(std::max(0.0f, 1 - dx) * std::exp(-dy * 24),
                                        std::max(0.0f, 1 - dy) * std::exp(-dx * 24));
            const float glow = qAlpha(image.pixel(x, y)) / 255.0f;
            image.setPixel(x, y, white(std::min(1.0f, glow * glow * glow + rays)));
        }
    }
    return image;
}

// Confetti turning over: a strip of square frames of one paper rectangle, its width following the
// cosine of the turn, as the sprite painter plays it.
QImage confetti(int side, int frames)
{
    QImage image(side * frames, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < frames; ++f)
    {
        const double turn = 2 * M_PI * f / frames;
        const double width = std::max(1.0, std::abs(std::cos(turn)) * side * 0.8);
        const int shade = 170 + int(85 * std::abs(std::cos(turn)));
        painter.save();
        painter.translate(side * (f + 0.5), side / 2.0);
        painter.rotate(20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(shade, shade, shade));
        painter.drawRect(QRectF(-width / 2, -side * 0.2, width, side * 0.4));
        painter.restore();
    }
    return image;
}

// A falling streak, drawn along x (the painter turns it to the direction of motion): faint at the
// tail, bright at the head.
QImage streak(int length, int thickness)
{
    QImage image(length, thickness, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < thickness; ++y)
    {
        for (int x = 0; x < length; ++x)
        {
            const float across = 1 - std::abs(y - (thickness - 1) / 2.0f) / (thickness / 2.0f);
            const float along = float(x) / (length - 1);
            image.setPixel(x, y, white(std::max(0.0f, across) * along * along));
        }
    }
    return image;
}

// A water drop as the drop map reads it: coverage in the alpha, its height as the shade, highest a
// little above the centre so that the refraction has a direction.
QImage drop(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const float centre = (side - 1) / 2.0f;
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            const float r = std::hypot(x - centre, y - centre) / (side / 2.0f);
            const float coverage = qBound(0.0f, (1 - r) * 8, 1.0f);
            const float h = std::sqrt(std::max(0.0f, 1 - r * r)) * (0.75f + 0.25f * (centre - y) / centre);
            image.setPixel(x, y, white(coverage, qBound(0.0f, h, 1.0f)));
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
    const std::pair<const char*, QImage> pictures[] = {
        {"noise.png", noise()},
        {"snow2.png", mote(32, 0.3f)},
        {"circle.png", mote(32, 0.0f)},
        {"snow_texA_UP.png", flake(64, 0, 2)},
        {"snow_texB_UP.png", flake(64, 15, 1)},
        {"snow_texC_UP.png", mote(32, 0.5f)},
        {"dust_A.png", mote(16, 0.6f)},
        {"dust_C.png", mote(32, 0.2f)},
        {"dust_D.png", mote(64, 0.0f)},
        {"star.png", star(64)},
        {"confetti_B.png", confetti(32, 8)},
        {"raindrip.png", streak(64, 8)},
        {"raindrop.png", drop(16)},
        {"raindrop_large.png", drop(64)},
    };
    for (const auto& [name, picture] : pictures)
    {
        const QString file = folder.filePath(QString::fromLatin1(name));
        if (!picture.save(file))
        {
            std::fprintf(stderr, "vevo_effect_images: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
