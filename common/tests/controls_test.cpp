// Looking up a window's controls: a misspelt name or a wrong kind fails loudly in every
// build, with the window's and the control's name, instead of handing back a null or a
// miscast pointer.
#include "common/test_support.h"
#include "common/controls.h"
#include "common/surface.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using namespace common;
using K = common::Kind;

namespace {

// What a failed look-up says; empty when it did not fail.
QString failure(const std::function<void()> &lookUp)
{
    return common::testing::thrownBy<ControlLookupError>(lookUp);
}

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->setObjectName(QStringLiteral("Form9"));
        ui_ = std::make_unique<Controls>(window_.get(), std::initializer_list<Control>{
            {"Text1", K::Text, "", 0, 0, 600, 300},
            {"Label1", K::Label, "", 0, 300, 600, 300},
            {"Option1", K::Option, "", 0, 600, 600, 300, colour::none, colour::none, {}, nullptr, 0, nullptr, Wrapped},
            {"Command1", K::Button, "", 0, 900, 600, 300, colour::none, colour::none, {}, nullptr, 1, nullptr, Wrapped},
            {"Picture1", K::Surface, nullptr, 0, 1200, 600, 300},
        });
    }
    void cleanup()
    {
        ui_.reset();
        window_.reset();
    }

    void rightNameAndKind()
    {
        QCOMPARE(ui_->get<QLineEdit>("Text1"), window_->findChild<QLineEdit *>("Text1"));
        QCOMPARE(ui_->widget("Label1"), window_->findChild<QWidget *>("Label1"));
        // A kind is also every kind it derives from.
        QCOMPARE(ui_->get<QAbstractButton>("Option1"), window_->findChild<QAbstractButton *>("Option1"));
        QCOMPARE(ui_->get<QPushButton>("Command1"), window_->findChild<QPushButton *>("Command1"));
        QCOMPARE(ui_->get<Surface>("Picture1"), window_->findChild<Surface *>("Picture1"));
    }

    void misspeltName()
    {
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->get<QLineEdit>("Txet1"));
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->widget("Txet1"));
        // Names are exact: no other case, no blanks.
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->widget("text1"));
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->widget("Text1 "));
        const QString message = failure([this] { ui_->get<QLineEdit>("Txet1"); });
        QVERIFY2(message.contains("Form9") && message.contains("Txet1"), qPrintable(message));
        QCOMPARE(failure([this] { ui_->widget("Txet1"); }), message);
    }

    void wrongKind()
    {
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->get<QLineEdit>("Label1"));
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->get<QPushButton>("Option1"));
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->get<QRadioButton>("Command1"));
        QVERIFY_THROWS_EXCEPTION(ControlLookupError, ui_->get<Surface>("Text1"));
        const QString message = failure([this] { ui_->get<QLineEdit>("Label1"); });
        QVERIFY2(message.contains("Form9") && message.contains("Label1"), qPrintable(message));
        // It says which kind was asked for and which the control is.
        QVERIFY2(message.contains("QLineEdit") && message.contains("QLabel"), qPrintable(message));
    }

private:
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<Controls> ui_;
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
