#pragma once
// The input box: a small application-modal dialog with a prompt, one line of text and OK and
// Cancel buttons, at a given place on the screen. It does not block the caller: the handler
// that asks returns, and the answer comes to a function once the user has given it, so no
// event loop ever runs inside a handler.
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace common {

struct InputBoxText {
    QString prompt;
    QString title;
    QString defaultText;
    QPoint place;   // top-left corner on the screen, in twips
};

// Shows the box over `owner` (which owns it while it is open). Return or OK gives the typed
// text; Cancel, Escape or the close box give no text. `answered` runs once, after the box
// is gone.
void askInput(QWidget *owner, const InputBoxText &box,
              std::function<void(std::optional<QString>)> answered);

} // namespace common
