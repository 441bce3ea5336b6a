#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "support/ui_test_support.h"
#include "ui/editor/file_box_folders.h"
#include "ui/editor/file_choice.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

// A folder holding files with and without a dot in their names, one of them a program.
class FileBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        ASSERT_TRUE(m_dir.isValid());
        Make(QStringLiteral("README"), false);
        Make(QStringLiteral("notes.txt"), false);
        Make(QStringLiteral("song.mp3"), false);
        Make(QStringLiteral("backup"), true);
        m_savedWorkingFolder = QDir::currentPath();
        QDir::setCurrent(m_dir.path());  // where a box without a folder of its own would open
    }
    void TearDown() override { QDir::setCurrent(m_savedWorkingFolder); }

    void Make(const QString& name, bool executable)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        if (executable) {
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
    }

    // Picks the dialog's `index`-th name filter the way the user does, from the drop-down.
    static void ChooseFilter(QFileDialog& dialog, int index)
    {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_LT(index, types->count());
        while (types->currentIndex() != index) {
            QTest::keyClick(types, types->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // The files the open dialog lists in its folder, by name.
    static QStringList Listed(QFileDialog& dialog)
    {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        if (list == nullptr) {
            return names;
        }
        const QModelIndex folder = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(folder); ++row) {
            names << list->model()->index(row, 0, folder).data().toString();
        }
        names.sort();
        return names;
    }

    // Runs the real dialog for `choice` and picks its filters in the order `shown` lists them,
    // each time until the dialog lists what that filter should show: the folder is read, and new
    // patterns applied, in the background. Says what was listed instead when a filter never
    // shows it.
    void ExpectListings(const FileChoice& choice, const std::vector<std::pair<int, QStringList>>& shown)
    {
        QWidget parent;
        m_modal.SetDialogHook([&shown](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            for (const auto& [filter, names] : shown) {
                ChooseFilter(files, filter);
                EXPECT_TRUE(QTest::qWaitFor([&] { return Listed(files) == names; }))
                    << "filter " << filter << " lists " << Listed(files).join(QLatin1Char(' ')).toStdString()
                    << " instead of " << names.join(QLatin1Char(' ')).toStdString();
            }
            return int(QDialog::Rejected);
        });
        RunFileDialog(m_modal, parent, choice);
    }

    QTemporaryDir m_dir;
    QString m_savedWorkingFolder;
    ModalHost m_modal;
};

TEST_F(FileBoxesTest, DialogOpensInTheBoxFolderOrHomeNeverTheWorkingFolder)
{
    QWidget parent;
    QStringList opened;
    m_modal.SetDialogHook([&opened](QDialog& dialog) {
        opened << static_cast<QFileDialog&>(dialog).directory().absolutePath();
        return int(QDialog::Rejected);
    });
    QTemporaryDir other;
    RunFileDialog(m_modal, parent,
                  FileChoice{{QStringLiteral("*.* (*)")}, false, QStringLiteral("OpenFile"), {}});
    RunFileDialog(m_modal, parent,
                  FileChoice{{QStringLiteral("*.* (*)")}, false, QStringLiteral("OpenFile"), other.path()});
    EXPECT_EQ(opened, (QStringList{QDir::homePath(), QDir(other.path()).absolutePath()}));
}

TEST_F(FileBoxesTest, AllFilesShowFilesWithoutADotAndProgramsOnlyWhatRuns)
{
    const QStringList everything{QStringLiteral("README"), QStringLiteral("backup"),
                                 QStringLiteral("notes.txt"), QStringLiteral("song.mp3")};
    ExpectListings(FileChoice{{QStringLiteral("*.* (*)"), QStringLiteral("Sound files (*.wav *.mp3)")},
                              false,
                              QStringLiteral("OpenFile"),
                              m_dir.path()},
                   {{0, everything}, {1, {QStringLiteral("song.mp3")}}, {0, everything}});
    // Back and forth: each filter keeps meaning what it says.
    ExpectListings(FileChoice{{QStringLiteral("Programs (*)"), QStringLiteral("*.* (*)")},
                              true,
                              QStringLiteral("Program"),
                              m_dir.path()},
                   {{0, {QStringLiteral("backup")}}, {1, everything}, {0, {QStringLiteral("backup")}}});
}

TEST_F(FileBoxesTest, EachBoxReopensWhereItsLastFileWasChosen)
{
    auto folders = std::make_shared<FileBoxFolders>();
    QTemporaryDir programs;
    std::vector<FileChoice> asked;
    QString answer;
    const FileChooser choose = WithBoxFolders(
        [&asked, &answer](QWidget&, const FileChoice& choice) {
            asked.push_back(choice);
            return answer;
        },
        folders);
    QWidget parent;
    const auto startOf = [&](const char* box) {
        choose(parent, FileChoice{{QStringLiteral("*.* (*)")}, false, QString::fromLatin1(box), {}});
        return asked.back().startFolder;
    };

    EXPECT_EQ(startOf("Program"), QDir::homePath());
    answer = programs.filePath(QStringLiteral("tool"));
    startOf("Program");
    answer.clear();  // cancelled from here on
    EXPECT_EQ(startOf("Program"), programs.path()) << "a cancelled choice keeps the folder";
    EXPECT_EQ(startOf("Program"), programs.path());
    EXPECT_EQ(startOf("Parameters"), QDir::homePath()) << "another box keeps its own";

    // A folder that has gone away (an unplugged stick) sends the box home again.
    const QString gone = programs.path();
    programs.remove();
    EXPECT_EQ(startOf("Program"), QDir::homePath()) << gone.toStdString();
}

}  // namespace
