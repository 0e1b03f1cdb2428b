#include "window/program/CommandLine.h"

#include "platform/StandardOutput.h"
#include "platform/Translations.h"
#include "window/keys/Keys.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace tessivarne {

namespace {

const char programName[] = "tessivarne";

// The help's words, in the user's language once the translations are
// installed.
QString helpWords(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

//: The window program's --help, below its usage line; lines of at most 80 characters
const char* const description =
    QT_TRANSLATE_NOOP("CommandLine",
                      "Opens the window of Tessivarne Brondimaxel!: a body pushed by a constant force as it\n"
                      "nears the speed of light, its velocity, inertial mass, length and clocks shown\n"
                      "second by second.");

//: The end of the window program's --help, after its options; lines of at most 80 characters
const char* const epilogue =
    QT_TRANSLATE_NOOP("CommandLine",
                      "\n"
                      "The window also takes the Qt toolkit's own options, such as -platform NAME and\n"
                      "-style NAME; anything else on the command line is ignored, with a line on\n"
                      "stderr. For a run without a window, use tessivarne-run.\n"
                      "\n"
                      "Exit status:\n"
                      "  0  the window was closed\n"
                      "  1  no window could be opened: there is no usable display, or the platform\n"
                      "     plugin asked for is unknown\n");

// The program's keys, from its one table, in the user's language; the
// manual page, which help2man writes from this text, in English. Without a
// GUI application object, the program's own keys alone (the desktop may add
// its own for the same commands).
QString keysText()
{
    //: The heading of the keys in the window program's --help
    QString text =
        QLatin1Char('\n') + helpWords(QT_TRANSLATE_NOOP("CommandLine", "Keys:")) + QLatin1Char('\n');
    for (KeyPlace place : {KeyPlace::mainWindow, KeyPlace::chartWindow, KeyPlace::saveDialog,
                           KeyPlace::helpWindows, KeyPlace::everyWindow}) {
        text += QStringLiteral("  %1:\n").arg(Keys::placeName(place));
        for (const KeyEntry& e : Keys::table()) {
            if (e.place == place)
                text += QStringLiteral("    %1  %2\n")
                            .arg(Keys::ownKeysText(e.key).leftJustified(28), Keys::what(e.key));
        }
    }
    return text;
}

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("CommandLine", "Show the version and exit.")};

    Parser()
    {
        parser.setApplicationDescription(helpWords(description));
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
        //: The first line of the window program's --help; %1 is the program's name, tessivarne
        return QCoreApplication::translate("CommandLine", "Usage: %1 [options]")
                   .arg(QLatin1String(programName))
            + text.mid(end) + helpWords(epilogue) + keysText();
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
    if (p.parser.isSet(p.help)) {
        // The help in the user's language, which needs an application
        // object; one that takes no display, and none of the arguments.
        int applicationArgc = 1;
        char name[] = "tessivarne";
        char* applicationArgv[] = {argc > 0 ? argv[0] : name, nullptr};
        const QCoreApplication application(applicationArgc, applicationArgv);
        const Translations translations(programName, true);
        return print(Parser().helpText());
    }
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
