#include "window/binding/StoreBinding.h"

#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/form/QtText.h"
#include "window/form/SpinButton.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace tessivarne {

namespace {

// The fields the window shows, and the widgets of the form that show them.
struct EditField {
    Field field;
    QLineEdit* Form1::*edit;
};
constexpr EditField editFields[] = {
    {Field::Text1, &Form1::Text1},
    {Field::Text2, &Form1::Text2},
    {Field::Text8, &Form1::Text8},
    {Field::Text6, &Form1::Text6},  // always locked: it only refuses
};

struct DisplayWidget {
    Field field;
    DisplayLabel* Form1::*display;
};
constexpr DisplayWidget displayWidgets[] = {
    {Field::Label17, &Form1::Label17}, {Field::Label18, &Form1::Label18}, {Field::Label19, &Form1::Label19},
    {Field::Label24, &Form1::Label24}, {Field::Label20, &Form1::Label20}, {Field::Label21, &Form1::Label21},
};

// One widget for each display, in the order of displayFields.
constexpr bool showsEveryDisplay()
{
    if (std::size(displayWidgets) != std::size(displayFields))
        return false;
    for (std::size_t i = 0; i < std::size(displayFields); ++i) {
        if (displayWidgets[i].field != displayFields[i])
            return false;
    }
    return true;
}
static_assert(showsEveryDisplay());

struct SpinWidget {
    Spinner spinner;
    SpinButton* Form1::*spin;
};
constexpr SpinWidget spinWidgets[] = {
    {Spinner::TimeFactor, &Form1::SpinButton1},
    {Spinner::AccelerationAndVelocityPlaces, &Form1::SpinButton2},
    {Spinner::MassPlaces, &Form1::SpinButton3},
    {Spinner::LengthPlaces, &Form1::SpinButton4},
    {Spinner::TimeOnBoardPlaces, &Form1::SpinButton5},
};

}  // namespace

StoreBinding::StoreBinding(FieldStore& store, Form1& form, PlacesInWords placesInWords, QObject* parent)
    : QObject(parent), m_store(store), m_placesInWords(placesInWords)
{
    for (const EditField& f : editFields) {
        m_edits[index(f.field)] = form.*f.edit;
        bindInput(form.*f.edit, f.field);
    }
    for (const DisplayWidget& f : displayWidgets)
        m_displays[index(f.field)] = form.*f.display;
    for (const SpinWidget& s : spinWidgets)
        bindSpinner(form.*s.spin, s.spinner);
    m_sinceRefresh.start();
}

void StoreBinding::bindInput(QLineEdit* edit, Field field)
{
    // Every change but the program's own writes from the store is the
    // user's: typing, an input method, and assistive tools, which set the
    // text through the accessibility interface (speech input, on-screen
    // keyboards) without the signal that typing gives. A locked input takes
    // none of them: its accessible interface refuses a tool's change
    // outright, and any other change of its text goes back to the store's
    // at once.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, field](const QString& text) {
        if (m_showingStore)
            return;
        if (edit->isReadOnly()) {
            const QScopedValueRollback<bool> showing(m_showingStore, true);
            edit->setText(qtext(m_store.text(field)));
            return;
        }
        m_store.setText(field, text.toStdString());
        refresh();
    });
}

void StoreBinding::bindSpinner(SpinButton* spin, Spinner spinner)
{
    m_spins.push_back(spin);
    m_spinners.push_back(spinner);
    const SpinSetting setting = spinSetting(m_store, spinner);
    spin->setRange(setting.minimum, setting.maximum, setting.smallestStep);
    connect(spin, &SpinButton::spinUp, this, [this, spinner] {
        SpinUp(m_store, spinner);
        refresh();
    });
    connect(spin, &SpinButton::spinDown, this, [this, spinner] {
        SpinDown(m_store, spinner);
        refresh();
    });
}

void StoreBinding::showSpinSetting(SpinButton* spin, Spinner spinner)
{
    // The setting in words: the time factor as its field shows it, or the
    // places.
    const SpinSetting setting = spinSetting(m_store, spinner);
    const QString text = spinner == Spinner::TimeFactor ? qtext(m_store.text(spinnerField(spinner)))
                                                        : m_placesInWords(int(setting.value));
    spin->setSetting(setting.value, text);
}

void StoreBinding::setLocked(Field field, bool locked)
{
    QLineEdit* edit = m_edits[index(field)];
    if (edit)
        edit->setReadOnly(locked);
}

void StoreBinding::refresh()
{
    std::uint32_t changed = m_store.takeChanged();
    const std::uint32_t written = changed;
    while (changed) {
        const int i = __builtin_ctz(changed);
        changed &= changed - 1;
        QLineEdit* edit = m_edits[i];
        DisplayLabel* display = m_displays[i];
        if (!edit && !display)
            continue;  // a hidden field
        const QString text = qtext(m_store.text(static_cast<Field>(i)));
        if (edit && edit->text() != text) {
            const QScopedValueRollback<bool> showing(m_showingStore, true);
            edit->setText(text);
        }
        if (display)
            display->setText(text);
    }
    for (std::size_t i = 0; i < m_spins.size(); ++i) {
        if (written & (1u << index(spinnerField(m_spinners[i]))))
            showSpinSetting(m_spins[i], m_spinners[i]);
    }
    if (written)
        emit changesShown();
    m_sinceRefresh.restart();
}

}  // namespace tessivarne
