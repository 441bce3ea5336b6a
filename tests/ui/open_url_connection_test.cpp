/*
 * Checks that the button beside the Open URL field of a new-task editor passes the editor widget
 * to the connection-window callback. The click returns at once and leaves a modal connection
 * window shown. The fixture builds a main form first, because the editor is parented to it and
 * uses its schedule runner.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "core/settings/settings_register.h"
#include "support/main_window_fixture.h"
#include "ui/dialup/ras_dialer_form.h"
#include "ui/editor/task_form.h"
#include "ui/main/main_form.h"
#include "ui/schedule/schedule_runner.h"

using namespace quorvel;

namespace {

class OpenUrlConnectionTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        m_main = std::make_unique<TMainForm>(Services());
    }

    std::unique_ptr<TTaskForm> Editor(std::function<void(QWidget&)> showConnectionWindow)
    {
        // The clock always returns one fixed moment, and the callback is set from the argument
        // right after this.
        TaskEditorServices services{m_langMgr,
                                    m_modal,
                                    m_platform.services,
                                    m_dir.path(),
                                    TimeFormat("%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y"),
                                    [] {
                                        return LocalMoment{Date{2024, 6, 1}, TimeOfDay{6, 0, 0}, 0};
                                    },
                                    {}};
        services.showConnectionWindow = std::move(showConnectionWindow);
        return std::make_unique<TTaskForm>(m_main.get(), TaskEditorMode::New, std::move(services),
                                           m_main->Runner());
    }

    std::unique_ptr<TMainForm> m_main;
};

TEST_F(OpenUrlConnectionTest, TheButtonBesideOpenUrlShowsTheConnectionWindowWithoutWaiting)
{
    TRasDialerForm connection(m_langMgr, m_modal, *m_settings, m_platform.services.dialUp);
    // The callback shows the connection window over the parent of the widget it is given.
    const auto editor = Editor([&connection](QWidget& over) { connection.ShowOver(over.parentWidget()); });
    auto* button = editor->findChild<QPushButton*>(QStringLiteral("suiButton11"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    // Still visible after click() returns, so the window was shown without a blocking loop that
    // would wait until it closes.
    EXPECT_TRUE(connection.isVisible()) << "shown, and the click has returned";
    EXPECT_TRUE(connection.isModal()) << "it takes input above the waiting editor";
    connection.close();
    EXPECT_FALSE(connection.isVisible());
}

}  // namespace
