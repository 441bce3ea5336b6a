#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <string>

#include "platform/auto_logon.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TLangForm;

namespace quorvel {

class ModalHost;
class SettingsStore;
struct PlatformServices;
struct StartupOptions;
struct SwitchSetting;

// What the options page needs from the main window.
struct OptionsPageHost {
    TLangForm& texts;  // the main window's language section
    QWidget& window;   // owner of the page's message boxes and dialogs
    const ModalHost& modal;
    const SettingsStore& settings;
    const PlatformServices& platform;
    QString executablePath;
    QAction& trayRunAtStartup;  // the tray menu's check item twin of "Run at windows startup"
    // False until the start-up ticks are in place; until then clicks change nothing.
    std::function<bool()> optionsReady;
    // Asks the settings password when it protects the settings; true when the user may go on.
    std::function<bool()> grantAccess;
    std::function<void()> minimizeApplication;
};

// The main window's Options page: start-up and protection check boxes, the Set Password button,
// the automatic logon group and OK. Most boxes act when clicked; OK writes the automatic logon to
// the system and stores the boxes again.
class OptionsPage final : public QObject {
    Q_OBJECT

public:
    OptionsPage(QWidget& page, OptionsPageHost host, QObject* parent = nullptr);

    // Sets the ticks and fields from what start-up read; runs before the page is ready, so it
    // writes nothing.
    void ShowStartupOptions(const StartupOptions& options);
    // Puts "Set Password" just right of its check box, whose width follows its caption.
    void PlaceCompanions();
    // Asks whether to set the password now; Cancel unticks the protection again.
    void SetUpOffer();
    // The Lock Password dialog, modally.
    void OpenSetPassword();

    // The page's OK.
    void OkClick();
    // The tray's Run at Windows Startup, ticked or unticked by the user: behind the settings
    // password, then applied to the session and shown here.
    void TrayRunAtStartupTriggered(bool checked);

    // The General group and where its two free rows start, for options kept elsewhere.
    QWidget& GeneralGroup() const;
    static QPoint FreeRowsAt();

private:
    void BuildGeneralGroup(QWidget& page);
    void BuildLogonGroup(QWidget& page);
    void RunAtStartupToggled(bool checked);
    void ApplyAutostart(bool on);
    void RunMinimizedToggled(bool checked);
    void LockDesktopToggled(bool checked);
    void ProtectToggled(bool checked);
    void LogonToggled(bool checked);
    void EnableLogonFields(bool enabled);
    void DisableLogonGroup();
    void ShowLogonState(const AutoLogonSettings& state);
    void ShowLogonSupport(const AutoLogonAvailability& state);
    void ApplyAutoLogon();
    void WriteSwitch(const SwitchSetting& setting, bool on);
    bool Ready() const;
    void Tell(const QString& text) const;

    OptionsPageHost m_host;
    QGroupBox* m_generalGroup = nullptr;
    QCheckBox* m_runAtStartup = nullptr;
    QCheckBox* m_runMinimized = nullptr;
    QCheckBox* m_lockDesktop = nullptr;
    QCheckBox* m_protect = nullptr;
    QPushButton* m_setPassword = nullptr;
    QGroupBox* m_logonGroup = nullptr;
    QCheckBox* m_logonEnabled = nullptr;
    QLabel* m_userLabel = nullptr;
    QLineEdit* m_userName = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_logonNote = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace quorvel
