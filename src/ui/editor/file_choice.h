#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class FileBoxFolders;
class ModalHost;

// What a "..." picker asks for: an existing file, offered through these name filters (Qt's
// "Name (patterns)" form), the first one selected.
struct FileChoice {
    QStringList nameFilters;
    // The first filter shows only files the user may run: a program has no ".exe" to match here,
    // only its executable bit.
    bool firstFilterExecutablesOnly = false;
    // Which box asks, so that it opens where it was last left.
    QString box;
    // The folder the dialog opens in; empty: the user's home.
    QString startFolder;
};

// Runs a file choice for a window and returns the chosen file's full path, or an empty text when
// the user cancelled. The editor and its program chooser share the one they are given, so tests
// can answer it.
using FileChooser = std::function<QString(QWidget& parent, const FileChoice& choice)>;

// The real chooser: an open-file dialog run through `modal`, for existing files only and without a
// read-only option.
QString RunFileDialog(const ModalHost& modal, QWidget& parent, const FileChoice& choice);

// `choose` opening each box in its own last folder (home at first) and keeping the folder of what
// the user chose there.
FileChooser WithBoxFolders(FileChooser choose, std::shared_ptr<FileBoxFolders> folders);

}  // namespace quorvel
