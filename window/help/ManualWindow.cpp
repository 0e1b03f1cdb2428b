#include "window/help/ManualWindow.h"

#include "window/keys/Keys.h"

#include <QBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>

namespace tessivarne {

namespace {

const char* anchorOf(ManualWindow::Section section)
{
    switch (section) {
    case ManualWindow::displays:
        return "displays";
    case ManualWindow::model:
        return "model";
    case ManualWindow::chart:
        return "chart";
    case ManualWindow::runner:
        return "runner";
    }
    return "";
}

QString heading(ManualWindow::Section section, const QString& text)
{
    return QStringLiteral("<h2><a name=\"%1\"></a>%2</h2>")
        .arg(QLatin1String(anchorOf(section)), text.toHtmlEscaped());
}

QString paragraph(const QString& text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

// A display's caption, as the window paints it (never translated), and what
// it shows.
QString item(const char* caption, const QString& text)
{
    return QStringLiteral("<li><b>%1</b> %2</li>")
        .arg(QString::fromUtf8(caption).toHtmlEscaped(), text.toHtmlEscaped());
}

QString keys(Key key)
{
    return Keys::keysText(key);
}

}  // namespace

ManualWindow::ManualWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowTitle(tr("Tessivarne Brondimaxel! - Manual"));
    m_text = new QTextBrowser;
    m_text->setObjectName(QStringLiteral("manualText"));
    m_text->setAccessibleName(tr("Manual"));
    m_text->setToolTip(tr("The manual: the displays, the model, the chart and the table, the runner"));
    m_text->setOpenLinks(false);
    m_text->setHtml(html());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    for (const QKeySequence& keys : Keys::shortcuts(Key::closeHelp))
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    resize(680, 640);
}

void ManualWindow::showSection(Section section)
{
    // Once the text is laid out for the window as it is shown.
    QMetaObject::invokeMethod(
        m_text,
        [this, section] {
            if (section == displays)  // the start
                m_text->verticalScrollBar()->setValue(0);
            else
                m_text->scrollToAnchor(QLatin1String(anchorOf(section)));
        },
        Qt::QueuedConnection);
}

QString ManualWindow::html()
{
    return displaysText() + modelText() + chartText() + runnerText();
}

QString ManualWindow::displaysText()
{
    QString h;
    h += heading(displays, tr("What the window shows"));
    h += paragraph(
        tr("A body of rest mass m0 and proper length L0 is pushed by a constant force F. Type the "
           "force in newtons, the rest mass in kilograms and the length in metres, and start the run "
           "with %1. Each tick is one second of the stationary system's time. %2 pauses the run, the "
           "first button continues it, and %3 starts afresh.")
            .arg(QStringLiteral("Axlarate to Warp#1 Zarnik !"), QStringLiteral("Stop !"),
                 QStringLiteral("Initaliz")));
    h += QStringLiteral("<ul>");
    h += item("Accelaration:",
              tr("the acceleration, a = F / m × 0.001 in kilometres per second squared, with "
                 "the inertial mass m of the tick before (the first tick divides by the rest "
                 "mass)."));
    h += item("Velocity:",
              tr("the velocity v in kilometres per second: the accelerations added up in exact "
                 "decimal arithmetic."));
    h += item("Inertial Mass:",
              tr("the inertial mass m = m0 / √(1 − v²/c²) in kilograms, with the speed of "
                 "light c = 300000 km/s."));
    h += item("length measurement from a stationary system",
              tr("the length L = L0 × √(1 − v²/c²) in metres, as the stationary system measures it."));
    h += item("Elapsed Time",
              tr("the clock of the stationary system, a second a tick, and the clock on board "
                 "(the accelerated system), which gains √(1 − v²/c²) seconds a tick."));
    h += item("time ffwd factor:",
              tr("how many simulated seconds pass in a real second: 1, 10, 100 or 1000, "
                 "set with the spin button beside it."));
    h += QStringLiteral("</ul>");
    h +=
        paragraph(tr("The small spin buttons beside the displays set how many decimal places they show, 0 to "
                     "13. Numbers are read and written in your locale, with its decimal separator."));
    return h;
}

QString ManualWindow::modelText()
{
    QString h;
    h += heading(model, tr("The model beside special relativity and Newton"));
    h += paragraph(
        tr("In this model the inertial mass grows as m0 / √(1 − v²/c²) while the force stays the "
           "same. So dv/dt = (F/m0) × √(1 − v²/c²), whose solution is v = c × sin(F × t / (m0 × c)): "
           "the body reaches c after (π/2) × c × m0 / F seconds, about 9.42 million ticks with 200 N "
           "on 4 kg, and the run ends there."));
    h += paragraph(
        tr("In special relativity the mass that resists a push along the motion is the longitudinal "
           "mass m0 / (1 − v²/c²)^(3/2). The momentum p = F × t grows without bound, the velocity "
           "v = p × c / √((m0 × c)² + p²) stays below c, and the body never reaches it."));
    h +=
        paragraph(tr("Newton's mechanics keeps the mass m0: v = F × t / m0, which passes c after c × m0 / F "
                     "seconds."));
    return h;
}

QString ManualWindow::chartText()
{
    QString h;
    h += heading(chart, tr("The chart and the table"));
    h +=
        paragraph(tr("View > Chart of the run (%1) opens the chart in a window of its own, beside the main "
                     "window where the screen has room. Against the stationary time t it draws the velocity "
                     "with the limit c and, for the same force and rest mass, the velocities of special "
                     "relativity and of Newton; the inertial mass over the rest mass, on a logarithmic axis; "
                     "the length over the proper length; and the time on board beside the stationary clock.")
                      .arg(keys(Key::chart)));
    h +=
        paragraph(tr("The Table page (%1) shows the same points as figures, a row a point, with the "
                     "velocities of special relativity and of Newton. %2 selects every row and %3 copies the "
                     "selected rows for a spreadsheet. The chart keeps at most 2048 points of a run, evenly "
                     "spaced, so a whole run takes no more memory than a short one.")
                      .arg(keys(Key::tablePage), keys(Key::selectAllRows), keys(Key::copyRows)));
    h += paragraph(
        tr("Save picture… (%1) writes the chart as a PNG picture, Save table… (%2) the rows as "
           "tessivarne-run writes them. The window opens where you left it, with its size and page, "
           "and each save dialog in the folder you last saved to.")
            .arg(keys(Key::savePicture), keys(Key::saveTable)));
    return h;
}

QString ManualWindow::runnerText()
{
    QString h;
    h += heading(runner, tr("The runner"));
    h += paragraph(
        tr("tessivarne-run runs the same simulation without a window and without pauses, and prints "
           "the run as a tab-separated table, a line a tick: the stationary time t, the acceleration "
           "a, the velocity sum v_sum, the velocity v, the inertial mass m, the length L and the "
           "time on board tau. For the same inputs its lines agree with the saved table."));
    h += paragraph(tr("For instance, %1 writes every thousandth tick with a decimal point; %2 lists every "
                      "option.")
                       .arg(QStringLiteral("tessivarne-run --every 1000 --locale en_US > run.tsv"),
                            QStringLiteral("tessivarne-run --help")));
    h += paragraph(
        tr("Help > Keyboard Shortcuts (%1) lists every key of the program.").arg(keys(Key::shortcuts)));
    return h;
}

}  // namespace tessivarne
