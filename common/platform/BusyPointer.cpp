#include "common/platform/BusyPointer.h"

#include <QGuiApplication>

BusyPointer::BusyPointer() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyPointer::~BusyPointer() {
    QGuiApplication::restoreOverrideCursor();
}

UserPointer::UserPointer() {
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        lifted_.push_back(*cursor);
        QGuiApplication::restoreOverrideCursor();
    }
}

UserPointer::~UserPointer() {
    for (auto cursor = lifted_.rbegin(); cursor != lifted_.rend(); ++cursor) {
        QGuiApplication::setOverrideCursor(*cursor);
    }
}
