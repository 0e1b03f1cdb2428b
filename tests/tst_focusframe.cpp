// The focus as the eye finds it: every control of the window that takes the
// keyboard draws, while it has the focus, a frame of one colour round its
// edge, at least 2 px wide, where nothing of that colour was before, and in
// a colour that stands out from the control it frames: a contrast of 3 to 1
// at least with what it borders inside, nearly all the way round.

#include "tests/support/ShownForm.h"
#include "window/form/FocusFrame.h"
#include "window/form/Form1.h"
#include "window/form/SpinButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace tessivarne;

namespace {

// The contrast of two colours as the eye sees it: (L1 + 0.05) / (L2 + 0.05)
// of their relative luminances, lighter over darker.
double luminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether a pixel lies within `width` of the picture's edge.
bool onTheEdge(const QImage& image, int x, int y, int width)
{
    return std::min({x, y, image.width() - 1 - x, image.height() - 1 - y}) < width;
}

QImage pictureOf(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestFocusFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void focusShowsAFrame_data();
    void focusShowsAFrame();

private:
    ShownForm m_form;
};

void TestFocusFrame::initTestCase()
{
    Form1& form = m_form.make();
    // The buttons that start off take the focus once they are on.
    form.CommandButton2->setEnabled(true);
    form.CommandButton3->setEnabled(true);
    QVERIFY(m_form.show(true));
}

void TestFocusFrame::cleanupTestCase()
{
    m_form.close();
}

void TestFocusFrame::focusShowsAFrame_data()
{
    QTest::addColumn<QString>("control");
    for (const char* name : {"Text1", "Text2", "Text8", "CommandButton1", "CommandButton3", "CommandButton2",
                             "SpinButton2", "SpinButton3", "SpinButton4", "SpinButton5", "SpinButton1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFocusFrame::focusShowsAFrame()
{
    QFETCH(QString, control);
    auto* widget = m_form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);

    // Another control has the focus, then this one.
    QWidget* elsewhere = widget == m_form->Text1 ? static_cast<QWidget*>(m_form->Text2) : m_form->Text1;
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    const QImage without = pictureOf(widget);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    const QImage with = pictureOf(widget);
    QCOMPARE(with.size(), without.size());

    // One colour all round, focusFrameWidth deep.
    const QRgb frame = with.pixel(0, 0);
    int ring = 0;
    int alreadyThere = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (!onTheEdge(with, x, y, focusFrameWidth))
                continue;
            ++ring;
            QVERIFY2(with.pixel(x, y) == frame,
                     qPrintable(QStringLiteral("%1 at %2,%3 is %4, the frame %5")
                                    .arg(control)
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(with.pixel(x, y)).name(), QColor(frame).name())));
            if (without.pixel(x, y) == frame)
                ++alreadyThere;
        }
    }
    // It comes with the focus: the edge had other colours before.
    QVERIFY2(alreadyThere * 10 < ring, qPrintable(QStringLiteral("%1 of %2").arg(alreadyThere).arg(ring)));

    // It stands out from what it borders inside: the pixels just within
    // it, all the way round but for a glyph or two that comes close.
    int inside = 0;
    int weak = 0;
    QColor weakest = QColor(frame);
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (!onTheEdge(with, x, y, focusFrameWidth + 1) || onTheEdge(with, x, y, focusFrameWidth))
                continue;
            ++inside;
            if (contrast(QColor(frame), QColor(with.pixel(x, y))) < 3.0) {
                ++weak;
                weakest = QColor(with.pixel(x, y));
            }
        }
    }
    QVERIFY2(weak * 10 < inside,
             qPrintable(QStringLiteral("%1: frame %2 hardly stands out from %3 of the %4 "
                                       "pixels it borders, such as %5")
                            .arg(control, QColor(frame).name())
                            .arg(weak)
                            .arg(inside)
                            .arg(weakest.name())));
}

QTEST_MAIN(TestFocusFrame)
#include "tst_focusframe.moc"
