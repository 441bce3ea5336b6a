/*
 * Tests the auto-shutdown window, TShutDownForm, with a fixed clock that reads m_now, a recorded
 * platform session that logs power requests, and a box hook. The hook tells the confirmation,
 * whose object name is "ShutWarn", apart from every other message. Tests arm the window through
 * the enable check box, a mode radio button, the minutes edit and Button1. They then call
 * Timer1Timer directly, so each tick happens exactly when the test says. They check the status bar
 * text, the Timer1 state, the confirmation's title, flags and wait, and the requests sent to the
 * session.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimeEdit>
#include <QTimer>
#include <chrono>
#include <memory>

#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/modal/modal_host.h"
#include "ui/shutdown/shut_down_form.h"

using namespace quorvel;
using namespace std::chrono_literals;

namespace {

const TimeFormat kFormat{"%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y"};

// Unanswered really runs the confirmation's event loop rather than returning a button.
enum class Reply { Ok, Cancel, Unanswered };

class ShutDownFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        m_modal.SetBoxHook([this](QMessageBox& box) { return Answer(box); });
    }

    // Each call replaces m_form and destroys the previous window. The clock lambda reads m_now
    // when it is called, so changing m_now later moves the form's clock.
    TShutDownForm& Make(std::chrono::milliseconds confirmWait = kAutoShutdownConfirmWait)
    {
        m_form = std::make_unique<TShutDownForm>(
            ShutDownFormServices{m_langMgr, m_modal, *m_platform.services.session, [this] { return m_now; },
                                 kFormat, confirmWait});
        m_form->show();
        return *m_form;
    }

    // The tool's own messages are acknowledged; the confirmation gets the test's reply. An
    // unanswered one really runs, so its own timer has to give the answer.
    int Answer(QMessageBox& box)
    {
        // Any box other than the confirmation is recorded and acknowledged with OK.
        if (box.objectName() != QLatin1String("ShutWarn")) {
            m_told << box.text();
            m_toldIcons << box.icon();
            return QMessageBox::Ok;
        }
        m_confirmations << box.windowTitle();
        m_confirmOnTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        m_confirmOwned = box.parentWidget() != nullptr;
        m_confirmText = box.text();
        auto* confirm = box.findChild<QTimer*>(QStringLiteral("tcloseother"));
        // The value is -1 when the box has no running tcloseother timer, so a missing timer cannot
        // pass for an interval.
        m_confirmWaitMs = confirm && confirm->isActive() ? confirm->interval() : -1;
        switch (m_reply) {
            case Reply::Ok:
                return QMessageBox::Ok;
            case Reply::Cancel:
                return QMessageBox::Cancel;
            case Reply::Unanswered:
                // Runs the box for real; only its own tcloseother timer can end it, which is why
                // that test builds the form with a 20 ms wait.
                return box.exec();
        }
        // Reached only if m_reply holds a value outside the three enumerators.
        return QMessageBox::Cancel;
    }

    template <typename T>
    T& Child(const char* name)
    {
        // Searches the current m_form, so after another Make() it finds the new window's children.
        T* child = m_form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    QString Status() { return Child<QStatusBar>("StatusBar1").currentMessage(); }

    // Enables the feature, picks RadioButton2 (the minutes count-down), types the count and
    // presses OK.
    void ArmCountDown(const QString& minutes)
    {
        Child<QCheckBox>("CheckBox1").setChecked(true);
        Child<QRadioButton>("RadioButton2").setChecked(true);
        Child<QLineEdit>("suiEdit1").setText(minutes);
        Child<QPushButton>("Button1").click();
    }

    TLangMgr m_langMgr{LangMgrConfig{}};
    ModalHost m_modal;
    test::RecordedPlatform m_platform;
    // At 12:00:00 a fresh window offers 12:30 in the picker and "30" in the minutes edit.
    LocalMoment m_now{Date{2026, 12, 13}, TimeOfDay{12, 0, 0}, 0};
    std::unique_ptr<TShutDownForm> m_form;
    Reply m_reply = Reply::Cancel;
    QStringList m_told;
    QList<QMessageBox::Icon> m_toldIcons;
    QStringList m_confirmations;
    QString m_confirmText;
    bool m_confirmOnTop = false;
    // Starts true, so EXPECT_FALSE(m_confirmOwned) holds only after a confirmation was actually
    // seen without a parent.
    bool m_confirmOwned = true;
    int m_confirmWaitMs = -1;
};

TEST_F(ShutDownFormTest, OpensDisabledWithThePickerHalfAnHourAhead)
{
    TShutDownForm& form = Make();
    EXPECT_EQ(form.windowTitle(), "Auto Shutdown");
    EXPECT_EQ(form.size(), QSize(303, 169));
    EXPECT_FALSE(Child<QCheckBox>("CheckBox1").isChecked());
    EXPECT_TRUE(Child<QRadioButton>("RadioButton1").isChecked());
    // 12:00 plus thirty minutes is 12:30.
    EXPECT_EQ(Child<QTimeEdit>("DateTimePicker1").time(), QTime(12, 30, 0));
    EXPECT_EQ(Child<QLineEdit>("suiEdit1").text(), "30");
    EXPECT_EQ(Status(), "The feature of auto-shutdown is disabled!");
    EXPECT_FALSE(Child<QTimer>("Timer1").isActive());
}

// Nobody answers: the prompt accepts itself after its wait and the machine is powered off, forced.
TEST_F(ShutDownFormTest, UnansweredConfirmationOfZeroMinutesPowersOffOnTheFirstTick)
{
    m_reply = Reply::Unanswered;
    TShutDownForm& form = Make(20ms);
    ArmCountDown(QStringLiteral("0"));
    EXPECT_EQ(m_told, QStringList{"The feature of auto-shutdown is enabled!"});
    EXPECT_EQ(Status(), "The feature of auto-shutdown is enabled!");
    EXPECT_TRUE(Child<QTimer>("Timer1").isActive());
    EXPECT_TRUE(m_confirmations.isEmpty());

    // With a count of 0, the first tick goes straight to the confirmation. The 20 ms wait ends it,
    // which counts as acceptance: the forced power-off follows, and the window disarms and hides.
    form.Timer1Timer();
    EXPECT_EQ(m_confirmations, QStringList{"Quorvel  "});
    // The 60 seconds is fixed message text and does not come from the 20 ms wait passed to Make.
    EXPECT_EQ(m_confirmText, "Your system will be shuted down in 60 seconds. Confirm?");
    EXPECT_TRUE(m_confirmOnTop);
    EXPECT_FALSE(m_confirmOwned);
    EXPECT_EQ(m_confirmWaitMs, 20);
    EXPECT_EQ(m_platform.Requests(), QStringList{"PowerOffSystemForced"});
    EXPECT_FALSE(form.Armed());
    EXPECT_FALSE(Child<QTimer>("Timer1").isActive());
    EXPECT_FALSE(Child<QCheckBox>("CheckBox1").isChecked());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ShutDownFormTest, CancelLogsNothingAndLeavesTheToolDisabled)
{
    m_reply = Reply::Cancel;
    TShutDownForm& form = Make();
    ArmCountDown(QStringLiteral("0"));
    form.Timer1Timer();
    EXPECT_EQ(m_confirmations, QStringList{"Quorvel  "});
    // Without an explicit wait, the confirmation timer runs at kAutoShutdownConfirmWait, seen here
    // as 60000 ms.
    EXPECT_EQ(m_confirmWaitMs, 60000);
    EXPECT_EQ(m_platform.Requests(), QStringList{});
    EXPECT_FALSE(Child<QCheckBox>("CheckBox1").isChecked());
    EXPECT_FALSE(form.Armed());

    // A tick after cancelling asks nothing more, because the cancel cleared the armed state.
    form.Timer1Timer();
    EXPECT_EQ(m_confirmations.size(), 1) << "a disabled tool asks nothing more";
    // A window made at 14:05 offers 14:35, which shows the picker is set from the clock at that
    // moment and not from the earlier arming.
    m_now.time = TimeOfDay{14, 5, 0};
    Make().show();
    EXPECT_EQ(Child<QTimeEdit>("DateTimePicker1").time(), QTime(14, 35, 0));
}

TEST_F(ShutDownFormTest, OkConfirmationPowersOffForced)
{
    m_reply = Reply::Ok;
    TShutDownForm& form = Make();
    ArmCountDown(QStringLiteral("0"));
    form.Timer1Timer();
    EXPECT_EQ(m_platform.Requests(), QStringList{"PowerOffSystemForced"});
}

TEST_F(ShutDownFormTest, CountDownGoesOnClosedAndShowsTheMinutesLeft)
{
    TShutDownForm& form = Make();
    ArmCountDown(QStringLiteral("30"));
    // Closing the window leaves Timer1 running.
    form.close();
    EXPECT_TRUE(Child<QTimer>("Timer1").isActive()) << "the count goes on while the window is closed";
    // The first tick at 30 minutes writes the minutes left to the status bar and does not confirm
    // yet.
    form.Timer1Timer();
    EXPECT_EQ(Status(), "The system will be closed in 30 mins!");
    EXPECT_TRUE(m_confirmations.isEmpty());
}

TEST_F(ShutDownFormTest, TimeModeShowsTheTimeAndConfirmsOnItsSecond)
{
    m_reply = Reply::Ok;
    TShutDownForm& form = Make();
    Child<QCheckBox>("CheckBox1").setChecked(true);
    Child<QTimeEdit>("DateTimePicker1").setTime(QTime(12, 0, 2));
    Child<QPushButton>("Button1").click();
    // One second early, only the status changes; at the picked second itself, the confirmation is
    // shown.
    m_now.time = TimeOfDay{12, 0, 1};
    form.Timer1Timer();
    EXPECT_EQ(Status(), "The system will be closed at 12:00:02 !");
    EXPECT_TRUE(m_confirmations.isEmpty());
    m_now.time = TimeOfDay{12, 0, 2};
    form.Timer1Timer();
    EXPECT_EQ(m_confirmations, QStringList{"Quorvel  "});
}

TEST_F(ShutDownFormTest, CountThatIsNoNumberIsRefusedPlainlyAndKeepsTheWindow)
{
    // An empty text and a 20-digit text both fall outside the 0 to 1000000 range the message
    // names.
    for (const QString& text : {QString(), QStringLiteral("12345678901234567890")}) {
        SCOPED_TRACE(text.toStdString());
        m_told.clear();
        TShutDownForm& form = Make();
        ArmCountDown(text);
        // Exactly one warning is shown, nothing is armed, and the window stays open for a
        // correction.
        ASSERT_EQ(m_told.size(), 1);
        EXPECT_EQ(m_told.first(),
                  "\"" + text + "\" is not a number of minutes. Type a whole number from 0 to 1000000.");
        EXPECT_EQ(m_toldIcons.last(), QMessageBox::Warning);
        EXPECT_FALSE(form.Armed());
        EXPECT_FALSE(Child<QTimer>("Timer1").isActive());
        EXPECT_EQ(Status(), "The feature of auto-shutdown is disabled!");
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_F(ShutDownFormTest, UntickedOkDisarms)
{
    TShutDownForm& form = Make();
    ArmCountDown(QStringLiteral("5"));
    // Clearing the check box and pressing OK disarms the running count-down.
    Child<QCheckBox>("CheckBox1").setChecked(false);
    Child<QPushButton>("Button1").click();
    EXPECT_EQ(m_told.last(), "The feature of auto-shutdown is disabled!");
    EXPECT_FALSE(form.Armed());
    EXPECT_FALSE(Child<QTimer>("Timer1").isActive());
}

TEST_F(ShutDownFormTest, ReopenedWhileArmedShowsTheStoredModeAndResetLastsOneTick)
{
    TShutDownForm& form = Make();
    ArmCountDown(QStringLiteral("5"));
    form.hide();
    // The radio button is changed while the window is hidden; showing it again restores the mode
    // stored when it was armed (RadioButton2).
    Child<QRadioButton>("RadioButton1").setChecked(true);
    form.show();
    EXPECT_TRUE(Child<QRadioButton>("RadioButton2").isChecked());
    EXPECT_TRUE(Child<QCheckBox>("CheckBox1").isChecked());

    // ResetStatus changes only the status text, and the next tick writes the count-down status
    // back.
    form.ResetStatus();
    EXPECT_EQ(Status(), "The feature of auto-shutdown is disabled!");
    form.Timer1Timer();
    EXPECT_EQ(Status(), "The system will be closed in 5 mins!");
}

}  // namespace

namespace {

// The tray menu can ask again while the window is open: it is not run a second time.
TEST_F(ShutDownFormTest, OpeningWhileOpenRunsNoSecondDialog)
{
    int runs = 0;
    // The hook shows the dialog and returns at once, so it is still visible when Open is called
    // the second time.
    m_modal.SetDialogHook([&runs](QDialog& dialog) {
        ++runs;
        dialog.show();
        return int(QDialog::Rejected);
    });
    TShutDownForm& form = Make();
    form.hide();
    form.Open();
    form.Open();
    // The second Open finds the window already shown and does not run it again.
    EXPECT_EQ(runs, 1);
}

}  // namespace
