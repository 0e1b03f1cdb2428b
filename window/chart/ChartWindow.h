#pragma once

#include "window/chart/RunHistory.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QPushButton;

namespace tessivarne {

class ChartCanvas;

// The chart of a run, in a window of its own beside the main window: the
// velocity with the speed limit and, for the same force and rest mass, the
// velocities of special relativity and of Newton; the inertial mass over the
// rest mass on a logarithmic axis; the length over the proper length; and the
// time on board beside the stationary time. "Save picture…" writes the
// chart as a PNG file.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    // Draws `history` and, at its end, `latest()`, the tick the main window
    // shows now (see ChartCanvas). Both must outlive the window.
    ChartWindow(const RunHistory& history, std::function<RunPoint()> latest, QWidget* parent = nullptr);

    // Brings the chart up to the run (see ChartCanvas::follow).
    void follow(bool complete = true);
    // Paints what follow() changed at once, rather than at the next event
    // pass: a run calls it inside its pause.
    void paintNow();

    // The chart as it is now, and the same written as a PNG file; false when
    // the file cannot be written.
    QImage picture() const;
    bool savePicture(const QString& fileName) const;

    ChartCanvas* canvas() const { return m_canvas; }
    QPushButton* saveButton() const { return m_saveButton; }

public slots:
    // Asks for a file name without blocking the run, then saves.
    void askToSavePicture();

private:
    ChartCanvas* m_canvas = nullptr;
    QPushButton* m_saveButton = nullptr;
};

}  // namespace tessivarne
