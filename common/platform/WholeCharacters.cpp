#include "common/platform/WholeCharacters.h"

namespace WholeCharacters {

QString left(const QString& text, qsizetype n) {
    if (n >= text.size()) {
        return text;
    }
    if (n > 0 && text.at(n - 1).isHighSurrogate()) {
        --n;
    }
    return text.left(n);
}

QString right(const QString& text, qsizetype n) {
    if (n >= text.size()) {
        return text;
    }
    if (n > 0 && text.at(text.size() - n).isLowSurrogate()) {
        --n;
    }
    return text.right(n);
}

} // namespace WholeCharacters
