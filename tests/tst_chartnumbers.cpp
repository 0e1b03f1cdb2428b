// The numbers the chart draws besides the run's own: the velocities of
// special relativity and of Newton for the same force and rest mass, checked
// against values worked out by hand, and the marks and labels of its axes.

#include "tests/support/UseLocale.h"
#include "window/chart/model/AxisTicks.h"
#include "window/chart/model/Velocities.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tessivarne;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

QStringList labels(const std::vector<AxisTick>& ticks)
{
    QStringList list;
    for (const AxisTick& t : ticks)
        list << QString::fromStdString(t.label);
    return list;
}

QList<double> positions(const std::vector<AxisTick>& ticks)
{
    QList<double> list;
    for (const AxisTick& t : ticks)
        list << t.position;
    return list;
}

bool near(double a, double b)
{
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

}  // namespace

class TestChartNumbers : public QObject {
    Q_OBJECT

private slots:
    void velocities_data();
    void velocities();
    void newtonReachesTheLimit_data();
    void newtonReachesTheLimit();
    void linearMarks_data();
    void linearMarks();
    void logarithmicMarks_data();
    void logarithmicMarks();
    void roundUpperEnds();
};

void TestChartNumbers::velocities_data()
{
    QTest::addColumn<double>("force");         // N
    QTest::addColumn<double>("restMass");      // kg
    QTest::addColumn<double>("t");             // s
    QTest::addColumn<double>("relativistic");  // km/s
    QTest::addColumn<double>("newtonian");     // km/s

    // With m0·c = 4 kg × 3e8 m/s = 1.2e9 kg·m/s, and p = F·t:
    // v = c·p / √((m0·c)² + p²) is c·(p/m0c) / √(1 + (p/m0c)²).
    QTest::newRow("at rest") << 200.0 << 4.0 << 0.0 << 0.0 << 0.0;
    // p = 200: far below m0·c, the two agree: 200 / 4 m/s = 0.05 km/s.
    QTest::newRow("first second") << 200.0 << 4.0 << 1.0 << 0.05 << 0.05;
    // p = 9e8 = 3/4 m0·c: v = c·(3/4) / (5/4) = 0.6 c.
    QTest::newRow("p = 3/4 m0 c") << 200.0 << 4.0 << 4.5e6 << 180000.0 << 225000.0;
    // p = m0·c: v = c / √2; Newton is at c exactly.
    QTest::newRow("p = m0 c") << 200.0 << 4.0 << 6e6 << 300000.0 / std::sqrt(2.0) << 300000.0;
    // p = 4/3 m0·c: v = c·(4/3) / (5/3) = 0.8 c; Newton is past c.
    QTest::newRow("p = 4/3 m0 c") << 200.0 << 4.0 << 8e6 << 240000.0 << 400000.0;
    // A force backwards: the same speeds the other way.
    QTest::newRow("backwards") << -200.0 << 4.0 << 8e6 << -240000.0 << -400000.0;
    QTest::newRow("no force") << 0.0 << 4.0 << 8e6 << 0.0 << 0.0;
    // 1 N on 1 kg for 4e8 s: p = 4e8, m0·c = 3e8, v = c·(4/3) / (5/3) = 0.8 c.
    QTest::newRow("1 N, 1 kg") << 1.0 << 1.0 << 4e8 << 240000.0 << 400000.0;
    // A momentum no double holds: special relativity gives c, not NaN.
    QTest::newRow("momentum past a double") << 1e300 << 1.0 << 1e10 << 300000.0 << inf;
}

void TestChartNumbers::velocities()
{
    QFETCH(double, force);
    QFETCH(double, restMass);
    QFETCH(double, t);
    QFETCH(double, relativistic);
    QFETCH(double, newtonian);

    const double sr = relativisticVelocity(force, restMass, t);
    const double newton = newtonianVelocity(force, restMass, t);
    QVERIFY2(near(sr, relativistic), qPrintable(QString::number(sr, 'g', 17)));
    QVERIFY2(near(newton, newtonian), qPrintable(QString::number(newton, 'g', 17)));
    // Special relativity never reaches c.
    QVERIFY(std::abs(sr) <= 300000.0);
}

void TestChartNumbers::newtonReachesTheLimit_data()
{
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("restMass");
    QTest::addColumn<double>("seconds");

    // c·m0 / |F|: 3e8 m/s × 4 kg / 200 N.
    QTest::newRow("initial inputs") << 200.0 << 4.0 << 6e6;
    QTest::newRow("backwards") << -200.0 << 4.0 << 6e6;
    QTest::newRow("1 N, 1 kg") << 1.0 << 1.0 << 3e8;
    QTest::newRow("no force: never") << 0.0 << 4.0 << inf;
}

void TestChartNumbers::newtonReachesTheLimit()
{
    QFETCH(double, force);
    QFETCH(double, restMass);
    QFETCH(double, seconds);

    const double t = newtonianLimitTime(force, restMass);
    QVERIFY2(near(t, seconds), qPrintable(QString::number(t, 'g', 17)));
    if (std::isfinite(t))
        QVERIFY(near(std::abs(newtonianVelocity(force, restMass, t)), 300000.0));
}

void TestChartNumbers::linearMarks_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("time axis") << "de_DE" << 0.0 << 10.0 << 6 << QStringList{"0", "2", "4", "6", "8", "10"};
    // Long times in plain digits, without grouping, as the window writes
    // them.
    QTest::newRow("long times") << "de_DE" << 0.0 << 5e6 << 6
                                << QStringList{"0", "1000000", "2000000", "3000000", "4000000", "5000000"};
    // 0.2 × 3 is no round double: the label is still 0,6.
    QTest::newRow("length ratio, comma")
        << "de_DE" << 0.0 << 1.1 << 8 << QStringList{"0", "0,2", "0,4", "0,6", "0,8", "1"};
    QTest::newRow("length ratio, point")
        << "en_US" << 0.0 << 1.1 << 8 << QStringList{"0", "0.2", "0.4", "0.6", "0.8", "1"};
    QTest::newRow("velocity") << "de_DE" << 0.0 << 330000.0 << 8
                              << QStringList{"0", "50000", "100000", "150000", "200000", "250000", "300000"};
    QTest::newRow("velocity backwards")
        << "de_DE" << -330000.0 << 0.0 << 8
        << QStringList{"-300000", "-250000", "-200000", "-150000", "-100000", "-50000", "0"};
    QTest::newRow("empty range") << "de_DE" << 1.0 << 1.0 << 6 << QStringList{};
}

void TestChartNumbers::linearMarks()
{
    QFETCH(QString, locale);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, maxTicks);
    QFETCH(QStringList, labels);

    QVERIFY(useLocale(locale.toStdString()));
    const std::vector<AxisTick> ticks = linearTicks(lo, hi, maxTicks);
    QCOMPARE(::labels(ticks), labels);
    QVERIFY(int(ticks.size()) <= maxTicks);
    for (const AxisTick& t : ticks)
        QVERIFY(t.position >= lo && t.position <= hi);
}

void TestChartNumbers::logarithmicMarks_data()
{
    QTest::addColumn<double>("hi");
    QTest::addColumn<QStringList>("labels");

    // Up to three powers of ten: the 2s and 5s between them too.
    QTest::newRow("one power of ten") << 10.0 << QStringList{"1", "2", "5", "10"};
    QTest::newRow("two") << 100.0 << QStringList{"1", "2", "5", "10", "20", "50", "100"};
    QTest::newRow("three") << 1000.0 << QStringList{"1", "10", "100", "1000"};
    // More powers than marks: every second one.
    QTest::newRow("twelve") << 1e12 << QStringList{"1",         "100",         "10000",        "1000000",
                                                   "100000000", "10000000000", "1000000000000"};
}

void TestChartNumbers::logarithmicMarks()
{
    QFETCH(double, hi);
    QFETCH(QStringList, labels);

    QVERIFY(useLocale("de_DE"));
    const std::vector<AxisTick> ticks = logTicks(1, hi, 8);
    QCOMPARE(::labels(ticks), labels);
    // Placed at their logarithm, in order.
    for (const AxisTick& t : ticks)
        QVERIFY(near(t.position, std::log10(QString::fromStdString(t.label).toDouble())));
    const QList<double> at = positions(ticks);
    QVERIFY(std::is_sorted(at.begin(), at.end()));
}

void TestChartNumbers::roundUpperEnds()
{
    // The time axis grows 10, 20, 50, 100 ... seconds; the mass axis by
    // powers of ten from 10.
    QCOMPARE(roundAbove(0, 10), 10.0);
    QCOMPARE(roundAbove(10, 10), 10.0);
    QCOMPARE(roundAbove(10.5, 10), 20.0);
    QCOMPARE(roundAbove(21, 10), 50.0);
    QCOMPARE(roundAbove(51, 10), 100.0);
    QCOMPARE(roundAbove(9424770, 10), 1e7);
    QCOMPARE(decadeAbove(1.01, 10), 10.0);
    QCOMPARE(decadeAbove(10, 10), 10.0);
    QCOMPARE(decadeAbove(14077.4, 10), 1e5);
}

QTEST_GUILESS_MAIN(TestChartNumbers)
#include "tst_chartnumbers.moc"
