// Every program used at random, as a restless pupil would: random texts typed into any
// box, any button clicked, in any order. Nothing may crash or hang, and no box or label
// may ever show "inf", "nan" or "-0".
#include "constructions/program.h"
#include "formula_test/program.h"
#include "inequalities/program.h"
#include "kvintor/program.h"
#include "mirel/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

// Texts a pupil might type, good and bad; axis limits stay small so a run stays short.
const QStringList texts = {"", "abc", "1e39", "-1e39", "-0", "0", "1", "-1", "2", "3,5", "2.5", "15",
                           "-5", "7", "0,0001", "1e-45", "-3,14159", "100", "1,5e3", "nan", "inf",
                           " 4 ", "+6", "0,5", "-2,5", "9", "12", "1 000", "0x10", "34", "35"};

QList<QWidget *> usable()
{
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->parentWidget())
            continue;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            auto *edit = qobject_cast<QLineEdit *>(w);
            if ((edit && !edit->isReadOnly()) || qobject_cast<QAbstractButton *>(w))
                found << w;
        }
    }
    return found;
}

// What the test itself typed into each box: a box may show the pupil's own "nan".
QHash<QLineEdit *, QString> typed;

QString shownFault()
{
    static const QRegularExpression bad(QStringLiteral("(^|[^A-Za-zА-Яа-я])(inf|nan)($|[^A-Za-zА-Яа-я])"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (QWidget *window : QApplication::topLevelWidgets())
        for (QWidget *w : window->findChildren<QWidget *>()) {
            QString text;
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                text = edit->text();
                if (typed.value(edit) == text)
                    continue;
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                text = label->text();
                // A label may repeat what the pupil typed (the verdict names the pupil).
                for (const QString &own : std::as_const(typed))
                    if (!own.trimmed().isEmpty())
                        text.replace(own, QStringLiteral(" "));
            }
            if (bad.match(text).hasMatch() || text.trimmed() == QLatin1String("-0"))
                return w->window()->objectName() + "/" + w->objectName() + ": " + text;
        }
    return {};
}

} // namespace

class RandomUseTest : public QObject
{
    Q_OBJECT

    // Up to `actions` random actions or `seconds` of them, whichever comes first.
    void use(const std::function<std::unique_ptr<QObject>()> &start, quint32 seed)
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        typed.clear();
        auto run = start();
        QRandomGenerator random(seed);
        QElapsedTimer clock;
        clock.start();
        int action = 0;
        for (; action < 400 && clock.elapsed() < 20000; ++action) {
            // A modal input box waits for its answer first.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (auto *edit = modal->findChild<QLineEdit *>()) {
                    edit->setText(texts.at(random.bounded(int(texts.size()))));
                    QTest::keyClick(edit, random.bounded(4) ? Qt::Key_Return : Qt::Key_Escape);
                }
                QApplication::processEvents();
                continue;
            }
            const QList<QWidget *> widgets = usable();
            if (widgets.isEmpty())
                break;   // the program has ended
            QWidget *w = widgets.at(random.bounded(int(widgets.size())));
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                edit->setText(texts.at(random.bounded(int(texts.size()))));
                typed.insert(edit, edit->text());
            } else {
                static_cast<QAbstractButton *>(w)->click();
            }
            QApplication::processEvents();
            const QString fault = shownFault();
            QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1, action %2: %3").arg(seed).arg(action).arg(fault)));
        }
        QStringList seen;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (!window->parentWidget() && window->objectName().startsWith("Form"))
                seen << window->objectName();
        seen.sort();
        qInfo("seed %u: %d actions, windows touched: %s", seed, action, qPrintable(seen.join(' ')));
    }

private slots:
    void mirel() { for (quint32 seed : {1u, 2u}) use(mirel::start, seed); }
    void ziruzevuror() { for (quint32 seed : {3u, 4u}) use(inequalities::start, seed); }
    void kvintor() { for (quint32 seed : {5u, 6u, 7u}) use(kvintor::start, seed); }
    void vavivezoda() { use(constructions::start, 8u); }
    void rezu() { for (quint32 seed : {9u, 10u}) use(formula_test::start, seed); }
};

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
