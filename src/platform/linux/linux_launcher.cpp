#include "platform/linux/linux_launcher.h"

#include <QProcess>
#include <QStringList>
#include <QtDebug>

#include "core/executor/argument_split.h"
#include "core/text/windows_1252.h"

namespace quorvel {
namespace {

// What a started program receives: the stored bytes read as the task list reads them, so a task
// file from the older platform still names the right file.
QString ProcessText(std::string_view bytes)
{
    return QString::fromStdString(StoredTextToUtf8(bytes));
}

}  // namespace

bool LinuxLauncher::StartProgram(const std::string& program, const std::string& parameters)
{
    if (program.empty()) {
        return false;
    }
    const ArgumentSplit split = SplitArguments(parameters);
    if (split.error != ArgumentSplitError::None) {
        qWarning("Not starting %s: its parameters leave a quote open at character %zu", program.c_str(),
                 split.errorOffset + 1);
        return false;
    }
    QStringList arguments;
    for (const std::string& argument : split.arguments) {
        arguments.append(ProcessText(argument));
    }
    if (!QProcess::startDetached(ProcessText(program), arguments)) {
        qWarning("Could not start %s", program.c_str());
        return false;
    }
    return true;
}

void LinuxLauncher::ShellOpen(const std::string& target)
{
    if (target.empty()) {
        return;
    }
    // xdg-open knows no "--" (and gio keeps a "--" followed by "-x" as a file name), so a target
    // that would read as an option is named through its folder instead: "./-x" is the same file
    // as "-x". No address starts with "-".
    QString decoded = ProcessText(target);
    if (decoded.startsWith(u'-')) {
        decoded.prepend(QStringLiteral("./"));
    }
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {decoded})) {
        return;
    }
    if (!QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("open"), decoded})) {
        qWarning("Could not open %s: neither xdg-open nor gio can be started", target.c_str());
    }
}

}  // namespace quorvel
