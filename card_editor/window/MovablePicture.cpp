#include "card_editor/window/MovablePicture.h"

#include "card_editor/card/PictureFile.h"

#include <QMouseEvent>
#include <QPainter>

MovablePicture::MovablePicture(QWidget* parent) : QWidget(parent) {}

void MovablePicture::setPicture(const QImage& picture) {
    picture_ = picture;
    shrunk_ = QPixmap();
    update();
}

void MovablePicture::clearPicture() {
    setPicture(QImage());
}

bool MovablePicture::loadPicture(const QString& path) {
    QImage loaded = readPicture(path);
    if (loaded.isNull()) {
        return false;
    }
    setPicture(loaded);
    return true;
}

QImage MovablePicture::readPicture(const QString& path) {
    return PictureFile::read(path, PictureFile::CardSide);
}

void MovablePicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (pixels.width() > picture_.width() || pixels.height() > picture_.height() ||
        pixels.isEmpty()) {
        // Enlarged: drawn straight, so a rectangle of any size costs only what is painted.
        painter.drawImage(rect(), picture_);
        return;
    }
    if (shrunk_.size() != pixels) {
        shrunk_ = QPixmap::fromImage(
            picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        shrunk_.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawPixmap(rect(), shrunk_);
}

void MovablePicture::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void MovablePicture::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void MovablePicture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void MovablePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
