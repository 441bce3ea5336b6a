#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/time_format.h"
#include "platform/local_clock.h"
#include "ui/editor/file_box_folders.h"
#include "ui/editor/file_choice.h"
#include "ui/macro/macro_file_box.h"
#include "ui/main/main_form_services.h"

class QWidget;
class TLangMgr;

namespace quorvel {

class ModalHost;
class SettingsStore;
struct PlatformServices;

// What the task editor and its program chooser work with, handed in by the app. Everything
// referenced outlives the editor.
struct TaskEditorServices {
    TLangMgr& langMgr;
    const ModalHost& modal;
    const PlatformServices& platform;
    // The folder of task.dat, named when it cannot be written.
    QString dataDir;
    TimeFormat timeFormat;
    // Today and the time of day a new task starts from.
    LocalClock clock;
    // Empty: the real open-file dialog, run through `modal`.
    FileChooser chooseFile;
    // Where each file box opens; one for the program's life, so a box reopens where it was left.
    std::shared_ptr<FileBoxFolders> fileBoxFolders = std::make_shared<FileBoxFolders>();
    // Shows the connection window over the editor without waiting; empty: its button is disabled.
    std::function<void(QWidget& editor)> showConnectionWindow = {};
    // The macro dialog's Last/1, the macro file last chosen; none: nothing is remembered.
    const SettingsStore* settings = nullptr;
    // The macro dialog's file boxes; empty: the real ones, run through `modal`.
    MacroFileChooser chooseMacroFile = {};
};

}  // namespace quorvel
