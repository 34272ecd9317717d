#pragma once

#include <QCursor>

#include <vector>

// Shows the busy pointer over the whole program while it lives: around work that keeps the
// window from answering for a while, such as opening a large file.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Takes any busy pointer away while it lives, for a window that waits for the user (a file
// dialog, a message) in the middle of such work; the busy pointer comes back after it.
class UserPointer {
public:
    UserPointer();
    ~UserPointer();
    UserPointer(const UserPointer&) = delete;
    UserPointer& operator=(const UserPointer&) = delete;

private:
    std::vector<QCursor> lifted_; // innermost first
};
