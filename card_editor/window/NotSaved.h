#pragma once

#include <QString>
#include <QStringList>

class MessageBox;

// The one message a command shows when it could not store what it is for: the file, the
// system's reason and what that means for the user. The old file is still there.
namespace NotSaved {

// "I couldn't write " what " into " path " (" why ")" outcome; without what, the file alone;
// without why (each part of what has its own), no reason after the file.
void report(MessageBox& messageBox, const QString& title, const QString& what, const QString& path,
            const QString& why, const QString& outcome);

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items);

} // namespace NotSaved
