/*
 * Turns the program's arguments into one CommandLineAction, with the options and error text the
 * object keeps. The constructor registers every option with the Qt parser once. Parse then
 * rewrites the dry-run forms, runs the parser and checks which options may go together, filling
 * m_options and, through Failure, m_error. AsksForLanguageTemplate uses no member state and reads
 * the raw argv strings without the parser.
 */
#include "app/command_line.h"

#include <QDir>
#include <string>
#include <string_view>

#include "core/app_info.h"
#include "core/time/moment_text.h"

namespace quorvel {
namespace {

const QString kDryRunFlag = QStringLiteral("--dry-run");
// Prefix matched in Parse; the text after it is the dry-run file, so "--dry-run=out.log" gives
// "out.log".
const QString kDryRunWithFile = QStringLiteral("--dry-run=");

// kMomentTextForm is given by pointer and size, not as a QString, so it is copied as Latin-1 for
// the help and error texts.
QString MomentTextForm()
{
    return QString::fromLatin1(kMomentTextForm.data(), qsizetype(kMomentTextForm.size()));
}

}  // namespace

CommandLine::CommandLine()
    : m_dataDirOption(QStringLiteral("data-dir"),
                      QStringLiteral("Keep wake.ini, task.dat and log.txt in DIR instead of "
                                     "$XDG_DATA_HOME/Quorvel (default ~/.local/share/Quorvel)."),
                      QStringLiteral("DIR")),
      m_dryRunOption(QStringLiteral("dry-run"),
                     QStringLiteral("Record power, session, program, process and clock requests instead "
                                    "of carrying them out: --dry-run=FILE appends one line per request "
                                    "to FILE, --dry-run alone writes them to standard error.")),
      m_listOption(QStringLiteral("list"),
                   QStringLiteral("Print the scheduled tasks in list order, one line each: the next date, a "
                                  "tab, the status, a tab and the line the task list shows; then end. "
                                  "Starts no window and writes no file.")),
      m_nowOption(QStringLiteral("now"),
                  QStringLiteral("With --list: date the tasks as if the local time were MOMENT, written "
                                 "%1, instead of the clock's.")
                      .arg(MomentTextForm()),
                  QStringLiteral("MOMENT")),
      m_languageTemplateOption(QLatin1String(kLanguageTemplateOption),
                               QStringLiteral("Write an English language file holding every text of the "
                                              "program to FILE, as the start of a translation, and end."),
                               QStringLiteral("FILE")),
      m_helpOption(m_parser.addHelpOption()),
      m_versionOption(m_parser.addVersionOption())
{
    m_parser.setApplicationDescription(
        QStringLiteral("Carries out scheduled tasks from the notification area."));
    m_parser.addOption(m_dataDirOption);
    m_parser.addOption(m_dryRunOption);
    m_parser.addOption(m_listOption);
    m_parser.addOption(m_nowOption);
    m_parser.addOption(m_languageTemplateOption);
    // Everything after "task" belongs to the task command, which has options of its own.
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    m_parser.addPositionalArgument(QStringLiteral("task"),
                                   QStringLiteral("Add, list, remove, run, enable or disable scheduled tasks "
                                                  "from a shell; 'quorvel task --help' tells how."),
                                   QStringLiteral("[task COMMAND [options]]"));
}

QString CommandLine::VersionText()
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kProductName), QLatin1String(kProductVersion));
}

CommandLineAction CommandLine::Parse(const QStringList& arguments)
{
    // Reset first so a second Parse on the same object keeps nothing from the one before.
    m_options = CommandLineOptions{};
    m_error.clear();

    // The parser knows no optional values: take the file off "--dry-run=FILE" and leave the plain
    // flag for it. Anything after "--" is not an option and stays as it is.
    QStringList forParser;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Index 0 is the program's name and is never treated as an option. "--" sets optionsEnded
        // only after isOption was taken for it, so "--" itself still reaches the parser, which
        // ends options there too.
        const bool isOption = i > 0 && !optionsEnded;
        if (isOption && argument == QLatin1String("--")) {
            optionsEnded = true;
        }
        if (isOption && argument.startsWith(kDryRunWithFile)) {
            m_options.dryRunFile = argument.mid(kDryRunWithFile.size());
            if (m_options.dryRunFile.isEmpty()) {
                return Failure(QStringLiteral("--dry-run= needs a file name."));
            }
            forParser.append(kDryRunFlag);
            continue;
        }
        // For "--dry-run=a.txt --dry-run" the file is first set to a.txt and then cleared here;
        // the parser sees the plain flag twice and dryRunFile ends empty.
        if (isOption && argument == kDryRunFlag) {
            // The last form given wins, as for every other option.
            m_options.dryRunFile.clear();
        }
        forParser.append(argument);
    }

    // The parser's error text becomes the message, with the product name put in front by Failure.
    if (!m_parser.parse(forParser)) {
        return Failure(m_parser.errorText());
    }
    // Version is checked before help, so giving both shows the version.
    if (m_parser.isSet(m_versionOption)) {
        return CommandLineAction::ShowVersion;
    }
    // The parser's own help-all option has no stored handle here, so it is looked up by name.
    if (m_parser.isSet(m_helpOption) || m_parser.isSet(QStringLiteral("help-all"))) {
        return CommandLineAction::ShowHelp;
    }
    const QStringList positional = m_parser.positionalArguments();
    // Only "task" may be the first positional. Because of ParseAsPositionalArguments, every word
    // after it lands in positional, options included, and is handed on unparsed.
    const bool task = !positional.isEmpty() && positional.first() == QLatin1String("task");
    if (!positional.isEmpty() && !task) {
        return Failure(QStringLiteral("Unexpected argument '%1'.").arg(positional.first()));
    }
    const bool list = m_parser.isSet(m_listOption);
    // This runs before the language-template check, so "--now" without "--list" fails even when a
    // template is asked for.
    if (m_parser.isSet(m_nowOption)) {
        if (!list) {
            return Failure(QStringLiteral("--now goes with --list only."));
        }
        const QString text = m_parser.value(m_nowOption);
        m_options.listAt = ParseMomentText(text.toStdString());
        if (!m_options.listAt) {
            return Failure(QStringLiteral("--now needs a local date and time written as %1, not '%2'.")
                               .arg(MomentTextForm(), text));
        }
    }
    // Returns before dry-run and data-dir are read, so both stay at their reset values for this
    // action.
    if (m_parser.isSet(m_languageTemplateOption)) {
        m_options.languageTemplateFile = m_parser.value(m_languageTemplateOption);
        if (m_options.languageTemplateFile.isEmpty()) {
            return Failure(QStringLiteral("--write-language-template needs a file name."));
        }
        return CommandLineAction::WriteLanguageTemplate;
    }
    m_options.dryRun = m_parser.isSet(m_dryRunOption);
    if (m_parser.isSet(m_dataDirOption)) {
        const QString dir = m_parser.value(m_dataDirOption);
        if (dir.isEmpty()) {
            return Failure(QStringLiteral("--data-dir needs a folder name."));
        }
        // Absolute now, so a later change of the working folder cannot move the data.
        m_options.dataDir = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
    }
    // Checked after data-dir, so a task command still gets the absolute data folder; --list given
    // with it is refused.
    if (task) {
        if (list) {
            return Failure(QStringLiteral("task goes with --data-dir only."));
        }
        m_options.taskArguments = positional.mid(1);
        return CommandLineAction::Task;
    }
    return list ? CommandLineAction::List : CommandLineAction::Run;
}

// Scans raw argv, stopping at "--" or at a null entry. It accepts both the bare option and its
// "=FILE" form, so "--X=a.txt" counts as asking.
bool CommandLine::AsksForLanguageTemplate(int argc, const char* const* argv)
{
    const std::string option = std::string("--") + kLanguageTemplateOption;
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--") {
            break;
        }
        if (argument == option || argument.starts_with(option + "=")) {
            return true;
        }
    }
    return false;
}

// Puts the product name in front, giving for example "<product>: --data-dir needs a folder name.",
// and keeps the text in m_error for the caller.
CommandLineAction CommandLine::Failure(const QString& message)
{
    m_error = QStringLiteral("%1: %2").arg(QLatin1String(kProductName), message);
    return CommandLineAction::Fail;
}

}  // namespace quorvel
