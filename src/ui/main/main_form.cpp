#include "ui/main/main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/platform_services.h"
#include "ui/lang/language_choice_binder.h"
#include "ui/lang/menu_mnemonics.h"
#include "ui/main/logo_band.h"
#include "ui/main/missed_task_options.h"
#include "ui/main/options_page.h"
#include "ui/main/task_list_view.h"
#include "ui/schedule/schedule_runner.h"
#include "ui/tray/tray_icon.h"

namespace quorvel {

namespace {

constexpr QSize kClientSize(540, 461);
constexpr QSize kMinimumSize(173, 41);
constexpr int kTrayWatchMs = 2000;
// Where the platform reports the tray host's coming and going, polling is only a fallback.
constexpr int kTrayWatchFallbackMs = 10 * 60 * 1000;
// The X11 platform's native interface tells of the tray host's window changing.
constexpr const char* kTrayHostChangedSignal = "systemTrayWindowChanged(QScreen*)";

QWidget* WhitePage(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    return page;
}

}  // namespace

void TMainForm::BuildToolBar(QWidget& page)
{
    m_toolBar = new QToolBar(&page);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setMovable(false);
    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
        QIcon picture;
        QAction** action;
    };
    // Pictures of our own, one family on the white page: the style's are looked up in the icon
    // theme, whose first lookup costs a shown start about 5 ms, and its blank page vanished on white.
    for (const Button& b : {Button{"NewBtn", "New", "Add a new scheduled task.",
                                   QIcon(QStringLiteral(":/quorvel/new_task.png")), &m_newBtn},
                            Button{"EditBtn", "Edit", "View and modify scheduled task",
                                   QIcon(QStringLiteral(":/quorvel/edit_task.png")), &m_editBtn},
                            Button{"DelBtn", "Delete", "Delete scheduled task.",
                                   QIcon(QStringLiteral(":/quorvel/delete_task.png")), &m_delBtn},
                            Button{"DelALLBtn", "Clear", "Delete all scheduled tasks.",
                                   QIcon(QStringLiteral(":/quorvel/clear_tasks.png")), &m_delAllBtn}}) {
        QAction* action = m_toolBar->addAction(b.picture, QString::fromLatin1(b.caption));
        action->setObjectName(QString::fromLatin1(b.name));
        action->setToolTip(QString::fromLatin1(b.hint));
        *b.action = action;
    }
}

TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent),
      TLangForm(*this, QStringLiteral("TMainForm"), services.langMgr),
      m_services(std::move(services))
{
    BuildWindow();
    TrayStartUp();
    InitLanguage();
    BindLanguageChoice();
    FormCreate();
}

void TMainForm::BindLanguageChoice()
{
    LanguageChoiceHooks hooks;
    const SettingsStore& settings = m_services.settings;
    hooks.readSetting = [&settings](std::string_view section, std::string_view key,
                                    std::string_view fallback) {
        return settings.ReadText(section, key, fallback);
    };
    hooks.writeSetting = [&settings](std::string_view section, std::string_view key, std::string_view value) {
        return settings.WriteText(section, key, value).message;
    };
    hooks.reportError = [this](const QString& message) { Tell(message); };
    hooks.rebuildTaskList = [this] { RebuildSchedule(); };
    hooks.resetShutdownStatus = [this] { RunHook(m_services.hooks.resetAutoShutdownStatus); };
    hooks.setOptionsReady = [this] { SetOptionsReady(); };
    hooks.placeOtherControls = [this] {
        if (m_optionsPage != nullptr) {
            m_optionsPage->PlaceCompanions();
        }
        RunHook(m_services.hooks.placeOptionCompanions);
    };
    m_languageChoice = new LanguageChoiceBinder(LangMgr(), *LanguageMenu(), *m_languageCheck,
                                                *m_languageCombo, std::move(hooks), this);
    m_languageChoice->Build();
    m_languageChoice->ScheduleStartupOption();
}

void TMainForm::LanguageChanged()
{
    TLangForm::LanguageChanged();
    ApplyMnemonics();
    ApplyNotYetHints();
}

void TMainForm::ApplyNotYetHints()
{
    // Said instead of the action the caption promises, so a greyed item does not look broken.
    const QString hint = LangStr(QStringLiteral("NotYetAvailable"),
                                 QStringLiteral("Not available yet: this version of Quorvel does not "
                                                "have this tool."));
    for (QAction* item : m_menus->NotYetItems()) {
        item->setToolTip(item->isEnabled() ? QString() : hint);
    }
}

void TMainForm::ApplyMnemonics()
{
    // Set where the captions are, not in the language files, so every language gets them.
    const QList<QAction*> bar = menuBar()->actions();
    AssignMnemonics(bar);
    for (const QAction* top : bar) {
        if (const QMenu* menu = top->menu()) {
            AssignMnemonics(menu->actions());
        }
    }
}

void TMainForm::BuildOptionsPage(QWidget& page)
{
    OptionsPageHost host{*this,
                         *this,
                         m_services.modal,
                         m_services.settings,
                         m_services.platform,
                         m_services.executablePath,
                         *m_menus->trayRunAtStartup,
                         [this] { return m_optionsReady; },
                         [this] { return GrantSettingsAccess(); },
                         [this] { MinimizeApplication(); }};
    m_optionsPage = new OptionsPage(page, std::move(host), this);
}

TMainForm::~TMainForm() = default;

QMenu* TMainForm::LanguageMenu() const
{
    return m_menus->LanguageMenu();
}

void TMainForm::BuildWindow()
{
    setObjectName(QStringLiteral("MainForm"));
    // A second start once found the first by exactly this title; it stays for the language files.
    setWindowTitle(QStringLiteral("Horalux  "));
    setWindowIcon(QIcon(QStringLiteral(":/quorvel/quorvel.png")));

    m_menus = std::make_unique<MainMenus>(*this);

    const bool pagesLater =
        m_services.pagesOnFirstShow && m_services.settings.IsOn(settings::kStartInTray) && TrayHostThere();
    if (pagesLater) {
        m_optionsSheet = WhitePage("TabSheet2");
        m_optionsSheet->setParent(this);
        m_optionsSheet->hide();
        BuildLanguagePair(*m_optionsSheet);
    } else {
        auto* central = new QWidget(this);
        BuildPages(*central);
    }
    setMinimumSize(kMinimumSize);
    resize(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), kClientSize);
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    m_tray = new TrayIcon(QIcon(QStringLiteral(":/quorvel/quorvel.png")),
                          QIcon(QStringLiteral(":/quorvel/quorvel_pressed.png")), this);
    m_tray->SetMenu(m_menus->TrayMenu());
    m_tray->SetHint(QStringLiteral("Quorvel"));
    connect(m_tray, &TrayIcon::DefaultActionRequested, m_menus->trayMainWindow, &QAction::trigger);
    BuildScheduleRunner();
    ConnectCommands();
    // The options page answers the tray item, and is made for it when it is not made yet.
    connect(m_menus->trayRunAtStartup, &QAction::triggered, this, [this](bool checked) {
        MakePages();
        m_optionsPage->TrayRunAtStartupTriggered(checked);
    });

    // Runs only while the window sits in the tray: a tray host that goes away must not take the
    // only way back to the window with it.
    m_trayWatch = new QTimer(this);
    m_trayWatch->setObjectName(QStringLiteral("TrayWatch"));
    m_trayWatch->setInterval(kTrayWatchMs);
    connect(m_trayWatch, &QTimer::timeout, this, &TMainForm::CheckTrayHost);
    WatchTrayHostChanges();
}

void TMainForm::BuildLanguagePair(QWidget& optionsPage)
{
    // The language option pair stays hidden; the Tools menu's hidden Language submenu is its twin.
    m_languageCheck = new QCheckBox(QStringLiteral("Change to other localized language"), &optionsPage);
    m_languageCheck->setObjectName(QStringLiteral("LanCheckBox"));
    m_languageCheck->setToolTip(QStringLiteral("Change the interface to other localized language."));
    m_languageCheck->move(16, 200);
    m_languageCheck->hide();
    m_languageCombo = new QComboBox(&optionsPage);
    m_languageCombo->setObjectName(QStringLiteral("LanComboBox"));
    m_languageCombo->hide();
}

void TMainForm::BuildPages(QWidget& central)
{
    central.setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(&central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_logo = new LogoBand(LogoPictures::FromResources(), &central);
    layout->addWidget(m_logo);

    m_pageControl = new QTabWidget(&central);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_pageControl, 1);

    QWidget* tasksPage = WhitePage("TabSheet1");
    auto* tasksLayout = new QVBoxLayout(tasksPage);
    tasksLayout->setContentsMargins(2, 2, 2, 2);
    BuildToolBar(*tasksPage);
    tasksLayout->addWidget(m_toolBar);

    m_taskList = new TaskListView(tasksPage);
    m_taskList->setObjectName(QStringLiteral("ListView1"));
    m_taskList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_taskList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_taskList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_taskList->setToolTip(QStringLiteral(
        "All your scheduled tasks are shown in this list. You can click on the New button to add a new "
        "scheduled task. Click on the Edit button to modify a scheduled task."));
    m_taskList->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_taskList->addActions(m_menus->TaskListMenu()->actions());
    tasksLayout->addWidget(m_taskList, 1);
    m_pageControl->addTab(tasksPage, QStringLiteral("  Scheduled Tasks   "));

    QWidget* optionsPage = m_optionsSheet;
    if (optionsPage == nullptr) {
        optionsPage = WhitePage("TabSheet2");
        BuildLanguagePair(*optionsPage);
    }
    BuildOptionsPage(*optionsPage);
    AddMissedTaskOptions(m_optionsPage->GeneralGroup(), OptionsPage::FreeRowsAt(), m_services.settings,
                         [this](const QString& message) { Tell(message); });
    m_pageControl->addTab(optionsPage, QStringLiteral("       Options        "));

    setCentralWidget(&central);
    ConnectPageCommands();
}

void TMainForm::MakePages()
{
    if (PagesMade()) {
        return;
    }
    auto* central = new QWidget(this);
    BuildPages(*central);
    m_runner->ShowIn(*m_taskList);
    UpdateCommandStates();
    // Pages are made only after start-up has read the options; the tray item may have changed the
    // autostart since.
    m_options.runAtStartup = RunsAtStartup();
    m_optionsPage->ShowStartupOptions(m_options);
    FillTaskList();
    // What the language gave the window so far reached only what was made then.
    LanguageChanged();
    if (m_covered) {
        central->hide();
    }
}

void TMainForm::WatchTrayHostChanges()
{
    // The native interface is a QObject whose class is not public; its signal is found by name,
    // and where there is none (other platforms) the poll stays as it is.
    auto* native = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
    if (native == nullptr) {
        return;
    }
    const int signal = native->metaObject()->indexOfSignal(kTrayHostChangedSignal);
    const int slot = metaObject()->indexOfMethod("CheckTrayHost()");
    if (signal < 0 || slot < 0) {
        return;
    }
    if (connect(native, native->metaObject()->method(signal), this, metaObject()->method(slot),
                Qt::QueuedConnection)) {
        m_trayWatch->setInterval(kTrayWatchFallbackMs);
    }
}

}  // namespace quorvel
