// The task editor's controls: their names, captions, hints and first states, and where they
// stand. Behaviour is in task_form.cpp and task_form_actions.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/editor/bold_caption.h"
#include "ui/editor/long_time_edit.h"
#include "ui/editor/task_form.h"
#include "ui/lang/lang_component_texts.h"

namespace quorvel {
namespace {

// The gap between the count-down box, its number and "secs".
constexpr int kCountdownGap = 2;
// The delay before tmr1Timer ends the loading state.
constexpr int kSettlingMilliseconds = 200;

// Sets the object name and returns the widget, so creating and naming fit in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A default QFont with bold set replaces the label's font.
QLabel* SectionLabel(const char* name, const QString& caption, QWidget* parent)
{
    auto* label = Named(new QLabel(caption, parent), name);
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The sunken horizontal line between the two columns and the buttons.
QFrame* Rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Holds 1 to last as texts, for example "1" to "31" for days. NoInsert keeps typed numbers out of
// the list, and the validators set in BindGeneralInputs judge what is typed.
QComboBox* NumberDropDown(const char* name, int last, QWidget* parent)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 1; n <= last; ++n) {
        combo->addItem(QString::number(n));
    }
    // Dates of the day, not texts a language file should replace.
    combo->setProperty(kLangKeepTextsProperty, true);
    // Wide enough for two digits, the most any of these numbers has.
    combo->setMinimumContentsLength(2);
    // Sized from the start: sized only when first shown, they would narrow the editor after it
    // has been placed.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// One row of kPlainActions: the box, its object name and its English caption.
struct ActionLayout {
    ActionBox box;
    const char* name;
    const char* caption;
};

// The boxes without a target, two rows of four as they stand in the window.
constexpr ActionLayout kPlainActions[] = {
    {ActionBox::PowerOn, "CheckBox6", "Power on"},
    {ActionBox::Restart, "CheckBox2", "Restart"},
    {ActionBox::ShutDown, "CheckBox1", "Shut down "},
    {ActionBox::LockDesktop, "CheckBox3", "Lock Desktop"},
    {ActionBox::StandBy, "CheckBox4", "Stand by"},
    {ActionBox::Hibernate, "CheckBox5", "Hibernate"},
    {ActionBox::LogOff, "CheckBox13", "Log off"},
    {ActionBox::CloseMonitor, "CheckBox14", "Close Monitor"},
};

// One row of kTargetActions, with the names of the field and the picker and the picker's tool tip.
struct TargetLayout {
    ActionBox box;
    const char* name;
    const char* caption;
    const char* fieldName;
    const char* pickerName;  // none for the message list
    const char* pickerHint;
};

// One row per action with a target, in window order. ReserveBoldCaptions dereferences the box of
// every m_actions entry, so this table and kPlainActions must between them give each ActionBox a
// row.
constexpr TargetLayout kTargetActions[] = {
    {ActionBox::Macro, "CheckBox8", "Keyboard/Mouse Macro", "Edit1", "suiButton8",
     "Load a keyboard/mouse macro file"},
    {ActionBox::LaunchProgram, "CheckBox9", "Launch Program", "Edit2", "suiButton9",
     "Select an executable file."},
    {ActionBox::TerminateProcess, "CheckBox10", "Terminate Process", "Edit3", "suiButton10",
     "Select an executable file."},
    {ActionBox::OpenFile, "CheckBox7", "Open File", "Edit4", "suiButton7", "Select any file."},
    {ActionBox::OpenUrl, "CheckBox11", "Open URL", "edit5", "suiButton11", "Connecting."},
    {ActionBox::ShowMessage, "CheckBox12", "Show message:", "ComboBox1", nullptr, nullptr},
};

}  // namespace

void TTaskForm::BuildWindow()
{
    setObjectName(QStringLiteral("TaskForm"));
    setWindowTitle(QStringLiteral("New Scheduled Task"));

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    // The general column keeps its own width; the action column takes stretch 1.
    columns->addWidget(BuildGeneralArea(), 0, Qt::AlignTop);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    columns->addWidget(divider);
    columns->addWidget(BuildActionArea(), 1, Qt::AlignTop);

    m_okButton = Named(new QPushButton(QStringLiteral("OK"), this), "Button2");
    m_cancelButton = Named(new QPushButton(QStringLiteral("Cancel"), this), "Button1");
    // Enter presses OK. Cancel, and each picker, are kept from becoming the default button when
    // focused.
    m_okButton->setDefault(true);
    m_cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(Rule(this));
    layout->addLayout(buttons);
    // The window takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first of three reservations: here for the English captions, in the constructor after
    // InitLanguage, and again in tmr1Timer.
    ReserveBoldCaptions();
    // Single-shot, owned by the dialog, and started by FormCreate.
    m_settlingTimer = Named(new QTimer(this), "tmr1");
    m_settlingTimer->setSingleShot(true);
    m_settlingTimer->setInterval(kSettlingMilliseconds);
}

QWidget* TTaskForm::BuildGeneralArea()
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    m_titleLabel = SectionLabel("Label1", QStringLiteral("Task Title:"), area);
    m_title = Named(new QLineEdit(area), "title");
    m_title->setMinimumWidth(300);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_title);
    layout->addSpacing(6);

    m_daily = Named(new QRadioButton(QStringLiteral("Daily"), area), "RadioButton1");
    m_daily->setToolTip(QStringLiteral("The scheduled task will fire every day."));
    m_once = Named(new QRadioButton(QStringLiteral("Once"), area), "RadioButton2");
    m_once->setToolTip(QStringLiteral("The scheduled task will fire only at this specified date."));
    m_onceDate = Named(new QDateEdit(area), "DateTimePicker1");
    m_onceDate->setCalendarPopup(true);
    m_onceDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The width of "0000-00-00" in the field's font, plus 48 pixels for the frame and the calendar
    // button.
    m_onceDate->setMinimumWidth(m_onceDate->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) +
                                48);
    m_monthly = Named(new QRadioButton(QStringLiteral("Monthly"), area), "RadioButton3");
    m_monthly->setToolTip(QStringLiteral("The scheduled task will fire at specified date of every month."));
    m_monthlyDayLabel = Named(new QLabel(QStringLiteral("Day:"), area), "Label4");
    m_monthlyDay = NumberDropDown("ComboBox8", 31, area);
    m_annually = Named(new QRadioButton(QStringLiteral("Annually"), area), "RadioButton4");
    m_annually->setToolTip(QStringLiteral("The scheduled task will fire at specified date of every year."));
    m_annualDayLabel = Named(new QLabel(QStringLiteral("Day:"), area), "Label5");
    m_annualDay = NumberDropDown("ComboBox10", 31, area);
    m_annualMonthLabel = Named(new QLabel(QStringLiteral("Month:"), area), "Label6");
    m_annualMonth = NumberDropDown("ComboBox11", 12, area);
    m_weekly = Named(new QRadioButton(QStringLiteral("Weekly"), area), "RadioButton5");
    m_weekly->setToolTip(QStringLiteral("The scheduled task will fire at specified date of every week."));
    // Daily is the starting repetition; FormCreate makes its caption bold to match.
    m_daily->setChecked(true);

    auto* repetition = new QGridLayout;
    // Column 5 takes the spare width, so columns 0 to 4 stay packed to the left.
    repetition->setColumnStretch(5, 1);
    repetition->addWidget(m_daily, 0, 0);
    repetition->addWidget(m_once, 1, 0);
    // The date spans columns 1 and 2, where the day label and the day drop-down stand in the rows
    // below.
    repetition->addWidget(m_onceDate, 1, 1, 1, 2);
    repetition->addWidget(m_monthly, 2, 0);
    repetition->addWidget(m_monthlyDayLabel, 2, 1);
    repetition->addWidget(m_monthlyDay, 2, 2);
    repetition->addWidget(m_annually, 3, 0);
    repetition->addWidget(m_annualDayLabel, 3, 1);
    repetition->addWidget(m_annualDay, 3, 2);
    repetition->addWidget(m_annualMonthLabel, 3, 3);
    repetition->addWidget(m_annualMonth, 3, 4);
    repetition->addWidget(m_weekly, 4, 0);
    layout->addLayout(repetition);

    // kDayNames become the object names and kDayCaptions the shown text; the two lists differ.
    static constexpr const char* kDayNames[] = {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"};
    static constexpr const char* kDayCaptions[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    auto* days = new QHBoxLayout;
    days->setContentsMargins(20, 0, 0, 0);
    for (std::size_t d = 0; d < m_days.size(); ++d) {
        m_days[d] = Named(new QCheckBox(QString::fromLatin1(kDayCaptions[d]), area), kDayNames[d]);
        // Mon to Fri start ticked, d 0 to 4. Sat and Sun are red while enabled.
        m_days[d]->setChecked(d < 5);
        if (d >= 5) {
            m_days[d]->setStyleSheet(QStringLiteral("QCheckBox:enabled { color: red; }"));
        }
        days->addWidget(m_days[d]);
    }
    days->addStretch();
    layout->addLayout(days);
    layout->addSpacing(6);

    m_startLabel = SectionLabel("Label2", QStringLiteral("Starting Time"), area);
    // m_services is already set when the constructor body calls BuildWindow, so the time edit gets
    // the app's time format.
    m_startTime = Named(new LongTimeEdit(m_services.timeFormat, area), "TimeP1");
    auto* time = new QHBoxLayout;
    time->addWidget(m_startTime);
    time->addStretch();
    layout->addWidget(m_startLabel);
    layout->addLayout(time);
    layout->addSpacing(6);

    m_reminder = SectionLabel("Reminder", QStringLiteral("Reminder"), area);
    // The number and "secs" follow the box's translated width, so this row is placed by hand.
    m_countdownRow = new QWidget(area);
    m_countdownBox = Named(new QCheckBox(QStringLiteral("Count down from"), m_countdownRow), "CheckBox15");
    // A fresh row shows 30 seconds; ShowDraft then replaces it with the draft's count.
    m_countdownSeconds = Named(new QLineEdit(QStringLiteral("30"), m_countdownRow), "num");
    // Wide enough for six digits plus 12 pixels of frame; 86400, the largest count, has five.
    m_countdownSeconds->setFixedWidth(
        m_countdownSeconds->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    m_countdownSeconds->setAlignment(Qt::AlignRight);
    m_secondsLabel = Named(new QLabel(QStringLiteral("secs"), m_countdownRow), "Sec");
    // The first placement, for the English captions; the constructor and tmr1Timer place it again.
    PlaceCountdownRow();
    layout->addWidget(m_reminder);
    layout->addWidget(m_countdownRow);
    layout->addStretch();
    return area;
}

// Reserves room for the bold caption of each repetition radio and each action box, so bolding a
// ticked or chosen one does not widen the fixed-size window.
void TTaskForm::ReserveBoldCaptions()
{
    for (QWidget* choice :
         std::initializer_list<QWidget*>{m_daily, m_once, m_monthly, m_annually, m_weekly}) {
        ReserveBoldWidth(*choice);
    }
    for (const ActionControls& action : m_actions) {
        ReserveBoldWidth(*action.box);
    }
}

// For example, a box 120 by 20, a number 60 wide with hint height 24, and a label 30 by 16 give a
// height of 24. The box goes at (0, 2) with right edge 119, the number at (122, 0) ending at 181,
// and the label at (184, 4). The row becomes 214 by 24.
void TTaskForm::PlaceCountdownRow()
{
    // Sized for the bold caption a ticked box shows.
    m_countdownBox->resize(BoldWidth(*m_countdownBox), m_countdownBox->sizeHint().height());
    m_secondsLabel->resize(BoldWidth(*m_secondsLabel), m_secondsLabel->sizeHint().height());
    const int height = std::max(
        {m_countdownBox->height(), m_countdownSeconds->sizeHint().height(), m_secondsLabel->height()});
    m_countdownBox->move(0, (height - m_countdownBox->height()) / 2);
    // Keeps the fixed width set in BuildGeneralArea; only its place and height follow the row.
    m_countdownSeconds->setGeometry(m_countdownBox->geometry().right() + 1 + kCountdownGap,
                                    (height - m_countdownSeconds->sizeHint().height()) / 2,
                                    m_countdownSeconds->width(), m_countdownSeconds->sizeHint().height());
    m_secondsLabel->move(m_countdownSeconds->geometry().right() + 1 + kCountdownGap,
                         (height - m_secondsLabel->height()) / 2);
    // A fixed size, so the vertical layout keeps exactly the room the hand-placed row needs.
    m_countdownRow->setFixedSize(m_secondsLabel->geometry().right() + 1, height);
}

QWidget* TTaskForm::BuildActionArea()
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_whatToDoLabel = SectionLabel("Label3", QStringLiteral("What to do"), area);
    layout->addWidget(m_whatToDoLabel);

    auto* plain = new QGridLayout;
    int index = 0;
    for (const ActionLayout& action : kPlainActions) {
        auto* box = Named(new QCheckBox(QString::fromLatin1(action.caption), area), action.name);
        m_actions[std::size_t(action.box)].box = box;
        // Four per row: index 5, for example, lands in row 1, column 1.
        plain->addWidget(box, index / 4, index % 4);
        ++index;
    }
    layout->addLayout(plain);
    layout->addSpacing(6);

    auto* targets = new QGridLayout;
    targets->setColumnStretch(1, 1);
    // The field column takes the spare width and is never narrower than 240.
    targets->setColumnMinimumWidth(1, 240);
    int row = 0;
    for (const TargetLayout& action : kTargetActions) {
        ActionControls& controls = m_actions[std::size_t(action.box)];
        controls.box = Named(new QCheckBox(QString::fromLatin1(action.caption), area), action.name);
        // The message gets an editable combo instead of a line edit; its presets are added in
        // FormCreate.
        if (action.box == ActionBox::ShowMessage) {
            m_message = Named(new QComboBox(area), action.fieldName);
            m_message->setEditable(true);
            m_message->setInsertPolicy(QComboBox::NoInsert);
            m_message->setProperty(kLangKeepTextsProperty, true);  // the presets come from messages
            controls.field = m_message;
        } else {
            auto* field = Named(new QLineEdit(area), action.fieldName);
            // Only the URL is typed; the other fields are filled from the rules through
            // ShowTargets.
            field->setReadOnly(action.box != ActionBox::OpenUrl);
            controls.field = field;
            if (action.box == ActionBox::OpenUrl) {
                m_url = field;
                // BindActionRules pushes this starting text into the rules, since its connection
                // does not exist yet.
                field->setText(QStringLiteral("http://"));
            }
        }
        targets->addWidget(controls.box, row, 0);
        targets->addWidget(controls.field, row, 1);
        // Each row but the message gets a "..." picker in column 2.
        if (action.pickerName != nullptr) {
            controls.picker = Named(new QPushButton(QStringLiteral("..."), area), action.pickerName);
            controls.picker->setToolTip(QString::fromLatin1(action.pickerHint));
            controls.picker->setAutoDefault(false);
            // The width of "..." plus 20 pixels for the button's frame.
            controls.picker->setFixedWidth(
                controls.picker->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
            targets->addWidget(controls.picker, row, 2);
        }
        ++row;
    }
    layout->addLayout(targets);
    layout->addStretch();
    return area;
}

}  // namespace quorvel
