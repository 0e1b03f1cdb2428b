#pragma once

#include "window/chart/model/RunHistory.h"
#include "window/saving/SaveFolders.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tessivarne {

class ChartCanvas;
class FocusRing;
class RunTableModel;
class RunTableView;
class SaveFileDialog;

// The run in a window of its own beside the main window, on two pages. The
// chart: the velocity with the speed limit and, for the same force and rest
// mass, the velocities of special relativity and of Newton; the inertial
// mass over the rest mass on a logarithmic axis; the length over the proper
// length; and the time on board beside the stationary time. The table: the
// figures of the ticks the chart keeps. "Save picture…" writes the chart as
// a PNG file, "Save table…" the table as the headless runner writes its
// rows.
//
// The keyboard reaches everything: Tab goes through the tab bar, the page
// and the buttons, Ctrl+Tab and Ctrl+Shift+Tab (or Ctrl+Page Down and Up)
// turn the pages, Escape and Ctrl+W close the window. The focused control
// wears a ring (FocusRing). To a screen reader the window is a frame, the
// chart a chart of four plots that tell their latest values, the table a
// table with its headers.
//
// It is a window of its own, with no parent: its dialogs, modal to it, leave
// the main window free.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    enum Page { chartPage, tablePage };

    // Draws `history` and, at its end, `latest()`, the tick the main window
    // shows now (see ChartCanvas). Both must outlive the window.
    ChartWindow(const RunHistory& history, std::function<RunPoint()> latest);

    // Brings the page shown up to the run: the chart (see
    // ChartCanvas::follow) or the table (see RunTableView::follow).
    void follow(bool complete = true);
    void followChart(bool complete);
    // inPieces: see RunTableView::follow.
    void followTable(bool inPieces = false);
    // Paints what a follow changed at once, rather than at the next event
    // pass: a run calls it inside its pause.
    void paintNow();

    // The page shown, when the window is.
    bool showsPage(Page page) const;
    void showPage(Page page);

    // The chart as it is now, and the same written as a PNG file; the table
    // as it is now written as the runner writes its rows, in UTF-8. Each is
    // written whole or not at all, to a regular file or a new one (through a
    // link, to the file it leads to; see saveWholeFile). False when the file
    // cannot be written, with the reason in `problem`, a sentence.
    QImage picture() const;
    bool savePicture(const QString& fileName, QString* problem = nullptr) const;
    bool saveTable(const QString& fileName, QString* problem = nullptr) const;

    ChartCanvas* canvas() const { return m_canvas; }
    RunTableView* table() const { return m_table; }
    RunTableModel* tableModel() const { return m_tableModel; }
    QLabel* tableSummary() const { return m_tableSummary; }
    QTabWidget* pages() const { return m_pages; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* saveTableButton() const { return m_saveTableButton; }
    FocusRing* focusRing() const { return m_focusRing; }

public slots:
    // Ask for a file name without blocking the run, then save.
    void askToSavePicture();
    void askToSaveTable();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the window, made by the constructor in turn.
    void addPages(const RunHistory& history, std::function<RunPoint()> latest);
    void addButtons();
    void addShortcuts();
    void turnPage(int step);

    // Saving: opens the dialog, named `name`, with `fileName` in it, in the
    // folder for its kind (saveFolder); a save it makes, which keeps its
    // folder for the next dialog of that kind.
    using Save = bool (ChartWindow::*)(const QString&, QString*) const;
    void askToSave(SaveFileDialog* dialog, const char* name, const QString& fileName, SaveKind kind);
    QString saved(const QString& fileName, Save save, SaveKind kind);
    // Puts the problem in `to`, if asked; true when there is none.
    static bool told(const QString& problem, QString* to);

    const RunHistory& m_history;
    QTabWidget* m_pages = nullptr;
    ChartCanvas* m_canvas = nullptr;
    RunTableModel* m_tableModel = nullptr;
    RunTableView* m_table = nullptr;
    QLabel* m_tableSummary = nullptr;  // how many rows, how far apart
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_saveTableButton = nullptr;
    FocusRing* m_focusRing = nullptr;
};

}  // namespace tessivarne
