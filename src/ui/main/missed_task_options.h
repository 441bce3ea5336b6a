#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace quorvel {

class SettingsStore;

// The Options page's two rows for missed tasks: "Run missed tasks when the computer is back" and
// how many hours back a missed occurrence still counts, placed in `group` from `at` on. Filled from
// wake.ini and stored at each change; `tell` shows the message of a write that failed.
void AddMissedTaskOptions(QWidget& group, QPoint at, const SettingsStore& settings,
                          std::function<void(const QString& message)> tell);

}  // namespace quorvel
