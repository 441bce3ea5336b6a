/*
 * Turns the words after "task" into a TaskCommandParse without printing anything. ParseTaskCommand
 * finds the command word in kCommands, builds a QCommandLineParser with -h/--help for it, and
 * hands it to ParseAdd, to the inline list branch or to ParseAtPosition. Each path ends as Command
 * with a filled TaskCommand, as Help with text, or as Fail with a one-line message. Times, dates,
 * targets and the countdown are kept as the typed text here; only option shape, command names,
 * action names and task positions are checked.
 */
#include "app/task_command_parser.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <array>

#include "core/commands/command_action_names.h"

namespace quorvel {
namespace {

// One row per subcommand. The summary serves twice: as a line of the overview and as the parser's
// application description in that command's help.
struct CommandName {
    const char* name;
    TaskCommandKind kind;
    const char* summary;
};

// Table order is the overview's order. Lookup in ParseTaskCommand compares case-sensitively, so
// "Add" is an unknown command. The "\n" plus 11 spaces in "list" continues its summary under the
// summary column: 2 indent spaces plus the 9-wide name field.
constexpr std::array<CommandName, 6> kCommands = {{
    {"add", TaskCommandKind::Add, "Add a task and print its position and next date."},
    {"list", TaskCommandKind::List,
     "Print the tasks in list order, one a line: position, next date,\n           status and the line "
     "the task list shows, between tabs."},
    {"remove", TaskCommandKind::Remove, "Remove task N."},
    {"run", TaskCommandKind::Run, "Carry out task N now, with its count-down, as if it fell due."},
    {"enable", TaskCommandKind::Enable, "Let task N run at its times again."},
    {"disable", TaskCommandKind::Disable, "Keep task N from running until it is enabled."},
}};

QString Overview()
{
    QString text = QStringLiteral(
        "Usage: quorvel [--data-dir DIR] task COMMAND [options]\n\n"
        "Changes the scheduled tasks from a shell. When Quorvel runs, the running program carries the\n"
        "command out and its window shows the change at once; otherwise task.dat is changed directly.\n"
        "N is a task's position as 'quorvel task list' prints it.\n\nCommands:\n");
    for (const CommandName& command : kCommands) {
        // A field width of -9 left-aligns and pads the name: "add" becomes "add" plus 6 spaces, so
        // every summary starts 11 characters in.
        text += QStringLiteral("  %1%2\n")
                    .arg(QLatin1String(command.name), -9)
                    .arg(QLatin1String(command.summary));
    }
    text += QStringLiteral("\n'quorvel task COMMAND --help' describes each command.\n");
    return text;
}

// Only the text is set: TaskCommandParse starts out as Fail, so this is a failure.
TaskCommandParse Failed(const QString& message)
{
    TaskCommandParse parse;
    parse.text = message;
    return parse;
}

// The parser's help with a usage line that names the command: the parser knows only the program.
TaskCommandParse CommandHelp(const QCommandLineParser& parser, const QString& name, const QString& arguments)
{
    // helpText() begins with a usage line naming the program; everything before the first newline
    // is replaced. E.g. "remove" with " N" gives "Usage: quorvel [--data-dir DIR] task remove
    // [options] N".
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: quorvel [--data-dir DIR] task %1 [options]%2").arg(name, arguments));
    TaskCommandParse parse;
    parse.outcome = TaskCommandParse::Outcome::Help;
    parse.text = text;
    return parse;
}

// Used for the overview only; per-command help goes through CommandHelp.
TaskCommandParse Help(const QString& text)
{
    TaskCommandParse parse;
    parse.outcome = TaskCommandParse::Outcome::Help;
    parse.text = text;
    return parse;
}

// toStdString converts to UTF-8, the encoding the request fields carry.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// Options given a value name take a value; daily and disabled are plain flags. ParseAdd relies on
// this when it decides whether a repetition option carries a value.
struct AddOptions {
    QCommandLineOption time{QStringLiteral("time"),
                            QStringLiteral("Start time, e.g. 22:30 or 22:30:15 (required)."),
                            QStringLiteral("TIME")};
    QCommandLineOption daily{QStringLiteral("daily"), QStringLiteral("Every day (the default).")};
    QCommandLineOption once{QStringLiteral("once"), QStringLiteral("Once, on DATE (YYYY-MM-DD)."),
                            QStringLiteral("DATE")};
    QCommandLineOption weekly{
        QStringLiteral("weekly"),
        QStringLiteral("On the DAYS named, e.g. mon,wed,fri (mon tue wed thu fri sat sun)."),
        QStringLiteral("DAYS")};
    QCommandLineOption monthly{QStringLiteral("monthly"), QStringLiteral("Every month on DAY (1 to 31)."),
                               QStringLiteral("DAY")};
    QCommandLineOption annually{QStringLiteral("annually"), QStringLiteral("Every year on MM-DD."),
                                QStringLiteral("MM-DD")};
    QCommandLineOption action{
        QStringLiteral("action"),
        QStringLiteral("What the task does: %1. program, file, kill (a process name), url, macro (a macro "
                       "file) and message need a target: --action program=/usr/bin/backup. A task does one "
                       "thing, except monitor-off with macro.")
            .arg(QString::fromStdString(CommandActionNameList())),
        QStringLiteral("ACTION[=TARGET]")};
    QCommandLineOption parameters{QStringLiteral("parameters"),
                                  QStringLiteral("The parameters of --action program."),
                                  QStringLiteral("TEXT")};
    QCommandLineOption countdown{
        QStringLiteral("countdown"),
        QStringLiteral("Show a reminder counting down SECONDS (0 waits for a click) first."),
        QStringLiteral("SECONDS")};
    QCommandLineOption title{QStringLiteral("title"),
                             QStringLiteral("The task's title (default: the action's name)."),
                             QStringLiteral("TITLE")};
    QCommandLineOption disabled{QStringLiteral("disabled"), QStringLiteral("Store the task disabled.")};
};

// Checks run in this order: the parse itself, --help, stray words, the required --time, a single
// repetition, then the actions. The first failure wins.
TaskCommandParse ParseAdd(QCommandLineParser& parser, const QStringList& words)
{
    AddOptions options;
    parser.addOptions({options.time, options.daily, options.once, options.weekly, options.monthly,
                       options.annually, options.action, options.parameters, options.countdown, options.title,
                       options.disabled});
    // Fails on an unknown option or on a value option given without its value.
    if (!parser.parse(words)) {
        return Failed(parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // words.first() is the command word itself, "add".
        return CommandHelp(parser, words.first(), {});
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Failed(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
    TaskCommandParse parse;
    parse.outcome = TaskCommandParse::Outcome::Command;
    parse.command.kind = TaskCommandKind::Add;
    NewTaskRequest& request = parse.command.add;
    // Only presence is checked; whether "22:30" is a valid time is left to whoever carries out the
    // request.
    if (!parser.isSet(options.time)) {
        return Failed(QStringLiteral("Name the start time with --time, e.g. --time 22:30."));
    }
    request.time = Utf8(parser.value(options.time));
    const std::array<std::pair<const QCommandLineOption*, Repetition>, 5> repetitions = {{
        {&options.daily, Repetition::Daily},
        {&options.once, Repetition::Once},
        {&options.weekly, Repetition::Weekly},
        {&options.monthly, Repetition::Monthly},
        {&options.annually, Repetition::Annually},
    }};
    // Counts the repetition options given. With none, request.repetition and repetitionValue stay
    // as NewTaskRequest starts them. --weekly mon,fri sets Weekly with "mon,fri"; --daily sets
    // Daily with no value.
    int chosen = 0;
    for (const auto& [option, repetition] : repetitions) {
        if (parser.isSet(*option)) {
            ++chosen;
            request.repetition = repetition;
            if (!option->valueName().isEmpty()) {
                request.repetitionValue = Utf8(parser.value(*option));
            }
        }
    }
    // Fields written by the loop do not matter here: the whole parse is dropped. E.g. --once plus
    // --weekly gives chosen == 2.
    if (chosen > 1) {
        return Failed(QStringLiteral("Choose one of --daily, --once, --weekly, --monthly and --annually."));
    }
    // --action may repeat, and values() gives each use in order. The split is at the first '=':
    // "program=/usr/bin/backup" is name "program" with target "/usr/bin/backup"; "url=a=b" has
    // target "a=b"; "lock" has an empty target. Whether a target is present or needed is not
    // checked here.
    for (const QString& value : parser.values(options.action)) {
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? value : value.left(equals);
        // The name is matched regardless of ASCII letter case.
        const std::optional<ActionBox> box = ActionBoxOfCommandName(Utf8(name));
        if (!box) {
            return Failed(QStringLiteral("Unknown action '%1'; the actions are: %2.")
                              .arg(name, QString::fromStdString(CommandActionNameList())));
        }
        request.actions.emplace_back(*box, equals < 0 ? std::string() : Utf8(value.mid(equals + 1)));
    }
    // value() is empty for an absent option, so missing --parameters and --title store empty
    // strings.
    request.programParameters = Utf8(parser.value(options.parameters));
    // Unlike the texts around it, countdown is written only when given, so an absent --countdown
    // leaves the request's own starting value.
    if (parser.isSet(options.countdown)) {
        request.countdown = Utf8(parser.value(options.countdown));
    }
    request.title = Utf8(parser.value(options.title));
    request.disabled = parser.isSet(options.disabled);
    return parse;
}

// Shared by remove, run, enable and disable: each takes exactly one 1-based position and no
// options besides help.
TaskCommandParse ParseAtPosition(QCommandLineParser& parser, const QStringList& words, TaskCommandKind kind)
{
    parser.addPositionalArgument(QStringLiteral("N"),
                                 QStringLiteral("The task's position in 'quorvel task list'."));
    if (!parser.parse(words)) {
        return Failed(parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // " N" puts the positional argument into the rewritten usage line.
        return CommandHelp(parser, words.first(), QStringLiteral(" N"));
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        return Failed(
            QStringLiteral("Name one task by its position, e.g. 'quorvel task %1 2'.").arg(words.first()));
    }
    bool number = false;
    // Non-numbers and 0 are refused ("abc" and "0" both fail). There is no upper bound here,
    // because the task count is not known to the parser.
    const qulonglong position = positional.first().toULongLong(&number);
    if (!number || position == 0) {
        return Failed(
            QStringLiteral("'%1' is no task position: positions count from 1.").arg(positional.first()));
    }
    TaskCommandParse parse;
    parse.outcome = TaskCommandParse::Outcome::Command;
    parse.command.kind = kind;
    // The qulonglong is narrowed to std::size_t for TaskCommand.
    parse.command.position = std::size_t(position);
    return parse;
}

}  // namespace

// The words after "task"; the running copy decodes the same words from a request and calls this
// too.
TaskCommandParse ParseTaskCommand(const QStringList& arguments)
{
    // No words is a failure that points to the help. A leading --help, -h or "help" gives the
    // overview instead of a command's help.
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help") ||
        arguments.first() == QLatin1String("-h") || arguments.first() == QLatin1String("help")) {
        return arguments.isEmpty()
                   ? Failed(QStringLiteral("Name a command: add, list, remove, run, enable or "
                                           "disable (see 'quorvel task --help')."))
                   : Help(Overview());
    }
    const QString& name = arguments.first();
    // Linear search over the six names; no match falls through to the unknown-command failure.
    for (const CommandName& command : kCommands) {
        if (name != QLatin1String(command.name)) {
            continue;
        }
        QCommandLineParser parser;
        parser.setApplicationDescription(QLatin1String(command.summary));
        // Each branch tests isSet("help"), so -h/--help is registered before branching.
        parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                            QStringLiteral("Show this help.")));
        // The first word stands where the parser expects the program's name.
        const QStringList words = arguments;
        switch (command.kind) {
            case TaskCommandKind::Add:
                return ParseAdd(parser, words);
            case TaskCommandKind::List:
                // list accepts no options besides help and no positional words.
                if (!parser.parse(words)) {
                    return Failed(parser.errorText());
                }
                if (parser.isSet(QStringLiteral("help"))) {
                    return CommandHelp(parser, name, {});
                }
                if (!parser.positionalArguments().isEmpty()) {
                    return Failed(QStringLiteral("Unexpected argument '%1'.")
                                      .arg(parser.positionalArguments().first()));
                }
                {
                    TaskCommandParse parse;
                    parse.outcome = TaskCommandParse::Outcome::Command;
                    parse.command.kind = TaskCommandKind::List;
                    return parse;
                }
            // The remaining kinds, remove, run, enable and disable, all take a position.
            default:
                return ParseAtPosition(parser, words, command.kind);
        }
    }
    return Failed(
        QStringLiteral("Unknown command '%1'; the commands are add, list, remove, run, enable and disable.")
            .arg(name));
}

}  // namespace quorvel
