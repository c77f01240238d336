#include "xkb_indicators.h"

#ifdef HAVE_XKB_INDICATORS

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// After every Qt header: Xlib defines macros such as KeyPress and None.
#include <X11/XKBlib.h>

namespace common {

namespace {

// The indicator's index, or -1 where the keyboard has none of that name.
int indicatorIndex(Display *display, const char *name)
{
    const Atom atom = XInternAtom(display, name, True);
    int index = -1;
    if (atom == None || !XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr))
        return -1;
    return index;
}

} // namespace

std::unique_ptr<XkbIndicators> XkbIndicators::open()
{
    // The display Qt itself opened; $DISPLAY where Qt gives none.
    const char *name = nullptr;
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (x11->display())
            name = XDisplayString(x11->display());
    int eventBase = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion, reason = 0;
    Display *display = XkbOpenDisplay(const_cast<char *>(name), &eventBase, &error, &major, &minor, &reason);
    if (!display)
        return nullptr;
    std::unique_ptr<XkbIndicators> keyboard(new XkbIndicators(display, eventBase));
    keyboard->read();   // events Xlib queued while the state was asked for
    return keyboard;
}

XkbIndicators::XkbIndicators(Display *display, int eventBase) : display_(display), eventBase_(eventBase)
{
    XkbSelectEventDetails(display_, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask,
                          XkbAllIndicatorsMask);
    capsIndex_ = indicatorIndex(display_, "Caps Lock");
    numIndex_ = indicatorIndex(display_, "Num Lock");
    unsigned state = 0;
    if (XkbGetIndicatorState(display_, XkbUseCoreKbd, &state) == Success)
        locks_ = locksFromIndicators(state, capsIndex_, numIndex_);
}

XkbIndicators::~XkbIndicators()
{
    XCloseDisplay(display_);
}

int XkbIndicators::socket() const
{
    return ConnectionNumber(display_);
}

void XkbIndicators::read()
{
    // XPending reads what the socket holds and never blocks.
    while (XPending(display_) > 0) {
        XkbEvent event;
        XNextEvent(display_, &event.core);
        if (event.type == eventBase_ && event.any.xkb_type == XkbIndicatorStateNotify)
            locks_ = locksFromIndicators(event.indicators.state, capsIndex_, numIndex_);
    }
}

} // namespace common

#else

// Built without Xlib: no display opens, so nothing else is ever called.
namespace common {

std::unique_ptr<XkbIndicators> XkbIndicators::open() { return nullptr; }
XkbIndicators::~XkbIndicators() = default;
int XkbIndicators::socket() const { return -1; }
void XkbIndicators::read() {}

} // namespace common

#endif
