#pragma once

#include <QString>

class QPushButton;

namespace tessivarne {

// What a screen reader hears with the button that takes the focus once a
// run pauses or ends, or the credits are shown: a summary of what happened
// and the figures (RunSummary), told on that button while its state lasts.
//
// A workaround for Qt 6.4, which has no way to announce a sentence to
// assistive tools: a change of a display that has no focus is not spoken, so
// the summary goes into the button's accessible description, before what
// the button does, and a screen reader speaks it as the button takes the
// focus (and again when asked where the focus is). Qt 6.8 brought
// announcements (QAccessibleAnnouncementEvent): built with it, the button
// keeps its own description, and the summary is announced as it changes.
// tst_summary (what the buttons' descriptions say) and tst_orca_speech (what
// Orca says with the focused button) prove it.
class ButtonSummaries {
public:
    // Keeps each button's description as the form gives it.
    ButtonSummaries(QPushButton* accelerate, QPushButton* initialize);

    // Tells a summary on each button, or none (an empty one).
    void tell(const QString& onAccelerate, const QString& onInitialize);

private:
    struct Told {
        QPushButton* button;
        QString description;  // what the button does
        QString summary;      // told last
    };
    static void tell(Told& told, const QString& summary);

    Told m_accelerate;
    Told m_initialize;
};

}  // namespace tessivarne
