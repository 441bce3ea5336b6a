// The task editor's "What to do" area: the boxes mirror the action rules of core, the fields
// and pickers feed the rules their targets.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "core/editor/action_rules.h"
#include "core/editor/program_value.h"
#include "platform/platform_services.h"
#include "ui/editor/bold_caption.h"
#include "ui/editor/field_note.h"
#include "ui/editor/program_form.h"
#include "ui/editor/task_form.h"
#include "ui/editor/text_rule_validator.h"
#include "ui/macro/macro_form.h"
#include "ui/modal/main_message_box.h"
#include "ui/modal/modal_host.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {
namespace {

// The core rules take UTF-8 std::string, so every field text passes through here.
std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The task line's field of each action with a target, for refusing what it cannot hold.
constexpr std::size_t kShowMessageField = 15;
// Used by the URL field's validator in BindActionRules, as kShowMessageField is by the message
// list's.
constexpr std::size_t kOpenUrlField = 20;

// The editor's file boxes and those of its program chooser, each opening where it was last left.
FileChooser ChooserOf(const TaskEditorServices& services)
{
    // A chooser handed in through the services wins. Only an empty one is replaced by the real
    // dialog.
    FileChooser choose = services.chooseFile;
    if (!choose) {
        const ModalHost& modal = services.modal;
        // modal is captured by reference; the services promise that ModalHost outlives the editor.
        choose = [&modal](QWidget& parent, const FileChoice& choice) {
            return RunFileDialog(modal, parent, choice);
        };
    }
    // Every chooser made here shares the one FileBoxFolders, so a box reopens in the folder where
    // it was last left.
    return WithBoxFolders(std::move(choose), services.fileBoxFolders);
}

}  // namespace

// Makes m_rules with callbacks that reach back into the form, then wires every box, field and
// picker to it. The constructor calls this before FormCreate, which needs the rules.
void TTaskForm::BindActionRules()
{
    ActionRulesEnvironment environment;
    // Answering no keeps the asked action from being ticked, as far as the rules act on the
    // answer.
    environment.askDeepestSleep = [this] {
        return MainMessageBox(m_services.modal, *this, *this)
            .Ask(LangStr(QStringLiteral("DontShutDown"),
                         QStringLiteral("Entering the shut-down state your system will be unable to power on "
                                        "automatically. Do you want to enter the deepest sleep state? ")));
    };
    environment.tellNoWakeSupport = [this] {
        MainMessageBox(m_services.modal, *this, *this)
            .Tell(LangStr(QStringLiteral("NonWake"),
                          QStringLiteral("Your hardware does not support this function.")),
                  QMessageBox::Warning);
    };
    // Asked afresh each time: the machine's wake support changes with its swap and firmware.
    environment.rtcWake = [this]() -> std::optional<int> {
        return static_cast<int>(m_services.platform.powerCapabilities->RtcWake());
    };
    m_rules = std::make_unique<ActionRules>(std::move(environment));
    // The rules report each tick change back here, and ShowTick shows it without re-entering the
    // rules.
    m_rules->onTickChanged = [this](ActionBox box, bool ticked) { ShowTick(box, ticked); };
    m_rules->onCountdownAvailabilityChanged = [this](bool available) { ShowCountdownAvailable(available); };

    // m_actions is indexed by the ActionBox value, so index and box name the same action.
    for (std::size_t index = 0; index < kActionBoxCount; ++index) {
        const auto box = static_cast<ActionBox>(index);
        // Connected to clicked rather than toggled, so ShowTick's own setChecked calls never come
        // back as user clicks.
        connect(m_actions[index].box, &QCheckBox::clicked, this,
                [this, box](bool ticked) { ActionBoxClicked(box, ticked); });
    }

    m_url->setValidator(TextRuleValidator::ForTaskField(kOpenUrlField, m_url));
    m_message->setValidator(TextRuleValidator::ForTaskField(kShowMessageField, m_message));
    connect(m_url, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_rules->SetTarget(ActionBox::OpenUrl, Utf8(text)); });
    connect(m_message, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { m_rules->SetTarget(ActionBox::ShowMessage, Utf8(text)); });
    m_rules->SetTarget(ActionBox::OpenUrl, Utf8(m_url->text()));
    // Entering the URL or the message ticks its action.
    m_url->installEventFilter(this);
    m_message->installEventFilter(this);
    // An editable combo hands focus to its line edit, so the filter is installed there too, or
    // focusing the message would not be noticed.
    if (QLineEdit* messageEdit = m_message->lineEdit()) {
        messageEdit->installEventFilter(this);
    }

    connect(m_actions[std::size_t(ActionBox::OpenFile)].picker, &QPushButton::clicked, this,
            &TTaskForm::suiButton7Click);
    connect(m_actions[std::size_t(ActionBox::LaunchProgram)].picker, &QPushButton::clicked, this,
            &TTaskForm::suiButton9Click);
    connect(m_actions[std::size_t(ActionBox::TerminateProcess)].picker, &QPushButton::clicked, this,
            &TTaskForm::suiButton10Click);
    connect(m_actions[std::size_t(ActionBox::OpenUrl)].picker, &QPushButton::clicked, this,
            &TTaskForm::suiButton11Click);
    // Without a connection window the Open URL picker stays disabled; suiButton11Click checks the
    // same thing.
    m_actions[std::size_t(ActionBox::OpenUrl)].picker->setEnabled(bool(m_services.showConnectionWindow));
    connect(m_actions[std::size_t(ActionBox::Macro)].picker, &QPushButton::clicked, this,
            &TTaskForm::suiButton8Click);
}

// Only FocusIn is acted on. The base result is returned, so every event still reaches its widget.
bool TTaskForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_url) {
            m_rules->SetTicked(ActionBox::OpenUrl, true);
        } else if (watched == m_message || watched == m_message->lineEdit()) {
            m_rules->SetTicked(ActionBox::ShowMessage, true);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// For example, a click on an unticked box shows it ticked; it is put back to unticked here with
// signals blocked, and SetTicked(box, true) follows. The box only turns ticked again if the rules
// report it through ShowTick.
void TTaskForm::ActionBoxClicked(ActionBox box, bool ticked)
{
    // The click already changed the box; the rules decide what it shows in the end.
    QCheckBox* widget = m_actions[std::size_t(box)].box;
    {
        const QSignalBlocker quiet(widget);
        widget->setChecked(!ticked);
    }
    m_rules->SetTicked(box, ticked);
}

void TTaskForm::ShowTick(ActionBox box, bool ticked)
{
    QCheckBox* widget = m_actions[std::size_t(box)].box;
    // Blocked so that showing the rules' tick emits nothing from the box.
    const QSignalBlocker quiet(widget);
    widget->setChecked(ticked);
    SetBold(*widget, ticked);
}

// Every field but the message list is a QLineEdit, as BuildActionArea makes them, so the casts
// hold. The launch field shows the rules' display text rather than the stored target.
void TTaskForm::ShowTargets()
{
    auto text = [this](ActionBox box) { return DecodeTaskText(m_rules->Target(box)); };
    static_cast<QLineEdit*>(m_actions[std::size_t(ActionBox::Macro)].field)->setText(text(ActionBox::Macro));
    static_cast<QLineEdit*>(m_actions[std::size_t(ActionBox::LaunchProgram)].field)
        ->setText(DecodeTaskText(m_rules->LaunchDisplayText()));
    static_cast<QLineEdit*>(m_actions[std::size_t(ActionBox::TerminateProcess)].field)
        ->setText(text(ActionBox::TerminateProcess));
    static_cast<QLineEdit*>(m_actions[std::size_t(ActionBox::OpenFile)].field)
        ->setText(text(ActionBox::OpenFile));
    {
        // Blocked, so rewriting the URL does not feed SetTarget back into the rules.
        const QSignalBlocker quiet(m_url);
        m_url->setText(text(ActionBox::OpenUrl));
    }
    // Blocked for the same reason, for the message target.
    const QSignalBlocker quiet(m_message);
    m_message->setEditText(text(ActionBox::ShowMessage));
}

QString TTaskForm::ChooseFile(const FileChoice& choice)
{
    // A fresh chooser each time; the folders it remembers are the shared ones.
    return ChooserOf(m_services)(*this, choice);
}

void TTaskForm::suiButton7Click()
{
    const QString path = ChooseFile(FileChoice{
        {QStringLiteral("*.* (*)"), LangStr(QStringLiteral("Sound"), QStringLiteral("Sound files")) +
                                        QStringLiteral(" (*.wav *.rm *.ram *.ra *.swf *.mp3 *.wma *.mid)")},
        false,
        QStringLiteral("OpenFile"),
        {}});
    // An empty path, from a cancelled box, is ignored by Picked.
    Picked(ActionBox::OpenFile, path);
}

void TTaskForm::suiButton10Click()
{
    // Linux programs carry no ".exe": the first entry shows what may be run, the second everything.
    const QString path = ChooseFile(
        FileChoice{{LangStr(QStringLiteral("Programs"), QStringLiteral("Programs")) + QStringLiteral(" (*)"),
                    QStringLiteral("*.* (*)")},
                   true,
                   QStringLiteral("TerminateProcess"),
                   {}});
    // A process is known by its executable's file name, without the folder.
    Picked(ActionBox::TerminateProcess,
           path.isEmpty() ? path : DecodeTaskText(ExecutableFileName(Utf8(path))));
}

void TTaskForm::suiButton11Click()
{
    // Does nothing without a connection window; the button is then disabled as well.
    if (m_services.showConnectionWindow) {
        m_services.showConnectionWindow(*this);
    }
}

void TTaskForm::Picked(ActionBox box, const QString& target)
{
    // An empty target means the box was cancelled: nothing changes, and no note is shown.
    if (target.isEmpty()) {
        return;
    }
    QWidget* field = m_actions[std::size_t(box)].field;
    if (m_rules->PickTarget(box, Utf8(target))) {
        // A picked target clears any tool tip left on the field by an earlier refusal.
        field->setToolTip(QString());
    } else {
        // A name the task line cannot hold: leaving out its "*" would name another file.
        QApplication::beep();
        const QString note = LangFmt(QStringLiteral("NameUnstorable"),
                                     QStringLiteral("\"%s\" holds \"*\" or a line break, which a task cannot "
                                                    "store. Choose a file whose name has neither."),
                                     {target});
        ShowFieldNote(*field, note);
    }
    // Run in both cases, so the fields show whatever the rules now hold.
    ShowTargets();
}

void TTaskForm::suiButton8Click()
{
    // The macro dialog opens on the current macro target.
    TMacroForm dialog(this,
                      MacroFormServices{LangMgr(), m_services.modal, m_services.platform, m_services.settings,
                                        m_services.dataDir, m_services.chooseMacroFile},
                      DecodeTaskText(m_rules->Target(ActionBox::Macro)));
    // Only an accepted dialog is used; its file then goes through Picked like any other picked
    // target.
    if (m_services.modal.RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    Picked(ActionBox::Macro, dialog.MacroFile());
}

void TTaskForm::suiButton9Click()
{
    // The program dialog gets the shared file chooser, plus the current display text and program
    // value to start from.
    TProgramForm dialog(this, LangMgr(), m_services.modal, *m_services.platform.launcher,
                        ChooserOf(m_services), DecodeTaskText(m_rules->LaunchDisplayText()),
                        DecodeTaskText(m_rules->LaunchProgramValue()));
    // A cancelled dialog, or one left without a program, changes nothing.
    if (m_services.modal.RunDialog(dialog) != QDialog::Accepted || dialog.Program().isEmpty()) {
        return;
    }
    // A refused program only beeps; unlike Picked, no note is put on the field.
    if (!m_rules->PickProgram(Utf8(dialog.Program()), Utf8(dialog.Parameters()))) {
        QApplication::beep();
    }
    ShowTargets();
}

}  // namespace quorvel
