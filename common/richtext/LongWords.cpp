#include "common/richtext/LongWords.h"

#include <QTextBlock>
#include <QTextDocument>

namespace LongWords {

namespace {

// The blanks a line may break at; a no-break space joins the characters around it.
bool breaksLine(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

bool holdsLongRun(const QString& text) {
    int run = 0;
    for (const QChar c : text) {
        run = breaksLine(c) ? 0 : run + 1;
        if (run > LongestWrappedWord) {
            return true;
        }
    }
    return false;
}

} // namespace

bool found(const QTextDocument& document, int from, int to) {
    const QTextBlock last = document.findBlock(to);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        if (block.length() > LongestWrappedWord && holdsLongRun(block.text())) {
            return true;
        }
        if (block == last) {
            break;
        }
    }
    return false;
}

QTextOption::WrapMode wrapAfterChange(const QTextDocument& document, int from, int to,
                                      QTextOption::WrapMode current) {
    // Only a document wrapped anywhere needs a look at all of it, to see whether the long word
    // is gone.
    const bool anywhere = current == QTextOption::WrapAnywhere;
    const bool longWord =
        anywhere ? found(document, 0, document.characterCount()) : found(document, from, to);
    return longWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace LongWords
