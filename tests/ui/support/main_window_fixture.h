#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/settings/settings_store.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form_services.h"
#include "ui/modal/modal_host.h"
#include "ui_test_support.h"

namespace quorvel::test {

// What every main-window test stands on: a data folder of its own with its settings file, the
// English texts, the modal host whose hooks each test sets, and the recording backend. Ending
// the process does nothing unless a test says otherwise.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // The window's services over this fixture, with the program installed in /opt/quorvel; a test
    // sets the clock, the formats or the tray host on the result before building the window.
    MainFormServices Services() { return Services(m_langMgr); }
    MainFormServices Services(TLangMgr& langMgr);

    std::string DataDir() const { return m_dir.path().toStdString(); }

    bool m_application = (EnsureApplication(), true);  // before any Qt object below
    QTemporaryDir m_dir;
    TLangMgr m_langMgr{LangMgrConfig{}};
    ModalHost m_modal;
    std::unique_ptr<SettingsStore> m_settings;
    RecordedPlatform m_platform;
    MainFormHooks m_hooks;
};

}  // namespace quorvel::test
