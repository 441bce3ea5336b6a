/*
 * Checks the window that collects timed messages. Each AddEntry shows the window and puts the new
 * entry on top of the older ones. Closing hides the window and keeps the entries, while OK hides
 * it and clears them. Text is shown as plain text, and long content wraps and scrolls only
 * vertically inside a window of fixed size. The fixture builds a fresh form on a language manager
 * for each test, and one separate test calls WithBreaksInLongWords directly with the application
 * font's metrics.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/message/long_word_breaks.h"
#include "ui/message/message_form.h"

using namespace quorvel;

namespace {

class MessageFormTest : public ::testing::Test {
protected:
    // Reads the label, which shows LF line ends, whereas Text() returns the entries joined with CR
    // LF, as the first test compares.
    QString Shown() const { return m_form->MessageLabel()->text(); }
    // Finds OK by its object name and clicks it, so the same handler runs as for a user's click.
    void PressOk() { m_form->findChild<QPushButton*>(QStringLiteral("Button1"))->click(); }

    // Declared first, so it is initialised first: the application object exists before the
    // language manager and form are built, and the bool only gives the call a place in that order.
    bool m_application = (test::EnsureApplication(), true);
    TLangMgr m_langMgr{LangMgrConfig{}};
    std::unique_ptr<TMessageForm> m_form = std::make_unique<TMessageForm>(m_langMgr);
};

TEST_F(MessageFormTest, StacksTheNewestEntryOnTopWithAnEmptyLineBetween)
{
    EXPECT_FALSE(m_form->isVisible());
    m_form->AddEntry("07/05/2024 09:00:00\r\nfirst");
    EXPECT_TRUE(m_form->isVisible());
    m_form->AddEntry("07/05/2024 10:00:00\r\nsecond");
    // CR LF in the input becomes LF on screen, the newest entry stands on top, and one empty line
    // separates it from the older one.
    EXPECT_EQ(Shown(), "07/05/2024 10:00:00\nsecond\n\n07/05/2024 09:00:00\nfirst");
    EXPECT_EQ(m_form->Text(), "07/05/2024 10:00:00\r\nsecond\r\n\r\n07/05/2024 09:00:00\r\nfirst");
}

TEST_F(MessageFormTest, ClosingKeepsTheMessagesAndOkClearsThem)
{
    m_form->AddEntry("1\r\none");
    m_form->AddEntry("2\r\ntwo");
    // Close only hides the window, so the third entry is stacked above both earlier ones.
    m_form->close();
    EXPECT_FALSE(m_form->isVisible());
    m_form->AddEntry("3\r\nthree");
    EXPECT_EQ(Shown(), "3\nthree\n\n2\ntwo\n\n1\none");

    // OK both hides the window and empties the text, so the next entry stands alone.
    PressOk();
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(m_form->Text(), "");
    m_form->AddEntry("4\r\nfour");
    EXPECT_EQ(Shown(), "4\nfour");
}

TEST_F(MessageFormTest, ShowsTaskTextAsItIsInEitherEncoding)
{
    // A message from an older task file in Windows-1252 under one written as UTF-8.
    m_form->AddEntry("1\r\nCaf\xe9 <b>not bold</b>");
    m_form->AddEntry(
        "2\r\nGr\xc3\xbc\xc3\x9f"
        "e");
    // Both entries read correctly side by side, and the tags stay as typed because the label's
    // format is plain text, not rich text.
    EXPECT_EQ(Shown(), QString::fromUtf8("2\nGrüße\n\n1\nCafé <b>not bold</b>"));
    EXPECT_EQ(m_form->MessageLabel()->textFormat(), Qt::PlainText);
}

TEST_F(MessageFormTest, ALongMessageWrapsAndScrollsDownInsideAWindowOfFixedSize)
{
    m_form->AddEntry("1\r\nshort");
    // Taken after a short entry, so the later comparison shows that the long entry did not grow
    // the window.
    const QSize size = m_form->size();
    std::string longText = "2\r\n";
    for (int line = 0; line < 40; ++line) {
        longText += "line " + std::to_string(line) + " of a message far wider than the window is\r\n";
    }
    // Two unbroken runs, 300 characters and a link ending in 120, are each wider than the area and
    // must be broken to avoid sideways scrolling.
    longText += std::string(300, 'w') + " and https://example.org/" + std::string(120, 'p') + "?q=1";
    m_form->AddEntry(longText);
    EXPECT_EQ(m_form->size(), size);
    EXPECT_EQ(size, QSize(307, 197));
    QScrollArea* box = m_form->ScrollBox();
    EXPECT_EQ(box->size(), QSize(269, 89));
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "nothing scrolls sideways";
    // Not even the longest word needs more than the area's width.
    QLabel* label = m_form->MessageLabel();
    // The label fits the viewport, its minimum width does not exceed its width, and its height
    // equals heightForWidth, so every wrapped line can be reached by scrolling down.
    EXPECT_LE(label->width(), box->viewport()->width());
    EXPECT_LE(label->minimumSizeHint().width(), label->width());
    EXPECT_EQ(label->heightForWidth(label->width()), label->height());
    // Removing the zero-width spaces gives back the input exactly, with LF ends, so the breaks are
    // only inserted and no character is replaced.
    EXPECT_EQ(label->text().remove(kZeroWidthSpace),
              QString::fromStdString(longText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) +
                  QStringLiteral("\n\n1\nshort"));
}

TEST_F(MessageFormTest, AShortMessageWrapsAtWordsAndKeepsItsWordsWhole)
{
    const QString sentence = QStringLiteral(
        "Please save your work now, the computer will shut down in five minutes for maintenance.");
    m_form->AddEntry("1\r\n" + sentence.toStdString());
    QScrollArea* box = m_form->ScrollBox();
    EXPECT_EQ(Shown(), QStringLiteral("1\n") + sentence) << "words that fit a line stay unbroken";
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "a few wrapped lines fit the area";
    // A height of more than two font lines shows that the sentence wrapped instead of staying on
    // one line.
    EXPECT_GT(m_form->MessageLabel()->height(), 2 * m_form->MessageLabel()->fontMetrics().height());
}

TEST(LongWordBreaks, BreakOnlyWordsWiderThanTheLineBetweenWholeCharacters)
{
    test::EnsureApplication();
    const QFontMetrics metrics(QApplication::font());
    // The line is exactly as wide as ten letters, so the ten-letter word fits and the 26-letter
    // run does not.
    const int width = metrics.horizontalAdvance(QStringLiteral("abcdefghij"));
    const QChar z = kZeroWidthSpace;
    struct Case {
        QString text;
        QString shown;
    };
    // Each accented letter is two QChars, and the expected output puts a break only between pairs,
    // never between a letter and its accent.
    const QString accented = QStringLiteral("e\u0301").repeated(30);  // e and a combining acute accent
    QString accentedBroken;
    for (int i = 0; i < 30; ++i) {
        accentedBroken += (i > 0 ? QString(z) : QString()) + QStringLiteral("e\u0301");
    }
    // Spaces, tabs and newlines pass unchanged, a word as wide as the line stays whole, a wider
    // word gets a zero-width space between every two letters while its short neighbours stay as
    // they are, and empty input stays empty.
    const Case cases[] = {
        {QStringLiteral("short words\n stay  as\tthey are"),
         QStringLiteral("short words\n stay  as\tthey are")},
        {QStringLiteral("abcdefghij"), QStringLiteral("abcdefghij")},
        {QStringLiteral("a abcdefghijklmnopqrstuvwxyz b"),
         QStringLiteral("a a%1b%1c%1d%1e%1f%1g%1h%1i%1j%1k%1l%1m%1n%1o%1p%1q%1r%1s%1t%1u%1v%1w%1x%1y%1z b")
             .arg(z)},
        {accented, accentedBroken},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithBreaksInLongWords(c.text, metrics, width), c.shown) << c.text.toStdString();
    }
}

TEST_F(MessageFormTest, StandsAboveOtherWindowsTenPixelsFromTheCornerWithoutTakingFocus)
{
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The position is measured from the primary screen's top-left corner, so the check also holds
    // when that screen does not start at the origin.
    EXPECT_EQ(m_form->pos(), corner + QPoint(10, 10));
    EXPECT_TRUE(m_form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(m_form->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(m_form->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(m_form->windowTitle(), "Message...");
}

}  // namespace
