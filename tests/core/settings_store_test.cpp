/*
 * Tests SettingsStore, which keeps settings in wake.ini inside the folder it is given and reads
 * and writes them through descriptors from settings_register. It covers the defaults in a fresh
 * folder, which stored texts turn a switch on, the exact text written for each kind of setting,
 * passwords kept with their blanks, escaped RAS names and the text of a write error. Each test
 * makes its own ScratchDir, so no file carries over between tests.
 */
#include "core/settings/settings_store.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "core/security/scramble_password.h"
#include "core/settings/settings_register.h"
#include "scratch_dir.h"

namespace quorvel {
namespace {

using testing_support::ScratchDir;

// Every switch setting the tests check. In a fresh folder each must read off.
const SwitchSetting kAllSwitches[] = {
    settings::kLockDesktopWhileRunning, settings::kProtectWithPassword, settings::kStartInTray,
    settings::kOtherLanguage,           settings::kTimeSyncAtStart,     settings::kLastAutoConnect,
    settings::kLastSavePassword,
};

TEST(SettingsStore, FreshDataDirReadsTheDefaults)
{
    ScratchDir dir;
    const SettingsStore store(dir.Path());
    // The file name is fixed, and it sits directly in the folder given to the store.
    EXPECT_EQ(store.FilePath(), dir.File("wake.ini"));
    for (const auto& setting : kAllSwitches) {
        EXPECT_FALSE(store.IsOn(setting)) << setting.section << "/" << setting.key;
    }
    // Unlike the switches, kFirstShow defaults to true.
    EXPECT_TRUE(store.Read(settings::kFirstShow));
    EXPECT_EQ(store.Read(settings::kTimeServer), "time.nist.gov");
    EXPECT_EQ(store.Read(settings::kLockPassword), "");
    EXPECT_EQ(store.Read(settings::kLastPassword), "");
    EXPECT_EQ(store.Read(settings::kLastMacroFile), "");
    // A RAS user password that is absent reads as "*".
    EXPECT_EQ(store.ReadText(settings::RasEntrySection("Home"), settings::RasUserKey("me"),
                             settings::kRasNoPassword),
              "*");
}

struct SwitchCase {
    const char* stored;
    bool on;
};

void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.stored));
}

class SettingsStoreSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(SettingsStoreSwitch, OnlyOneIsOn)
{
    ScratchDir dir;
    // The stored text goes under [tray] as tray=, where kStartInTray is read from.
    dir.Write("wake.ini", std::string("[tray]\ntray=") + GetParam().stored + "\n");
    EXPECT_EQ(SettingsStore(dir.Path()).IsOn(settings::kStartInTray), GetParam().on);
}

// Only "1", after the blanks around it are trimmed, turns a switch on. "01", "2", "yes", "true"
// and empty all read as off.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreSwitch,
                         testing::Values(SwitchCase{"1", true}, SwitchCase{" 1 ", true},
                                         SwitchCase{"0", false}, SwitchCase{"yes", false},
                                         SwitchCase{"true", false}, SwitchCase{"01", false},
                                         SwitchCase{"2", false}, SwitchCase{"", false}),
                         [](const testing::TestParamInfo<SwitchCase>& caseInfo) {
                             return "Stored_" + testing_support::NameOfText(caseInfo.param.stored);
                         });

TEST(SettingsStore, WritesEachKindInItsForm)
{
    ScratchDir dir;
    const SettingsStore store(dir.Path());
    ASSERT_TRUE(store.SetSwitch(settings::kProtectWithPassword, true).ok());
    ASSERT_TRUE(store.Write(settings::kFirstShow, false).ok());
    ASSERT_TRUE(store.Write(settings::kTimeServer, "pool.example").ok());
    ASSERT_TRUE(store.SetSwitch(settings::kTimeSyncAtStart, false).ok());
    // Sections appear in the order they were first written, with CRLF line ends and a blank line
    // between them. Switches and the bool setting are both stored as 1 or 0.
    EXPECT_EQ(dir.Read("wake.ini"),
              "[Option]\r\nlock=1\r\nfirst=0\r\n\r\n[time]\r\nserver=pool.example\r\nenabled=0\r\n");
    EXPECT_TRUE(store.IsOn(settings::kProtectWithPassword));
    EXPECT_FALSE(store.Read(settings::kFirstShow));
    EXPECT_EQ(store.Read(settings::kTimeServer), "pool.example");
}

TEST(SettingsStore, SavedPasswordSpellingIsThePlainKey)
{
    ScratchDir dir;
    const SettingsStore store(dir.Path());
    ASSERT_TRUE(store.Write(settings::kLastPassword, "").ok());
    // kLastPasswordSaved and kLastPassword name the same key. The value written through one reads
    // back through the other, and section Last holds one key, Password.
    ASSERT_TRUE(store.Write(settings::kLastPasswordSaved, "5424654853545965434254853").ok());
    EXPECT_EQ(store.Read(settings::kLastPassword), "5424654853545965434254853");
    EXPECT_EQ(store.KeyNames("Last"), std::vector<std::string>{"Password"});
}

TEST(SettingsStore, ScrambledPasswordWithOuterBlankReadsBackWhole)
{
    // "oh!" scrambles to a text ending in a blank; trimmed on reading it would never match again.
    ScratchDir dir;
    const SettingsStore store(dir.Path());
    const std::string scrambled = ScramblePassword("oh!");
    // The scrambled text ends in a blank. Password reads must keep it, although switch reads trim
    // " 1 ".
    ASSERT_EQ(scrambled, "kk ");
    ASSERT_TRUE(store.Write(settings::kLockPassword, scrambled).ok());
    EXPECT_EQ(store.Read(settings::kLockPassword), scrambled);
}

TEST(SettingsStore, RasNamesAreEscaped)
{
    // Outer blanks are trimmed, and an inner blank becomes '_'. In user keys '@' is written as \A.
    EXPECT_EQ(settings::RasEntrySection("  My ISP "), "RAS_ENTRY_My_ISP");
    EXPECT_EQ(settings::RasUserKey("john@example"), "USER_john\\Aexample");

    ScratchDir dir;
    const SettingsStore store(dir.Path());
    ASSERT_TRUE(store.WriteText(settings::RasEntrySection("My ISP"), settings::RasUserKey("a=b"), "x").ok());
    // '=' in a user name is stored as \- in the key.
    EXPECT_EQ(store.KeyNames("RAS_ENTRY_My_ISP"), std::vector<std::string>{"USER_a\\-b"});
}

TEST(SettingsStore, WriteErrorNamesTheFile)
{
    ScratchDir dir;
    // The store gets a folder that does not exist, so the write fails. The message names the full
    // path of the file inside that folder.
    const SettingsStore store(dir.File("missing"));
    const ProfileWriteResult result = store.SetSwitch(settings::kStartInTray, true);
    EXPECT_EQ(result.message, "Unable to write to " + dir.File("missing") + "/wake.ini");
}

}  // namespace
}  // namespace quorvel
