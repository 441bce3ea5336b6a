/*
 * Prepares each main-window test: SetUp checks that the temporary data folder exists, opens a
 * settings store over it and makes ending the process do nothing. Services then bundles these
 * members into the window's services.
 */
#include "main_window_fixture.h"

namespace quorvel::test {

void MainWindowFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_settings = std::make_unique<SettingsStore>(DataDir());
    m_hooks.endProcess = [] {};
}

MainFormServices MainWindowFixture::Services(TLangMgr& langMgr)
{
    return MainFormServices{langMgr,
                            m_modal,
                            *m_settings,
                            m_platform.services,
                            m_dir.path(),
                            QStringLiteral("/opt/quorvel"),
                            QStringLiteral("/opt/quorvel/quorvel"),
                            FixedTrayHost(true),
                            m_hooks};
}

}  // namespace quorvel::test
