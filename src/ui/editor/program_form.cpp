/*
 * Builds the Select Program dialog and fills its two boxes by splitting the editor's stored Launch
 * Program value. The "..." buttons go through the shared FileChooser via Choose(), which refuses a
 * path the task line field could not store. Test hands both texts to the Launcher at once. OK
 * checks that the program can be found before accepting, and asks the user when it cannot. The
 * caller reads Program() and Parameters() after an accept; nothing is written back from here.
 */
#include "ui/editor/program_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/editor/program_value.h"
#include "core/tasks/storable_text.h"
#include "platform/launcher.h"
#include "ui/editor/program_lookup.h"
#include "ui/editor/text_rule_validator.h"
#include "ui/modal/main_message_box.h"

namespace quorvel {
namespace {

// The Launch Program field of a task line, which both boxes end up in.
constexpr std::size_t kRunProgramField = 14;

// Builds the QString from the std::string's length rather than a terminator, so every byte,
// embedded zeros included, is converted.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

TProgramForm::TProgramForm(QWidget* owner, TLangMgr& langMgr, const ModalHost& modal, Launcher& launcher,
                           FileChooser chooseFile, const QString& displayText, const QString& programValue)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TProgramForm"), langMgr),
      m_modal(modal),
      m_launcher(launcher),
      m_chooseFile(std::move(chooseFile))
{
    // BuildWindow creates the widgets that InitLanguage and the two setText calls below work on,
    // so it has to come first.
    BuildWindow();
    InitLanguage();
    const ProgramAndParameters split =
        SplitProgramValue(displayText.toUtf8().toStdString(), programValue.toUtf8().toStdString());
    m_program->setText(FromUtf8(split.program));
    m_parameters->setText(FromUtf8(split.parameters));
}

void TProgramForm::BuildWindow()
{
    setObjectName(QStringLiteral("ProgramForm"));
    setWindowTitle(QStringLiteral("Select Program"));

    m_programLabel = new QLabel(QStringLiteral("Program:"), this);
    m_programLabel->setObjectName(QStringLiteral("Label1"));
    m_program = new QLineEdit(this);
    m_program->setObjectName(QStringLiteral("Edit2"));
    m_chooseProgram = new QPushButton(QStringLiteral("..."), this);
    m_chooseProgram->setObjectName(QStringLiteral("suiButton1"));
    m_chooseProgram->setToolTip(QStringLiteral("Selects a file."));
    m_parametersLabel = new QLabel(QStringLiteral("Parameters:"), this);
    m_parametersLabel->setObjectName(QStringLiteral("Label2"));
    m_parameters = new QLineEdit(this);
    m_parameters->setObjectName(QStringLiteral("Edit1"));
    m_chooseParameterFile = new QPushButton(QStringLiteral("..."), this);
    m_chooseParameterFile->setObjectName(QStringLiteral("suiButton2"));
    m_chooseParameterFile->setToolTip(QStringLiteral("Selects a file."));
    m_testButton = new QPushButton(QStringLiteral("Test"), this);
    m_testButton->setObjectName(QStringLiteral("test"));
    m_testButton->setToolTip(QStringLiteral("Selects a file."));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("Button2"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("Button1"));

    // Both texts go into one field of the task line, which cannot hold a "*".
    m_program->setValidator(TextRuleValidator::ForTaskField(kRunProgramField, m_program));
    m_parameters->setValidator(TextRuleValidator::ForTaskField(kRunProgramField, m_parameters));
    m_program->setMinimumWidth(320);
    // The two "..." buttons are sized to their text plus a margin. Like Test and Cancel, they are
    // kept from becoming the default button when focused, so Enter in either box always means OK.
    for (QPushButton* small : {m_chooseProgram, m_chooseParameterFile}) {
        small->setFixedWidth(small->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
        small->setAutoDefault(false);
    }
    m_testButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    m_okButton->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(m_programLabel, 0, 0);
    fields->addWidget(m_program, 0, 1);
    fields->addWidget(m_chooseProgram, 0, 2);
    fields->addWidget(m_parametersLabel, 1, 0);
    fields->addWidget(m_parameters, 1, 1);
    fields->addWidget(m_chooseParameterFile, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_testButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize pins the window to its layout's size hint, in line with the fixed-size window
    // hint given to QDialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_chooseProgram, &QPushButton::clicked, this, &TProgramForm::suiButton1Click);
    connect(m_chooseParameterFile, &QPushButton::clicked, this, &TProgramForm::suiButton2Click);
    connect(m_testButton, &QPushButton::clicked, this, &TProgramForm::testClick);
    connect(m_okButton, &QPushButton::clicked, this, &TProgramForm::Button2Click);
    // Cancel closes the dialog without any check.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TProgramForm::Program() const
{
    return m_program->text();
}

QString TProgramForm::Parameters() const
{
    return m_parameters->text();
}

QString TProgramForm::Choose(const FileChoice& choice) const
{
    // Without a chooser, both "..." buttons do nothing.
    if (!m_chooseFile) {
        return {};
    }
    // The form itself is the parent of the file dialog.
    QString path = m_chooseFile(*const_cast<TProgramForm*>(this), choice);
    // A name holding "*" could not be stored in the task line.
    if (!path.isEmpty() && !StorableInField(kRunProgramField, path.toUtf8().toStdString())) {
        // With a beep and an empty result, the box keeps its old text, just as after a cancel.
        QApplication::beep();
        return {};
    }
    return path;
}

void TProgramForm::suiButton1Click()
{
    // Linux programs carry no ".exe": the first entry shows what may be run, the second everything.
    const QString path = Choose(
        FileChoice{{LangStr(QStringLiteral("Programs"), QStringLiteral("Programs")) + QStringLiteral(" (*)"),
                    QStringLiteral("*.* (*)")},
                   true,
                   QStringLiteral("Program"),
                   {}});
    // A cancelled or refused choice leaves the box as it was.
    if (!path.isEmpty()) {
        m_program->setText(path);
    }
}

void TProgramForm::suiButton2Click()
{
    const QString path =
        Choose(FileChoice{{QStringLiteral("*.* (*)")}, false, QStringLiteral("Parameters"), {}});
    if (!path.isEmpty()) {
        m_parameters->setText(path);
    }
}

void TProgramForm::testClick()
{
    // Test with an empty program box is ignored.
    if (m_program->text().isEmpty()) {
        return;
    }
    // Only a false return from StartProgram shows a notice; a successful start is silent.
    if (!m_launcher.StartProgram(m_program->text().toUtf8().toStdString(),
                                 m_parameters->text().toUtf8().toStdString())) {
        MainMessageBox(m_modal, *this, *this)
            .Tell(LangFmt(QStringLiteral("NotStarted"),
                          QStringLiteral("The program %s could not be started."), {m_program->text()}),
                  QMessageBox::Warning);
    }
}

void TProgramForm::Button2Click()
{
    // It may live on a drive that is not mounted now, so the user may keep it.
    const QString program = m_program->text();
    // An empty program is accepted as it is. A nonempty one that cannot be found is kept only if
    // Ask returns true; otherwise the dialog stays open for correction.
    if (!program.isEmpty() && !ProgramCanBeFound(program) &&
        !MainMessageBox(m_modal, *this, *this)
             .Ask(LangFmt(QStringLiteral("NotFound"),
                          QStringLiteral("The program %s was not found or cannot be run. Keep it anyway?"),
                          {program}),
                  QMessageBox::Warning)) {
        return;
    }
    accept();
}

}  // namespace quorvel
