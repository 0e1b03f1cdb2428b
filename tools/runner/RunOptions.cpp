#include "tools/runner/RunOptions.h"

#include "platform/StandardOutput.h"
#include "simulation/Field.h"
#include "simulation/FieldStore.h"
#include "tools/runner/Words.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

namespace tessivarne {

namespace {

//: The runner's --help; lines of at most 80 characters. %1 and %2 are the least and most decimal places,
//: %3 the places by default. The option names, and Label17 to Label24, stay as they are
const char* const usage =
    QT_TRANSLATE_NOOP("Runner",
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
                      "  --places N      decimal places of the displays, %1 to %2 (default %3)\n"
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
                      "Every line is written whole or not at all. Interrupted (Ctrl+C, SIGINT) or\n"
                      "sent SIGTERM or SIGHUP, the runner stops after the tick it is computing,\n"
                      "writes out the lines it has computed and ends by that signal: the output is\n"
                      "the run's first lines, each whole, without the end line. A second such\n"
                      "signal ends it at once. Output that stops fitting (a full disk) also ends\n"
                      "with a whole line.\n"
                      "\n"
                      "Exit status:\n"
                      "  0  the run, or the help or version, was written in full\n"
                      "  1  the output could not be written (a full disk, a closed output)\n"
                      "  2  input that cannot be run, or a bad option\n"
                      "  128+N  ended by signal N: 130 interrupted (SIGINT), 143 SIGTERM,\n"
                      "         129 SIGHUP, 141 SIGPIPE (its reader stopped early, as head does)\n");

constexpr const char* version = "tessivarne-run " TESSIVARNE_VERSION "\n";

// The runner's options, as the parser knows them.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption force{QStringLiteral("force"), {}, QStringLiteral("TEXT")};
    QCommandLineOption mass{QStringLiteral("mass"), {}, QStringLiteral("TEXT")};
    QCommandLineOption length{QStringLiteral("length"), {}, QStringLiteral("TEXT")};
    QCommandLineOption ticks{QStringLiteral("ticks"), {}, QStringLiteral("N")};
    QCommandLineOption every{QStringLiteral("every"), {}, QStringLiteral("N")};
    QCommandLineOption locale{QStringLiteral("locale"), {}, QStringLiteral("NAME")};
    QCommandLineOption places{QStringLiteral("places"), {}, QStringLiteral("N")};
    QCommandLineOption displays{QStringLiteral("displays")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    const std::vector<const QCommandLineOption*> all = {&force,  &mass,   &length,   &ticks, &every,
                                                        &locale, &places, &displays, &help,  &version};

    Parser()
    {
        for (const QCommandLineOption* option : all)
            parser.addOption(*option);
    }

    const QCommandLineOption* named(const QString& name) const
    {
        for (const QCommandLineOption* option : all) {
            if (option->names().contains(name))
                return option;
        }
        return nullptr;
    }
};

// An argument of the command line, as the parser took it.
struct Argument {
    QString text;                                // as typed
    const QCommandLineOption* option = nullptr;  // the runner's option it gives; null for anything else
    std::optional<QString> value;                // the value it gives; nullopt where one is missing
};

// Whether an argument is the option the parser found by that name, as the
// runner writes its options: --NAME or --NAME=VALUE, and -h alone.
bool gives(const QString& argument, const QString& name)
{
    if (name.size() == 1)
        return argument == u'-' + name;
    const QString option = QStringLiteral("--") + name;
    return argument == option || argument.startsWith(option + u'=');
}

// The arguments in their order, each with the option the parser found
// there, up to the first that is none of the runner's options. The parser
// tells the options it found and their values in order, but not where it
// found them among the rest, which decides which of two faults is told, and
// whether a --help after a fault answers.
std::vector<Argument> argumentsAsParsed(const Parser& p, const QStringList& arguments)
{
    const QStringList found = p.parser.optionNames();
    std::map<const QCommandLineOption*, qsizetype> valuesTaken;
    std::vector<Argument> parsed;
    qsizetype next = 0;  // in found
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        Argument a{arguments[i], nullptr, std::nullopt};
        if (next < found.size() && gives(a.text, found[next])) {
            a.option = p.named(found[next]);
            ++next;
        }
        if (a.option && !a.option->valueName().isEmpty()) {
            const QStringList values = p.parser.values(*a.option);
            const qsizetype taken = valuesTaken[a.option]++;
            if (taken < values.size())
                a.value = values[taken];
            if (!a.text.contains(u'=') && a.value)
                ++i;  // the value was the next argument
        } else if (a.option && a.text.contains(u'=')) {
            a.value = a.text.section(u'=', 1);  // given to an option that takes none
        }
        parsed.push_back(a);
        if (!a.option)
            break;
    }
    return parsed;
}

// Every byte of an argument as a character of its own, and back: a value
// that is no UTF-8 reaches the store, and a message, as it was typed.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLatin1(argv[i]);
    return arguments;
}

std::string bytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

// A count as typed: ASCII digits alone, which a long long may not hold.
struct Count {
    std::optional<long long> value;  // nullopt for any other text, or one too large
    bool tooLarge = false;           // digits alone, above the largest long long
};

Count count(std::string_view text)
{
    long long n = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (stop != end)
        return {};
    // from_chars also reads a '-', and its digits up to the end even where
    // they are too many.
    if (error == std::errc::result_out_of_range)
        return {std::nullopt, text.front() != '-'};
    if (error != std::errc() || n < 0)
        return {};
    return {n};
}

// Takes the count of --ticks or --every, which is at least `least`. Returns
// the exit status for a value that is no such count.
std::optional<int> takeCount(const std::string& option, const std::string& value, long long least,
                             long long& taken)
{
    const Count n = count(value);
    if (n.tooLarge)
        //: %1 is an option, --ticks or --every; %2 its value as typed; %3 the largest count,
        //: 9223372036854775807
        return refuse(runnerWords(QT_TRANSLATE_NOOP("Runner", "%1: '%2' is too large: at most %3"),
                                  {option, value, std::to_string(std::numeric_limits<long long>::max())}));
    if (!n.value || *n.value < least)
        //: %1 is an option, --ticks or --every; %2 its value as typed; %3 the least count, 0 or 1
        return refuse(runnerWords(QT_TRANSLATE_NOOP("Runner", "%1: '%2' is not a whole number of %3 or more"),
                                  {option, value, std::to_string(least)}));
    taken = *n.value;
    return std::nullopt;
}

int writeHelp()
{
    const std::string help =
        runnerWords(usage, {"0", std::to_string(maxMaskPlaces), std::to_string(initialMaskPlaces)});
    writeOutput(help.data(), help.size());
    return finishWriting();
}

int writeVersion()
{
    writeOutput(version, std::strlen(version));
    return finishWriting();
}

// Takes the value of an option that has one. Returns the exit status for a
// value that is not a valid one.
std::optional<int> takeValue(const Parser& p, const QCommandLineOption* option, const std::string& value,
                             RunOptions& options)
{
    if (option == &p.force) {
        options.force = value;
    } else if (option == &p.mass) {
        options.mass = value;
    } else if (option == &p.length) {
        options.length = value;
    } else if (option == &p.locale) {
        options.localeName = value;
    } else if (option == &p.ticks) {
        long long ticks = 0;
        if (const std::optional<int> status = takeCount("--ticks", value, 0, ticks))
            return status;
        options.ticks = ticks;
    } else if (option == &p.places) {
        const std::optional<long long> n = count(value).value;
        if (!n || *n > maxMaskPlaces)
            //: %1 is the value of --places as typed; %2 the most decimal places, 13
            return refuse(
                runnerWords(QT_TRANSLATE_NOOP("Runner", "--places: '%1' is not a whole number from 0 to %2"),
                            {value, std::to_string(maxMaskPlaces)}));
        options.places = static_cast<int>(*n);
    } else {
        return takeCount("--every", value, 1, options.every);
    }
    return std::nullopt;
}

// Takes one argument. Returns the exit status when the program is done with
// the command line.
std::optional<int> take(const Parser& p, const Argument& a, RunOptions& options)
{
    // --help and --version take no value: with one they are no options of
    // the runner's.
    const bool answers = a.option == &p.help || a.option == &p.version;
    if (!a.option || (answers && a.value))
        //: %1 is the argument as typed
        return refuse(
            runnerWords(QT_TRANSLATE_NOOP("Runner", "unknown option '%1' (see --help)"), {bytes(a.text)}));
    if (a.option == &p.help)
        return writeHelp();
    if (a.option == &p.version)
        return writeVersion();
    if (a.option == &p.displays) {
        if (a.value)
            return refuse(runnerWords(QT_TRANSLATE_NOOP("Runner", "--displays: takes no value")));
        options.displays = true;
        return std::nullopt;
    }
    if (!a.value)
        //: %1 is the option, such as --force
        return refuse(runnerWords(QT_TRANSLATE_NOOP("Runner", "%1: a value is missing"),
                                  {"--" + bytes(a.option->names().constFirst())}));
    return takeValue(p, a.option, bytes(*a.value), options);
}

}  // namespace

std::optional<int> readRunOptions(int argc, char** argv, RunOptions& options)
{
    Parser p;
    const QStringList arguments = argumentsOf(argc, argv);
    // What the parser finds wrong is told below, in the order of the
    // arguments, as the runner words it.
    p.parser.parse(arguments);
    for (const Argument& a : argumentsAsParsed(p, arguments)) {
        const std::optional<int> status = take(p, a, options);
        if (status)
            return status;
    }
    return std::nullopt;
}

int refuse(const std::string& message)
{
    std::fprintf(stderr, "tessivarne-run: %s\n", message.c_str());
    return exitBadInput;
}

int finishWriting()
{
    return finishOutput("tessivarne-run") ? 0 : exitWriteFailed;
}

}  // namespace tessivarne
