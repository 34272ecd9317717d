#include "card_editor/window/NotSaved.h"

#include "common/platform/MessageBox.h"

namespace NotSaved {

void report(MessageBox& messageBox, const QString& title, const QString& what, const QString& path,
            const QString& why, const QString& outcome) {
    const QString file = what.isEmpty() ? path : what + QStringLiteral(" into ") + path;
    const QString reason = why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')';
    messageBox.MsgBox(QStringLiteral("I couldn't write ") + file + reason + outcome,
                      MsgStyle::Exclamation, title);
}

QString listed(const QStringList& items) {
    if (items.size() < 2) {
        return items.value(0);
    }
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

} // namespace NotSaved
