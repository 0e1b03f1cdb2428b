#include "window/program/CommandLine.h"

#include "platform/StandardOutput.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace tessivarne {

namespace {

const char programName[] = "tessivarne";

const char description[] =
    "Opens the window of Tessivarne Brondimaxel!: a body pushed by a constant force as it\n"
    "nears the speed of light, its velocity, inertial mass, length and clocks shown\n"
    "second by second.";

const char epilogue[] =
    "\n"
    "The window also takes the Qt toolkit's own options, such as -platform NAME and\n"
    "-style NAME; anything else on the command line is ignored, with a line on\n"
    "stderr. For a run without a window, use tessivarne-run.\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed\n"
    "  1  no window could be opened: there is no usable display, or the platform\n"
    "     plugin asked for is unknown\n";

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};

    Parser()
    {
        parser.setApplicationDescription(QString::fromLatin1(description));
        // The toolkit's options are single-dash words (-reverse, -style):
        // they must not read as bundles of one-letter options (-r -e -v...).
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
    }

    // The parser's text, with the program's own name in its usage line
    // (there is no application object yet to take it from).
    QString helpText() const
    {
        const QString text = parser.helpText();
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        return QStringLiteral("Usage: %1 [options]").arg(QLatin1String(programName)) + text.mid(end)
            + QLatin1String(epilogue);
    }
};

int print(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    writeOutput(bytes.constData(), std::size_t(bytes.size()));
    return finishOutput(programName) ? 0 : 1;
}

}  // namespace

std::optional<int> answerBeforeWindow(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Parser p;
    // The toolkit's options are unknown here; they are checked once
    // QApplication has taken its own.
    p.parser.parse(arguments);
    if (p.parser.isSet(p.help))
        return print(p.helpText());
    if (p.parser.isSet(p.version))
        return print(
            QStringLiteral("%1 %2\n").arg(QLatin1String(programName), QLatin1String(TESSIVARNE_VERSION)));
    return std::nullopt;
}

void warnLeftOver(const QStringList& arguments)
{
    Parser p;
    QStringList ignored;
    if (!p.parser.parse(arguments) && p.parser.unknownOptionNames().isEmpty())
        ignored << p.parser.errorText();
    // Each as it was typed, in the order typed: an option with its dashes.
    const QStringList unknown = p.parser.unknownOptionNames();
    QStringList positional = p.parser.positionalArguments();
    for (const QString& argument : arguments.mid(1)) {
        if (!positional.isEmpty() && argument == positional.first()) {
            ignored << QStringLiteral("the argument '%1'").arg(argument);
            positional.removeFirst();
            continue;
        }
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section('=', 0, 0);
        if (argument.startsWith(QLatin1Char('-')) && unknown.contains(name))
            ignored << QStringLiteral("the unknown option '%1'").arg(argument);
    }
    if (!ignored.isEmpty())
        std::fprintf(stderr, "%s: ignoring %s (see --help)\n", programName, qPrintable(ignored.join(", ")));
}

}  // namespace tessivarne
