#include "platform/StandardOutput.h"
#include "platform/Translations.h"
#include "platform/UserLocale.h"
#include "window/accessibility/AccessibleInterfaces.h"
#include "window/form/Fonts.h"
#include "window/form/Form1.h"
#include "window/program/CommandLine.h"
#include "window/program/Controller.h"
#include "window/program/PlatformWatch.h"
#include "window/program/ProgramNames.h"
#include "window/program/SilentBuses.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    // A closed stdout or stderr stays closed to the program's lines, and
    // does not become one of the toolkit's descriptors.
    tessivarne::holdClosedStandardStreams();

    // --help and --version need no window, and no display.
    const std::optional<int> status = tessivarne::answerBeforeWindow(argc, argv);
    if (status)
        return *status;

    // Before Qt connects to them: a bus that does not answer is left alone.
    tessivarne::leaveSilentBusesAlone();

    std::unique_ptr<QApplication> app;
    {
        const tessivarne::PlatformWatch watch;  // no display: one line, and exit status 1
        app = std::make_unique<QApplication>(argc, argv);
    }
    tessivarne::warnLeftOver(QApplication::arguments());
    tessivarne::nameTheProgram();

    // The words in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG), Qt's own dialogs and buttons too.
    const tessivarne::Translations translations("tessivarne", true);

    // Numbers are read and written in the user's locale.
    tessivarne::NumberLocale::setCurrent(tessivarne::userNumberLocale());

    // A missing face is no reason not to start: the window draws with what
    // there is, and says what it misses.
    for (const QString& note : tessivarne::missingFaceNotes())
        std::fprintf(stderr, "tessivarne: %s\n", qPrintable(note));

    // Screen readers read the program's widgets through its own accessible
    // classes.
    tessivarne::installAccessibleInterfaces();

    tessivarne::Form1 form;
    tessivarne::Controller controller(form);
    form.show();
    return QApplication::exec();
}
