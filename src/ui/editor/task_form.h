#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/editor/action_box.h"
#include "ui/editor/task_editor_services.h"
#include "ui/lang/lang_form.h"
#include "ui/schedule/task_list_host.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace quorvel {

class ActionRules;
class LongTimeEdit;
struct TaskDraft;

// The task editor: one task as a form, new or loaded from the main window's current task. OK
// stores it as one line of task.dat and selects it in the task list; Cancel, Escape and the
// close button store nothing. The action boxes mirror the editor's action rules in core.
class TTaskForm final : public QDialog, public TLangForm {
    Q_OBJECT

public:
    // Edit mode opens on the task list's current task. `owner` is the main window the editor is
    // placed beside; none in a window built only to be read.
    TTaskForm(QWidget* owner, TaskEditorMode mode, TaskEditorServices services, TaskListHost& taskList);
    ~TTaskForm() override;

    TaskEditorMode Mode() const { return m_mode; }
    const ActionRules& Rules() const { return *m_rules; }

    // tmr1, 200 ms after creation: loading is over, and the count-down row is placed after the
    // (translated) width of its box.
    void tmr1Timer();
    QTimer* SettlingTimer() const { return m_settlingTimer; }

    void Button2Click();  // OK
    void Button1Click();  // Cancel

    // The "..." pickers.
    void suiButton7Click();   // Open File
    void suiButton8Click();   // Keyboard/Mouse Macro
    void suiButton9Click();   // Launch Program
    void suiButton10Click();  // Terminate Process
    void suiButton11Click();  // Open URL: the connection window

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ActionControls {
        QCheckBox* box = nullptr;
        QWidget* field = nullptr;  // the target field, if the action has one
        QPushButton* picker = nullptr;
    };

    void BuildWindow();
    QWidget* BuildGeneralArea();
    QWidget* BuildActionArea();
    void FormCreate();
    void LoadSelectedTask(const LocalMoment& now);
    void ConnectGeneralInputs();
    void ShowDraft(const TaskDraft& draft);
    TaskDraft DraftFromControls();
    void BindGeneralInputs();

    void SelectRepetition(QRadioButton* choice);
    void PlaceCountdownRow();
    void ReserveBoldCaptions();
    void CountdownBoxToggled(bool ticked);
    void NumEdited();
    // Says at the number box that a stored count-down was longer than it can count.
    void TellCountdownReadAsMax();
    void ShowCountdownAvailable(bool available);

    void BindActionRules();
    void ActionBoxClicked(ActionBox box, bool ticked);
    void ShowTick(ActionBox box, bool ticked);
    void ShowTargets();
    QString ChooseFile(const FileChoice& choice);
    // A picker's result: the target and the tick, or a beep for a name a task line cannot hold.
    void Picked(ActionBox box, const QString& target);

    bool Save(const std::vector<std::string>& lines);

    QWidget* m_owner;
    TaskEditorMode m_mode;
    TaskEditorServices m_services;
    TaskListHost& m_taskList;
    std::unique_ptr<ActionRules> m_rules;
    bool m_enabled = true;                    // the task's state; no control shows it
    std::optional<std::string> m_loadedLine;  // the edited task as it was loaded

    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_title = nullptr;
    QRadioButton* m_daily = nullptr;
    QRadioButton* m_once = nullptr;
    QDateEdit* m_onceDate = nullptr;
    QRadioButton* m_monthly = nullptr;
    QLabel* m_monthlyDayLabel = nullptr;
    QComboBox* m_monthlyDay = nullptr;
    QRadioButton* m_annually = nullptr;
    QLabel* m_annualDayLabel = nullptr;
    QComboBox* m_annualDay = nullptr;
    QLabel* m_annualMonthLabel = nullptr;
    QComboBox* m_annualMonth = nullptr;
    QRadioButton* m_weekly = nullptr;
    std::array<QCheckBox*, 7> m_days{};  // Mon ... Sun
    QLabel* m_startLabel = nullptr;
    LongTimeEdit* m_startTime = nullptr;
    QLabel* m_reminder = nullptr;
    QWidget* m_countdownRow = nullptr;
    QCheckBox* m_countdownBox = nullptr;
    QLineEdit* m_countdownSeconds = nullptr;
    QLabel* m_secondsLabel = nullptr;
    QLabel* m_whatToDoLabel = nullptr;
    std::array<ActionControls, kActionBoxCount> m_actions{};
    QLineEdit* m_url = nullptr;
    QComboBox* m_message = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QTimer* m_settlingTimer = nullptr;
    // The last number each date drop-down held, for one left empty.
    QString m_lastMonthlyDay;
    QString m_lastAnnualDay;
    QString m_lastAnnualMonth;
};

}  // namespace quorvel
