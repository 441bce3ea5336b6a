/*
 * Builds the main window's menus: the menu bar with File, Tools and Help, a window menu opened
 * from a tool button on the bar's top-left corner, the task list's popup menu and the tray menu.
 * Every item goes through Item, which gives it an English caption and the component name that
 * language files address. Submenus carry that name on the menu and on its action alike. The seven
 * power commands come from one table in PowerCommand order, so File and Quick Launch list the same
 * commands under different names. Each menu is parented to the window, which deletes them;
 * MainMenus only keeps pointers.
 */
#include "ui/main/main_menus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "ui/lang/lang_component_texts.h"

namespace quorvel {

namespace {

// Appends to the end of `menu`, so items appear in the order the constructor calls this; the
// caption is read as Latin-1.
QAction* Item(QMenu& menu, const char* name, const char* caption)
{
    QAction* action = menu.addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// An item whose window has not been built yet: shown, so the menu looks whole, but not usable;
// its tool tip (set by the window, in its language) says why.
QAction* NotYetItem(QMenu& menu, const char* name, const char* caption, QList<QAction*>& notYet)
{
    QAction* action = Item(menu, name, caption);
    action->setEnabled(false);
    action->setProperty(kLangHintFromMessageProperty, true);
    // A QMenu hides its actions' tool tips unless told otherwise, and the disabled item's tool tip
    // is its only explanation.
    menu.setToolTipsVisible(true);
    // Collected so the window can reach each of these items later through NotYetItems().
    notYet.append(action);
    return action;
}

QMenu* SubMenu(QWidget& owner, const char* name, const char* caption)
{
    // Parented to `owner`, which deletes it; the caller still has to add it to a bar or a menu.
    auto* menu = new QMenu(QString::fromLatin1(caption), &owner);
    menu->setObjectName(QString::fromLatin1(name));
    // The action is what the parent menu or bar holds, so the entry there answers to the same name
    // as the menu itself.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

void Separator(QMenu& menu, const char* name)
{
    // Separators are named as well (N1 to N9), like every other item.
    menu.addSeparator()->setObjectName(QString::fromLatin1(name));
}

struct PowerItemNames {
    const char* tray;
    const char* file;
    const char* caption;
};

// The component names the two sets have always had, in PowerCommand order.
constexpr PowerItemNames kPowerItems[kPowerCommandCount] = {
    {"Shutoff1", "Shutoff2", "Shut Down"},     {"Reboot1", "Reboot2", "Restart"},
    {"Logoff1", "Logoff2", "Log Off"},         {"Standby1", "Standby2", "Stand By"},
    {"Hibernate1", "Hibernate2", "Hibernate"}, {"Locksystem1", "LockSystem2", "Lock Desktop"},
    {"CloseMo1", "CloseMo2", "Close Monitor"},
};

std::array<QAction*, kPowerCommandCount> PowerItems(QMenu& menu, bool tray)
{
    // Value-initialised to null pointers; the loop then fills all kPowerCommandCount entries.
    std::array<QAction*, kPowerCommandCount> items{};
    for (std::size_t i = 0; i < kPowerCommandCount; ++i) {
        const PowerItemNames& names = kPowerItems[i];
        // For index 0, tray gives "Shutoff1" and File gives "Shutoff2"; both show the caption
        // "Shut Down".
        items[i] = Item(menu, tray ? names.tray : names.file, names.caption);
    }
    return items;
}

}  // namespace

MainMenus::MainMenus(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = SubMenu(window, "File1", "File");
    m_filePower = PowerItems(*file, false);
    Separator(*file, "N1");
    exit = Item(*file, "Exit1", "Exit");
    bar->addMenu(file);

    QMenu* tools = SubMenu(window, "Tools1", "Tools");
    autoShutdown = NotYetItem(*tools, "AutoShutdown1", "Auto Shutdown ", m_notYetItems);
    atomicClock = NotYetItem(*tools, "AtomicClock1", "Atomic Clock", m_notYetItems);
    powerManagement = Item(*tools, "PowerManagement2", "Power Management");
    Separator(*tools, "N2");
    importTasks = Item(*tools, "ImportTasksFile1", "Import Tasks File");
    exportTasks = Item(*tools, "ExportTasksFile1", "Export Tasks File");
    Separator(*tools, "N3");
    uninstall = Item(*tools, "Uninstall1", "Uninstall");
    // Hung under Tools, but its entry is hidden here; LanguageMenu() hands the menu out.
    m_languageMenu = SubMenu(window, "Language1", "Language");
    tools->addMenu(m_languageMenu);
    m_languageMenu->menuAction()->setVisible(false);
    bar->addMenu(tools);

    QMenu* help = SubMenu(window, "Help1", "Help");
    contents = Item(*help, "Contents1", "Contents");
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    Separator(*help, "N4");
    about = Item(*help, "About1", "About...");
    bar->addMenu(help);

    // The window manager draws the title bar, so its menu sits on the menu bar's corner instead.
    m_windowMenu = SubMenu(window, "SystemMenu1", "Window");
    windowMinimize = Item(*m_windowMenu, "Minimize1", "Minimize");
    windowMaximizeRestore = Item(*m_windowMenu, "MaximizeRestore1", "Maximize/Restore");
    Separator(*m_windowMenu, "N9");
    windowClose = Item(*m_windowMenu, "Close1", "Close");
    m_windowMenuButton = new QToolButton(bar);
    m_windowMenuButton->setObjectName(QStringLiteral("SystemMenuButton"));
    // Takes the window's icon as it is when the menus are built.
    m_windowMenuButton->setIcon(window.windowIcon());
    m_windowMenuButton->setAutoRaise(true);
    // The menu opens on press; the button has no click action of its own.
    m_windowMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_windowMenuButton->setMenu(m_windowMenu);
    // Clicking the button leaves keyboard focus where it was.
    m_windowMenuButton->setFocusPolicy(Qt::NoFocus);
    bar->setCornerWidget(m_windowMenuButton, Qt::TopLeftCorner);

    // No caption: this menu is only popped up, never placed in a bar.
    m_taskListMenu = SubMenu(window, "PopupMenu2", "");
    listNew = Item(*m_taskListMenu, "AddNewTask1", "Add New Task");
    listEdit = Item(*m_taskListMenu, "ModifySeletedTask1", "Modify Seleted Task");
    listDelete = Item(*m_taskListMenu, "DeleteSeletedTask1", "Delete Seleted Task");
    listDeleteAll = Item(*m_taskListMenu, "DeleteAllTasks1", "Delete All Tasks");

    m_trayMenu = SubMenu(window, "PopupMenu1", "");
    trayMainWindow = Item(*m_trayMenu, "MainWindow1", "Main Window");
    trayMainWindow->setVisible(false);
    // Stays the default action while hidden, so it can be reached without being listed.
    m_trayMenu->setDefaultAction(trayMainWindow);
    trayAdvancedOptions = Item(*m_trayMenu, "AdvancedOptions1", "Advanced Options");
    trayPowerManagement = Item(*m_trayMenu, "PowerManagement1", "Power Management");
    Separator(*m_trayMenu, "N5");
    trayNewTask = Item(*m_trayMenu, "NewScheduledTask1", "New Scheduled Task");
    trayShowTaskList = Item(*m_trayMenu, "Showtasklist1", "Show task list...");
    trayAutoShutdown = NotYetItem(*m_trayMenu, "AutoShutdown2", "Auto Shutdown", m_notYetItems);
    trayAtomicClock = NotYetItem(*m_trayMenu, "AtomicClock2", "Atomic Clock", m_notYetItems);
    QMenu* quickLaunch = SubMenu(window, "QuickLaunch1", "Quick Launch");
    m_trayPower = PowerItems(*quickLaunch, true);
    m_trayMenu->addMenu(quickLaunch);
    Separator(*m_trayMenu, "N6");
    trayRunAtStartup = Item(*m_trayMenu, "RunatWindowsStartup1", "Run at Windows Startup");
    // FormCreate sets the check from RunsAtStartup.
    trayRunAtStartup->setCheckable(true);
    Separator(*m_trayMenu, "N7");
    trayHelp = Item(*m_trayMenu, "Help2", "Help");
    trayHelp->setShortcut(QKeySequence(Qt::Key_F1));
    trayAbout = Item(*m_trayMenu, "About2", "About...");
    Separator(*m_trayMenu, "N8");
    trayExit = Item(*m_trayMenu, "Exit2", "Exit");
}

}  // namespace quorvel
