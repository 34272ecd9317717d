#include "programmer/window/GameFileMessages.h"

#include "common/platform/MessageBox.h"
#include "programmer/gamedata/GameFile.h"

void TellOpenResult(MessageBox& box, const GameData::OpenResult& result, bool atStart) {
    if (result.outcome == GameData::OpenResult::Unreadable) {
        // At start-up the empty new file is already open; otherwise the open game is kept.
        const QString instead =
            atStart ? QStringLiteral("I couldn't read the game file you had open last time, ") +
                          result.path + QStringLiteral(", so I've started a new, empty file.")
                    : QStringLiteral("I couldn't read the game file ") + result.path +
                          QStringLiteral(", so I've left everything as it was.");
        box.MsgBox(instead + QStringLiteral(" The system says: ") + result.reason +
                       QLatin1Char('.'),
                   MsgStyle::Exclamation, QStringLiteral("Can't read the game file"));
    } else if (result.incomplete()) {
        box.MsgBox(QStringLiteral("The game file ") + result.path +
                       QStringLiteral(" is incomplete: it has %1 of the %2 lines every game file "
                                      "has. I've read what is there and left the rest of the "
                                      "programming blank. If you save it, I'll write it as a "
                                      "whole game file.")
                           .arg(result.lines)
                           .arg(GameFile::FixedLines),
                   MsgStyle::Exclamation, QStringLiteral("Incomplete game file"));
    }
}
