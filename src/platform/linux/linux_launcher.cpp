#include "platform/linux/linux_launcher.h"

#include <QProcess>
#include <QStringDecoder>
#include <QStringList>
#include <QtDebug>

#include "core/executor/argument_split.h"
#include "core/text/windows_1252.h"

namespace quorvel {
namespace {

// Stored task bytes as the text a started program receives: UTF-8 as it is, anything else read
// as Windows-1252, so a task file from the older platform still names the right file.
QString ProcessText(std::string_view bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) {
        return text;
    }
    const std::string converted = Windows1252ToUtf8(bytes);
    return QString::fromUtf8(converted.data(), static_cast<qsizetype>(converted.size()));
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
