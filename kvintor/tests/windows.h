#pragma once
// Finding a run's windows and their controls by name, as the tests drive them.
#include <QApplication>
#include <QWidget>

inline QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}
