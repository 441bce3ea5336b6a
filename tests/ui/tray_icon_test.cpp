/*
 * Exercises TrayIcon's hint text, its pressed-image feedback and its activation signals. ShownHint
 * keeps at most 127 UTF-16 units without splitting a surrogate pair, and turns a newline followed
 * by a carriage return into one newline. The pressed image (index 1) goes back to index 0 on a
 * timer, on a double click or when the menu closes. A reminders line is placed ahead of the
 * schedule hint, and only a Trigger press emits Clicked.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "support/ui_test_support.h"
#include "ui/tray/tray_icon.h"

using quorvel::TrayIcon;

namespace {

TEST(TrayIcon, HintShowsAtMostItsFirst127Characters)
{
    struct Case {
        QString hint;
        QString shown;
    };
    // This hint is 129 characters long; the first 127 are 126 'a' and a 'b', so "cd" is dropped.
    const QString longHint = QString(126, 'a') + "bcd";
    // The clock emoji is a surrogate pair at units 126 and 127, so a cut at 127 would split it;
    // the whole pair and the 'z' are dropped, leaving 126 'a'.
    const QString pairAtCut = QString(126, 'a') + QString::fromUtf8("\xF0\x9F\x95\x91") + "z";
    for (const Case& c :
         {Case{"", ""}, Case{QString(127, 'x'), QString(127, 'x')}, Case{longHint, QString(126, 'a') + "b"},
          Case{pairAtCut, QString(126, 'a')},
          Case{"Upcoming event:None\n\rLast event:None", "Upcoming event:None\nLast event:None"}}) {
        EXPECT_EQ(TrayIcon::ShownHint(c.hint), c.shown) << c.hint.toStdString();
    }
}

TEST(TrayIcon, PressShowsThePressedImageUntilReleasedOrDoubleClicked)
{
    quorvel::test::EnsureApplication();
    TrayIcon tray(QIcon(QStringLiteral(":/quorvel/quorvel.png")),
                  QIcon(QStringLiteral(":/quorvel/quorvel_pressed.png")));
    QSignalSpy defaultAction(&tray, &TrayIcon::DefaultActionRequested);
    QMenu menu;
    tray.SetMenu(&menu);

    for (const auto press :
         {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick}) {
        tray.Activated(press);
        EXPECT_EQ(tray.ImageIndex(), 1) << press;
        // The pressed look fades back by itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return tray.ImageIndex() == 0; }, 2000)) << press;
    }
    EXPECT_EQ(defaultAction.count(), 0);

    // The double click's own press is followed by image 0 at once, and by the default action.
    tray.Activated(QSystemTrayIcon::Trigger);
    tray.Activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(tray.ImageIndex(), 0);
    EXPECT_EQ(defaultAction.count(), 1);

    // The menu closing puts image 0 back too.
    tray.Activated(QSystemTrayIcon::Context);
    // Emitting aboutToHide directly acts as the menu closing without the menu ever being shown.
    emit menu.aboutToHide();
    EXPECT_EQ(tray.ImageIndex(), 0);
}

TEST(TrayIcon, RemindersCountingOutOfSightGoAheadOfTheScheduleHintAndAClickTellsIt)
{
    quorvel::test::EnsureApplication();
    TrayIcon tray(QIcon(QStringLiteral(":/quorvel/quorvel.png")),
                  QIcon(QStringLiteral(":/quorvel/quorvel_pressed.png")));
    QSignalSpy clicked(&tray, &TrayIcon::Clicked);
    tray.SetHint("Upcoming event:None\n\rLast event:None");
    tray.SetRemindersHint("Event: Shut Down in 15 secs.");
    // The reminder's line comes first, followed by the schedule hint with its newline and carriage
    // return collapsed to one newline.
    EXPECT_EQ(tray.Hint(), "Event: Shut Down in 15 secs.\nUpcoming event:None\nLast event:None");
    tray.SetHint("Upcoming event: Waiting");  // a rebuild meanwhile keeps the reminder's line
    EXPECT_EQ(tray.Hint(), "Event: Shut Down in 15 secs.\nUpcoming event: Waiting");
    tray.SetRemindersHint("");
    EXPECT_EQ(tray.Hint(), "Upcoming event: Waiting");

    for (const auto press :
         {QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick, QSystemTrayIcon::DoubleClick}) {
        tray.Activated(press);
    }
    // Context, middle and double clicks emit no Clicked signal; only the Trigger press does.
    EXPECT_EQ(clicked.count(), 0);
    tray.Activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
