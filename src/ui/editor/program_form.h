#pragma once

#include <QDialog>
#include <QString>

#include "ui/editor/file_choice.h"
#include "ui/lang/lang_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class Launcher;
class ModalHost;

// "Select Program": the program a Launch Program task starts and its parameters, with a way to
// try the pair. It stores nothing; the task editor reads the two texts after an OK.
class TProgramForm final : public QDialog, public TLangForm {
    Q_OBJECT

public:
    // `displayText` and `programValue` are the editor's Launch Program texts: an empty display
    // text opens with empty boxes, otherwise the program value is split into the two. `modal`
    // runs the questions and notices of the window.
    TProgramForm(QWidget* owner, TLangMgr& langMgr, const ModalHost& modal, Launcher& launcher,
                 FileChooser chooseFile, const QString& displayText, const QString& programValue);

    QString Program() const;
    QString Parameters() const;

    void suiButton1Click();  // choose the program
    void suiButton2Click();  // choose a file as the parameters
    void testClick();        // "Test": starts the program with its parameters now
    // OK: a program that cannot be found is kept only when the user says so.
    void Button2Click();

private:
    void BuildWindow();
    QString Choose(const FileChoice& choice) const;

    const ModalHost& m_modal;
    Launcher& m_launcher;
    FileChooser m_chooseFile;
    QLabel* m_programLabel = nullptr;
    QLineEdit* m_program = nullptr;
    QPushButton* m_chooseProgram = nullptr;
    QLabel* m_parametersLabel = nullptr;
    QLineEdit* m_parameters = nullptr;
    QPushButton* m_chooseParameterFile = nullptr;
    QPushButton* m_testButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

}  // namespace quorvel
