#pragma once
// Driving a run of Ziruzevuror as a user would.
#include "program.h"

#include "common/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using common::testing::window;

template <class T = QWidget>
T *control(QWidget *window, const char *name)
{
    T *c = window->findChild<T *>(QString::fromUtf8(name));
    if (!c)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return c;
}

inline void click(QWidget *window, const char *button)
{
    control<QAbstractButton>(window, button)->click();
}

// Picks the program window on Form2 by its option and confirms; returns it.
inline QWidget *open(int choice)
{
    QWidget *selection = window("Form2");
    click(selection, qPrintable(QStringLiteral("Option%1").arg(choice)));
    click(selection, "Command1");
    return window(QStringLiteral("Form%1").arg(choice + 2));
}

inline void type(QWidget *window, const char *box, const QString &text)
{
    control<QLineEdit>(window, box)->setText(text);
}

// The surface's operation record since recording began.
inline QStringList record(QWidget *surface)
{
    QStringList ops;
    QMetaObject::invokeMethod(surface, "operations", Q_RETURN_ARG(QStringList, ops));
    return ops;
}
