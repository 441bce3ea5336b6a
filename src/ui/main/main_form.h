#pragma once

#include <QMainWindow>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/schedule/scheduler.h"
#include "ui/lang/lang_form.h"
#include "ui/main/main_form_services.h"
#include "ui/main/main_menus.h"

class QAction;
class QCheckBox;
class QComboBox;
class QTabWidget;
class QToolBar;

namespace quorvel {

class LanguageChoiceBinder;
class LogoBand;
class OptionsPage;
class ScheduleRunner;
class TaskListView;
class TrayIcon;

// The main window: the task list, the options page, the menus and the tray icon. It lives in the
// notification area and is shown from and hidden to it.
class TMainForm final : public QMainWindow, public TLangForm {
    Q_OBJECT

public:
    // The pages of the page control.
    enum class Page { ScheduledTasks = 0, Options = 1 };

    explicit TMainForm(MainFormServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // True when the tray start-up step decided that the window starts hidden in the tray.
    bool StartsHidden() const { return m_startsHidden; }
    // The first show at start: none when starting hidden in the tray, minimised when the program
    // should start in the tray but there is no tray host, otherwise a normal show.
    void ShowAtStart();

    // Back from the tray: restored, visible, in front, on `page`.
    void BringBack(Page page);
    // Minimising the application: to the tray where there is one now, else the ordinary way.
    void MinimizeApplication();
    // A window hidden in the tray whose tray host has gone comes back as a taskbar button.
    Q_INVOKABLE void CheckTrayHost();
    // True while the window's content is covered until the settings password is given.
    bool IsCovered() const { return m_covered; }
    // Another start asked this copy to come forward.
    void HandOffReceived();
    // The session is ending: the window may close for real.
    void SessionEnding();

    void SetTrayHint(const QString& hint);
    QString LastEventText() const;

    // The schedule is the runner's; these keep the names callers and language files know.
    void RebuildSchedule();
    void dodo(std::size_t position);
    void Timer1Timer();
    void Timer5Timer();
    void Timer12Timer();
    void KillTask(const std::string& name);
    bool EnableDebugPrivilege();
    bool EnabledDebugPrivilege(bool enable);
    void ShutDownForWake();
    void SleepForWake(bool hibernate);
    const Scheduler& Schedule() const;
    bool TickRunning() const;

    // Rebuilds, fires, wakes and sleeps; the window shows what it reports.
    ScheduleRunner& Runner() const { return *m_runner; }

    bool AccessDenied() const { return m_accessDenied; }
    bool IsSessionEnding() const { return m_sessionEnding; }
    bool OptionsReady() const { return m_optionsReady; }
    void SetOptionsReady() { m_optionsReady = true; }
    const StartupOptions& Options() const { return m_options; }

    // Shows the settings-password prompt modally; AccessDenied tells the outcome.
    void ShowLockPrompt();
    // Tools, Uninstall: after a confirmation, starts the uninstall script beside the executable
    // and ends. Disabled where there is no such script (a build tree).
    void Uninstall1Click();
    // The uninstall script beside the executable, whether it exists or not.
    QString UninstallScript() const;

    // Task list commands. New and Edit open the editor through the openTaskEditor hook; Edit
    // does nothing on an empty list.
    void NewTaskClick();
    void EditTaskClick();
    // The tray's New Scheduled Task: behind the settings password when it protects the settings.
    void TrayNewTaskClick();
    // Delete the current task, or all tasks, after a confirmation; nothing on an empty list.
    void DelBtnClick();
    void DelALLBtnClick();
    // The current row of the task list, 0-based; -1 when no task row is current (also while the
    // list shows only "No Task.").
    int CurrentRow() const;

    // Help, Contents: our help page, opened by the desktop's handler.
    void Contents1Click();
    // Help, About...: the About box, modally.
    void About1Click();

    // Applies the language, then gives the menus their mnemonics again: a language file's
    // captions come without them.
    void LanguageChanged() override;

    // Showing the window (from hidden) asks the settings password first when it protects the
    // settings; refused, the window is not shown.
    void setVisible(bool visible) override;

    // The pages and what is on them; null while pagesOnFirstShow keeps them unmade (PagesMade).
    TaskListView* TaskList() const { return m_taskList; }
    const MainMenus& Menus() const { return *m_menus; }
    QTabWidget* PageControl() const { return m_pageControl; }
    QMenu* LanguageMenu() const;
    TrayIcon& Tray() const { return *m_tray; }
    OptionsPage& OptionControls() const { return *m_optionsPage; }
    bool PagesMade() const { return m_pageControl != nullptr; }
    // Makes the pages now if they are not made yet.
    void MakePages();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildPages(QWidget& central);
    void BuildLanguagePair(QWidget& optionsPage);
    void ConnectPageCommands();
    void WatchTrayHostChanges();
    void BuildToolBar(QWidget& page);
    void ConnectCommands();
    void UpdateCommandStates();
    void UpdateTaskCommandStates();
    void RunPowerCommand(PowerCommand command);
    void OpenTaskEditor(TaskEditorMode mode);
    void SaveAndRebuild(const std::vector<std::string>& taskLines);
    void MaximizeRestore();
    void BindLanguageChoice();
    void TrayStartUp();
    void FormCreate();
    bool RunsAtStartup() const;
    void FormShow();
    void FirstShowPowerTest();
    void StartPowerOnTest();
    bool AskToShow();
    // The settings password for a guarded command; true when the command may go on.
    bool GrantSettingsAccess();
    void BuildOptionsPage(QWidget& page);
    bool IsProtected() const;
    bool TrayHostThere() const;
    void SetCovered(bool covered);
    void UncoverAfterRestore();
    void HideToTray();
    void ApplyMnemonics();
    void ApplyNotYetHints();
    void ShowPowerOptions();
    void Exit1Click();
    void TrayExitClick();
    void EndProcess();
    void Tell(const QString& text);
    bool PasswordMatches(const QString& typed) const;
    void RunHook(const std::function<void()>& hook) const;
    void BuildScheduleRunner();
    void FillTaskList();
    void ReportTaskFileUnreadable(const QString& reason);

    MainFormServices m_services;
    std::unique_ptr<MainMenus> m_menus;
    TrayIcon* m_tray = nullptr;
    LogoBand* m_logo = nullptr;
    QTabWidget* m_pageControl = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_newBtn = nullptr;
    QAction* m_editBtn = nullptr;
    QAction* m_delBtn = nullptr;
    QAction* m_delAllBtn = nullptr;
    TaskListView* m_taskList = nullptr;
    QTimer* m_trayWatch = nullptr;
    ScheduleRunner* m_runner = nullptr;
    QCheckBox* m_languageCheck = nullptr;
    QComboBox* m_languageCombo = nullptr;
    // The options page, made early and alone when the other pages wait for the first show: it
    // carries the language pair the language choice binds at start.
    QWidget* m_optionsSheet = nullptr;
    LanguageChoiceBinder* m_languageChoice = nullptr;
    OptionsPage* m_optionsPage = nullptr;

    StartupOptions m_options;
    bool m_startsHidden = false;
    bool m_accessDenied = false;
    bool m_sessionEnding = false;
    bool m_ending = false;        // on the way out: closing asks nothing any more
    bool m_askingToShow = false;  // the password prompt before a show is open
    bool m_covered = false;       // content hidden until the password is given
    bool m_optionsReady = false;
    // Shown at start: the first show uses the schedule the start has just built.
    bool m_scheduleFromStart = false;
    bool m_inFormShow = false;  // a show while the first show's boxes are open runs no second round
};

}  // namespace quorvel
