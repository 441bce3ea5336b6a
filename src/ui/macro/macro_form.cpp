#include "ui/macro/macro_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_info.h"
#include "core/executor/macro_file_lines.h"
#include "core/io/atomic_file.h"
#include "core/macro/macro_file.h"
#include "core/macro/macro_report.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/platform_services.h"
#include "ui/modal/modal_host.h"

namespace quorvel {
namespace {

// The dialog's trial replay waits this long, giving the program opened first time to show.
constexpr std::chrono::milliseconds kDialogLeadIn{1000};

std::string Bytes(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

QString FromBytes(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

QStringList MacroFilters()
{
    return {QStringLiteral("*.mco (*.mco)")};
}

}  // namespace

TMacroForm::TMacroForm(QWidget* owner, MacroFormServices services, const QString& macroFile)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TMacroForm"), services.langMgr),
      m_services(std::move(services))
{
    BuildWindow();
    InitLanguage();
    if (macroFile.isEmpty()) {
        m_playback->hide();
    } else {
        LoadMacroFile(macroFile);
    }
}

TMacroForm::~TMacroForm()
{
    EndRecording();
}

void TMacroForm::BuildWindow()
{
    setObjectName(QStringLiteral("MacroForm"));
    setWindowTitle(QStringLiteral("Keyboard/Mouse Macro"));

    m_fileLabel = new QLabel(QStringLiteral("Macro file:"), this);
    m_fileLabel->setObjectName(QStringLiteral("Label1"));
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Edit1"));
    m_file->setReadOnly(true);
    m_file->setMinimumWidth(320);
    m_load = new QPushButton(QStringLiteral("..."), this);
    m_load->setObjectName(QStringLiteral("suiButton1"));
    m_load->setToolTip(QStringLiteral("Load a macro file"));
    m_load->setFixedWidth(m_load->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    m_programFirst = new QCheckBox(QStringLiteral("Run a program first"), this);
    m_programFirst->setObjectName(QStringLiteral("CheckBox1"));
    m_program = new QLineEdit(this);
    m_program->setObjectName(QStringLiteral("Edit2"));
    m_program->setReadOnly(true);
    m_program->hide();
    m_record = new QPushButton(QStringLiteral("Record"), this);
    m_record->setObjectName(QStringLiteral("Record"));
    m_stop = new QPushButton(QStringLiteral("Stop"), this);
    m_stop->setObjectName(QStringLiteral("Stop"));
    m_stop->hide();
    m_playback = new QPushButton(QStringLiteral("Playback"), this);
    m_playback->setObjectName(QStringLiteral("Playback"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* button : {m_load, m_record, m_stop, m_playback, m_cancel}) {
        button->setAutoDefault(false);
    }
    m_ok->setDefault(true);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileLabel);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_load);
    auto* controls = new QGridLayout;
    // Record and Stop share one place; only one of them shows.
    controls->addWidget(m_record, 0, 0);
    controls->addWidget(m_stop, 0, 0);
    controls->addWidget(m_playback, 0, 1);
    controls->setColumnStretch(2, 1);
    controls->addWidget(m_ok, 0, 3);
    controls->addWidget(m_cancel, 0, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(m_programFirst);
    layout->addWidget(m_program);
    layout->addSpacing(8);
    layout->addLayout(controls);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_load, &QPushButton::clicked, this, &TMacroForm::LoadClick);
    connect(m_programFirst, &QCheckBox::clicked, this, &TMacroForm::CheckBox1Click);
    connect(m_record, &QPushButton::clicked, this, &TMacroForm::RecordClick);
    connect(m_stop, &QPushButton::clicked, this, &TMacroForm::StopClick);
    connect(m_playback, &QPushButton::clicked, this, &TMacroForm::PlaybackClick);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TMacroForm::MacroFile() const
{
    return m_file->text();
}

void TMacroForm::LoadMacroFile(const QString& path)
{
    m_file->setText(path);
    // A name without a folder is the data folder's, as for scheduled replays.
    const QString readable = QDir(m_services.dataDir).filePath(path);
    const auto lines = ReadMacroFileLines(Bytes(readable));
    m_lines = lines ? *lines : std::vector<std::string>();
    ShowProgram(m_lines.empty() ? std::string() : m_lines.front());
    m_playback->show();
    if (!lines) {
        TellError(LangFmt(QStringLiteral("McoUnreadable"),
                          QStringLiteral("The macro file %s cannot be read."), {path}));
    }
}

void TMacroForm::ShowProgram(const std::string& line0)
{
    m_program->setText(FromBytes(line0));
    if (!line0.empty()) {
        m_programFirst->setChecked(true);
        m_program->show();
    }
}

void TMacroForm::RecordClick()
{
    Tell(LangStr(QStringLiteral("CTRLESC"), QStringLiteral("Notice: Press CTRL+ESC to stop!")));
    StartProgramFirst();
    m_record->hide();
    m_stop->show();
    m_playback->hide();
    m_recordStart = std::chrono::steady_clock::now();
    m_lines = {Bytes(m_program->text())};
    const HookResult result =
        m_services.platform.macroRecorder->HookOn([this](const RecordedInput& input) { MacroReport(input); });
    switch (result) {
        case HookResult::Started:
            m_recording = true;
            return;
        case HookResult::LibraryMissing:
            TellError(QStringLiteral("Can not find the DLL file"));
            return;
        case HookResult::HookFailed:
            TellError(QStringLiteral("Error while create file"));
            return;
        case HookResult::NeedsX11:
            TellError(LangStr(QStringLiteral("NeedsX11"),
                              QStringLiteral("Recording a keyboard/mouse macro needs an X11 session: on this "
                                             "desktop the input of other programs cannot be watched.")));
            return;
    }
}

void TMacroForm::MacroReport(const RecordedInput& input)
{
    if (input.code == kStopRecordingCode && m_recording) {
        StopClick();
    }
    const auto seen =
        input.seen == std::chrono::steady_clock::time_point{} ? std::chrono::steady_clock::now() : input.seen;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(seen - m_recordStart).count();
    m_lines.push_back(
        MacroLineForReport(input.code, input.keyFlags, input.x, input.y, elapsed < 0 ? 0 : elapsed));
}

void TMacroForm::StopClick()
{
    if (isMinimized()) {
        showNormal();
    }
    m_record->show();
    m_stop->hide();
    m_playback->show();
    EndRecording();
    Save();
}

void TMacroForm::EndRecording()
{
    if (m_recording) {
        m_recording = false;
        m_services.platform.macroRecorder->HookOff();
    }
}

void TMacroForm::Save()
{
    const QString chosen = Choose(MacroFileBox::Purpose::SaveMacro, MacroFilters(), LastMacroFile());
    if (chosen.isEmpty()) {
        m_playback->hide();
        return;
    }
    RememberMacroFile(chosen);
    const QString path = FromBytes(MacroSavePath(Bytes(chosen)));
    if (QFileInfo::exists(path) &&
        !Ask(LangStr(QStringLiteral("McoExist"),
                     QStringLiteral("The macro file exists! Do you want to rewrite it?")))) {
        m_playback->hide();
        return;
    }
    if (m_lines.empty()) {
        m_lines.emplace_back();
    }
    m_lines.front() = Bytes(m_program->text());
    const std::string failure = WriteFileAtomically(Bytes(path), FormatMacroFile(m_lines), 0600).error;
    if (!failure.empty()) {
        TellError(LangFmt(QStringLiteral("McoNotWritten"),
                          QStringLiteral("The macro file %s cannot be written: %s"),
                          {path, QString::fromStdString(failure)}));
        return;
    }
    // It holds every key typed while recording, passwords too: the user's eyes only, even when
    // an older file of that name was readable by others.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_file->setText(path);
}

void TMacroForm::LoadClick()
{
    const QString path = Choose(MacroFileBox::Purpose::OpenMacro, MacroFilters(), LastMacroFile());
    if (path.isEmpty()) {
        return;
    }
    RememberMacroFile(path);
    LoadMacroFile(path);
}

void TMacroForm::CheckBox1Click(bool ticked)
{
    if (ticked) {
        m_program->show();
        const QString program = Choose(
            MacroFileBox::Purpose::OpenProgram,
            {LangStr(QStringLiteral("Programs"), QStringLiteral("Programs")) + QStringLiteral(" (*)")}, {});
        if (!program.isEmpty()) {
            m_program->setText(program);
            return;
        }
        m_programFirst->setChecked(false);
    }
    m_program->clear();
    m_program->hide();
}

void TMacroForm::PlaybackClick()
{
    const MacroReplayer& replayer = *m_services.platform.macroReplayer;
    switch (replayer.Reach()) {
        case MacroReach::Everything:
            break;
        case MacroReach::X11WindowsOnly:
            Tell(LangStr(QStringLiteral("WaylandReach"),
                         QStringLiteral("On this Wayland desktop the macro reaches only the windows of X11 "
                                        "programs.")));
            break;
        case MacroReach::Nothing:
            TellError(LangStr(QStringLiteral("NoX11Replay"),
                              QStringLiteral("Replaying a keyboard/mouse macro needs an X11 display.")));
            return;
    }
    StartProgramFirst();
    m_record->setEnabled(false);
    m_stop->hide();
    m_playback->hide();
    // The replay thread reports its end; the buttons change on this thread, if the dialog is
    // still there.
    QPointer<TMacroForm> self(this);
    m_services.platform.macroReplayer->ReplayMacro(
        Bytes(m_file->text()), m_lines, kDialogLeadIn, [self](bool complete) {
            if (!complete || QCoreApplication::instance() == nullptr) {
                return;  // a malformed line: the buttons stay as during the replay
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self] {
                    if (self) {
                        self->PlaybackEnded();
                    }
                },
                Qt::QueuedConnection);
        });
}

void TMacroForm::PlaybackEnded()
{
    m_record->setEnabled(true);
    m_stop->hide();
    m_playback->show();
}

void TMacroForm::StartProgramFirst() const
{
    const std::string program = Bytes(m_program->text());
    if (program.empty()) {
        return;
    }
    // "Open" it: a program starts, anything else goes to its handler.
    if (!m_services.platform.launcher->StartProgram(program, {})) {
        m_services.platform.launcher->ShellOpen(program);
    }
}

void TMacroForm::done(int result)
{
    // Closing while recording drops the recording unsaved.
    EndRecording();
    QDialog::done(result);
}

QString TMacroForm::Choose(MacroFileBox::Purpose purpose, const QStringList& filters, const QString& preset)
{
    const MacroFileBox box{purpose, filters, preset};
    if (m_services.chooseFile) {
        return m_services.chooseFile(*this, box);
    }
    return RunMacroFileBox(m_services.modal, *this, box);
}

QString TMacroForm::LastMacroFile() const
{
    return m_services.settings ? FromBytes(m_services.settings->Read(settings::kLastMacroFile)) : QString();
}

void TMacroForm::RememberMacroFile(const QString& path) const
{
    if (m_services.settings) {
        (void)m_services.settings->Write(settings::kLastMacroFile, Bytes(path));
    }
}

void TMacroForm::TellError(const QString& text) const
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kProductName), text, QMessageBox::Ok,
                    const_cast<TMacroForm*>(this));
    box.setObjectName(QStringLiteral("ErrorBox"));
    m_services.modal.RunBox(box);
}

void TMacroForm::Tell(const QString& text) const
{
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(kProductName), text, QMessageBox::Ok,
                    const_cast<TMacroForm*>(this));
    box.setObjectName(QStringLiteral("MainMessageBox"));
    box.button(QMessageBox::Ok)->setText(LangStr(QStringLiteral("Button1Caption"), QStringLiteral("OK")));
    m_services.modal.RunBox(box);
}

bool TMacroForm::Ask(const QString& text) const
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kProductName), text,
                    QMessageBox::Ok | QMessageBox::Cancel, const_cast<TMacroForm*>(this));
    box.setObjectName(QStringLiteral("MainMessageBox"));
    box.button(QMessageBox::Ok)->setText(LangStr(QStringLiteral("Button1Caption"), QStringLiteral("OK")));
    box.button(QMessageBox::Cancel)
        ->setText(LangStr(QStringLiteral("Button2Caption"), QStringLiteral("Cancel")));
    box.setDefaultButton(QMessageBox::Ok);
    return m_services.modal.RunBox(box) == QMessageBox::Ok;
}

}  // namespace quorvel
