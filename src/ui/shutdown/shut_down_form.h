#pragma once

#include <QDialog>
#include <chrono>

#include "core/shutdown/auto_shutdown.h"
#include "core/time/time_format.h"
#include "platform/local_clock.h"
#include "ui/lang/lang_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimeEdit;
class QTimer;

namespace quorvel {

class ModalHost;
class SessionControl;

// How long the confirmation waits for an answer before it gives OK itself.
inline constexpr std::chrono::milliseconds kAutoShutdownConfirmWait{60000};

struct ShutDownFormServices {
    TLangMgr& langMgr;
    const ModalHost& modal;
    SessionControl& session;
    LocalClock clock;
    TimeFormat timeFormat;
    std::chrono::milliseconds confirmWait = kAutoShutdownConfirmWait;
};

// Tools, Auto Shutdown: powers the machine off at a time of day or after a count-down, after a
// confirmation that answers itself. One window for the whole run: its Timer1 counts on while the
// window is closed, and what was set lives only as long as the program.
class TShutDownForm final : public QDialog, public TLangForm {
    Q_OBJECT

public:
    explicit TShutDownForm(ShutDownFormServices services, QWidget* parent = nullptr);

    // Shows the window modally.
    void Open();
    // The disabled text, whatever the state: an armed tool puts its own back on the next tick.
    void ResetStatus();
    bool Armed() const { return m_tool.Armed(); }

    // Timer1: one second of the tool.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildWindow();
    void FormCreate();
    void FormShow();
    void Button1Click();
    void RunConfirmation();
    void SetStatus(const QString& text);
    void Tell(const QString& text);

    ShutDownFormServices m_services;
    AutoShutdown m_tool;
    QCheckBox* m_enabled = nullptr;       // CheckBox1
    QRadioButton* m_atTime = nullptr;     // RadioButton1
    QRadioButton* m_countDown = nullptr;  // RadioButton2
    QTimeEdit* m_time = nullptr;          // DateTimePicker1
    QLineEdit* m_minutes = nullptr;       // suiEdit1
    QLabel* m_minutesLabel = nullptr;     // Label1
    QPushButton* m_ok = nullptr;          // Button1
    QStatusBar* m_status = nullptr;       // StatusBar1
    QTimer* m_timer = nullptr;            // Timer1
    QTimer* m_closeDelay = nullptr;
};

}  // namespace quorvel
