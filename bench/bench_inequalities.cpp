// The second-degree window's plot button against the floor of writing the same pixels
// straight into an image, and the slowest plot the axis-limit bound accepts.
#include "inequalities/boundary.h"
#include "inequalities/inequality_window.h"
#include "inequalities/program.h"

#include "common/numbers.h"
#include "common/plane.h"
#include "common/surface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <memory>

namespace {

using namespace inequalities;

QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// A run with the second-degree window open, the coefficients and axis limit typed and
// the sign chosen.
struct SecondDegree {
    std::unique_ptr<QObject> run = start();
    QWidget *window = nullptr;
    QPushButton *plot = nullptr;

    SecondDegree(const char *k, const char *m, const char *l, int limit, const char *sign)
    {
        QWidget *selection = topLevel(QStringLiteral("Form2"));
        selection->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        selection->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        window = topLevel(QStringLiteral("Form4"));
        window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromUtf8(k));
        window->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QString::fromUtf8(m));
        window->findChild<QLineEdit *>(QStringLiteral("Text3"))->setText(QString::fromUtf8(l));
        window->findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QString::number(limit));
        window->findChild<QRadioButton *>(QString::fromUtf8(sign))->click();
        plot = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    }
    common::Surface *surface() const
    {
        return window->findChild<common::Surface *>(QStringLiteral("Picture1"));
    }
};

void BM_SecondDegreePlot(benchmark::State &state)
{
    SecondDegree w("0,5", "1", "-3", 15, "Option1");
    for (auto _ : state)
        w.plot->click();
}
BENCHMARK(BM_SecondDegreePlot)->Unit(benchmark::kMillisecond);

// The floor: the same plane on an image of the same size, then every curve point and dot
// the plot draws written as its 2x2 square straight into the image's lines.
void BM_SameFloor(benchmark::State &state)
{
    SecondDegree w("0,5", "1", "-3", 15, "Option1");
    w.plot->click();
    common::Surface &s = *w.surface();
    QImage image(s.image().size(), QImage::Format_RGB32);
    const Boundary f{0.5f, 1, -3, true};
    const float n = 15;
    const double sx = (image.width() - 1) / 30.0, sy = (image.height() - 1) / -30.0;
    const auto put = [&](float x, float y, QRgb c) {
        const double dx = (x + n) * sx, dy = (y - n) * sy;
        if (!(dx >= -3 && dy >= -3 && dx < image.width() + 3 && dy < image.height() + 3))
            return;
        const int left = int(std::floor(dx + 0.5)), top = int(std::floor(dy + 0.5));
        for (int row = std::max(top, 0); row < std::min(top + 2, image.height()); ++row) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row));
            for (int col = std::max(left, 0); col < std::min(left + 2, image.width()); ++col)
                line[col] = c;
        }
    };
    for (auto _ : state) {
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setFont(s.font());
            for (int i = -15; i <= 15; ++i) {
                const int x = int(std::floor((i + n) * sx + 0.5)), y = int(std::floor((i - n) * sy + 0.5));
                p.drawText(x, int(std::floor(n * -sy + 0.5)) + 12, QString::number(i));
                p.drawText(int(std::floor(n * sx + 0.5)), y + 12, QString::number(i));
                p.drawLine(0, y, image.width() - 1, y);
                p.drawLine(x, 0, x, image.height() - 1);
            }
        }
        common::steppedLoop<float>(-n, n, curveStep, [&](float x) {
            if (const auto y = boundaryValue(f, x))
                put(x, *y, qRgb(255, 0, 0));
        });
        common::steppedLoop<float>(-n, n, latticeStep, [&](float x) {
            const auto h = boundaryValue(f, x);
            common::steppedLoop<float>(-n, n, latticeStep, [&](float y) {
                if (h && dotted(Side::Above, *h, y))
                    put(x, y, qRgb(0, 255, 0));
            });
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SameFloor)->Unit(benchmark::kMillisecond);

// The slowest plots at the bound: the curve along the bottom edge with every lattice point
// above it dotted, or the curve across the middle with half the lattice dotted.
void BM_SlowestAccepted(benchmark::State &state, const char *l)
{
    SecondDegree w("0", "0", l, axisLimitBound, "Option1");
    for (auto _ : state)
        w.plot->click();
}
BENCHMARK_CAPTURE(BM_SlowestAccepted, curve_and_every_point_but_a_row, "-499,9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowestAccepted, half_dotted, "0")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian));   // the user types "0,5"
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
