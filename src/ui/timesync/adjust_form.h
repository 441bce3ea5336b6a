#pragma once

#include <QDialog>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/time/time_format.h"
#include "platform/time_server_fetch.h"
#include "ui/lang/lang_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace quorvel {

class ModalHost;
class SettingsStore;
class SystemClock;
struct ClockSetResult;

// Reads a time server's time as UTC; nothing when it gives none. Runs off the user interface
// thread, so it may block.
using UtcClock = std::function<std::chrono::sys_seconds()>;

struct AdjustFormServices {
    TLangMgr& langMgr;
    const ModalHost& modal;
    const SettingsStore& settings;
    SystemClock& systemClock;
    TimeServerFetch fetch;
    TimeFormat timeFormat;
    UtcClock now;
};

// Tools, Atomic Clock: reads an internet time server's time, shows it beside the PC's, sets the
// clock from it on request, and holds the start-up synchronisation's switch. A new window for
// each opening, so a server time from an earlier opening is never used.
class TAdjustForm final : public QDialog, public TLangForm {
    Q_OBJECT

public:
    explicit TAdjustForm(AdjustFormServices services, QWidget* parent = nullptr);

    // The public servers offered in the drop-down; the first is the default of time/server.
    static const QStringList& PublicServers();

    // Timer1: both clocks on by one second.
    void Timer1Timer();

private:
    void BuildWindow();
    void FormShow();
    void Button1Click();  // GetTime
    void Button2Click();  // Adjust
    void CheckBox1Click();
    // AdTime's result, on the user interface thread.
    void ServerTimeFetched(std::optional<std::chrono::sys_seconds> serverTime);
    void ShowClocks();
    QString ClockText(std::chrono::sys_seconds utc) const;
    void Tell(const QString& text);
    void TellClockNotSet(const ClockSetResult& result);

    AdjustFormServices m_services;
    std::optional<std::chrono::sys_seconds> m_serverTime;
    std::chrono::sys_seconds m_pcTime{};
    QComboBox* m_servers = nullptr;      // ComboBox1
    QLabel* m_serverClock = nullptr;     // Label4
    QLabel* m_pcClock = nullptr;         // Label5
    QPushButton* m_getTime = nullptr;    // Button1
    QPushButton* m_adjust = nullptr;     // Button2
    QCheckBox* m_syncAtStart = nullptr;  // CheckBox1
    QTimer* m_timer = nullptr;           // Timer1
};

}  // namespace quorvel
