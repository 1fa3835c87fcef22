#pragma once

// The wait cursor around a lengthy operation; the two calls always pair.
void showWaitCursor();
void restoreWaitCursor();

// The wait cursor for the life of the object, restored on every way out.
class WaitCursor
{
public:
    WaitCursor() { showWaitCursor(); }
    ~WaitCursor() { restoreWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
