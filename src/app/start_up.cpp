/*
 * Turns the command line into either an exit code or everything the tray program needs. Help,
 * version, list, task and language-template actions run here and end. A normal run resolves and
 * prepares the data folder, then claims the single-instance lock, then builds the platform
 * services, in that order. A failure at any of these steps ends with code 1, while a second copy
 * ends with 0.
 */
#include "app/start_up.h"

#include "app/command_line.h"
#include "app/data_dir.h"
#include "app/lang_template_command.h"
#include "app/list_command.h"
#include "app/task_command_line.h"
#include "core/app_info.h"
#include "platform/platform_factory.h"

namespace quorvel {
namespace {

// proceed stays false, so main returns exitCode without opening a window.
StartUp EndWith(int exitCode)
{
    StartUp result;
    result.exitCode = exitCode;
    return result;
}

StartUp Fail(QTextStream& err, const QString& message)
{
    err << kProductName << ": " << message << '\n';
    err.flush();
    return EndWith(1);
}

}  // namespace

StartUp PrepareStartUp(const QStringList& arguments, QTextStream& out, QTextStream& err,
                       const RequestLog::Clock& clock)
{
    // Taken first, so files this process writes later are newer than this moment and survive the
    // stale-file cleanup.
    const auto startedAt = std::chrono::system_clock::now();
    CommandLine commandLine;
    switch (commandLine.Parse(arguments)) {
        case CommandLineAction::Fail:
            // ErrorText already begins with the product name, so it is printed without Fail's
            // prefix.
            err << commandLine.ErrorText() << '\n';
            err.flush();
            return EndWith(1);
        case CommandLineAction::ShowHelp:
            out << commandLine.HelpText();
            out.flush();
            return EndWith(0);
        case CommandLineAction::ShowVersion:
            out << CommandLine::VersionText() << '\n';
            out.flush();
            return EndWith(0);
        case CommandLineAction::List:
            return EndWith(RunListCommand(commandLine.Options(), out, err, clock));
        case CommandLineAction::Task:
            // Only resolved here; RunTaskCommandLine prepares the folder, and only once the
            // command has parsed.
            return EndWith(RunTaskCommandLine(ResolveDataDirFromEnvironment(commandLine.Options().dataDir),
                                              commandLine.Options().taskArguments, out, err, clock));
        case CommandLineAction::WriteLanguageTemplate:
            return EndWith(WriteLanguageTemplateCommand(commandLine.Options().languageTemplateFile, err));
        case CommandLineAction::Run:
            break;
    }

    const CommandLineOptions& options = commandLine.Options();
    StartUp result;
    result.startedAt = startedAt;
    result.dataDir = ResolveDataDirFromEnvironment(options.dataDir);
    if (const QString problem = PrepareDataDir(result.dataDir); !problem.isEmpty()) {
        return Fail(err, problem);
    }
    // Decided before any window, service or file of the program is touched, so a second copy
    // leaves no trace and ends quickly.
    result.singleInstance = CreateSingleInstance(result.dataDir);
    // Second means another copy already runs: this one ends with code 0 before any platform
    // service is built.
    switch (result.singleInstance->Claim()) {
        case SingleInstance::Role::First:
            break;
        case SingleInstance::Role::Second:
            return EndWith(0);
        case SingleInstance::Role::Refused:
            return Fail(err, result.singleInstance->RefusalReason());
    }

    PlatformChoice choice;
    // With --dry-run, requests are recorded instead of carried out, written to dryRunFile or, when
    // it is empty, to standard error.
    choice.backend = options.dryRun ? PlatformBackend::Recording : PlatformBackend::Linux;
    choice.requestLogFile = options.dryRunFile.toStdString();
    PlatformBuild build = BuildPlatformServices(choice, clock);
    if (!build.services) {
        return Fail(err, QString::fromStdString(build.error));
    }
    result.services = std::move(build.services);
    // Set only after every step has succeeded.
    result.proceed = true;
    return result;
}

}  // namespace quorvel
