#pragma once
// Drives REZU's windows as a pupil would, from a short script, and checks what they show.
//
// Script steps, separated by blanks:
//   type:Иван_Петров   types into the start window's name box ('_' is a blank)
//   start              the start button          continue   the continue button
//   open3              task button 3             pick2      answer option 2
//   confirm            first-attempt button      again      second-attempt button
//   R3  open 3, pick its right option, confirm (a point)
//   F3  open 3, pick a wrong option, confirm (the hint)
//   H3  F3, then pick the right option and confirm again (half a point)
//   Z3  F3, then confirm the wrong option again (nothing)
//
// Checks: "Text3=0,5" (text of a box or label), "Command5 disabled", "Label3 visible",
// "hidden", "enabled", "checked", "unchecked", "focused", "Image2 width 1575" (twips),
// "Image1 shows 1/3" (picture 3 of image list 1); a name without a window is Form2's,
// "Form1.Text1=" names the start window's.
#include "../program.h"
#include "../scoring.h"
#include "pictures/pictures.h"

#include "common/controls.h"
#include "common/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace rezu_test {

using common::testing::window;

// A control as "Form1.Text1", or as "Text3" for Form2's; null when either is missing.
inline QWidget *control(const QString &path)
{
    const int dot = path.indexOf(QLatin1Char('.'));
    const QString form = dot < 0 ? QStringLiteral("Form2") : path.left(dot);
    const QString name = dot < 0 ? path : path.mid(dot + 1);
    return common::testing::control<QWidget>(form, name);
}

inline void click(const QString &path)
{
    auto *b = qobject_cast<QAbstractButton *>(control(path));
    QVERIFY2(b, qPrintable(path));
    b->click();   // does nothing when the button is hidden or disabled, as for a pupil
}

inline qint16 wrongOption(int task)
{
    return qint16(formula_test::rightOptions[task] % 4 + 1);
}

inline void pick(int option)
{
    click(QStringLiteral("Option%1").arg(option));
}

inline void step(const QString &s)
{
    const int k = s.size() > 1 ? s.mid(1).toInt() : 0;
    if (s.startsWith(QLatin1String("type:"))) {
        auto *box = qobject_cast<QLineEdit *>(control(QStringLiteral("Form1.Text1")));
        QVERIFY(box);
        box->insert(s.mid(5).replace(QLatin1Char('_'), QLatin1Char(' ')));   // as typed at the cursor
    } else if (s == QLatin1String("start")) {
        click(QStringLiteral("Form1.Command1"));
    } else if (s == QLatin1String("continue")) {
        click(QStringLiteral("Command12"));
    } else if (s.startsWith(QLatin1String("open"))) {
        click(QStringLiteral("Command") + s.mid(4));
    } else if (s.startsWith(QLatin1String("pick"))) {
        pick(s.mid(4).toInt());
    } else if (s == QLatin1String("confirm")) {
        click(QStringLiteral("Command10"));
    } else if (s == QLatin1String("again")) {
        click(QStringLiteral("Command11"));
    } else if (s.startsWith(QLatin1Char('R'))) {
        click(QStringLiteral("Command%1").arg(k));
        pick(formula_test::rightOptions[k]);
        click(QStringLiteral("Command10"));
    } else if (s.startsWith(QLatin1Char('F')) || s.startsWith(QLatin1Char('H'))
               || s.startsWith(QLatin1Char('Z'))) {
        click(QStringLiteral("Command%1").arg(k));
        pick(wrongOption(k));
        click(QStringLiteral("Command10"));
        if (s.startsWith(QLatin1Char('H')))
            pick(formula_test::rightOptions[k]);
        if (!s.startsWith(QLatin1Char('F')))
            click(QStringLiteral("Command11"));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
    }
}

inline void run(const QString &script)
{
    for (const QString &s : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        step(s);
        if (QTest::currentTestFailed())
            return;
    }
}

inline QString textOf(QWidget *w)
{
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return box->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return QStringLiteral("<no text>");
}

inline void check(const QString &c)
{
    const int eq = c.indexOf(QLatin1Char('='));
    if (eq >= 0) {
        QWidget *w = control(c.left(eq));
        QVERIFY2(w, qPrintable(c));
        QCOMPARE(textOf(w), c.mid(eq + 1));
        return;
    }
    const QStringList words = c.split(QLatin1Char(' '));
    const QString &name = words[0];
    QWidget *w = name.startsWith(QLatin1String("Form")) && !name.contains(QLatin1Char('.'))
        ? window(name) : control(name);
    QVERIFY2(w, qPrintable(c));
    const QString &what = words.value(1);
    const bool shown = w->isWindow() ? w->isVisible() : w->isVisibleTo(w->window());
    if (what == QLatin1String("visible"))
        QVERIFY2(shown, qPrintable(c));
    else if (what == QLatin1String("hidden"))
        QVERIFY2(!shown, qPrintable(c));
    else if (what == QLatin1String("enabled"))
        QVERIFY2(w->isEnabled(), qPrintable(c));
    else if (what == QLatin1String("disabled"))
        QVERIFY2(!w->isEnabled(), qPrintable(c));
    else if (what == QLatin1String("checked") || what == QLatin1String("unchecked"))
        QVERIFY2(qobject_cast<QAbstractButton *>(w)->isChecked() == (what == QLatin1String("checked")),
                 qPrintable(c));
    else if (what == QLatin1String("focused"))
        QVERIFY2(w->window()->focusWidget() == w, qPrintable(c));
    else if (what == QLatin1String("width"))
        QCOMPARE(w->width(), common::twipsToPixels(words.value(2).toInt()));
    else if (what == QLatin1String("shows")) {
        const QStringList at = words.value(2).split(QLatin1Char('/'));
        QCOMPARE(w->property("pictureKey").toString(),
                 formula_test::imageList(at[0].toInt()).key(at[1].toInt()));
    } else
        QFAIL(qPrintable(QStringLiteral("unknown check ") + c));
}

} // namespace rezu_test
