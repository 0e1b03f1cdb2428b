#pragma once

// The arrows of the window's five spin buttons, as rows of a data table.

#include <QString>
#include <QtTest>

namespace tessivarne {

// One row per arrow ("SpinButton1 up", "SpinButton1 down", ...): the
// columns spin (the button's name) and upper (true for its up arrow).
inline void addSpinArrowRows()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<bool>("upper");
    for (const char* spin : {"SpinButton1", "SpinButton2", "SpinButton3", "SpinButton4", "SpinButton5"}) {
        QTest::addRow("%s up", spin) << QString::fromLatin1(spin) << true;
        QTest::addRow("%s down", spin) << QString::fromLatin1(spin) << false;
    }
}

}  // namespace tessivarne
