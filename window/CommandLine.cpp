#include "window/CommandLine.h"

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
    "-style NAME. For a run without a window, use tessivarne-run.\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed\n"
    "  1  no window could be opened: there is no usable display, or the platform\n"
    "     plugin asked for is unknown\n"
    "  2  an unknown option or an argument\n";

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

int refuse(const QString& what)
{
    std::fprintf(stderr, "%s: %s (see --help)\n", programName, qPrintable(what));
    return exitBadOption;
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

std::optional<int> refuseLeftOver(const QStringList& arguments)
{
    Parser p;
    if (!p.parser.parse(arguments)) {
        const QStringList unknown = p.parser.unknownOptionNames();
        if (unknown.isEmpty())
            return refuse(p.parser.errorText());
        // The option as it was typed, with its dashes.
        for (const QString& argument : arguments.mid(1)) {
            const QString name =
                argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section('=', 0, 0);
            if (argument.startsWith(QLatin1Char('-')) && name == unknown.first())
                return refuse(QStringLiteral("unknown option '%1'").arg(argument));
        }
        return refuse(QStringLiteral("unknown option '%1'").arg(unknown.first()));
    }
    if (!p.parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'").arg(p.parser.positionalArguments().first()));
    return std::nullopt;
}

}  // namespace tessivarne
