#pragma once
// What the tests of every program use to drive windows as a user would.
#include <QApplication>
#include <QWidget>

namespace common::testing {

// The top-level window of this name, or null while it does not exist.
inline QWidget *window(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && !w->parentWidget())
            return w;
    return nullptr;
}

// A control of a window by its name; null when either is missing.
template <class T>
T *control(const QString &windowName, const QString &controlName)
{
    QWidget *w = window(windowName);
    return w ? w->findChild<T *>(controlName) : nullptr;
}

} // namespace common::testing
