// The example figure as data and the drawing pause, without windows.
#include "mirel/example_figure.h"

#include <QtTest>

#include <set>
#include <utility>

using mirel::exampleFigure;
using mirel::FigurePoint;

class ExampleFigureTest : public QObject
{
    Q_OBJECT

private slots:
    void figure()
    {
        const auto &figure = exampleFigure();
        QCOMPARE(int(figure.size()), 131);
        int minX = 99, maxX = -99, minY = 99, maxY = -99;
        std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> seen;
        for (const auto &s : figure) {
            QVERIFY(s.from.x != s.to.x || s.from.y != s.to.y);   // no zero length
            // No segment repeats another, whichever way it is drawn.
            auto a = std::make_pair(int(s.from.x), int(s.from.y));
            auto b = std::make_pair(int(s.to.x), int(s.to.y));
            QVERIFY(seen.insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a)).second);
            for (const FigurePoint &p : {s.from, s.to}) {
                minX = std::min<int>(minX, p.x);
                maxX = std::max<int>(maxX, p.x);
                minY = std::min<int>(minY, p.y);
                maxY = std::max<int>(maxY, p.y);
            }
        }
        QCOMPARE(minX, -15);
        QCOMPARE(maxX, 14);
        QCOMPARE(minY, -11);
        QCOMPARE(maxY, 17);
    }

    void polylinesJoinUp()
    {
        // Within a polyline each segment starts where the last one ended; the nine runs
        // begin at the first segment and at these.
        const auto &figure = exampleFigure();
        QList<int> starts{0};
        for (int i = 1; i < int(figure.size()); ++i)
            if (figure[i].from.x != figure[i - 1].to.x || figure[i].from.y != figure[i - 1].to.y)
                starts.append(i);
        QCOMPARE(starts, QList<int>({0, 5, 50, 54, 57, 105, 112, 122, 124}));
        // Polylines 6, 7 and 8 begin at points that earlier ones reached.
        QCOMPARE(figure[105].from.x, qint16(-15));
        QCOMPARE(figure[105].from.y, qint16(8));
        QCOMPARE(figure[112].from.x, qint16(5));
        QCOMPARE(figure[122].from.y, qint16(17));
        QCOMPARE(figure.back().to.x, qint16(-4));
        QCOMPARE(figure.back().to.y, qint16(4));
    }

    void pausePasses()
    {
        // 32-bit rounding of the counter makes more passes than exact arithmetic would.
        QCOMPARE(mirel::drawingPause(), 5231731LL);
    }
};

QTEST_MAIN(ExampleFigureTest)
#include "example_figure_test.moc"
