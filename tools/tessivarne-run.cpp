// tessivarne-run: runs the acceleration without a window and prints the run
// as a tab-separated table, for a plot or a spreadsheet.

#include "numbers/LocaleNumbers.h"
#include "platform/UserLocale.h"
#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "tools/runner/Messages.h"
#include "tools/runner/RunOptions.h"
#include "tools/runner/TableWriter.h"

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
    RunOptions options;
    const std::optional<int> done = readRunOptions(argc, argv, options);
    if (done)
        return *done;

    NumberLocale locale = userNumberLocale();
    if (options.localeName && !numberLocaleNamed(*options.localeName, locale))
        return refuse("--locale: '" + *options.localeName + "' is not a known locale");
    NumberLocale::setCurrent(locale);

    FieldStore store;
    setUp(store, options);
    const std::optional<InputProblem> problem = checkInputs(store);
    if (problem)
        return refuse(inputProblemMessage(*problem));
    return writeRunTable(store, options);
}
