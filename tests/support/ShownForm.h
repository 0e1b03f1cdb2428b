#pragma once

// The window's form, shown once for a whole test class, for the tests that
// look at its controls as the window opens them: made and shown in
// initTestCase, gone in cleanupTestCase.

#include "window/accessibility/AccessibleInterfaces.h"
#include "window/form/Form1.h"

#include <QLatin1String>
#include <QtTest>

#include <memory>

namespace tessivarne {

class ShownForm {
public:
    // Makes the form, with the current locale's texts and the program's
    // accessible classes; it is not shown yet.
    Form1& make()
    {
        installAccessibleInterfaces();
        m_form = std::make_unique<Form1>();
        return *m_form;
    }

    // Shows the form made, and waits until the window system has it on the
    // screen, and with `active` also the keyboard; false when it does not
    // within QtTest's time.
    [[nodiscard]] bool show(bool active = false)
    {
        m_form->show();
        if (!active)
            return QTest::qWaitForWindowExposed(m_form.get());
        m_form->activateWindow();
        return QTest::qWaitForWindowActive(m_form.get());
    }

    // Makes the form and shows it.
    [[nodiscard]] bool open()
    {
        make();
        return show();
    }

    void close() { m_form.reset(); }

    Form1* get() const { return m_form.get(); }
    Form1* operator->() const { return m_form.get(); }
    Form1& operator*() const { return *m_form; }

    // A control of the form by its object name; null when there is none of
    // that kind.
    template <typename T>
    T* control(const char* name) const
    {
        return m_form->findChild<T*>(QLatin1String(name));
    }

private:
    std::unique_ptr<Form1> m_form;
};

}  // namespace tessivarne
