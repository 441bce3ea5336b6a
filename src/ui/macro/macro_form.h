#pragma once

#include <QDialog>
#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "ui/lang/lang_form.h"
#include "ui/macro/macro_file_box.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class ModalHost;
class SettingsStore;
struct PlatformServices;
struct RecordedInput;

// What the macro dialog works with; everything referenced outlives it.
struct MacroFormServices {
    TLangMgr& langMgr;
    const ModalHost& modal;
    const PlatformServices& platform;
    // Where Last/1 (the macro file last chosen) is kept; none: nothing is remembered.
    const SettingsStore* settings = nullptr;
    // The folder macro files named without one are read from.
    QString dataDir;
    // Empty: the real file boxes, run through `modal`.
    MacroFileChooser chooseFile;
};

// "Keyboard/Mouse Macro": records a macro through the recorder, saves and loads macro files and
// plays the macro for a trial. OK hands the macro file back to the task editor.
class TMacroForm final : public QDialog, public TLangForm {
    Q_OBJECT

public:
    // `macroFile`: the editor's macro file, loaded at once; empty for none.
    TMacroForm(QWidget* owner, MacroFormServices services, const QString& macroFile);
    ~TMacroForm() override;

    QString MacroFile() const;
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Recording() const { return m_recording; }

    void RecordClick();
    void StopClick();
    void PlaybackClick();
    void LoadClick();                  // "...": loads a macro file
    void CheckBox1Click(bool ticked);  // "Run a program first"
    // One report of the recorder (message 1400).
    void MacroReport(const RecordedInput& input);

    void done(int result) override;

private:
    void BuildWindow();
    void LoadMacroFile(const QString& path);
    void ShowProgram(const std::string& line0);
    void Save();
    void EndRecording();
    void PlaybackEnded();
    void StartProgramFirst() const;
    QString Choose(MacroFileBox::Purpose purpose, const QStringList& filters, const QString& preset);
    QString LastMacroFile() const;
    void RememberMacroFile(const QString& path) const;
    void TellError(const QString& text) const;
    void Tell(const QString& text) const;
    bool Ask(const QString& text) const;

    MacroFormServices m_services;
    std::vector<std::string> m_lines;
    std::chrono::steady_clock::time_point m_recordStart;
    bool m_recording = false;

    QLabel* m_fileLabel = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_load = nullptr;
    QCheckBox* m_programFirst = nullptr;
    QLineEdit* m_program = nullptr;
    QPushButton* m_record = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_playback = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace quorvel
