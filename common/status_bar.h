#pragma once
// The status bar along the bottom of a window: fixed panels of time, date, text, Caps Lock,
// Num Lock or nothing. Each panel is a child QLabel named Panel1 ... PanelN.
#include "lock_keys.h"
#include "style.h"

#include <QLabel>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <initializer_list>

namespace common {

struct Panel {
    enum Kind { Time, Date, Text, CapsLock, NumLock, Empty };
    Kind kind;
    const char *text = nullptr;      // for Text panels
    const char *tooltip = nullptr;
    int width = 2540;                // hundredths of a millimetre
};

// How a lock panel shows its lock: always its name, black while the lock is on and greyed
// while it is off.
struct LockLook {
    QString text;
    bool enabled = false;
};
LockLook lockLook(Panel::Kind kind, Locks locks);

class StatusBar : public QWidget
{
public:
    // Docked at the bottom of the window, the given height in twips.
    StatusBar(QWidget *window, const char *name, std::initializer_list<Panel> panels,
              FontSpec font, int heightTwips = 375);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    void dock();
    void showLocks(Locks locks);

    QList<QPair<Panel::Kind, QLabel *>> panels_;
    QTimer clock_;
};

} // namespace common
