#pragma once
// What the registration of models, items, backgrounds and effects shares with its callers: the
// icon sizes, the refusal of a folder without pictures and the crop of effect icons.

#include <QImage>
#include <QSize>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

inline const QSize modelIconSize(184, 240);
inline const QSize itemIconSize(184, 184);

} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

// Thrown by registerItem, and only there, for a folder that holds no readable picture.
class NoSequenceImageDir : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The part of the image given in fractions of its width and height; the whole image, with a
// warning, when the area leaves the image.
QImage cropImage(QImage image, float x, float y, float width, float height);

} // namespace Tavrin::Selvo::Vevo
