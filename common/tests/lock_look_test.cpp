// The lock panels' look from the keyboard's indicator state: which indicators are lit,
// where the keyboard keeps Caps Lock and Num Lock among them, and what the panels show.
#include "common/status_bar.h"

#include <QtTest>

using common::Locks;
using common::Panel;

class LockLookTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsFromIndicators_data()
    {
        QTest::addColumn<uint>("state");
        QTest::addColumn<int>("capsIndex");
        QTest::addColumn<int>("numIndex");
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("num");
        QTest::newRow("nothing lit") << 0x0u << 0 << 1 << false << false;
        QTest::newRow("Caps Lock") << 0x1u << 0 << 1 << true << false;
        QTest::newRow("Num Lock") << 0x2u << 0 << 1 << false << true;
        QTest::newRow("both") << 0x3u << 0 << 1 << true << true;
        QTest::newRow("only Scroll Lock") << 0x4u << 0 << 1 << false << false;
        QTest::newRow("every other indicator") << ~0x3u << 0 << 1 << false << false;
        QTest::newRow("other places") << 0x28u << 3 << 5 << true << true;
        QTest::newRow("other places, one lit") << 0x21u << 3 << 5 << false << true;
        QTest::newRow("last indicator") << 0x80000000u << 31 << 30 << true << false;
        QTest::newRow("no such indicators") << ~0u << -1 << -1 << false << false;
        QTest::newRow("no Num Lock indicator") << ~0u << 0 << -1 << true << false;
        QTest::newRow("index past the mask") << ~0u << 32 << 40 << false << false;
    }
    void panelsFromIndicators()
    {
        QFETCH(uint, state);
        QFETCH(int, capsIndex);
        QFETCH(int, numIndex);
        QFETCH(bool, caps);
        QFETCH(bool, num);
        const Locks locks = common::locksFromIndicators(state, capsIndex, numIndex);
        const common::LockLook capsLook = common::lockLook(Panel::CapsLock, locks);
        const common::LockLook numLook = common::lockLook(Panel::NumLock, locks);
        QCOMPARE(capsLook.text, QStringLiteral("CAPS"));
        QCOMPARE(capsLook.enabled, caps);
        QCOMPARE(numLook.text, QStringLiteral("NUM"));
        QCOMPARE(numLook.enabled, num);
    }
};

QTEST_MAIN(LockLookTest)
#include "lock_look_test.moc"
