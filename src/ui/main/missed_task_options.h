#pragma once

#include <QString>
#include <functional>

class QGroupBox;
class QWidget;

namespace quorvel {

class SettingsStore;

// The Options page's group for missed tasks: "Run missed tasks when the computer is back" and how
// many hours back a missed occurrence still counts. Filled from wake.ini and stored at each change;
// `tell` shows the message of a write that failed. Returns the group, placed on `page`.
QGroupBox* AddMissedTaskOptions(QWidget& page, const SettingsStore& settings,
                                std::function<void(const QString& message)> tell);

}  // namespace quorvel
