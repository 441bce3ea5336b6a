/*
 * Exercises TLangMgr from start-up to shutdown. It finds language files named after the program
 * across an ordered list of search folders, picks the first language from a stored choice or else
 * the locale, switches language on request, writes the choice to its store and tells registered
 * forms. It also loads and drops Qt's own translations to match. Each test builds its files in a
 * temporary LangFolder and uses TTestForm windows that register with the manager, including the
 * case where the manager is destroyed before its windows.
 */
#include "ui/lang/lang_mgr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QStringList>
#include <memory>

#include "../core/returns_in_child.h"
#include "core/settings/profile_file.h"
#include "lang_test_support.h"
#include "platform/linux/ini_lang_manager_store.h"
#include "platform/recording/recording_lang_manager_store.h"
#include "ui/lang/lang_file.h"

namespace quorvel {
namespace {

using testing_support::LangFolder;
using testing_support::TTestForm;

// A complete language file with Language and Charset in General and texts for TTestForm, using
// CRLF line ends; the listing test expects "Français" as its name.
const std::string kFrench =
    "[General]\r\nLanguage=Fran\xE7"
    "ais\r\nCharset=0\r\n[TTestForm]\r\nCaption=Fen\xEAtre de test\r\n"
    "Button1.Caption=Valider\r\n";
// Section and key names are all lower case on purpose: the lookups below ("TTestForm",
// "Button1.Caption") find them, so matching ignores case.
const std::string kGerman = "[general]\r\nlanguage=Deutsch\r\n[ttestform]\r\nbutton1.caption=Weiter\r\n";

QStringList Names(const TLangMgr& mgr)
{
    // Seeded with a stale entry so the expectations prove that ListLanguages replaces the list
    // instead of appending to it.
    QStringList names{QStringLiteral("stale entry")};
    mgr.ListLanguages(names);
    return names;
}

QString StoredChoice(const LangFolder& folder)
{
    const ProfileFile store(folder.StoreFile().toStdString());
    return QString::fromStdString(store.ReadString("LangManager", "Quorvel.exe", "<none>"));
}

class LangMgrTest : public testing::Test {
protected:
    void SetUp() override { testing_support::EnsureLangTestApplication(); }
    LangFolder m_folder;
};

TEST_F(LangMgrTest, ListsOnlyFilesWithKeysInGeneralSortedByName)
{
    // Beside two real language files, the folder holds things the manager must pass over: a binary
    // named like the program, a text without sections, an empty General, a file with another stem
    // and a directory named like a language file.
    m_folder.Write("Quorvel.exe", std::string("\x7F"
                                              "ELF\0\0binary",
                                              12));
    m_folder.Write("Quorvel.FRA", kFrench);
    m_folder.Write("Quorvel.txt", "Notes without any section\r\nLanguage=Nope\r\n");
    m_folder.Write("Quorvel.emp", "[General]\r\n\r\n[TTestForm]\r\nCaption=Empty general\r\n");
    // A General section with any key, here Charset but no Language, still counts and is listed as
    // "<Unknown>".
    m_folder.Write("Quorvel.nol", "[General]\r\nCharset=0\r\n");
    m_folder.Write("quorvel.deu", kGerman);  // the stem in any case
    m_folder.Write("Other.ITA", "[General]\r\nLanguage=Italiano\r\n");
    QDir(m_folder.Path()).mkdir(QStringLiteral("Quorvel.dir"));

    TLangMgr mgr(m_folder.Config());

    // Order follows the files deu, FRA, nol whatever their case, not the display names:
    // "<Unknown>" would sort first by name.
    EXPECT_EQ(Names(mgr), (QStringList{"Deutsch", "Français", "<Unknown>"}));
    ASSERT_EQ(mgr.Items().size(), 3);
    EXPECT_EQ(mgr.Items()[0].FileName, m_folder.File("quorvel.deu"));
    EXPECT_EQ(mgr.Items()[1].FileName, m_folder.File("Quorvel.FRA"));
    // With no stored choice and no locale match the index is -1 and there is no current file,
    // which the table below calls English.
    EXPECT_EQ(mgr.ItemIndex(), -1);
    EXPECT_EQ(mgr.CurrentFile(), QString());
}

TEST_F(LangMgrTest, EarlierFolderHidesAFileOfTheSameNameInALaterOne)
{
    LangFolder installed;
    m_folder.Write("Quorvel.DEU", kGerman);
    installed.Write("Quorvel.deu", "[General]\r\nLanguage=Installed German\r\n");
    installed.Write("Quorvel.FRA", kFrench);

    // Folders are searched in the order given. The earlier folder's Quorvel.DEU hides
    // installed/Quorvel.deu even though the extensions differ in case, so the name is "Deutsch",
    // not "Installed German".
    TLangMgr mgr(LangMgrConfig{{m_folder.Path(), installed.Path()}, m_folder.StoreFile(), {}});

    EXPECT_EQ(Names(mgr), (QStringList{"Deutsch", "Français"}));
    // A file found only in the later folder is still listed from there.
    EXPECT_EQ(mgr.Items()[1].FileName, installed.File("Quorvel.FRA"));
}

TEST_F(LangMgrTest, LeavesOutFilesTooLargeToBeLanguageFiles)
{
    std::string huge = "[General]\r\nLanguage=Huge\r\n";
    // One byte past the limit, with a valid General section at the start, so size alone is what
    // excludes it.
    huge.resize(LangFile::kMaxFileSize + 1, ' ');
    m_folder.Write("Quorvel.BIG", huge);

    TLangMgr mgr(m_folder.Config());

    EXPECT_TRUE(mgr.Items().isEmpty());
}

// A FIFO named like a language file would hold start-up in open() until someone wrote to it.
TEST_F(LangMgrTest, PassesOverAFifoWithoutWaitingForIt)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_folder.File("Quorvel.AAA")).constData(), 0600), 0);
    m_folder.Write("Quorvel.FRA", kFrench);
    const auto listsOnlyFrench = [this] {
        const TLangMgr mgr(m_folder.Config());
        return mgr.Items().size() == 1 && mgr.Items()[0].FileName == m_folder.File("Quorvel.FRA");
    };
    // The listing runs through ReturnsInChild and must come back True; a manager stuck opening the
    // FIFO would not.
    EXPECT_EQ(testing_support::ReturnsInChild(listsOnlyFrench), testing_support::ChildOutcome::True);
    QString refusal;
    // Opening the FIFO directly is refused with a reason instead of blocking.
    EXPECT_EQ(LangFile::Open(m_folder.File("Quorvel.AAA"), &refusal), nullptr);
    EXPECT_TRUE(refusal.contains(QStringLiteral("not a regular file"))) << refusal.toStdString();
}

// One row of the start-up table: the extension found in the store, the locale abbreviation handed
// to Config and the index expected.
struct InitialCase {
    const char* name;
    const char* stored;  // nullptr: no store file
    const char* locale;
    int expectedIndex;  // in the list Quorvel.DEU, Quorvel.fra
};

class InitialLanguageTest : public LangMgrTest, public testing::WithParamInterface<InitialCase> {};

TEST_P(InitialLanguageTest, PicksStoredChoiceElseLocale)
{
    const InitialCase& c = GetParam();
    m_folder.Write("Quorvel.DEU", kGerman);
    // Lower-case extension, so locale and stored matches must ignore case.
    m_folder.Write("Quorvel.fra", kFrench);
    if (c.stored != nullptr) {
        QDir().mkpath(m_folder.File("store"));
        // The store keeps the chosen extension, leading dot included, under the program's name in
        // section LangManager.
        m_folder.Write("store/LangManager.ini",
                       std::string("[LangManager]\r\nQuorvel.exe=") + c.stored + "\r\n");
    }

    TLangMgr mgr(m_folder.Config(QString::fromLatin1(c.locale)));

    EXPECT_EQ(mgr.ItemIndex(), c.expectedIndex);
}

// Traces: ".deu" stored with locale FRA gives 0, so a stored choice beats the locale and ignores
// case. ".ITA" has no file and gives -1 without falling back to FRA. An empty stored value does
// fall back, so DEU gives 0.
INSTANTIATE_TEST_SUITE_P(Table, InitialLanguageTest,
                         testing::Values(InitialCase{"LocaleMatchesWithoutRegardToCase", nullptr, "FRA", 1},
                                         InitialCase{"StoredChoiceWinsOverLocale", ".deu", "FRA", 0},
                                         InitialCase{"StoredChoiceWithoutFileGivesEnglish", ".ITA", "FRA",
                                                     -1},
                                         InitialCase{"EmptyStoredValueFallsBackToLocale", "", "DEU", 0},
                                         InitialCase{"UnknownLocaleGivesEnglish", nullptr, "ENU", -1},
                                         InitialCase{"NoLocaleGivesEnglish", nullptr, "", -1}),
                         testing_support::LangCaseName());

TEST_F(LangMgrTest, LocaleTakesTheFirstWishWithAFile)
{
    m_folder.Write("Quorvel.DEU", kGerman);
    m_folder.Write("Quorvel.FRA", kFrench);
    LangMgrConfig config = m_folder.Config();
    // What an Austrian locale asks for: Austrian German, else German.
    config.localeAbbreviations = {QStringLiteral("DEA"), QStringLiteral("DEU"), QStringLiteral("FRA")};

    TLangMgr mgr(config);

    EXPECT_EQ(mgr.CurrentFile(), m_folder.File("Quorvel.DEU"));
    // LangFileStr reads from the current file; kGerman's lower-case section and key still answer.
    EXPECT_EQ(mgr.LangFileStr(QStringLiteral("TTestForm"), QStringLiteral("Button1.Caption"), QString()),
              QStringLiteral("Weiter"));
}

// Qt's standard texts (here the Cancel of its dialogs) follow the language file, from the Qt
// translations installed with the system.
TEST_F(LangMgrTest, QtStandardTextsFollowTheLanguageFile)
{
    // One of Qt's own strings, which changes only when a Qt translation for the language is
    // loaded.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    m_folder.Write("Quorvel.DEU", kGerman);
    m_folder.Write("Quorvel.FRA", kFrench);
    m_folder.Write("Quorvel.XYZ", "[General]\r\nLanguage=Made up\r\n");
    LangMgrConfig config = m_folder.Config(QStringLiteral("DEU"));
    config.qtTranslationsFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without the installed German .qm file the checks below would prove nothing, so the test
    // stops.
    ASSERT_TRUE(QFile::exists(config.qtTranslationsFolder + QStringLiteral("/qtbase_de.qm")))
        << "scripts/install-deps.sh installs Qt's translations (qt6-translations-l10n)";
    // Before any manager exists, Qt speaks English.
    ASSERT_EQ(cancel(), QStringLiteral("Cancel"));

    {
        TLangMgr mgr(config);
        EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
        mgr.SelectLanguage(1);
        EXPECT_EQ(cancel(), QStringLiteral("Annuler"));
        mgr.SelectLanguage(2);  // a language Qt has no name for: Qt speaks English
        EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
        mgr.SelectLanguage(0);
        EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    }
    // Destroying the manager takes its Qt translation away again.
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));

    // With no translations folder, even a German locale leaves Qt's texts alone.
    config.qtTranslationsFolder.clear();
    TLangMgr untouched(config);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

TEST_F(LangMgrTest, SelectingStoresTheExtensionAndTellsWindowsInOrder)
{
    m_folder.Write("Quorvel.DEU", kGerman);
    m_folder.Write("Quorvel.FRA", kFrench);
    TLangMgr mgr(m_folder.Config());
    TTestForm first(mgr);
    TTestForm second(mgr);
    QStringList told;
    for (auto* form : {&first, &second}) {
        // TTestForm's title follows its Caption key, so each title change records which form was
        // told and in what order.
        QObject::connect(form, &QWidget::windowTitleChanged, [&told, form, &first](const QString&) {
            told << (form == &first ? QStringLiteral("first") : QStringLiteral("second"));
        });
    }

    mgr.SelectLanguage(1);

    EXPECT_EQ(mgr.ItemIndex(), 1);
    EXPECT_EQ(mgr.CurrentFile(), m_folder.File("Quorvel.FRA"));
    // The stored extension keeps the dot and the file's own case.
    EXPECT_EQ(StoredChoice(m_folder), QStringLiteral(".FRA"));
    // Forms are told in the order they registered.
    EXPECT_EQ(told, (QStringList{"first", "second"}));
    EXPECT_EQ(second.button->text(), QStringLiteral("Valider"));
}

TEST_F(LangMgrTest, IndexOutsideTheListStoresNothingButReappliesTheLanguage)
{
    m_folder.Write("Quorvel.FRA", kFrench);
    TLangMgr mgr(m_folder.Config(QStringLiteral("FRA")));
    TTestForm form(mgr);
    ASSERT_EQ(form.button->text(), QStringLiteral("Valider"));
    // Overwriting the text makes the loop prove that each out-of-range call applied the language
    // again.
    form.button->setText(QStringLiteral("changed by code"));

    // With one file, -1, 1 and 99 all fall outside the list: the index stays 0, nothing is stored,
    // and the texts are set again.
    for (const int index : {-1, 1, 99}) {
        mgr.SelectLanguage(index);
        EXPECT_EQ(mgr.ItemIndex(), 0);
        EXPECT_EQ(form.button->text(), QStringLiteral("Valider")) << index;
    }
    EXPECT_FALSE(QFile::exists(m_folder.StoreFile()));
}

TEST_F(LangMgrTest, UnwritableStoreStillChangesTheLanguage)
{
    m_folder.Write("Quorvel.FRA", kFrench);
    // A plain file named "store" occupies the place of the store's folder (see
    // store/LangManager.ini above), so writing the choice must fail.
    m_folder.Write("store", "a file where the store's folder should be");
    TLangMgr mgr(m_folder.Config());
    TTestForm form(mgr);

    testing::internal::CaptureStderr();
    mgr.SelectLanguage(0);
    const std::string logged = testing::internal::GetCapturedStderr();

    EXPECT_EQ(form.button->text(), QStringLiteral("Valider"));
    // The failure is only logged to stderr; the form still shows the French text.
    EXPECT_NE(logged.find("Unable to write to"), std::string::npos) << logged;
}

TEST_F(LangMgrTest, ManagerGoingFirstReportsAndLeavesTheWindowUsable)
{
    m_folder.Write("Quorvel.FRA", kFrench);
    auto mgr = std::make_unique<TLangMgr>(m_folder.Config(QStringLiteral("FRA")));
    TTestForm form(*mgr);

    testing::internal::CaptureStderr();
    mgr.reset();
    const std::string logged = testing::internal::GetCapturedStderr();

    // Destroying the manager while a form is still registered writes exactly this line.
    EXPECT_EQ(logged, "unsafe free of Language Manager!\n");
    EXPECT_EQ(form.button->text(), QStringLiteral("Valider"));
    // The form keeps the texts it already had and still answers LangStr from them.
    EXPECT_EQ(form.LangStr(QStringLiteral("Caption"), QStringLiteral("x")),
              QStringLiteral("Fenêtre de test"));
    form.LanguageChanged();  // no manager to ask: the texts stay
    EXPECT_EQ(form.button->text(), QStringLiteral("Valider"));
    // The form's destructor must not reach the manager that is gone.
}

// A form that is gone before the manager has unregistered, so the manager's destruction logs
// nothing.
TEST_F(LangMgrTest, ManagerWithoutWindowsGoesQuietly)
{
    auto mgr = std::make_unique<TLangMgr>(m_folder.Config());
    {
        TTestForm form(*mgr);
    }
    testing::internal::CaptureStderr();
    mgr.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LangMgrTest, LangFileStrReadsTheStoredLanguage)
{
    m_folder.Write("Quorvel.FRA", kFrench + "[WakeDll]\r\nMessage=Veille profonde\r\n");
    m_folder.Write("Quorvel.DEU", kGerman + "[WakeDll]\r\nMessage=Tiefschlaf\r\n");
    TLangMgr mgr(m_folder.Config(QStringLiteral("DEU")));
    const auto message = [&] {
        return mgr.LangFileStr(QStringLiteral("WakeDll"), QStringLiteral("Message"),
                               QStringLiteral("Deep sleep"));
    };

    // Nothing is stored, so locale DEU picks the German file.
    EXPECT_EQ(message(), QStringLiteral("Tiefschlaf"));  // nothing stored: the locale's file
    mgr.SelectLanguage(1);
    EXPECT_EQ(message(), QStringLiteral("Veille profonde"));
    EXPECT_EQ(
        mgr.LangFileStr(QStringLiteral("WakeDll"), QStringLiteral("Missing"), QStringLiteral("default")),
        QStringLiteral("default"));
    // The file read once is kept only while it stays as it was.
    m_folder.Write("Quorvel.FRA", kFrench + "[WakeDll]\r\nMessage=Veille longue\r\n");
    // The rewritten file is read again rather than served from the copy.
    EXPECT_EQ(message(), QStringLiteral("Veille longue"));
    m_folder.Remove("Quorvel.FRA");
    // With the file removed, the caller's default comes back.
    EXPECT_EQ(message(), QStringLiteral("Deep sleep"));
}

TEST_F(LangMgrTest, LangFileStrFallsBackToTheStoredProgramFolder)
{
    LangFolder programFolder;
    programFolder.Write("Quorvel.ITA", "[General]\r\nLanguage=Italiano\r\n[WakeDll]\r\nMessage=Sonno\r\n");
    QDir().mkpath(m_folder.File("store"));
    // Records a program folder in the store; the manager's own folder holds no Italian file.
    IniLangManagerStore(m_folder.StoreFile().toStdString())
        .SetProgramFolder(programFolder.Path().toStdString());
    TLangMgr mgr(m_folder.Config(QStringLiteral("ITA")));  // finds no file of its own

    // The lookup falls back to the program folder's Quorvel.ITA, and lower-case section and key
    // still match.
    EXPECT_EQ(mgr.LangFileStr(QStringLiteral("wakedll"), QStringLiteral("message"), QStringLiteral("Sleep")),
              QStringLiteral("Sonno"));
}

TEST_F(LangMgrTest, KeepsTheChoiceInTheStoreItIsGiven)
{
    m_folder.Write("Quorvel.DEU", kGerman);
    m_folder.Write("Quorvel.FRA", kFrench);
    // The clock lambda always gives a default LocalMoment.
    auto log = std::make_shared<RequestLog>([] { return LocalMoment{}; });
    auto store = std::make_shared<RecordingLangManagerStore>(log);
    // The preset ".fra" wins over locale DEU, so the manager starts at index 1.
    store->PresetLanguageExtension(".fra");
    LangMgrConfig config = m_folder.Config(QStringLiteral("DEU"));
    config.store = store;

    TLangMgr mgr(config);
    ASSERT_EQ(mgr.ItemIndex(), 1);
    mgr.SelectLanguage(0);

    EXPECT_EQ(store->LanguageExtension(), ".DEU");
    // The whole run leaves one line in the request log, and no ini file is written beside it.
    EXPECT_EQ(log->Lines().size(), 1u);
    EXPECT_FALSE(QFile::exists(m_folder.StoreFile()));
}

}  // namespace
}  // namespace quorvel
