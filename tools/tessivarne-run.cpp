// tessivarne-run: runs the acceleration without a window and prints the run
// as a tab-separated table, for a plot or a spreadsheet.

#include "numbers/LocaleNumbers.h"
#include "platform/StandardOutput.h"
#include "platform/UserLocale.h"
#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "simulation/NumberText.h"
#include "simulation/RunTable.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace tessivarne;

namespace {

constexpr const char* usage =
    "Usage: tessivarne-run [OPTION]...\n"
    "Runs a body pushed by a constant force towards the speed of light, without a\n"
    "window and without pauses, and prints the run as a tab-separated table.\n"
    "\n"
    "  --force TEXT    force in N (default 200)\n"
    "  --mass TEXT     rest mass in kg (default 4)\n"
    "  --length TEXT   proper length in m (default 0.8, written in the locale)\n"
    "  --ticks N       stop after N ticks unless the run ends first\n"
    "                  (default: run until the speed limit)\n"
    "  --every N       print every Nth tick and always the last one (default 1)\n"
    "  --locale NAME   read and write numbers as in locale NAME, such as de_DE\n"
    "                  or en_US (default: the user's locale)\n"
    "  --displays      add six columns: what the window's displays show\n"
    "  --places N      decimal places of the displays, %d to %d (default %d)\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "The texts are read as the window reads its input fields. Columns: stationary\n"
    "time t (s), acceleration a (km/s^2), velocity accumulator v_sum and velocity v\n"
    "(km/s), inertial mass m (kg), length L (m), accelerated-system time tau (s).\n"
    "With --displays, then the displays of acceleration (Label17), velocity\n"
    "(Label18), inertial mass (Label19), length (Label24), stationary time\n"
    "(Label20) and accelerated-system time (Label21), as the window shows them\n"
    "after the tick; --places sets the places of all four that have them.\n"
    "A last line starting with 'end' shows the tick that reached the speed limit,\n"
    "and the displays as they are at the end; a run that ends otherwise, because\n"
    "a value no longer fits a double or the velocity sum the exact decimal type,\n"
    "also says why on stderr.\n"
    "\n"
    "Exit status:\n"
    "  0  the run, or the help or version, was written in full\n"
    "  1  the output could not be written (a full disk, a closed output)\n"
    "  2  input that cannot be run, or a bad option\n";

// What each exit status means (see the usage).
constexpr int exitWriteFailed = 1;  // the output could not be written
constexpr int exitBadInput = 2;     // input that cannot be run, or a bad option

// The version, for --version.
constexpr const char* version = "tessivarne-run " TESSIVARNE_VERSION "\n";

int fail(const std::string& message)
{
    std::fprintf(stderr, "tessivarne-run: %s\n", message.c_str());
    return exitBadInput;
}

// Everything written so far reaches stdout, or the exit status says it did
// not, with one line on stderr.
int finish()
{
    return finishOutput("tessivarne-run") ? 0 : exitWriteFailed;
}

std::optional<long long> count(std::string_view text)
{
    long long n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 0)
        return std::nullopt;
    return n;
}

// Writes the table: the header, the row of each completed tick on the
// stride and of the last one, and the end line of a run that ends.
class TableHost final : public ControlHost {
public:
    TableHost(FieldStore& store, long long ticks, long long every, bool displays)
        : m_store(store), m_ticks(ticks), m_every(every), m_displays(displays)
    { }

    void printHeader()
    {
        m_line.assign(runTableHeader);
        if (m_displays) {
            for (Field f : displayFields) {
                m_line.push_back('\t');
                m_line.append(fieldName(f));
            }
        }
        m_line.push_back('\n');
        writeLine();
    }

    // A failed write ends the run: nothing more of it could be shown.
    bool processPendingEvents() override
    {
        if (outputFailed())
            return false;
        if (m_ticks > 0 && m_completed + 1 == m_ticks)
            m_store.setText(Field::RunFlag, WriteInteger(1));  // Stop, handled in the last tick asked for
        return true;
    }

    void pause(int) override { }
    void setEnabled(Control, bool) override { }
    void setLocked(Field, bool) override { }

    void tickCompleted(const FieldStore& store) override
    {
        ++m_completed;
        if (m_completed % m_every == 0 || m_completed == m_ticks)
            printLine(store, runRowTexts(store), store.text(Field::AccelerationDisplay));
    }

    // The last completed tick, if it was not on the stride, then the end
    // line: what the store shows, with what the ending tick wrote.
    void runEnding(const FieldStore& store, const EndingTick& ending) override
    {
        if (m_completed > 0 && m_completed % m_every != 0)
            printLine(store, runRowTexts(store), store.text(Field::AccelerationDisplay));
        RunRowTexts end = runRowTexts(store);
        end.t = "end";
        end.a = ending.acceleration;
        end.sum = ending.sum;
        printLine(store, end, ending.accelerationDisplay);
    }

private:
    // The row, and with the displays those the store shows but the
    // acceleration display, which is given.
    void printLine(const FieldStore& store, const RunRowTexts& row, std::string_view accelerationDisplay)
    {
        m_line.clear();
        appendRunRow(m_line, row);
        if (m_displays) {
            for (Field f : displayFields) {
                m_line.push_back('\t');
                m_line.append(f == Field::AccelerationDisplay ? accelerationDisplay
                                                              : std::string_view(store.text(f)));
            }
        }
        m_line.push_back('\n');
        writeLine();
    }

    void writeLine() { writeOutput(m_line.data(), m_line.size()); }

    FieldStore& m_store;
    const long long m_ticks;
    const long long m_every;
    const bool m_displays;
    long long m_completed = 0;
    std::string m_line;
};

// The options of a run, as the command line gives them.
struct Options {
    std::optional<std::string> force, mass, length, localeName;
    long long ticks = 0;
    bool ticksGiven = false;
    long long every = 1;
    bool displays = false;
    std::optional<int> places;
};

// Takes the value of an option that has one. Returns the exit status for a
// value that is not a valid one.
std::optional<int> setOption(std::string_view name, std::string_view value, Options& options)
{
    if (name == "--force") {
        options.force = std::string(value);
    } else if (name == "--mass") {
        options.mass = std::string(value);
    } else if (name == "--length") {
        options.length = std::string(value);
    } else if (name == "--locale") {
        options.localeName = std::string(value);
    } else if (name == "--ticks") {
        const auto n = count(value);
        if (!n)
            return fail("--ticks: '" + std::string(value) + "' is not a whole number of 0 or more");
        options.ticks = *n;
        options.ticksGiven = true;
    } else if (name == "--places") {
        const auto n = count(value);
        if (!n || *n > maxMaskPlaces)
            return fail("--places: '" + std::string(value) + "' is not a whole number from 0 to "
                        + std::to_string(maxMaskPlaces));
        options.places = static_cast<int>(*n);
    } else {
        const auto n = count(value);
        if (!n || *n == 0)
            return fail("--every: '" + std::string(value) + "' is not a whole number of 1 or more");
        options.every = *n;
    }
    return std::nullopt;
}

// Reads the command line. Returns the exit status when the program is done
// with it: after --help or --version, or for a bad option.
std::optional<int> readOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            char help[4096];
            const int length = std::snprintf(help, sizeof help, usage, 0, maxMaskPlaces, initialMaskPlaces);
            writeOutput(help, static_cast<std::size_t>(length));
            return finish();
        }
        if (arg == "--version") {
            writeOutput(version, std::strlen(version));
            return finish();
        }
        if (arg == "--displays") {
            options.displays = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name == "--displays")
            return fail("--displays: takes no value");
        const bool known = name == "--force" || name == "--mass" || name == "--length" || name == "--ticks"
            || name == "--every" || name == "--locale" || name == "--places";
        if (!known)
            return fail("unknown option '" + std::string(arg) + "' (see --help)");
        if (!value) {
            if (i + 1 >= argc)
                return fail(std::string(name) + ": a value is missing");
            value = argv[++i];
        }
        if (const auto status = setOption(name, *value, options))
            return status;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const auto status = readOptions(argc, argv, options))
        return *status;

    NumberLocale locale = userNumberLocale();
    if (options.localeName && !numberLocaleNamed(*options.localeName, locale))
        return fail("--locale: '" + *options.localeName + "' is not a known locale");
    NumberLocale::setCurrent(locale);

    FieldStore store;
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

    if (const auto problem = checkInputs(store)) {
        const char* option = problem->field == Field::Force ? "--force"
            : problem->field == Field::RestMass             ? "--mass"
                                                            : "--length";
        return fail(std::string(option) + ": " + describe(*problem));
    }

    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    TableHost host(store, options.ticks, options.every, options.displays);
    host.printHeader();
    if (options.ticksGiven && options.ticks == 0)
        return finish();

    const RunResult result = Accelerate(store, host);
    const int status = finish();
    if (status != 0 || result.outcome == RunOutcome::Quit)
        return status;  // Quit: a write failed

    // The end line looks alike for every end; say why a run ended other
    // than at the speed limit.
    if (const std::string why = describeEnd(result.reason, store); !why.empty())
        std::fprintf(stderr, "tessivarne-run: %s\n", why.c_str());
    return 0;
}
