#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

// A picture file's bytes: red on the left half, blue on the right.
inline QByteArray halvesPicture(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG as a phone takes it today: 8000 x 6000 pixels (48 megapixels), more than Qt's image
// reader decodes whole. Made once per program, as encoding it takes a while.
inline const QByteArray& phonePhoto() {
    static const QByteArray bytes = halvesPicture({8000, 6000}, "JPG");
    return bytes;
}
