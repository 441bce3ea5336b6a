/*
 * Opens the desktop's power settings by trying the commands listed for the current desktop in
 * order, starting the first program found on the search path as a detached process.
 */
#include "platform/linux/linux_power_options.h"

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

#include "platform/linux/power_settings_commands.h"

namespace quorvel {

LinuxPowerOptions::LinuxPowerOptions(QString currentDesktop, QStringList searchPath)
    : m_currentDesktop(std::move(currentDesktop)), m_searchPath(std::move(searchPath))
{
}

bool LinuxPowerOptions::OpenPowerOptions()
{
    for (const ProgramCommand& command : PowerSettingsCommands(m_currentDesktop)) {
        const QString path = QStandardPaths::findExecutable(command.program, m_searchPath);
        // A program that is found but fails to start falls through to the next command.
        if (!path.isEmpty() && QProcess::startDetached(path, command.arguments)) {
            return true;
        }
    }
    qInfo() << "No power settings program found for desktop" << m_currentDesktop;
    return false;
}

}  // namespace quorvel
