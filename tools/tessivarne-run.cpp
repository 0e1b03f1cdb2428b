// tessivarne-run: runs the acceleration without a window and prints the run
// as a tab-separated table, for a plot or a spreadsheet.

#include "platform/LocaleNumbers.h"
#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "simulation/NumberText.h"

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
    "  --help          show this help and exit\n"
    "\n"
    "The texts are read as the window reads its input fields. Columns: stationary\n"
    "time t (s), acceleration a (km/s^2), velocity accumulator v_sum and velocity v\n"
    "(km/s), inertial mass m (kg), length L (m), accelerated-system time tau (s).\n"
    "A last line starting with 'end' shows the tick that reached the speed limit.\n"
    "Exit status: 0 for a run, 2 for input that cannot be run or a bad option.\n";

int fail(const std::string& message)
{
    std::fprintf(stderr, "tessivarne-run: %s\n", message.c_str());
    return 2;
}

std::optional<long long> count(std::string_view text)
{
    long long n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 0)
        return std::nullopt;
    return n;
}

// Writes the table. The host is called at the start of every tick, so each
// call after the first finds the previous tick completed in the store.
class TableHost final : public ControlHost {
public:
    TableHost(FieldStore& store, long long ticks, long long every)
        : store_(store), ticks_(ticks), every_(every)
    {
    }

    bool processPendingEvents() override
    {
        if (calls_ > 0) {
            const long long completed = calls_;
            if (completed % every_ == 0) {
                printRow(store_.text(Field::Text9), store_.text(Field::Text15));
                printed_ = completed;
            } else {
                // The tick that reaches the limit overwrites these two; keep
                // them in case this tick turns out to be the last completed.
                lastA_.assign(store_.text(Field::Text9));
                lastSum_.assign(store_.text(Field::Text15));
            }
        }
        ++calls_;
        if (ticks_ > 0 && calls_ == ticks_)
            store_.setText(Field::Text3, WriteInteger(1));  // Stop, handled in this tick
        return true;
    }

    void pause(int) override {}
    void setEnabled(Control, bool) override {}
    void setLocked(Field, bool) override {}

    // After the run: the last completed tick if it was not printed yet, and
    // for a run that reached the limit the line of the tick that did.
    void finish(RunOutcome outcome)
    {
        if (outcome == RunOutcome::Paused) {
            if (printed_ != calls_)
                printRow(store_.text(Field::Text9), store_.text(Field::Text15));
            return;
        }
        const long long completed = calls_ - 1;
        if (completed > 0 && printed_ != completed)
            printRow(lastA_, lastSum_);
        line_.assign("end");
        appendColumns(store_.text(Field::Text9), store_.text(Field::Text15));
        writeLine();
    }

private:
    void printRow(std::string_view a, std::string_view sum)
    {
        line_.assign(store_.text(Field::Label20));
        appendColumns(a, sum);
        writeLine();
    }

    void appendColumns(std::string_view a, std::string_view sum)
    {
        for (std::string_view column : {a, sum, std::string_view(store_.text(Field::Text10)),
                                        std::string_view(store_.text(Field::Text11)),
                                        std::string_view(store_.text(Field::Text12)),
                                        std::string_view(store_.text(Field::Text13))}) {
            line_.push_back('\t');
            line_.append(column);
        }
        line_.push_back('\n');
    }

    void writeLine() { std::fwrite(line_.data(), 1, line_.size(), stdout); }

    FieldStore& store_;
    const long long ticks_;
    const long long every_;
    long long calls_ = 0;
    long long printed_ = 0;
    std::string lastA_, lastSum_, line_;
};

} // namespace

int main(int argc, char** argv)
{
    std::optional<std::string> force, mass, length, localeName;
    long long ticks = 0;
    bool ticksGiven = false;
    long long every = 1;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const bool known = name == "--force" || name == "--mass" || name == "--length"
                           || name == "--ticks" || name == "--every" || name == "--locale";
        if (!known)
            return fail("unknown option '" + std::string(arg) + "' (see --help)");
        if (!value) {
            if (i + 1 >= argc)
                return fail(std::string(name) + ": a value is missing");
            value = argv[++i];
        }
        if (name == "--force") {
            force = std::string(*value);
        } else if (name == "--mass") {
            mass = std::string(*value);
        } else if (name == "--length") {
            length = std::string(*value);
        } else if (name == "--locale") {
            localeName = std::string(*value);
        } else if (name == "--ticks") {
            const auto n = count(*value);
            if (!n)
                return fail("--ticks: '" + std::string(*value) + "' is not a whole number of 0 or more");
            ticks = *n;
            ticksGiven = true;
        } else {
            const auto n = count(*value);
            if (!n || *n == 0)
                return fail("--every: '" + std::string(*value) + "' is not a whole number of 1 or more");
            every = *n;
        }
    }

    NumberLocale locale = NumberLocale::system();
    if (localeName && !NumberLocale::fromName(*localeName, locale))
        return fail("--locale: '" + *localeName + "' is not a known locale");
    NumberLocale::setCurrent(locale);

    FieldStore store;
    if (force)
        store.setText(Field::Text1, *force);
    if (mass)
        store.setText(Field::Text2, *mass);
    if (length)
        store.setText(Field::Text8, *length);

    if (const auto problem = checkInputs(store)) {
        const char* option = problem->field == Field::Text1   ? "--force"
                             : problem->field == Field::Text2 ? "--mass"
                                                              : "--length";
        return fail(std::string(option) + ": " + describe(*problem));
    }

    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    std::fputs("t\ta\tv_sum\tv\tm\tL\ttau\n", stdout);
    if (ticksGiven && ticks == 0)
        return 0;

    TableHost host(store, ticks, every);
    const RunResult result = Accelerate(store, host);
    host.finish(result.outcome);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
