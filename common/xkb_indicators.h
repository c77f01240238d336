#pragma once
// A connection of its own to the X server, watching the keyboard's Caps Lock and Num Lock
// indicators through the X keyboard extension. Kept apart from the Qt side so that Xlib's
// macros never meet Qt's names.
#include "lock_keys.h"

#include <memory>

struct _XDisplay;

namespace common {

class XkbIndicators
{
public:
    // Opens the display the application runs on; null where it does not open, has no
    // keyboard extension, or the suite is built without Xlib.
    static std::unique_ptr<XkbIndicators> open();
    ~XkbIndicators();   // closes the connection
    XkbIndicators(const XkbIndicators &) = delete;
    XkbIndicators &operator=(const XkbIndicators &) = delete;

    int socket() const;
    Locks locks() const { return locks_; }
    // Takes every event that has arrived, never waiting for one.
    void read();

private:
    XkbIndicators(_XDisplay *display, int eventBase);

    _XDisplay *display_;
    int eventBase_;
    int capsIndex_ = -1, numIndex_ = -1;
    Locks locks_;
};

} // namespace common
