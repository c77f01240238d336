// One compute click of each trigonometric calculator, its window on screen: Form3 with its
// hyperbola, ray and four graph strips; Form4 from the click to the drawn picture, the input
// box answered at once.
#include "kvintor/program.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

namespace {

QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

template <class T>
T *control(const char *form, const char *name)
{
    return window(form)->findChild<T *>(QString::fromUtf8(name));
}

std::unique_ptr<QObject> open(const char *option)
{
    auto program = kvintor::start();
    control<QRadioButton>("Form1", option)->click();
    control<QPushButton>("Form1", "Command1")->click();
    return program;
}

// Degrees: 30 (a ray of dots), 90 (a ray line, poles in the strips), 300.
void trigonometricCompute(benchmark::State &state)
{
    auto program = open("Option2");
    control<QRadioButton>("Form3", "Option1")->click();
    control<QLineEdit>("Form3", "Text1")->setText(QString::number(state.range(0)));
    QPushButton *compute = control<QPushButton>("Form3", "Command1");
    bench::passes(state, [&] { compute->click(); });
}
BENCHMARK(trigonometricCompute)->Arg(30)->Arg(90)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// Function 1 sin X, 2 cos X, 3 tg X, 4 ctg X; the value 0.5.
void inverseCalculation(benchmark::State &state)
{
    auto program = open("Option3");
    const QString option = QStringLiteral("Option%1").arg(state.range(0));
    window("Form4")->findChild<QRadioButton *>(option)->click();
    QPushButton *confirm = control<QPushButton>("Form4", "Command1");
    bench::passes(state, [&] {
        confirm->click();
        QWidget *box = QApplication::activeModalWidget();
        box->findChild<QLineEdit *>()->setText(QStringLiteral("0.5"));
        static_cast<QDialog *>(box)->accept();
    });
}
BENCHMARK(inverseCalculation)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
