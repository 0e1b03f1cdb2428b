// tessivarne-run: runs the acceleration without a window and prints the run
// as a tab-separated table, for a plot or a spreadsheet.

#include "numbers/LocaleNumbers.h"
#include "platform/StandardOutput.h"
#include "platform/Translations.h"
#include "platform/UserLocale.h"
#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "tools/runner/Messages.h"
#include "tools/runner/RunOptions.h"
#include "tools/runner/TableWriter.h"
#include "tools/runner/Words.h"

#include <QCoreApplication>

#include <optional>
#include <string>

using namespace tessivarne;

namespace {

// The store as the options set it up.
void setUp(FieldStore& store, const RunOptions& options)
{
    if (options.force)
        store.setText(Field::Force, *options.force);
    if (options.mass)
        store.setText(Field::RestMass, *options.mass);
    if (options.length)
        store.setText(Field::ProperLength, *options.length);
    if (options.places) {
        for (Field mask : maskFields)
            store.setText(mask, std::string(*options.places, '0'));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Its messages and --help in the user's language, which needs an
    // application object. It is given none of the arguments, which the
    // runner reads itself, byte for byte (QCoreApplication would take
    // -qmljsdebugger away). The table is the same in every language.
    holdClosedStandardStreams();
    int applicationArgc = 1;
    char name[] = "tessivarne-run";
    char* applicationArgv[] = {argc > 0 ? argv[0] : name, nullptr};
    const QCoreApplication application(applicationArgc, applicationArgv);
    const Translations translations("tessivarne-run", false);

    RunOptions options;
    const std::optional<int> done = readRunOptions(argc, argv, options);
    if (done)
        return *done;

    NumberLocale locale = userNumberLocale();
    if (options.localeName && !numberLocaleNamed(*options.localeName, locale))
        //: %1 is the value of --locale as typed
        return refuse(runnerWords(QT_TRANSLATE_NOOP("Runner", "--locale: '%1' is not a known locale"),
                                  {*options.localeName}));
    NumberLocale::setCurrent(locale);

    FieldStore store;
    setUp(store, options);
    const std::optional<InputProblem> problem = checkInputs(store);
    if (problem)
        return refuse(inputProblemMessage(*problem));
    return writeRunTable(store, options);
}
