/*
 * Covers the English language template, which BuildLanguageTemplate makes by creating each window
 * and copying out every text it shows, followed by the message catalogue's entries. It also covers
 * the command-line option that writes the template. Further tests keep the shipped files in step
 * with it: the English file must equal the template byte for byte, and the German one must
 * translate every key with the same format directives and show up in every window. A source
 * scanner then checks that every literal lookup in the program's code has a catalogue row with the
 * same default.
 */
#include "ui/lang/lang_template.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/lang_template_command.h"
#include "app/lang_template_windows.h"
#include "core/settings/profile_document.h"
#include "core/text/ascii_case.h"
#include "core/text/lang_format.h"
#include "lang_key_scanner.h"
#include "lang_test_support.h"
#include "ui/lang/lang_component_texts.h"
#include "ui/lang/lang_file.h"
#include "ui/lang/lang_form.h"
#include "ui/lang/lang_message_catalog.h"
#include "ui/lang/lang_mgr.h"
#include "ui/lang/menu_mnemonics.h"

namespace quorvel {
namespace {

using testing_support::LangFolder;
using testing_support::TTestForm;

// QUORVEL_SOURCE_DIR is a string literal macro, so it joins the "/" by literal concatenation.
QString SourcePath(const char* relative)
{
    return QStringLiteral(QUORVEL_SOURCE_DIR "/") + QString::fromLatin1(relative);
}

std::string ReadBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty string, so comparing it with a template fails instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::vector<std::string> Keys(const std::string& contents, const char* section)
{
    return ProfileDocument(contents).KeyNames(section);
}

// The error text is dropped; callers compare bytes, and an empty result fails those comparisons.
std::string ShippedTemplate()
{
    QString error;
    const auto windows = LanguageTemplateWindows();
    return BuildLanguageTemplate(windows, LangMessageCatalog(), error);
}

class LangTemplateTest : public testing::Test {
protected:
    void SetUp() override { testing_support::EnsureLangTestApplication(); }
};

TEST_F(LangTemplateTest, HoldsEveryShownTextOfAWindowAndItsMessages)
{
    // A single window factory; the tooltip on item is what should appear as Open1.Hint.
    const LangTemplateWindowFactory windows[] = {
        [](TLangMgr& mgr) {
            auto form = std::make_unique<TTestForm>(mgr);
            form->item->setToolTip(QStringLiteral("Opens a file"));
            return form;
        },
    };
    const LangMessage messages[] = {
        {"TTestForm", "NoTask", "No Task."},
        {"ttestform", "Button1.Caption", "not the shown text"},  // the window's own text comes first
        {"WakeDll", "Message", "Sleep?"},
    };
    QString error;

    const std::string contents = BuildLanguageTemplate(windows, messages, error);

    ASSERT_FALSE(contents.empty()) << qPrintable(error);
    EXPECT_TRUE(contents.starts_with("\xEF\xBB\xBF"));
    // General comes first, then the window's section, then sections that only messages use. The
    // lower-case "ttestform" message merges into TTestForm.
    EXPECT_EQ(ProfileDocument(contents).SectionNames(),
              (std::vector<std::string>{"General", "TTestForm", "WakeDll"}));
    // Keys follow the window's creation order; NoTask, which only the catalogue adds, comes last.
    EXPECT_EQ(Keys(contents, "General"), (std::vector<std::string>{"Language", "Charset"}));
    // Creation order; no Text keys, no separator, no empty hints, no hint Qt derives from a caption.
    EXPECT_EQ(Keys(contents, "TTestForm"),
              (std::vector<std::string>{"Caption", "Button1.Caption", "Button1.Hint", "Label1.Caption",
                                        "CheckBox1.Caption", "GroupBox1.Caption", "TabSheet1.Caption",
                                        "File1.Caption", "Open1.Caption", "Open1.Hint", "NoTask"}));

    const auto file = LangFile::FromBytes(contents);
    EXPECT_EQ(file->Value("General", "Language"), QStringLiteral("English"));
    // Captions keep their surrounding spaces exactly as shown.
    EXPECT_EQ(file->Value("TTestForm", "TabSheet1.Caption"), QStringLiteral("  Scheduled Tasks   "));
    // The window's own "OK" wins over the catalogue's text for the same key.
    EXPECT_EQ(file->Value("TTestForm", "Button1.Caption"), QStringLiteral("OK"));
    EXPECT_EQ(file->Value("WakeDll", "Message"), QStringLiteral("Sleep?"));
}

TEST_F(LangTemplateTest, RefusesATextThatALanguageFileCannotHold)
{
    // A value with a line break cannot sit on one line of the file, so the template is refused and
    // the error names the key.
    const LangMessage messages[] = {{"TMainForm", "OnClose", "Quit?\r\nMinimize?"}};
    QString error;

    EXPECT_EQ(BuildLanguageTemplate({}, messages, error), "");
    EXPECT_TRUE(error.contains(QStringLiteral("OnClose"))) << qPrintable(error);
}

TEST_F(LangTemplateTest, CommandWritesTheTemplateAndExplainsFailures)
{
    CommandLine commandLine;
    // The file name after the option is kept as languageTemplateFile.
    ASSERT_EQ(commandLine.Parse({QStringLiteral("quorvel"), QStringLiteral("--write-language-template"),
                                 QStringLiteral("out.ENU")}),
              CommandLineAction::WriteLanguageTemplate);
    EXPECT_EQ(commandLine.Options().languageTemplateFile, QStringLiteral("out.ENU"));
    const char* argv[] = {"quorvel", "--write-language-template=x", nullptr};
    // The quick check on raw argv also accepts the "=value" form; after "--" the option is only an
    // argument.
    EXPECT_TRUE(CommandLine::AsksForLanguageTemplate(2, argv));
    const char* after[] = {"quorvel", "--", "--write-language-template", nullptr};
    EXPECT_FALSE(CommandLine::AsksForLanguageTemplate(3, after));

    LangFolder folder;
    QString messages;
    QTextStream err(&messages);
    // Success returns 0, and the file written equals ShippedTemplate byte for byte.
    EXPECT_EQ(WriteLanguageTemplateCommand(folder.File(QStringLiteral("Quorvel.ENU")), err), 0);
    EXPECT_EQ(ReadBytes(folder.File(QStringLiteral("Quorvel.ENU"))), ShippedTemplate());
    // A folder that does not exist is not created: the command returns 1 and the message starts
    // with "Quorvel: ".
    EXPECT_EQ(WriteLanguageTemplateCommand(folder.File(QStringLiteral("missing/Quorvel.ENU")), err), 1);
    EXPECT_TRUE(messages.startsWith(QStringLiteral("Quorvel: "))) << qPrintable(messages);
}

// The shipped English file is the template itself; regenerate it with
// quorvel --write-language-template lang/Quorvel.ENU when windows or messages change.
TEST_F(LangTemplateTest, ShippedEnglishFileIsTheCurrentTemplate)
{
    EXPECT_EQ(ReadBytes(SourcePath("lang/Quorvel.ENU")), ShippedTemplate());
}

TEST_F(LangTemplateTest, ShippedGermanFileTranslatesEveryKeyWithTheSameDirectives)
{
    const std::string english = ShippedTemplate();
    const std::string german = ReadBytes(SourcePath("lang/Quorvel.DEU"));
    ASSERT_FALSE(german.empty());
    const ProfileDocument englishDoc(english);
    const ProfileDocument germanDoc(german);
    const auto germanFile = LangFile::FromBytes(german);
    // The German file must have General keys, or the manager would not list it.
    EXPECT_TRUE(germanFile->HasGeneralKeys());
    EXPECT_EQ(germanFile->Value("General", "Language"), QStringLiteral("Deutsch"));

    // Walks the English template's keys, so a key that only German has is not reported.
    for (const std::string& section : englishDoc.SectionNames()) {
        for (const std::string& key : englishDoc.KeyNames(section)) {
            const auto translated = germanDoc.Value(section, key);
            ASSERT_TRUE(translated.has_value()) << "Quorvel.DEU lacks [" << section << "] " << key;
            EXPECT_EQ(LangFormatDirectives(*translated),
                      LangFormatDirectives(*englishDoc.Value(section, key)))
                << "[" << section << "] " << key;
        }
    }
}

TEST_F(LangTemplateTest, EveryWindowShowsTheShippedGermanTexts)
{
    // Search only the source lang folder, with no store file and DEU as the sole locale wish.
    TLangMgr german(LangMgrConfig{{SourcePath("lang")}, QString(), {QStringLiteral("DEU")}});
    ASSERT_EQ(german.CurrentFile(), SourcePath("lang/Quorvel.DEU"));
    const auto file = LangFile::Open(german.CurrentFile());
    int checked = 0;

    for (const auto& build : LanguageTemplateWindows()) {
        const std::unique_ptr<QWidget> window = build(german);
        // Each window is cast to TLangForm by reference, so a window of another type throws
        // std::bad_cast; its class name is the section it reads.
        const std::string section = dynamic_cast<TLangForm&>(*window).ClassName().toStdString();
        // When the file has no Caption, the title is compared with itself and the check passes.
        EXPECT_EQ(window->windowTitle(), file->Value(section, "Caption").value_or(window->windowTitle()));
        ForEachLangComponent(*window, [&](QObject& component) {
            for (const auto property : kLangProperties) {
                // Keys are built as objectName.PropertyName, the form the language file uses.
                const std::string key =
                    component.objectName().toStdString() + "." + LangPropertyName(property);
                if (const auto text = file->Value(section, key)) {
                    // Menus add their own mnemonic markers to the language's captions.
                    auto shown = ReadLangProperty(component, property);
                    // Only captions are stripped of mnemonics; hints and other properties are
                    // compared as shown.
                    if (shown && property == LangProperty::Caption) {
                        shown = WithoutMnemonic(*shown);
                    }
                    EXPECT_EQ(shown, *text) << section << " " << key;
                    ++checked;
                }
            }
        });
    }
    // Guards against passing because no key matched any component.
    EXPECT_GT(checked, 0);
}

TEST(LangKeyScanner, FindsLiteralLookupsInTheirUsualSpellings)
{
    // Five lookups in their usual spellings: QStringLiteral arguments, a default split over two
    // literals, a Str call, LangFileStr with a u"" literal holding an escaped quote, and a default
    // that is a variable.
    const QString source = QStringLiteral(R"re(
        void TMainForm::DelBtnClick() {
            ask(LangStr(QStringLiteral("DelBtnClick"), QStringLiteral("Confirm delete?")));
            text = LangFmt("Left", "%d secs "
                                   "left", {n});
            day = lookup.Str("Mon", "Mon");
            prompt = mgr->LangFileStr(QStringLiteral("WakeDll"), QStringLiteral("Message"), u"Say \"yes\"");
            other = LangStr("Title", title);
        })re");

    const auto uses = testing_support::ScanLangKeyUses(source);

    // The order is not source order: the Title lookup comes third, before Str and LangFileStr.
    ASSERT_EQ(uses.size(), 5u);
    EXPECT_EQ(uses[0].key, QStringLiteral("DelBtnClick"));
    EXPECT_EQ(uses[0].defaultText, QStringLiteral("Confirm delete?"));
    // The two adjacent literals are joined into one default.
    EXPECT_EQ(uses[1].defaultText, QStringLiteral("%d secs left"));
    EXPECT_EQ(uses[2].key, QStringLiteral("Title"));
    // A default that is not a literal is left out, so no default is checked for it.
    EXPECT_EQ(uses[2].defaultText, std::nullopt);
    EXPECT_EQ(uses[3].call, QStringLiteral("Str"));
    EXPECT_EQ(uses[4].section, QStringLiteral("WakeDll"));
    EXPECT_EQ(uses[4].defaultText, QStringLiteral("Say \"yes\""));
    // TMainForm is found from the "TMainForm::" definition.
    EXPECT_EQ(testing_support::ClassesDefinedIn(source), (QSet<QString>{"TMainForm"}));
}

// Every key the code asks for by a literal is in the catalogue, so the template (and every
// translation made from it) holds it, with the default the code shows.
TEST_F(LangTemplateTest, EveryKeyTheCodeAsksForIsInTheCatalogue)
{
    // The catalogue's rows for `key` in any of `sections` (every section when that is empty).
    const auto rowsFor = [](const QSet<QString>& sections, const QString& key) {
        std::vector<const LangMessage*> rows;
        // Both section and key match without regard to ASCII case, as in the language files.
        for (const LangMessage& m : LangMessageCatalog()) {
            const bool inSection =
                sections.isEmpty() || std::any_of(sections.begin(), sections.end(), [&](const QString& s) {
                    return EqualsIgnoreAsciiCase(m.section, s.toStdString());
                });
            if (inSection && EqualsIgnoreAsciiCase(m.key, key.toStdString())) {
                rows.push_back(&m);
            }
        }
        return rows;
    };

    QDirIterator files(SourcePath("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int uses = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // Skips the lang folder, whose code takes section and key as arguments rather than
        // literals.
        if (path.contains(QStringLiteral("/src/ui/lang/"))) {
            continue;  // the lookups themselves
        }
        const QString source = QString::fromStdString(ReadBytes(path));
        // A window's code reads its own section; core code reads whichever section its caller gives.
        const QSet<QString> classes = testing_support::ClassesDefinedIn(source);
        for (const auto& use : testing_support::ScanLangKeyUses(source)) {
            ++uses;
            const QString where = path + QStringLiteral(": ") + use.call + QStringLiteral("(\"") + use.key +
                                  QStringLiteral("\")");
            // LangFileStr names its own section. Other calls must match a class defined in the
            // same file; a file that defines none gives an empty set, which accepts any section.
            const auto rows = rowsFor(
                use.call == QLatin1String("LangFileStr") ? QSet<QString>{use.section} : classes, use.key);
            if (rows.empty()) {
                ADD_FAILURE() << qPrintable(where) << " is missing from src/ui/lang/lang_message_catalog.cpp";
                continue;
            }
            // Only literal defaults are checked, and one catalogue row with the same text is
            // enough.
            if (use.defaultText && std::none_of(rows.begin(), rows.end(), [&](const LangMessage* m) {
                    return QString::fromUtf8(m->defaultText.data(), qsizetype(m->defaultText.size())) ==
                           *use.defaultText;
                })) {
                ADD_FAILURE() << qPrintable(where) << " has a default the catalogue does not: \""
                              << qPrintable(*use.defaultText) << "\"";
            }
        }
    }
    // Guards against a scanner that finds nothing and so passes vacuously.
    EXPECT_GT(uses, 0);
}

}  // namespace
}  // namespace quorvel
