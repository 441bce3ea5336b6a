/*
 * Checks that the Auto Shutdown and Atomic Clock actions are enabled, do not carry the
 * unavailable-tool tooltip, and reach the fixture's open hooks when triggered. Each tool appears
 * twice, and the hooks are assigned before the main form is created.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <memory>

#include "support/main_window_fixture.h"
#include "ui/main/main_form.h"

using namespace quorvel;

namespace {

class ToolMenuItemsTest : public test::MainWindowFixture {
protected:
    // Looks up an action by its object name and dereferences the result without a check, so every
    // name passed in must exist on the form.
    QAction& Item(const char* name) const { return *m_form->findChild<QAction*>(QString::fromLatin1(name)); }

    std::unique_ptr<TMainForm> m_form;
};

// Auto Shutdown and Atomic Clock open their windows from the Tools menu and from the tray.
TEST_F(ToolMenuItemsTest, OpenTheirTools)
{
    int autoShutdown = 0;
    int atomicClock = 0;
    m_hooks.openAutoShutdown = [&autoShutdown] { ++autoShutdown; };
    m_hooks.openAtomicClock = [&atomicClock] { ++atomicClock; };
    m_form = std::make_unique<TMainForm>(Services());
    for (const char* name : {"AutoShutdown1", "AutoShutdown2", "AtomicClock1", "AtomicClock2"}) {
        EXPECT_TRUE(Item(name).isEnabled()) << name;
        EXPECT_NE(Item(name).toolTip(), "Not available yet: this version of Quorvel does not have this tool.")
            << name;
        Item(name).trigger();
    }
    EXPECT_EQ(autoShutdown, 2);
    EXPECT_EQ(atomicClock, 2);
}

}  // namespace
