#pragma once

#include <QWidget>

class QTextBrowser;

namespace tessivarne {

// The manual inside the program (Help > Manual, F1): what each display
// means, the model beside special relativity and Newton, the chart and the
// table, and the runner. Escape or Ctrl+W closes it.
class ManualWindow : public QWidget {
    Q_OBJECT

public:
    // Its sections, each an anchor of the text.
    enum Section { displays, model, chart, runner };

    ManualWindow();

    // Scrolls to a section.
    void showSection(Section section);

    QTextBrowser* text() const { return m_text; }
    // The whole text, as HTML.
    static QString html();

private:
    // Its sections, in turn.
    static QString displaysText();
    static QString modelText();
    static QString chartText();
    static QString runnerText();

    QTextBrowser* m_text = nullptr;
};

}  // namespace tessivarne
