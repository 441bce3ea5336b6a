#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorvel {

class ModalHost;

// One file box of the macro dialog: the macro file to load or save, or the program to open first.
struct MacroFileBox {
    enum class Purpose { OpenMacro, SaveMacro, OpenProgram };
    Purpose purpose = Purpose::OpenMacro;
    QStringList nameFilters;  // Qt's "Name (patterns)" form, the first one selected
    QString preset;           // the path the box starts on; empty: the user's home
};

// Returns the chosen path, or an empty text when the user cancelled. Tests answer it in place of
// a person.
using MacroFileChooser = std::function<QString(QWidget& parent, const MacroFileBox& box)>;

// The real boxes, run through `modal`. A save box asks nothing about existing files: the dialog
// asks itself, after it has added the extension.
QString RunMacroFileBox(const ModalHost& modal, QWidget& parent, const MacroFileBox& box);

}  // namespace quorvel
