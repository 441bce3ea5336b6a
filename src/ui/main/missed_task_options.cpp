/*
 * Adds to `parent`, at point `at`, a group with a check box for running missed tasks and a row
 * with a spin box for how many hours back to look, both kept in the settings store. The controls
 * are filled from the store before their signals are connected. After that, each change is written
 * back at once, and a failed write is passed to `tell`. The hours row is enabled only while the
 * box is ticked. `settings` is captured by reference, so it has to outlive the group.
 */
#include "ui/main/missed_task_options.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>

#include "core/schedule/missed_catch_up.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"

namespace quorvel {

namespace {

// Silent when the write succeeded or when no `tell` was given.
void Report(const ProfileWriteResult& written, const std::function<void(const QString&)>& tell)
{
    if (!written.ok() && tell) {
        tell(QString::fromStdString(written.message));
    }
}

}  // namespace

void AddMissedTaskOptions(QWidget& parent, QPoint at, const SettingsStore& settings,
                          std::function<void(const QString& message)> tell)
{
    // Owned by `parent`; nothing is returned to the caller.
    auto* group = new QWidget(&parent);
    auto* layout = new QVBoxLayout(group);
    // The rows line up with the check boxes above them.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto* runMissed = new QCheckBox(QStringLiteral("Run missed tasks when the computer is back"), group);
    runMissed->setObjectName(QStringLiteral("MissedCheckBox"));
    runMissed->setToolTip(QStringLiteral(
        "Runs once each task that fell due while the computer slept or was off. Shutting down, restarting, "
        "logging off, stand-by and hibernation only ask."));
    layout->addWidget(runMissed);

    auto* limitRow = new QHBoxLayout;
    limitRow->setSpacing(6);
    auto* limitLabel = new QLabel(QStringLiteral("Look back at most"), group);
    limitLabel->setObjectName(QStringLiteral("MissedLimitLabel"));
    auto* limit = new QSpinBox(group);
    limit->setObjectName(QStringLiteral("MissedLimitEdit"));
    limit->setRange(1, kMaxMissedLimitHours);
    limit->setToolTip(QStringLiteral("A task missed longer ago than this is left alone."));
    auto* hoursLabel = new QLabel(QStringLiteral("hours"), group);
    hoursLabel->setObjectName(QStringLiteral("MissedHoursLabel"));
    limitRow->addSpacing(20);
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(limit);
    limitRow->addWidget(hoursLabel);
    limitRow->addStretch(1);
    layout->addLayout(limitRow);

    // Filled before the handlers exist, so showing the stored state writes nothing.
    const bool on = settings.IsOn(settings::kRunMissedTasks);
    runMissed->setChecked(on);
    // setValue clamps to the range set above, so a stored value outside 1 to kMaxMissedLimitHours
    // shows as the nearest end.
    limit->setValue(MissedLimitHours(settings.Read(settings::kMissedTaskLimitHours)));
    for (QWidget* part : {static_cast<QWidget*>(limitLabel), static_cast<QWidget*>(limit),
                          static_cast<QWidget*>(hoursLabel)}) {
        part->setEnabled(on);
    }

    // With `group` as context, the connection ends when the group is destroyed.
    QObject::connect(runMissed, &QCheckBox::toggled, group,
                     [&settings, tell, limitLabel, limit, hoursLabel](bool ticked) {
                         limitLabel->setEnabled(ticked);
                         limit->setEnabled(ticked);
                         hoursLabel->setEnabled(ticked);
                         Report(settings.SetSwitch(settings::kRunMissedTasks, ticked), tell);
                     });
    // With the spin box's default keyboard tracking, this fires on each keystroke: typing 24
    // writes 2, then 24.
    QObject::connect(limit, &QSpinBox::valueChanged, group, [&settings, tell](int hours) {
        Report(settings.Write(settings::kMissedTaskLimitHours, std::to_string(hours)), tell);
    });

    // Sized to its layout before it is moved, because it is placed at a fixed point rather than in
    // a parent layout.
    group->adjustSize();
    group->move(at);
}

}  // namespace quorvel
