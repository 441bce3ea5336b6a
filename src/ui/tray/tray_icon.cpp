/*
 * Drives the tray icon's image and tool tip. The tool tip is rebuilt from the reminders hint and
 * the schedule hint whenever either changes, then cut to kHintLimit. A press shows image 1, and a
 * single-shot timer brings back image 0 after 400 ms; closing the menu or a double click brings it
 * back at once.
 */
#include "ui/tray/tray_icon.h"

#include <QMenu>

#include "core/executor/hidden_reminder_hint.h"

namespace quorvel {

namespace {

constexpr int kPressedLookMs = 400;

}  // namespace

TrayIcon::TrayIcon(QIcon normal, QIcon pressed, QObject* parent)
    : QObject(parent), m_images{std::move(normal), std::move(pressed)}
{
    m_icon.setIcon(m_images[0]);
    m_release.setSingleShot(true);
    m_release.setInterval(kPressedLookMs);
    connect(&m_release, &QTimer::timeout, this, [this] { SetImage(0); });
    connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
}

QString TrayIcon::ShownHint(const QString& hint)
{
    // E.g. a 130-character hint keeps its first 127; when the 127th is a high surrogate it is
    // dropped too, leaving 126.
    QString shown = hint.left(kHintLimit);
    // Never leave half of a surrogate pair at the cut.
    if (hint.size() > kHintLimit && shown.back().isHighSurrogate()) {
        shown.chop(1);
    }
    // Carriage returns are removed after the cut, so the result can be shorter than the limit.
    shown.remove(QLatin1Char('\r'));
    return shown;
}

void TrayIcon::SetHint(const QString& hint)
{
    m_scheduleHint = hint;
    ShowHint();
}

void TrayIcon::SetRemindersHint(const QString& hint)
{
    m_remindersHint = hint;
    ShowHint();
}

void TrayIcon::ShowHint()
{
    // Rebuilt from both stored hints on each change, so setting one never loses the other.
    m_icon.setToolTip(ShownHint(QString::fromStdString(
        TrayHintWithReminders(m_remindersHint.toStdString(), m_scheduleHint.toStdString()))));
}

void TrayIcon::SetImage(int index)
{
    // Indexes other than 0 and 1, and the index already shown, change nothing.
    if (index < 0 || index > 1 || index == m_imageIndex) {
        return;
    }
    m_imageIndex = index;
    m_icon.setIcon(m_images[index]);
}

void TrayIcon::SetMenu(QMenu* menu)
{
    m_icon.setContextMenu(menu);
    if (menu != nullptr) {
        // Closing the menu ends the pressed look at once rather than waiting for the timer.
        connect(menu, &QMenu::aboutToHide, this, [this] { SetImage(0); });
    }
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            m_release.stop();
            SetImage(0);
            emit DefaultActionRequested();
            break;
        case QSystemTrayIcon::Trigger:
            emit Clicked();
            // A left click gets the pressed look as well as the Clicked signal.
            [[fallthrough]];
        case QSystemTrayIcon::Context:
        case QSystemTrayIcon::MiddleClick:
            SetImage(1);
            m_release.start();
            break;
        case QSystemTrayIcon::Unknown:
            break;
    }
}

}  // namespace quorvel
