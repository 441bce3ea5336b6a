/*
 * Runs the task editor dialog. The constructor builds the controls, binds their validators and the
 * action rules, and translates them; FormCreate then shows a fresh task draft and, in edit mode,
 * replaces it with the draft read from the task list's current line. ShowDraft and
 * DraftFromControls carry a TaskDraft into and out of the controls, while the action ticks and
 * targets are held by m_rules. The rules stay in loading state until the single-shot settling
 * timer fires. OK checks the start time and the ticks, puts the rebuilt line into a fresh copy of
 * the task lines, saves them, and then rebuilds the schedule and selects the task.
 */
#include "ui/editor/task_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "core/editor/action_rules.h"
#include "core/editor/countdown_entry.h"
#include "core/editor/day_month_text.h"
#include "core/editor/edited_line.h"
#include "core/editor/task_draft.h"
#include "core/tasks/task_file.h"
#include "ui/editor/bold_caption.h"
#include "ui/editor/long_time_edit.h"
#include "ui/editor/text_rule_validator.h"
#include "ui/modal/main_message_box.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {
namespace {

// Where the editor's top-left stands, measured from the main window's frame top-left, when it
// opens beside that window.
constexpr QPoint kOffsetFromMainWindow(59, 18);
// The title's field in the task line, handed to the validator so the title is refused what that
// field cannot hold.
constexpr std::size_t kTitleField = 26;

// The core editor functions take UTF-8 std::string, so every control text passes through here.
std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

// Bases are built before members, so TLangForm reads services.langMgr before services is moved
// into m_services; langMgr is a reference and stays valid after the move.
TTaskForm::TTaskForm(QWidget* owner, TaskEditorMode mode, TaskEditorServices services, TaskListHost& taskList)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TTaskForm"), services.langMgr),
      m_owner(owner),
      m_mode(mode),
      m_services(std::move(services)),
      m_taskList(taskList)
{
    // The order matters: widgets must exist before validators and rules are bound to them, and
    // m_rules, made in BindActionRules, must exist before FormCreate shows a draft through it.
    BuildWindow();
    BindGeneralInputs();
    BindActionRules();
    InitLanguage();
    // Room for the translated captions in bold before the editor is placed on the screen: growing
    // later, at the settling timer, would push it past the screen's edge.
    ReserveBoldCaptions();
    // Placed again because InitLanguage may have changed the box's caption; BuildGeneralArea
    // placed it for the English one.
    PlaceCountdownRow();
    FormCreate();
}

// Defined here, where ActionRules is a complete type, so the unique_ptr member can delete it.
TTaskForm::~TTaskForm() = default;

void TTaskForm::BindGeneralInputs()
{
    // A pasted line break is kept as a blank: the task line ends at a line break.
    m_title->setValidator(TextRuleValidator::ForTaskField(kTitleField, m_title));
    // The rule returns only Acceptable or Invalid, so any text that is not a whole count-down
    // entry is refused at once; the third argument builds the translated note shown on refusal.
    m_countdownSeconds->setValidator(TextRuleValidator::Refusing(
        [](const QString& text) {
            return IsCountdownEntry(Utf8(text)) ? QValidator::Acceptable : QValidator::Invalid;
        },
        m_countdownSeconds,
        [this] {
            return LangStr(QStringLiteral("CountdownRange"),
                           QStringLiteral("The count-down takes whole seconds from 0 to 86400 (one day)."));
        }));
    // The note is formatted with the text that was typed and an example time supplied by the time
    // edit.
    m_startTime->SetRefusalNote([this](const QString& typed, const QString& example) {
        return LangFmt(QStringLiteral("TimeRefused"),
                       QStringLiteral("\"%s\" is not a time of day. Type a time such as %s."),
                       {typed, example});
    });
    // Turns a core text test into a validator rule. An empty text is Intermediate, so a drop-down
    // may be cleared while typing; DraftFromControls later puts the last number back.
    const auto dropDownRule = [](bool (*valid)(std::string_view)) -> TextRuleValidator::SimpleRule {
        return [valid](const QString& text) {
            if (text.isEmpty()) {
                return QValidator::Intermediate;
            }
            return valid(Utf8(text)) ? QValidator::Acceptable : QValidator::Invalid;
        };
    };
    // Both day drop-downs use the day test and the month drop-down uses the month test, each
    // through the same empty-allowing rule.
    m_monthlyDay->setValidator(TextRuleValidator::Refusing(dropDownRule(&IsValidDayText), m_monthlyDay));
    m_annualDay->setValidator(TextRuleValidator::Refusing(dropDownRule(&IsValidDayText), m_annualDay));
    m_annualMonth->setValidator(TextRuleValidator::Refusing(dropDownRule(&IsValidMonthText), m_annualMonth));
}

// Fills the editor for a new task first and then, in edit mode, overwrites it with the loaded
// task. In edit mode the rules stay loading until tmr1Timer.
void TTaskForm::FormCreate()
{
    // Daily starts checked from BuildGeneralArea, so its caption starts bold, like any chosen
    // repetition.
    SetBold(*m_daily, true);
    m_message->clear();
    m_message->addItem(LangStr(QStringLiteral("Message1"), QStringLiteral("Hurry, time is up!")));
    m_message->addItem(LangStr(QStringLiteral("Message2"), QStringLiteral("Go to bed.")));
    m_message->addItem(LangStr(QStringLiteral("Message3"), QStringLiteral("Please take a rest.")));
    // Adding the first preset to the empty list makes it current, and its text reaches the rules
    // as the message target through the connection made in BindActionRules. These two lines take
    // the selection and the text back to empty.
    m_message->setCurrentIndex(-1);
    m_message->setEditText(QString());

    // Read once, so the new draft and the loaded one count from the same moment.
    const LocalMoment now = m_services.clock();
    // Shown in both modes. In edit mode this is what stays when LoadSelectedTask finds no usable
    // row.
    ShowDraft(NewTaskDraft(now, *m_rules));
    // Connected after the new draft is shown, so each m_last field starts from that draft's
    // drop-down text. The edit-mode load below then updates them through these connections.
    ConnectGeneralInputs();
    if (m_mode == TaskEditorMode::New) {
        m_rules->SetLoading(false);
        setWindowTitle(LangStr(QStringLiteral("NewTask"), QStringLiteral("New Scheduled Task")));
    } else {
        // Set before the loaded task is shown, and held until tmr1Timer clears it.
        m_rules->SetLoading(true);
        setWindowTitle(LangStr(QStringLiteral("EditTask"), QStringLiteral("Edit Scheduled Task")));
        LoadSelectedTask(now);
    }
    // Single-shot, with its interval set in BuildWindow.
    m_settlingTimer->start();
}

void TTaskForm::ConnectGeneralInputs()
{
    // The radios act only on being switched on; the toggle off of the previous choice is ignored.
    for (QRadioButton* choice : {m_daily, m_once, m_monthly, m_annually, m_weekly}) {
        connect(choice, &QRadioButton::toggled, this, [this, choice](bool on) {
            if (on) {
                SelectRepetition(choice);
            }
        });
    }
    // Each drop-down is paired with the field that remembers its last non-empty text.
    for (const auto& [combo, last] :
         {std::pair{m_monthlyDay, &m_lastMonthlyDay}, std::pair{m_annualDay, &m_lastAnnualDay},
          std::pair{m_annualMonth, &m_lastAnnualMonth}}) {
        *last = combo->currentText();
        connect(combo, &QComboBox::currentTextChanged, this, [last = last](const QString& text) {
            // Empty texts are skipped, so the field keeps the last number for DraftFromControls to
            // restore.
            if (!text.isEmpty()) {
                *last = text;
            }
        });
    }
    connect(m_countdownBox, &QCheckBox::toggled, this, &TTaskForm::CountdownBoxToggled);
    // Any change to the number ticks its box; ShowDraft blocks this signal while it shows a stored
    // count.
    connect(m_countdownSeconds, &QLineEdit::textChanged, this, [this] { m_countdownBox->setChecked(true); });
    // NumEdited turns an empty number into "0" when editing ends.
    connect(m_countdownSeconds, &QLineEdit::editingFinished, this, &TTaskForm::NumEdited);
    connect(m_okButton, &QPushButton::clicked, this, &TTaskForm::Button2Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &TTaskForm::Button1Click);
    connect(m_settlingTimer, &QTimer::timeout, this, &TTaskForm::tmr1Timer);
}

// Takes the line of the task list's current row. A row out of range, such as -1 with nothing
// selected, returns early: the new-task draft stays shown and m_loadedLine stays unset.
void TTaskForm::LoadSelectedTask(const LocalMoment& now)
{
    const std::vector<std::string> lines = m_taskList.TaskLines();
    const int row = m_taskList.CurrentRow();
    if (row < 0 || std::size_t(row) >= lines.size()) {
        return;
    }
    // Kept so that OK can find the edited line again by its content.
    m_loadedLine = lines[std::size_t(row)];
    ShowDraft(DraftFromLine(*m_loadedLine, now, m_services.timeFormat, *m_rules));
}

// Beside a visible, non-maximised owner the editor opens at the fixed offset. With no owner or a
// hidden one it is centred on the screen. Beside a maximised owner it keeps the place Qt gave it.
// In every case the result is then pulled inside the screen's available area.
void TTaskForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QRect frame = frameGeometry();
    // Without an owner, the primary screen is used.
    const QScreen* screen = m_owner != nullptr ? m_owner->screen() : QGuiApplication::primaryScreen();
    if (m_owner != nullptr && m_owner->isVisible() && !m_owner->isMaximized()) {
        frame.moveTopLeft(m_owner->frameGeometry().topLeft() + kOffsetFromMainWindow);
    } else if (screen != nullptr && (m_owner == nullptr || !m_owner->isVisible())) {
        // Opened from the tray: the hidden main window's place means nothing to the user.
        frame.moveCenter(screen->availableGeometry().center());
    }
    if (screen != nullptr) {
        // Beside a main window near the screen's edge the editor would reach past it.
        const QRect area = screen->availableGeometry();
        // For example, with an area spanning x 0 to 1919, a frame 600 wide and a left of 1500:
        // min(1500, 1920 - 600 = 1320) gives 1320, and max(0, 1320) keeps it at 1320. The frame's
        // right edge lands on 1919.
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    }
    move(frame.topLeft());
}

// Fires once, 200 ms after FormCreate starts it. Bold widths and the count-down row are redone for
// the captions as they now stand.
void TTaskForm::tmr1Timer()
{
    m_settlingTimer->stop();
    m_rules->SetLoading(false);
    // The captions are translated by now.
    ReserveBoldCaptions();
    PlaceCountdownRow();
}

// Also called directly by ShowDraft, which is why it checks the radio itself. Only the chosen
// repetition's controls stay enabled, and only its caption is bold.
void TTaskForm::SelectRepetition(QRadioButton* choice)
{
    choice->setChecked(true);
    for (QRadioButton* other : {m_daily, m_once, m_monthly, m_annually, m_weekly}) {
        SetBold(*other, other == choice);
    }
    m_onceDate->setEnabled(choice == m_once);
    for (QWidget* monthly : std::initializer_list<QWidget*>{m_monthlyDayLabel, m_monthlyDay}) {
        monthly->setEnabled(choice == m_monthly);
    }
    for (QWidget* annual :
         std::initializer_list<QWidget*>{m_annualDayLabel, m_annualDay, m_annualMonthLabel, m_annualMonth}) {
        annual->setEnabled(choice == m_annually);
    }
    // The weekday boxes keep their ticks when disabled; they are only read back by
    // DraftFromControls.
    for (QCheckBox* day : m_days) {
        day->setEnabled(choice == m_weekly);
    }
}

// PlaceCountdownRow sized the box and the label for bold, so bolding them here moves nothing.
void TTaskForm::CountdownBoxToggled(bool ticked)
{
    SetBold(*m_countdownBox, ticked);
    SetBold(*m_secondsLabel, ticked);
}

// An empty number becomes "0" once editing ends, so the field never stays blank.
void TTaskForm::NumEdited()
{
    if (m_countdownSeconds->text().isEmpty()) {
        m_countdownSeconds->setText(QStringLiteral("0"));
    }
}

// The single-shot connection clears the tool tip at the first edit by the user. textEdited is not
// emitted by setText, so ShowDraft's own text leaves the tip in place.
void TTaskForm::TellCountdownReadAsMax()
{
    // Until the number is changed; the reminder counts from the same day.
    const QString note =
        LangStr(QStringLiteral("CountdownReadAsMax"),
                QStringLiteral("The stored count-down was longer than 86400 seconds (one day) "
                               "and counts from 86400."));
    m_countdownSeconds->setToolTip(note);
    connect(
        m_countdownSeconds, &QLineEdit::textEdited, this,
        [this] { m_countdownSeconds->setToolTip(QString()); }, Qt::SingleShotConnection);
}

// Called by the rules through onCountdownAvailabilityChanged; the box, the number and "secs"
// always change together.
void TTaskForm::ShowCountdownAvailable(bool available)
{
    for (QWidget* part :
         std::initializer_list<QWidget*>{m_countdownBox, m_countdownSeconds, m_secondsLabel}) {
        part->setEnabled(available);
    }
}

void TTaskForm::Button1Click()
{
    // Nothing is saved, and the task list is left as it was.
    reject();
}

// Steps in order: the time check, dropping ticks without a target, asking when nothing is ticked,
// then building, saving and selecting the line. Each early return leaves task.dat untouched.
void TTaskForm::Button2Click()
{
    // A start time that names no time is refused before anything else changes.
    const std::optional<TimeOfDay> start = m_startTime->Time();
    if (!start) {
        m_startTime->setFocus();
        m_startTime->selectAll();
        m_startTime->RefuseIfNoTime();
        return;
    }
    // Done before AnyTicked, so a ticked action whose target is empty does not count as chosen.
    m_rules->UntickEmptyTargets();
    if (!m_rules->AnyTicked()) {
        // No closes the editor without saving. Yes returns to the editor for more changes. Either
        // way nothing is stored.
        if (!MainMessageBox(m_services.modal, *this, *this)
                 .Ask(LangStr(QStringLiteral("NonCheck"),
                              QStringLiteral("You have not chosen anything! Do you want to continue? ")))) {
            reject();
        }
        return;
    }
    // The edited task is known by its line as loaded, not by its row: a task that fired meanwhile
    // may have moved it.
    std::vector<std::string> lines = m_taskList.TaskLines();
    // The start time written to the line comes from here, worked out against the other lines and
    // the loaded one, and the same text later selects the task.
    const std::string startTime = UniqueStartTimeForEditor(m_services.timeFormat.FormatLongTime(*start),
                                                           lines, m_loadedLine, m_services.timeFormat);
    BoxCaptions captions;
    // The boxes' captions as they stand now, possibly translated, go to LineFromDraft with the
    // draft.
    for (std::size_t box = 0; box < kActionBoxCount; ++box) {
        captions[box] = Utf8(m_actions[box].box->text());
    }
    PlaceEditorLine(lines, m_loadedLine, LineFromDraft(DraftFromControls(), startTime, captions));
    // On failure, Save has already shown the message. The editor stays open and the task list is
    // not rebuilt.
    if (!Save(lines)) {
        return;
    }
    // Rebuilt before selecting, so the new or changed line is in the list when it is looked up by
    // start time.
    m_taskList.RebuildSchedule();
    m_taskList.SelectTaskAt(startTime);
    accept();
}

void TTaskForm::ShowDraft(const TaskDraft& draft)
{
    m_enabled = draft.enabled;
    m_title->setText(DecodeTaskText(draft.title));
    m_onceDate->setDate(QDate(draft.onceDate.year, draft.onceDate.month, draft.onceDate.day));
    m_monthlyDay->setEditText(DecodeTaskText(draft.monthlyDayText));
    m_annualDay->setEditText(DecodeTaskText(draft.annualDayText));
    m_annualMonth->setEditText(DecodeTaskText(draft.annualMonthText));
    // Parallel to radios: the two lists must keep the same order for each repetition to reach its
    // radio.
    static constexpr Repetition kChoices[] = {Repetition::Daily, Repetition::Once, Repetition::Monthly,
                                              Repetition::Annually, Repetition::Weekly};
    const std::array<QRadioButton*, 5> radios{m_daily, m_once, m_monthly, m_annually, m_weekly};
    for (std::size_t choice = 0; choice < radios.size(); ++choice) {
        if (kChoices[choice] == draft.repetition) {
            SelectRepetition(radios[choice]);
        }
    }
    // m_days runs Mon to Sun, the same order as draft.weekdays.
    for (std::size_t day = 0; day < m_days.size(); ++day) {
        m_days[day]->setChecked(draft.weekdays[day]);
    }
    {
        // Showing the stored count is no change by the user: it ticks nothing by itself.
        const QSignalBlocker quiet(m_countdownSeconds);
        m_countdownSeconds->setText(DecodeTaskText(draft.countdownText));
    }
    // setChecked emits nothing when the state is unchanged, so the bold captions are set by the
    // direct call below.
    m_countdownBox->setChecked(draft.countdownTicked);
    CountdownBoxToggled(draft.countdownTicked);
    if (draft.countdownReadAsMax) {
        TellCountdownReadAsMax();
    }
    // The action fields are filled from m_rules, not from the draft.
    ShowTargets();
    m_startTime->SetTime(draft.startTime);
}

// Has a side effect: an empty date drop-down is written back with its last number, visibly, before
// anything is read.
TaskDraft TTaskForm::DraftFromControls()
{
    // A drop-down left empty goes back to the last number it held.
    for (const auto& [combo, last] :
         {std::pair{m_monthlyDay, &m_lastMonthlyDay}, std::pair{m_annualDay, &m_lastAnnualDay},
          std::pair{m_annualMonth, &m_lastAnnualMonth}}) {
        if (combo->currentText().isEmpty()) {
            combo->setEditText(*last);
        }
    }
    TaskDraft draft;
    draft.enabled = m_enabled;
    draft.title = Utf8(m_title->text());
    // Daily is the fallback when no other repetition is checked.
    draft.repetition = m_once->isChecked()       ? Repetition::Once
                       : m_monthly->isChecked()  ? Repetition::Monthly
                       : m_annually->isChecked() ? Repetition::Annually
                       : m_weekly->isChecked()   ? Repetition::Weekly
                                                 : Repetition::Daily;
    const QDate once = m_onceDate->date();
    draft.onceDate = Date{once.year(), once.month(), once.day()};
    draft.monthlyDayText = Utf8(m_monthlyDay->currentText());
    draft.annualDayText = Utf8(m_annualDay->currentText());
    draft.annualMonthText = Utf8(m_annualMonth->currentText());
    for (std::size_t day = 0; day < m_days.size(); ++day) {
        draft.weekdays[day] = m_days[day]->isChecked();
    }
    // Button2Click refuses a missing time before calling this, so the default TimeOfDay is not
    // reached from there.
    draft.startTime = m_startTime->Time().value_or(TimeOfDay{});
    draft.countdownTicked = m_countdownBox->isChecked();
    draft.countdownText = Utf8(m_countdownSeconds->text());
    // The action ticks and targets come from the rules, not from the widgets.
    draft.actions = m_rules->Selection();
    return draft;
}

// Returns false after telling the user which file could not be written, followed by the error
// text.
bool TTaskForm::Save(const std::vector<std::string>& lines)
{
    const TaskFileSaveResult saved = m_taskList.SaveTaskLines(lines);
    if (saved.ok()) {
        return true;
    }
    MainMessageBox(m_services.modal, *this, *this)
        .Tell(LangFmt(QStringLiteral("WriteFailed"), QStringLiteral("Unable to write to %s"),
                      {QDir(m_services.dataDir).filePath(QString::fromLatin1(kTaskFileName))}) +
                  QLatin1Char('\n') + DecodeTaskText(saved.error),
              QMessageBox::Warning);
    return false;
}

}  // namespace quorvel
