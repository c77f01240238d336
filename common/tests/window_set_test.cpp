// Looking up a program's windows: a name never defined or a wrong kind fails loudly in every
// build, with the window's name and the kind asked for, instead of a miscast reference.
#include "common/test_support.h"
#include "common/style.h"
#include "common/window_set.h"

#include <QtTest>

#include <functional>

using namespace common;

namespace {

class PointsPage : public Window
{
public:
    PointsPage() : Window("Form2", colour::windowBackground) {}
};

class LinesPage : public Window
{
public:
    LinesPage() : Window("Form3", colour::windowBackground) {}
};

// What a failed look-up says; empty when it did not fail.
QString failure(const std::function<void()> &lookUp)
{
    return common::testing::thrownBy<WindowLookupError>(lookUp);
}

} // namespace

class WindowSetTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        made_ = 0;
        windows_ = std::make_unique<WindowSet>();
        windows_->define(QStringLiteral("Form2"), [this] {
            ++made_;
            return new PointsPage;
        });
        windows_->define(QStringLiteral("Form3"), [] { return new LinesPage; });
    }
    void cleanup() { windows_.reset(); }

    void rightNameAndKind()
    {
        QVERIFY(!windows_->exists(QStringLiteral("Form2")));
        PointsPage &points = windows_->get<PointsPage>(QStringLiteral("Form2"));
        QCOMPARE(&points, windows_->window(QStringLiteral("Form2")));
        QCOMPARE(&points, &windows_->get<Window>(QStringLiteral("Form2")));
        QCOMPARE(made_, 1);   // created at the first touch, and only then
        QVERIFY(!windows_->exists(QStringLiteral("Form3")));
        // A kind is also every kind it derives from.
        QCOMPARE(&windows_->get<Window>(QStringLiteral("Form3")), windows_->window(QStringLiteral("Form3")));
        // A look-up neither shows the window nor gives it a platform window (a full screen of
        // backing store), not even for a moment.
        QVERIFY(!points.isVisible());
        QVERIFY(!points.windowHandle());
        QVERIFY(!points.testAttribute(Qt::WA_WState_Created));
    }

    void undefinedName()
    {
        QVERIFY_THROWS_EXCEPTION(WindowLookupError, windows_->get<PointsPage>(QStringLiteral("From2")));
        QVERIFY_THROWS_EXCEPTION(WindowLookupError, windows_->window(QStringLiteral("form2")));
        const QString message = failure([this] { windows_->get<PointsPage>(QStringLiteral("From2")); });
        QVERIFY2(message.contains("From2"), qPrintable(message));
        QVERIFY(!windows_->exists(QStringLiteral("From2")));
    }

    void wrongKind()
    {
        QVERIFY_THROWS_EXCEPTION(WindowLookupError, windows_->get<LinesPage>(QStringLiteral("Form2")));
        QVERIFY_THROWS_EXCEPTION(WindowLookupError, windows_->get<PointsPage>(QStringLiteral("Form3")));
        const QString message = failure([this] { windows_->get<LinesPage>(QStringLiteral("Form2")); });
        // It names the window, the kind asked for and the kind the window is.
        QVERIFY2(message.contains("Form2") && message.contains("LinesPage") && message.contains("PointsPage"),
                 qPrintable(message));
        qInfo("%s", qPrintable(message));
    }

private:
    std::unique_ptr<WindowSet> windows_;
    int made_ = 0;   // how many points pages the set has made
};

QTEST_MAIN(WindowSetTest)
#include "window_set_test.moc"
