#pragma once

#include "programmer/gamedata/GameData.h"

class MessageBox;

// Tells the user when a game file did not open whole: it could not be read (atStart: it was the
// last file, reopened at start-up), or it was cut short. A whole file or a cancelled dialog says
// nothing.
void TellOpenResult(MessageBox& box, const GameData::OpenResult& result, bool atStart);
