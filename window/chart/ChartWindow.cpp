#include "window/chart/ChartWindow.h"

#include "window/chart/ChartCanvas.h"
#include "window/chart/FocusRing.h"
#include "window/chart/RunTableModel.h"
#include "window/chart/RunTableView.h"
#include "window/keys/Keys.h"
#include "window/saving/FileSaving.h"
#include "window/saving/SaveFileDialog.h"
#include "window/saving/SaveTargetText.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace tessivarne {

namespace {

// The chart's dark ground around every control, and controls that stand
// out from it.
QPalette darkPalette(QPalette palette)
{
    const QColor ground(0x00, 0x00, 0x00);
    const QColor control(0x2A, 0x2A, 0x2A);
    const QColor text(0xE0, 0xE0, 0xE0);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, ground);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, QColor(0x0C, 0x0C, 0x0C));
        palette.setColor(group, QPalette::AlternateBase, QColor(0x18, 0x18, 0x18));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, control);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Light, QColor(0x70, 0x70, 0x70));
        palette.setColor(group, QPalette::Midlight, QColor(0x50, 0x50, 0x50));
        palette.setColor(group, QPalette::Mid, QColor(0x40, 0x40, 0x40));
        palette.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        palette.setColor(group, QPalette::Highlight, QColor(0x1E, 0x5A, 0x8C));
        palette.setColor(group, QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    }
    return palette;
}

}  // namespace

ChartWindow::ChartWindow(const RunHistory& history, std::function<RunPoint()> latest)
    : QWidget(nullptr, Qt::Window), m_history(history)
{
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(tr("Tessivarne Brondimaxel! - Chart"));
    setPalette(darkPalette(palette()));
    setAutoFillBackground(true);
    addPages(history, std::move(latest));
    addButtons();
    addShortcuts();
    m_focusRing = new FocusRing(this);
    followTable();
    resize(900, 640);
}

void ChartWindow::addPages(const RunHistory& history, std::function<RunPoint()> latest)
{
    m_canvas = new ChartCanvas(history, std::move(latest));
    m_canvas->setAccessibleName(tr("Chart of the run"));
    m_canvas->setAccessibleDescription(
        tr("Velocity, inertial mass, length and time on board against the stationary time, in four plots "
           "that tell their latest values; every figure of the run is on the Table page (Ctrl+Tab)."));

    m_tableModel = new RunTableModel(history, this);
    m_table = new RunTableView(m_tableModel);

    // Each page keeps a margin around its content, where the focus ring of
    // the content or of the tab above it falls: the ring never covers the
    // chart.
    const auto sheetOf = [](QWidget* content, QWidget* below = nullptr) {
        auto* sheet = new QWidget;
        auto* layout = new QVBoxLayout(sheet);
        const int margin = FocusRing::gap + FocusRing::width + 1;
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->addWidget(content, 1);
        if (below)
            layout->addWidget(below);
        return sheet;
    };
    m_tableSummary = new QLabel;
    m_tableSummary->setObjectName(QStringLiteral("tableSummary"));
    // It wraps, rather than keeping the window as wide as its sentence.
    m_tableSummary->setWordWrap(true);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setDocumentMode(true);
    m_pages->addTab(sheetOf(m_canvas), Keys::label(Key::chartPage));
    m_pages->addTab(sheetOf(m_table, m_tableSummary), Keys::label(Key::tablePage));
    m_pages->tabBar()->setAccessibleName(tr("Pages"));
    m_pages->setTabToolTip(chartPage,
                           Keys::toolTip(tr("The chart: velocity, inertial mass, length and time on board "
                                            "against the stationary time"),
                                         Key::chartPage));
    m_pages->setTabToolTip(
        tablePage, Keys::toolTip(tr("The table: the figures of the points the chart keeps"), Key::tablePage));
    m_canvas->setToolTip(
        tr("Velocity (km/s), inertial mass over rest mass, length over proper length and "
           "time on board (s), against the stationary time t (s)"));
    m_table->setToolTip(
        Keys::toolTip(tr("A row a point of the run: t (s), a (km/s²), v (km/s), m (kg), L (m), "
                         "τ (s), and the velocities of special relativity and Newton (km/s)"),
                      Key::copyRows));
    m_tableSummary->setToolTip(tr("How many rows the table has, and how far apart they are"));
    // The table catches up with the run as it comes into sight; the chart
    // does so itself.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == tablePage)
            followTable();
    });
}

void ChartWindow::addButtons()
{
    m_saveButton = new QPushButton(Keys::label(Key::savePicture), this);
    m_saveButton->setObjectName(QStringLiteral("savePicture"));
    m_saveButton->setAutoDefault(false);
    m_saveButton->setToolTip(Keys::toolTip(Keys::what(Key::savePicture), Key::savePicture));
    connect(m_saveButton, &QPushButton::clicked, this, &ChartWindow::askToSavePicture);
    m_saveTableButton = new QPushButton(Keys::label(Key::saveTable), this);
    m_saveTableButton->setObjectName(QStringLiteral("saveTable"));
    m_saveTableButton->setAutoDefault(false);
    m_saveTableButton->setToolTip(Keys::toolTip(Keys::what(Key::saveTable), Key::saveTable));
    connect(m_saveTableButton, &QPushButton::clicked, this, &ChartWindow::askToSaveTable);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_saveTableButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
}

void ChartWindow::addShortcuts()
{
    // From the program's table of keys.
    const auto bind = [this](Key key, const std::function<void()>& action) {
        for (const QKeySequence& keys : Keys::shortcuts(key)) {
            auto* s = new QShortcut(keys, this);
            s->setContext(Qt::WindowShortcut);
            connect(s, &QShortcut::activated, this, action);
        }
    };
    bind(Key::closeChart, [this] { close(); });
    bind(Key::nextPage, [this] { turnPage(1); });
    bind(Key::previousPage, [this] { turnPage(-1); });
}

void ChartWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Closed, the window followed nothing: the table catches up as it comes
    // back into sight (the chart does so itself).
    if (m_pages->currentIndex() == tablePage)
        followTable();
}

void ChartWindow::turnPage(int step)
{
    const int count = m_pages->count();
    m_pages->setCurrentIndex((m_pages->currentIndex() + step + count) % count);
}

bool ChartWindow::showsPage(Page page) const
{
    return isVisible() && !isMinimized() && m_pages->currentIndex() == page;
}

void ChartWindow::showPage(Page page)
{
    m_pages->setCurrentIndex(page);
}

void ChartWindow::follow(bool complete)
{
    if (m_pages->currentIndex() == tablePage)
        followTable();
    else
        followChart(complete);
}

void ChartWindow::followChart(bool complete)
{
    m_canvas->follow(complete);
}

void ChartWindow::followTable(bool inPieces)
{
    m_table->follow(inPieces);
    const int rows = m_tableModel->rowCount();
    const QString summary = rows == 0 ? tr("No run yet: the table fills as a run goes on.")
        : rows == 1                   ? tr("1 row, one for each second of stationary time.")
        : m_history.stride() == 1
        //: The line below the table: how many rows it has (2 or more), a row for each tick
        ? tr("%n rows, one for each second of stationary time.", nullptr, rows)
        //: The line below the table: how many rows it has (more than 2000); %1 is how many seconds of
        //: stationary time lie between two rows, 2 or more
        : tr("%n rows, one for each %1 s of stationary time.", nullptr, rows).arg(m_history.stride());
    if (m_tableSummary->text() != summary)
        m_tableSummary->setText(summary);
}

void ChartWindow::paintNow()
{
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

QImage ChartWindow::picture() const
{
    return m_canvas->picture();
}

bool ChartWindow::savePicture(const QString& fileName, QString* problem) const
{
    const QString failure = tr("The picture could not be written to %1: %2.");
    // Encoded in memory first, so that the file is written as the table is:
    // whole or not at all, with the system's words for what failed.
    // (QImageWriter writing to a file that fails, Qt 6.4, tells "Unknown
    // error", and its PNG writer prints "Write Error" and leaks its state.)
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture()))
        return told(failure.arg(SaveTargetText::inWords(fileName), writer.errorString()), problem);
    return told(saveWholeFile(fileName, png, failure), problem);
}

bool ChartWindow::saveTable(const QString& fileName, QString* problem) const
{
    const QString failure = tr("The table could not be written to %1: %2.");
    return told(saveWholeFile(fileName, QByteArray::fromStdString(runTableText(m_history)), failure),
                problem);
}

void ChartWindow::askToSavePicture()
{
    // The dialog offers PNG alone, and every name gets ".png".
    askToSave(new SaveFileDialog(this, tr("Save picture"), tr("PNG pictures (*.png)"), QStringLiteral("png"),
                                 true,
                                 [this](const QString& file) {
                                     return saved(file, &ChartWindow::savePicture, SaveKind::picture);
                                 }),
              "savePictureDialog", QStringLiteral("tessivarne-chart.png"), SaveKind::picture);
}

void ChartWindow::askToSaveTable()
{
    // A name without a suffix gets ".tsv".
    askToSave(new SaveFileDialog(this, tr("Save table"),
                                 tr("Tab-separated tables (*.tsv *.txt);;All files (*)"),
                                 QStringLiteral("tsv"), false,
                                 [this](const QString& file) {
                                     return saved(file, &ChartWindow::saveTable, SaveKind::table);
                                 }),
              "saveTableDialog", QStringLiteral("tessivarne-run.tsv"), SaveKind::table);
}

void ChartWindow::askToSave(SaveFileDialog* dialog, const char* name, const QString& fileName, SaveKind kind)
{
    // Opened, not executed: the run goes on while the user chooses, and the
    // file holds the chart or the table as it is when they confirm.
    dialog->setObjectName(QLatin1String(name));
    dialog->setDirectory(saveFolder(kind));
    dialog->selectFile(fileName);
    dialog->open();
}

QString ChartWindow::saved(const QString& fileName, Save save, SaveKind kind)
{
    QString problem;
    if ((this->*save)(fileName, &problem))
        keepSaveFolder(kind, QFileInfo(fileName).absolutePath());
    return problem;
}

bool ChartWindow::told(const QString& problem, QString* to)
{
    if (to)
        *to = problem;
    return problem.isEmpty();
}

}  // namespace tessivarne
