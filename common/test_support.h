#pragma once
// What the tests of every program use to drive windows as a user would.
#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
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

// The lines of a surface's operation record for one kind of operation ("line", "point", ...).
inline QStringList operationsOf(const QStringList &record, const QString &kind)
{
    QStringList found;
    const QString head = kind + QLatin1Char(' ');
    for (const QString &line : record)
        if (line.startsWith(head))
            found << line;
    return found;
}

// The operations of a record that pass a coordinate that is not a finite number.
inline QStringList notFinite(const QStringList &record)
{
    static const QRegularExpression number(QStringLiteral("(^| )[+-]?(inf|nan)( |$)"));
    QStringList found;
    for (const QString &line : record)
        if (!line.startsWith(QLatin1String("text ")) && line.contains(number))
            found << line;
    return found;
}

} // namespace common::testing
