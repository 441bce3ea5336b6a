#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quorvel {

class ModalHost;

// The file boxes of Tools, Export Tasks File (save) and Import Tasks File (open).
enum class TaskFileBoxKind { Export, Import };

// Runs one of them over `parent` and returns the chosen path, or an empty text when cancelled.
// Tests answer it in place of a person.
using TaskFileBox = std::function<QString(QWidget& parent, TaskFileBoxKind kind)>;

// The real boxes, run through `modal`, offering "*.quorvel.tsk" files with the name cleared. The
// save box asks nothing about an existing file itself: the name it returns may still gain the
// suffix, and the question is asked of that name.
QString RunTaskFileBox(const ModalHost& modal, QWidget& parent, TaskFileBoxKind kind);

}  // namespace quorvel
