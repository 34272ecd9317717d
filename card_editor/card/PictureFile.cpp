#include "card_editor/card/PictureFile.h"

#include "common/platform/FileSystem.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace PictureFile {

namespace {

constexpr qint64 Megabyte = 1024 * 1024;
constexpr qint64 MostPixelsPerByte = 4096;

// Qt refuses to decode an image that needs more than its allocation limit (128 MB unless
// raised). A picture that can only be read whole gets just the room it needs, and only while
// it is read.
class AllocationLimit {
public:
    explicit AllocationLimit(qint64 bytes) : saved_(QImageReader::allocationLimit()) {
        const qint64 megabytes = (std::min(bytes, MostPixels * 4) + Megabyte - 1) / Megabyte;
        if (saved_ > 0 && megabytes > saved_) {
            QImageReader::setAllocationLimit(int(megabytes));
        }
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(saved_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int saved_;
};

// The size shrunk to fit a side-by-side square, aspect kept, never below one pixel.
QSize fitted(QSize size, int side) {
    const int longest = std::max(size.width(), size.height());
    if (longest <= side) {
        return size;
    }
    const double factor = double(side) / longest;
    return {std::max(1, int(std::lround(size.width() * factor))),
            std::max(1, int(std::lround(size.height() * factor)))};
}

// The largest size the JPEG decoder makes directly (in eighths of the whole, rounded up) that
// fits the square; one eighth when none does. Asked for this size, Qt's decoder scales while
// it decodes and, when the sides divide by eight as a camera's do, resamples nothing after,
// which is several times faster and smaller than any other size.
QSize jpegSize(QSize size, int side) {
    for (qint64 eighths = 8; eighths > 1; --eighths) {
        const qint64 width = (size.width() * eighths + 7) / 8;
        const qint64 height = (size.height() * eighths + 7) / 8;
        if (width <= side && height <= side) {
            // Asking for the rounded-down size keeps the decoder at these eighths.
            return {int(size.width() * eighths / 8), int(size.height() * eighths / 8)};
        }
    }
    return {std::max(1, size.width() / 8), std::max(1, size.height() / 8)};
}

qint64 bytesFor(QSize size, QImage::Format format) {
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 perPixel = std::max(4, (bits + 7) / 8);
    return qint64(size.width()) * size.height() * perPixel;
}

std::optional<QByteArray> fileBytes(const QString& path) {
    if (path.isEmpty() || !FileSystem::fileExists(path)) {
        return std::nullopt;
    }
    return FileSystem::readFile(path);
}

} // namespace

QImage fromBytes(const QByteArray& bytes, int longestSide) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return QImage();
    }
    QImageReader reader(&buffer);
    const QSize whole = reader.size(); // from the header alone
    QSize decoded = whole;
    if (whole.isValid()) {
        // A header can claim any size. A picture larger than Qt reads unaided must come in a
        // file that can hold that many pixels however well compressed (a one-colour PNG or
        // GIF holds a few thousand a byte at most, a JPEG a few hundred), so a few bytes
        // never cost hundreds of megabytes.
        const qint64 pixels = qint64(whole.width()) * whole.height();
        const qint64 qtLimit = QImageReader::allocationLimit() * Megabyte;
        const bool beyondQt = qtLimit > 0 && bytesFor(whole, reader.imageFormat()) > qtLimit;
        if (pixels > MostPixels ||
            (beyondQt && pixels > qint64(bytes.size()) * MostPixelsPerByte)) {
            return QImage();
        }
        if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
            decoded = reader.format() == "jpeg" ? jpegSize(whole, longestSide)
                                                : fitted(whole, longestSide);
            if (decoded != whole) {
                reader.setScaledSize(decoded);
            }
        }
    }
    QImage image;
    {
        const AllocationLimit limit(decoded.isValid() ? bytesFor(decoded, reader.imageFormat())
                                                      : 0);
        image = reader.read();
    }
    const QSize shown = fitted(image.size(), longestSide);
    if (!image.isNull() && shown != image.size()) {
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QImage read(const QString& path, int longestSide) {
    const std::optional<QByteArray> bytes = fileBytes(path);
    return bytes ? fromBytes(*bytes, longestSide) : QImage();
}

QImage readWhole(const QString& path) {
    const std::optional<QByteArray> bytes = fileBytes(path);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

} // namespace PictureFile
