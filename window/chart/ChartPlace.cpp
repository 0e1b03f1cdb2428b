#include "window/chart/ChartPlace.h"

#include "window/chart/ChartWindow.h"
#include "window/placing/BesidePlacement.h"
#include "window/placing/WindowParts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QWindow>

namespace tessivarne {

namespace {

const QString geometryKey = QStringLiteral("ChartWindow/geometry");
const QString pageKey = QStringLiteral("ChartWindow/page");

// The screen a frame lies on, or the main window's, or the first.
QScreen* screenOf(const QRect& frame, const QWidget* owner)
{
    if (QScreen* screen = QGuiApplication::screenAt(frame.center()))
        return screen;
    if (owner && owner->screen())
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

}  // namespace

ChartPlace::ChartPlace(ChartWindow& window, const QWidget* owner)
    : QObject(&window), m_window(window), m_owner(owner)
{
    const QSettings settings;
    const QRect kept = settings.value(geometryKey).toRect();
    m_restored = kept.isValid() && !kept.isEmpty();
    if (m_restored)
        m_window.setGeometry(kept);
    const int page = settings.value(pageKey, ChartWindow::chartPage).toInt();
    if (page == ChartWindow::chartPage || page == ChartWindow::tablePage)
        m_window.showPage(ChartWindow::Page(page));

    m_wanted = m_window.size();
    m_window.installEventFilter(this);
    // The native window, made now, tells when it is first shown.
    m_window.winId();
    m_window.windowHandle()->installEventFilter(this);
    // Not framed yet: the main window's frame is the best guess.
    place(m_owner ? frameMargins(*m_owner) : QMargins());
}

void ChartPlace::place(const QMargins& frame)
{
    m_frameUsed = frame;
    if (m_restored) {
        const QRect kept = m_window.geometry().marginsAdded(frame);
        const QRect onScreen = ontoScreen(kept, screenOf(kept, m_owner)->availableGeometry());
        if (onScreen != kept)
            m_window.setGeometry(onScreen.marginsRemoved(frame));
        return;
    }
    if (!m_owner || !m_owner->isVisible() || !m_owner->screen())
        return;
    const QSize least = smallest.expandedTo(m_window.minimumSizeHint());
    const QRect placed = placeBeside({.window = m_owner->frameGeometry(),
                                      .keep = buttonsOf(*m_owner),
                                      .controls = controlsOf(*m_owner),
                                      .wanted = m_wanted.grownBy(frame),
                                      .smallest = least.grownBy(frame),
                                      .screen = m_owner->screen()->availableGeometry(),
                                      .sides = {Side::right, Side::left, Side::below}});
    m_window.setGeometry(placed.marginsRemoved(frame));
}

bool ChartPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Hide)
        keep();
    if (watched == m_window.windowHandle() && event->type() == QEvent::Expose && !m_settled
        && m_window.windowHandle()->isExposed()) {
        m_settled = true;
        const QMargins own = frameMargins(m_window);
        if (own != m_frameUsed)
            place(own);
    }
    return QObject::eventFilter(watched, event);
}

void ChartPlace::keep() const
{
    // QWidget's destructor hides a window that is still shown, after the
    // window's own destructor is done: nothing is left of the chart's window
    // then, and nothing is kept (its place was kept when it was hidden by
    // the program's end or its close box).
    QWidget* window = &m_window;
    const ChartWindow* chart = qobject_cast<ChartWindow*>(window);
    if (!chart)
        return;
    QSettings settings;
    settings.setValue(geometryKey, chart->geometry());
    settings.setValue(pageKey, chart->pages()->currentIndex());
}

}  // namespace tessivarne
