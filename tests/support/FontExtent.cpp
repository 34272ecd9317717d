#include "tests/support/FontExtent.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>

namespace {

// DejaVu Sans, per pixel of its size: the mean advance over Sentence, plain and bold, and the
// line height, with a little room for hinting.
constexpr double PlainAdvance = 0.5;
constexpr double BoldAdvance = 0.566;
constexpr double LineHeight = 1.165;

// Captions of this kind: a monospaced face widens them more than a pangram shows.
QString sentence() {
    return QStringLiteral("Print the key assignments of a game file, with the description of "
                          "each button in all 5 modes: Radar/Target.");
}

// Whether the face at this pixel size takes no more room than DejaVu Sans at the nominal one.
bool withinBounds(QFont face, int pixels, int nominal) {
    const QString text = sentence();
    for (const bool bold : {false, true}) {
        face.setBold(bold);
        face.setPixelSize(pixels);
        const QFontMetricsF metrics(face);
        const double advance = metrics.horizontalAdvance(text) / text.size();
        // Whole pixels: the height may round up by one.
        if (advance > (bold ? BoldAdvance : PlainAdvance) * nominal ||
            metrics.height() > LineHeight * nominal + 1) {
            return false;
        }
    }
    return true;
}

} // namespace

void LimitApplicationFontExtent() {
    QFont font = QApplication::font();
    const int nominal = QFontInfo(font).pixelSize();
    int pixels = nominal;
    while (pixels > nominal / 2 && !withinBounds(font, pixels, nominal)) {
        --pixels;
    }
    if (pixels == nominal) {
        return;
    }
    // Sizes stay in points where they were, as the windows derive their fonts from them.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * pixels / nominal);
    } else {
        font.setPixelSize(pixels);
    }
    QApplication::setFont(font);
}
