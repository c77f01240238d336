// A window hidden by the window switch gives back its platform window and backing store,
// and keeps everything else: shown again, it is maximised, has the focus on its first
// control, holds the same texts, choices and drawings, and the screen shows them.
#include "constructions/program.h"
#include "formula_test/program.h"
#include "inequalities/program.h"
#include "kvintor/program.h"
#include "mirel/program.h"

#include "common/picture_box.h"
#include "common/surface.h"
#include "common/test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <functional>

using common::testing::window;
using Start = std::function<std::unique_ptr<QObject>()>;
Q_DECLARE_METATYPE(Start)

namespace {

// "Form3.Text1=2" types into a box, "Form3.Command1" clicks a button a pupil can click.
void act(const QString &step)
{
    const int dot = step.indexOf(QLatin1Char('.')), eq = step.indexOf(QLatin1Char('='));
    QWidget *w = window(step.left(dot));
    QWidget *control = w ? w->findChild<QWidget *>(step.mid(dot + 1, eq < 0 ? -1 : eq - dot - 1)) : nullptr;
    QVERIFY2(control, qPrintable(step));
    if (eq >= 0)
        static_cast<QLineEdit *>(control)->setText(step.mid(eq + 1));
    else if (control->isVisible())
        static_cast<QAbstractButton *>(control)->click();
}

void actAll(const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        act(step);
        if (QTest::currentTestFailed())
            return;
    }
}

// What a hidden window must keep: every control's text, check, enabled and shown state.
QStringList controlsOf(QWidget *w)
{
    QStringList state;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        QString text;
        if (auto *edit = qobject_cast<QLineEdit *>(c))
            text = edit->text();
        else if (auto *label = qobject_cast<QLabel *>(c))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(c))
            text = button->text() + (button->isChecked() ? " checked" : "");
        state << QStringLiteral("%1 %2%3 %4").arg(c->objectName(), c->isVisibleTo(w) ? "shown" : "hidden",
                                                  c->isEnabled() ? "" : " disabled", text);
    }
    return state;
}

// The drawings and pictures a window holds.
QList<QImage> drawingsOf(QWidget *w)
{
    QList<QImage> images;
    for (auto *s : w->findChildren<common::Surface *>())
        images << s->image();
    for (auto *p : w->findChildren<common::PictureBox *>())
        images << p->picture();
    return images;
}

QRect placeOf(QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// What the screen shows of a control's place in its window, after the event loop has run.
QImage onScreen(QWidget *control)
{
    QWidget *w = control->window();
    QTest::qWait(50);
    const QRect r = placeOf(control);
    return w->screen()->grabWindow(w->winId(), r.x(), r.y(), r.width(), r.height()).toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the window draws there (the control and what stands over it).
QImage drawn(QWidget *control)
{
    return control->window()->grab(placeOf(control)).toImage().convertToFormat(QImage::Format_RGB32);
}

// REZU: the name, the start button, every task answered (option 1, then option 2 at the
// second attempt where 1 was wrong).
QString wholeTest()
{
    QString steps = QStringLiteral("Form1.Text1=Иван Form1.Command1");
    for (int k = 1; k <= 9; ++k)
        steps += QStringLiteral(" Form2.Command%1 Form2.Option1 Form2.Command10 Form2.Option2 Form2.Command11").arg(k);
    return steps;
}

} // namespace

class HiddenWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void cleanup() { run.reset(); }

    void hiddenAndShownAgain_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("use");      // opens the window and uses it
        QTest::addColumn<QString>("away");     // hides it
        QTest::addColumn<QString>("back");     // shows it again
        QTest::addColumn<QString>("watched");  // a control whose drawing the screen must show
        QTest::addColumn<QString>("first");    // the first control of the tab order
        QTest::addColumn<bool>("awayKeeps");   // whether the hiding click keeps the drawings
        QTest::newRow("Mirel segments, return")
            << Start(mirel::start) << "Form3"
            << "Form1.Option2 Form1.Command1 Form3.Text1=1 Form3.Text2=2 Form3.Text3=-3 Form3.Text4=4 Form3.Command1"
            << "Form3.Command4" << "Form1.Command1" << "Picture1" << "Text14" << true;
        QTest::newRow("Mirel two lines, description page")
            << Start(mirel::start) << "Form4"
            << "Form1.Option3 Form1.Command1 Form4.Text1=1 Form4.Text2=0 Form4.Text3=-1 Form4.Text4=0,5 Form4.Command1"
            << "Form4.Command3" << "Form6.Command1" << "Picture1" << "Text9" << true;
        QTest::newRow("Ziruzevuror first degree, return")
            << Start(inequalities::start) << "Form3"
            << "Form2.Option1 Form2.Command1 Form3.Option2 Form3.Text1=1 Form3.Text2=-2 Form3.Command1"
            << "Form3.Command2" << "Form2.Command1" << "Picture1" << "Command2" << true;
        QTest::newRow("Kvintor algebra, return")
            << Start(kvintor::start) << "Form2"
            << "Form1.Option1 Form1.Command1 Form2.Option3 Form2.Text1=2 Form2.Text2=3 Form2.Command1"
            << "Form2.Command2" << "Form1.Command1" << "Label1" << "Option17" << true;
        QTest::newRow("Vavivezoda perpendicular, another window")
            << Start(constructions::start) << "Form3"
            << "Form1.Option2 Form1.Command1 Form3.Command1 Form3.Command2"
            << "Form1.Option1 Form1.Command1" << "Form1.Option2 Form1.Command1" << "Picture2" << "Command1" << true;
        // The continue button clears the chart for the next pupil, then hides the window.
        QTest::newRow("REZU test window, next pupil")
            << Start(formula_test::start) << "Form2" << wholeTest()
            << "Form2.Command12" << "Form1.Text1=Пётр Form1.Command1" << "Picture1" << "Command1" << false;
    }
    void hiddenAndShownAgain()
    {
        QFETCH(Start, start);
        QFETCH(QString, form);
        QFETCH(QString, use);
        QFETCH(QString, away);
        QFETCH(QString, back);
        QFETCH(QString, watched);
        QFETCH(QString, first);
        QFETCH(bool, awayKeeps);
        run = start();
        actAll(use);
        QWidget *w = window(form);
        QVERIFY(w && w->isVisible());
        QWidget *drawing = w->findChild<QWidget *>(watched);
        QVERIFY(drawing);
        QCOMPARE(onScreen(drawing), drawn(drawing));
        // The pupil has moved on in the window: the focus is elsewhere.
        w->findChildren<QAbstractButton *>().last()->setFocus();
        const QList<QImage> drawingsBefore = drawingsOf(w);

        actAll(away);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->windowHandle());   // no platform window ...
        QVERIFY(!w->backingStore());   // ... and no backing store while hidden
        const QStringList controls = controlsOf(w);
        const QList<QImage> drawings = drawingsOf(w);
        if (awayKeeps)   // giving back the platform window lost no drawing
            QCOMPARE(drawings, drawingsBefore);

        actAll(back);
        QVERIFY(w->isVisible());
        QCOMPARE(controlsOf(w), controls);
        QCOMPARE(drawingsOf(w), drawings);
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QVERIFY(w->windowHandle()->windowStates() & Qt::WindowMaximized);   // as a window manager hears it
        QCOMPARE(w->geometry(), w->screen()->availableGeometry());
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>(first));
        QTRY_COMPARE(QApplication::activeWindow(), w);   // the keys go to it
        QCOMPARE(onScreen(drawing), drawn(drawing));
    }
};

QTEST_MAIN(HiddenWindowTest)
#include "hidden_window_test.moc"
