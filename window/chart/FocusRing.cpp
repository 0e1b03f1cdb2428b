#include "window/chart/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTabBar>

namespace tessivarne {

FocusRing::FocusRing(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void FocusRing::focusMoved(QWidget* now)
{
    follow(now && now != this && now->window() == parentWidget() ? now : nullptr);
}

void FocusRing::follow(QWidget* target)
{
    if (target != m_target) {
        watchChain(false);
        m_target = target;
        watchChain(true);
    }
    place();
}

void FocusRing::watchChain(bool watch)
{
    // The control and the widgets it lies in: a move of any of them moves
    // the control in the window.
    for (QWidget* w = m_target; w && w != parentWidget(); w = w->parentWidget()) {
        if (watch)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    case QEvent::Paint:
        // A tab bar repaints when its current tab changes or moves.
        if (watched == m_target && qobject_cast<QTabBar*>(m_target))
            place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    QRect around = m_target->rect();
    const auto* bar = qobject_cast<QTabBar*>(m_target);
    if (bar && bar->currentIndex() >= 0)
        around = bar->tabRect(bar->currentIndex());
    around.moveTopLeft(m_target->mapTo(parentWidget(), around.topLeft()));
    const int out = gap + width;
    const QRect outer = around.adjusted(-out, -out, out, out);
    if (geometry() != outer || !isVisible()) {
        setGeometry(outer);
        setMask(QRegion(rect()) - QRegion(rect().adjusted(width, width, -width, -width)));
    }
    // Above every other child, without a repaint when it is already.
    if (parentWidget()->children().constLast() != this)
        raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), focusOnDark);
}

}  // namespace tessivarne
