// The window on a real X server: its size as the window system sees it, a
// picture of it, and its close box. Started by run_x11.sh, which provides the
// server.

#include "tests/support/CloseBox.h"
#include "window/Controller.h"
#include "window/DisplayLabel.h"
#include "window/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace tessivarne;

class TestWindowX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clientAreaAndPicture();
    void closeBoxWithTheMessageOpenEndsTheProgram();
};

void TestWindowX11::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through run_x11.sh)");
}

void TestWindowX11::clientAreaAndPicture()
{
    Form1 form;
    Controller controller(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // 5265 x 6315 twips below the menu bar, at 15 twips a pixel.
    const QWidget* client = form.centralWidget();
    QCOMPARE(client->size(), QSize(351, 421));
    QCOMPARE(client->mapTo(&form, QPoint(0, 0)).y(), form.menuBar()->height());
    QCOMPARE(form.size(), QSize(351, 421 + form.menuBar()->height()));
    QCOMPARE(form.minimumSize(), form.maximumSize());

    // What the X server shows: the background black, the banner not.
    QTest::qWait(200);
    const QImage picture = form.screen()->grabWindow(form.winId()).toImage();
    const qreal ratio = form.devicePixelRatioF();
    QCOMPARE(picture.size(), (QSizeF(form.size()) * ratio).toSize());
    const int top = form.menuBar()->height();
    QCOMPARE(QColor(picture.pixel(QPoint(3, top + 3) * ratio)), QColor("#000000"));
    const QRect banner = form.Image1->geometry().translated(0, top);
    int lit = 0;
    for (int x = banner.left(); x < banner.right(); x += 4)
        lit += QColor(picture.pixel(QPoint(x, banner.center().y()) * ratio)).lightness() > 40;
    QVERIFY2(lit > 3, "the banner is not drawn");
    const QString file = QDir::current().absoluteFilePath("tessivarne-x11.png");
    QVERIFY(picture.save(file));
    qInfo("picture of the window: %s", qPrintable(file));
}

void TestWindowX11::closeBoxWithTheMessageOpenEndsTheProgram()
{
    Form1 form;
    Controller controller(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Text1->selectAll();
    QTest::keyClicks(form.Text1, "abc");
    QTest::mouseClick(form.CommandButton1, Qt::LeftButton);
    auto* box = form.findChild<QMessageBox*>("inputProblem");
    QVERIFY(box && box->isVisible());

    // The program's event loop, as main() runs it, ends at the close box.
    bool sent = false;
    QTimer::singleShot(0, qApp, [&] { sent = clickCloseBox(form); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(sent);
    QVERIFY(controller.ending());
    QVERIFY(!form.isVisible());
    QVERIFY(!box->isVisible());
}

QTEST_MAIN(TestWindowX11)
#include "tst_window_x11.moc"
