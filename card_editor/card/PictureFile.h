#pragma once

#include <QImage>
#include <QString>

class QByteArray;

// Picture files as the card shows and prints them. A phone photo has far more pixels than a
// card can use, so a picture is read at the size it is used at rather than whole: a JPEG is
// scaled by its decoder while it decodes, anything else after reading.
namespace PictureFile {

// The longest side a picture on the card is kept at. A whole card, 712 pixels high at 96 dpi
// (7.4 in), is 4450 printer pixels high at 600 dpi, so a picture of this size prints sharp
// wherever and however large it is placed on the card, and costs at most 88 MB.
constexpr int CardSide = 4800;

// The most pixels a picture file may have; a larger one is refused unread.
constexpr qint64 MostPixels = 200'000'000;

// The picture the bytes hold, shrunk to fit a longestSide square with its aspect kept (never
// enlarged); a null image when they hold no picture, one of more than MostPixels, or a header
// claiming far more pixels than the bytes could hold.
QImage fromBytes(const QByteArray& bytes, int longestSide);

// The same for a file. Pipes and devices are refused, so this never waits.
QImage read(const QString& path, int longestSide);

// The picture in a file at its own size (for a picture whose size is what it is shown at), or
// a null image.
QImage readWhole(const QString& path);

} // namespace PictureFile
