#pragma once

#include "simulation/FieldStore.h"
#include "window/commands/Commands.h"

#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <vector>

class QLineEdit;

namespace tessivarne {

class DisplayLabel;
class Form1;
class SpinButton;

// Binds the field store to the widgets of the form that show it: the input
// fields both ways (the user's changes go into the store, the store's into
// the fields), the displays, and the spin buttons with their settings and
// their steps. The store changes in many places (typing, the commands, a
// run's ticks); refresh() shows in the widgets every text it changed since
// the last one.
class StoreBinding : public QObject {
    Q_OBJECT

public:
    // How a spin button's setting of places is worded for a screen reader
    // ("7 decimal places"). The words are the presentation's
    // (Sentences::decimalPlaces), a room above this one: the Controller
    // hands them in.
    using PlacesInWords = QString (*)(int places);

    StoreBinding(FieldStore& store, Form1& form, PlacesInWords placesInWords, QObject* parent = nullptr);

    // Shows every text the store changed since the last refresh.
    void refresh();
    // Nanoseconds since the last refresh.
    qint64 sinceRefresh() const { return m_sinceRefresh.nsecsElapsed(); }

    // A locked input field can no longer be edited by the user; the program
    // still writes it.
    void setLocked(Field field, bool locked);

    // The widget that shows a field, by kind; null where the field is
    // hidden or shown by the other kind.
    QLineEdit* edit(Field field) const { return m_edits[index(field)]; }
    DisplayLabel* display(Field field) const { return m_displays[index(field)]; }
    // The five spin buttons, in the order of Spinner.
    const std::vector<SpinButton*>& spinButtons() const { return m_spins; }

signals:
    // A refresh found texts the store had changed, and showed them.
    void changesShown();

private:
    void bindInput(QLineEdit* edit, Field field);
    void bindSpinner(SpinButton* spin, Spinner spinner);
    void showSpinSetting(SpinButton* spin, Spinner spinner);

    FieldStore& m_store;
    PlacesInWords m_placesInWords;
    std::array<QLineEdit*, fieldCount> m_edits{};
    std::array<DisplayLabel*, fieldCount> m_displays{};
    std::vector<SpinButton*> m_spins;
    std::vector<Spinner> m_spinners;  // what each of m_spins moves
    // True while an input shows the store's text: a change that is not the
    // user's.
    bool m_showingStore = false;
    QElapsedTimer m_sinceRefresh;
};

}  // namespace tessivarne
