/*
 * Runs a "task" command from the command line and answers such commands sent to a running copy.
 * RunTaskCommandLine parses the arguments, prepares the data folder and then claims the
 * single-instance lock for a command. When a copy is running, the raw arguments are encoded and
 * sent to it, and its answer is printed. When the lock is won, the command works directly on the
 * task file through FileTaskHost. TaskCommandRequestHandler is the running copy's side: it decodes
 * the request, parses it again and runs it on the live schedule through RunningTaskHost.
 */
#include "app/task_command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>
#include <optional>
#include <string_view>

#include "app/data_dir.h"
#include "app/lang_setup.h"
#include "app/running_task_host.h"
#include "app/task_command_parser.h"
#include "app/task_command_wire.h"
#include "core/app_info.h"
#include "core/commands/file_task_host.h"
#include "core/commands/run_task_command.h"
#include "core/time/time_format.h"
#include "platform/platform_factory.h"
#include "platform/platform_services.h"
#include "ui/lang/lang_file_lookup.h"
#include "ui/lang/lang_mgr.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {
namespace {

// Task texts are the file's bytes; shown line by line as the task list decodes them.
std::string DecodedText(std::string_view text)
{
    std::string decoded;
    // Example: "a\nb\n" gives "a" and "b" each decoded and each followed by one line end; a last
    // line without a line end gets none added.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        decoded += DecodeTaskText(text.substr(0, end)).toStdString();
        if (end != std::string_view::npos) {
            decoded += '\n';
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return decoded;
}

// Both local and forwarded results pass through here, so both print the same way.
TaskCommandResult Decoded(TaskCommandResult result)
{
    result.out = DecodedText(result.out);
    result.err = DecodedText(result.err);
    return result;
}

// The editor's captions in the current language, for a default title.
BoxCaptions TaskFormCaptions(const TLangMgr& langMgr)
{
    const LangFileLookup lookup(langMgr, QStringLiteral("TTaskForm"));
    BoxCaptions captions;
    // Each box's caption is looked up under "<component>.Caption" in the editor's section, with
    // DefaultBoxCaption as the fallback.
    for (ActionBox box : kDefaultTitleOrder) {
        captions[BoxIndex(box)] =
            lookup.Str(std::string(BoxComponentName(box)) + ".Caption", DefaultBoxCaption(box));
    }
    return captions;
}

int Print(const TaskCommandResult& result, QTextStream& out, QTextStream& err)
{
    // Standard output is printed even when the command failed; the error text gets the product
    // name in front and no added line end.
    out << QString::fromStdString(result.out);
    out.flush();
    if (!result.err.empty()) {
        err << kProductName << ": " << QString::fromStdString(result.err);
        err.flush();
    }
    return result.exitCode;
}

int Fail(QTextStream& err, int exitCode, const QString& message)
{
    err << kProductName << ": " << message << '\n';
    err.flush();
    return exitCode;
}

}  // namespace

int RunTaskCommandLine(const QString& dataDir, const QStringList& arguments, QTextStream& out,
                       QTextStream& err, const LocalClock& clock)
{
    const TaskCommandParse parse = ParseTaskCommand(arguments);
    // Help and parse errors end here, before the data folder is created.
    switch (parse.outcome) {
        case TaskCommandParse::Outcome::Help:
            out << parse.text;
            out.flush();
            return 0;
        case TaskCommandParse::Outcome::Fail:
            return Fail(err, kTaskCommandBadInput, parse.text);
        case TaskCommandParse::Outcome::Command:
            break;
    }
    // A command that will run needs the folder, so it is created here, whereas --list only
    // resolves it.
    if (const QString problem = PrepareDataDir(dataDir); !problem.isEmpty()) {
        return Fail(err, kTaskCommandFailed, problem);
    }
    const std::unique_ptr<SingleInstance> claim = CreateSingleInstance(dataDir);
    switch (claim->ClaimForCommand()) {
        case SingleInstance::CommandAccess::Refused:
            return Fail(err, kTaskCommandFailed, claim->RefusalReason());
        case SingleInstance::CommandAccess::RunningCopy: {
            // The raw arguments are sent, not the parsed command; the running copy parses them
            // itself.
            const std::optional<std::string> answer = claim->SendRequest(EncodeTaskRequest(arguments));
            if (!answer) {
                return Fail(err, kTaskCommandFailed, claim->RefusalReason());
            }
            const std::optional<TaskCommandResult> result = DecodeTaskAnswer(*answer);
            if (!result) {
                return Fail(err, kTaskCommandFailed,
                            QStringLiteral("the running copy's answer cannot be read"));
            }
            // The running copy has already decoded the texts, so they are printed as they came.
            return Print(*result, out, err);
        }
        case SingleInstance::CommandAccess::Claimed:
            break;
    }
    // No copy runs, and none can start until this process ends: task.dat is ours for now. The
    // texts are those the program would start with; the wake check is left to the program.
    const TLangMgr langMgr(
        DefaultLangMgrConfig(QCoreApplication::applicationDirPath(), CreateLangManagerStore()));
    const LangFileLookup lang(langMgr, QStringLiteral("TMainForm"));
    // One moment serves both the host and the context, so the schedule built from the file and the
    // command agree on "now".
    const LocalMoment now = clock();
    const TimeFormat format = TimeFormatFromCurrentLocale();
    FileTaskHost host(QFile::encodeName(dataDir).toStdString(), now, format, lang);
    // The empty braces leave the rules environment default, whereas the running copy's handler
    // supplies rtcWake.
    const TaskCommandContext context{now, format, {}, TaskFormCaptions(langMgr)};
    return Print(Decoded(RunTaskCommand(parse.command, host, context)), out, err);
}

SingleInstance::RequestHandler TaskCommandRequestHandler(ScheduleRunner& runner, const TLangMgr& langMgr,
                                                         const PlatformServices& platform, TimeFormat format,
                                                         LocalClock clock)
{
    // runner, langMgr and platform are held by reference and must outlive the handler; format is
    // moved in and clock copied.
    return [&runner, &langMgr, &platform, format = std::move(format), clock](const std::string& request) {
        const std::optional<QStringList> arguments = DecodeTaskRequest(request);
        if (!arguments) {
            // The bad-input code goes back inside the answer, and the sending process returns it
            // as its own exit code through Print.
            return EncodeTaskAnswer({kTaskCommandBadInput, {}, "not a task command\n"});
        }
        // Parsed again here: only what this copy understands is carried out.
        const TaskCommandParse parse = ParseTaskCommand(*arguments);
        if (parse.outcome != TaskCommandParse::Outcome::Command) {
            return EncodeTaskAnswer({kTaskCommandBadInput, {}, parse.text.toStdString() + "\n"});
        }
        ActionRulesEnvironment environment;
        // Asked each time the rules need it, so the wake capability is read when the request runs.
        environment.rtcWake = [&platform]() -> std::optional<int> {
            return int(platform.powerCapabilities->RtcWake());
        };
        RunningTaskHost host(runner);
        // clock() is read per request, so each command sees the moment it arrived.
        const TaskCommandContext context{clock(), format, std::move(environment), TaskFormCaptions(langMgr)};
        return EncodeTaskAnswer(Decoded(RunTaskCommand(parse.command, host, context)));
    };
}

}  // namespace quorvel
