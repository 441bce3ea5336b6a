/*
 * Tests the main window's export and import of the task file through its menu actions, with the
 * file box and message boxes replaced by hooks. The file-box hook records the kind of box asked
 * for and returns chosen. The message-box hook records each text and replies with answer, so a
 * test steers both by setting these fields before triggering an action. Results are read back as
 * raw bytes from task.dat and task.dat.bak in the data folder, and from files in a second
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "core/io/atomic_file.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_file_transfer.h"
#include "support/main_window_fixture.h"
#include "ui/main/main_form.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

// Two tasks, the second ending without a line end, so any re-encoding of the copy would show.
const std::string kTasks =
    "09:00:00*Enabled*l1-EveryDay************Show Message:hello**********Alpha\r\n"
    "10:00:00*Enabled*l1-EveryDay************Show Message:bye**********Bravo";

// Reads the whole file as bytes. A failed read gives <missing>, which none of the expected
// contents equals.
std::string Read(const QString& path)
{
    std::string contents;
    return ReadWholeFile(QFile::encodeName(path).toStdString(), contents) ? contents : "<missing>";
}

// Writes the bytes with no line-end translation, so kTasks keeps its final line without an end. A
// failed open ends only this helper, through ASSERT.
void WriteBytes(const QString& path, const std::string& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents.data(), qint64(contents.size()));
}

class TaskFileTransferTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // Texts are kept in order, so a test can count the boxes shown and read each one.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            questions.push_back(box.text().toStdString());
            return int(answer);
        });
    }

    std::unique_ptr<TMainForm> Window()
    {
        MainFormServices services = Services();
        // Stands in for the file box: records the kind asked for and returns chosen, where empty
        // means cancelled.
        services.chooseTaskFile = [this](QWidget&, TaskFileBoxKind kind) {
            kinds.push_back(kind);
            return chosen;
        };
        return std::make_unique<TMainForm>(std::move(services));
    }

    QString File(const char* name) const { return m_files.filePath(QString::fromLatin1(name)); }
    // The window's own tasks file in the data folder.
    QString TaskFile() const { return m_dir.filePath(QStringLiteral("task.dat")); }

    QTemporaryDir m_files;
    QString chosen;  // what the file box returns; empty: cancelled
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::vector<TaskFileBoxKind> kinds;
    std::vector<std::string> questions;
};

TEST_F(TaskFileTransferTest, ExportNamesTheFileAndCopiesTaskDatByteForByte)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    // .quorvel.tsk is added unless the name already ends with it in the same case, so
    // LOUD.QUORVEL.TSK and half.tsk both get it.
    const Case cases[] = {
        {"backup", "backup.quorvel.tsk"},
        {"backup.quorvel.tsk", "backup.quorvel.tsk"},
        {"LOUD.QUORVEL.TSK", "LOUD.QUORVEL.TSK.quorvel.tsk"},
        {"half.tsk", "half.tsk.quorvel.tsk"},
    };
    WriteBytes(TaskFile(), kTasks);
    const auto window = Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Removed first because the first two cases write the same file. A leftover copy would
        // hide a failed export, and it would also raise the overwrite question that
        // questions.empty() rules out.
        QFile::remove(File(c.written));
        chosen = File(c.chosen);
        window->Menus().exportTasks->trigger();
        EXPECT_EQ(Read(File(c.written)), kTasks);
    }
    EXPECT_TRUE(questions.empty());
    // Only the first trigger's kind is checked.
    EXPECT_EQ(kinds.front(), TaskFileBoxKind::Export);
}

TEST_F(TaskFileTransferTest, ExportOverAnExistingFileAsksFirst)
{
    WriteBytes(TaskFile(), kTasks);
    WriteBytes(File("old.quorvel.tsk"), "kept");
    const auto window = Window();
    chosen = File("old");
    // Cancel at the overwrite question leaves the old bytes; Ok on the second try replaces them.
    answer = QMessageBox::Cancel;
    window->Menus().exportTasks->trigger();
    EXPECT_EQ(questions, std::vector<std::string>{"The file exists! Do you want to rewrite it?"});
    EXPECT_EQ(Read(File("old.quorvel.tsk")), "kept");

    answer = QMessageBox::Ok;
    window->Menus().exportTasks->trigger();
    EXPECT_EQ(Read(File("old.quorvel.tsk")), kTasks);
}

TEST_F(TaskFileTransferTest, ExportWithoutTaskDatCopiesNothingAndSaysNothing)
{
    const auto window = Window();
    // No task.dat exists here, so the export ends without a copy or a box.
    chosen = File("none");
    window->Menus().exportTasks->trigger();
    EXPECT_FALSE(QFile::exists(File("none.quorvel.tsk")));
    EXPECT_TRUE(questions.empty());
}

TEST_F(TaskFileTransferTest, AFailedExportIsReportedWithItsReason)
{
    WriteBytes(TaskFile(), kTasks);
    const auto window = Window();
    // The folders do not exist, so the write fails. The box starts with the target and a blank
    // line, followed by the system's reason.
    chosen = File("no/such/folder/backup");
    window->Menus().exportTasks->trigger();
    ASSERT_EQ(questions.size(), 1u);
    const std::string target = File("no/such/folder/backup.quorvel.tsk").toStdString();
    EXPECT_EQ(questions.front().rfind("Unable to write to " + target + "\n\n", 0), 0u) << questions.front();
    EXPECT_NE(questions.front().find("No such file or directory"), std::string::npos) << questions.front();
}

TEST_F(TaskFileTransferTest, ImportReplacesTheTaskListKeepingTheOldOneBeside)
{
    // The old list is one line, so the window starts with one task.
    WriteBytes(TaskFile(), "old tasks\r\n");
    WriteBytes(File("moved.quorvel.tsk"), kTasks);
    const auto window = Window();
    ASSERT_EQ(window->Schedule().TaskLines().size(), 1u);
    chosen = File("moved.quorvel.tsk");
    window->Menus().importTasks->trigger();
    EXPECT_EQ(questions, std::vector<std::string>{"Confirm import?"});
    EXPECT_EQ(kinds, std::vector<TaskFileBoxKind>{TaskFileBoxKind::Import});
    EXPECT_EQ(Read(TaskFile()), kTasks);
    // The replaced list is kept beside task.dat under the same name with .bak added.
    EXPECT_EQ(Read(m_dir.filePath(QStringLiteral("task.dat.bak"))), "old tasks\r\n");
    EXPECT_EQ(window->Schedule().TaskLines().size(), 2u) << "the import ends with a rebuild";
}

TEST_F(TaskFileTransferTest, ImportAnsweredCancelOrCancelledChangesNothing)
{
    WriteBytes(TaskFile(), kTasks);
    WriteBytes(File("other.quorvel.tsk"), "other\r\n");
    const auto window = Window();
    // An empty choice is a cancelled file box, so no confirmation follows.
    chosen.clear();
    window->Menus().importTasks->trigger();
    EXPECT_TRUE(questions.empty()) << "a cancelled open box asks nothing";

    chosen = File("other.quorvel.tsk");
    // Cancel at the confirmation leaves task.dat alone and makes no backup.
    answer = QMessageBox::Cancel;
    window->Menus().importTasks->trigger();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Read(TaskFile()), kTasks);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("task.dat.bak"))));
}

TEST_F(TaskFileTransferTest, ImportingAnEmptyFileEmptiesTheList)
{
    WriteBytes(TaskFile(), kTasks);
    WriteBytes(File("empty.quorvel.tsk"), "");
    const auto window = Window();
    chosen = File("empty.quorvel.tsk");
    window->Menus().importTasks->trigger();
    // An empty file is taken as a valid list of no tasks.
    EXPECT_EQ(Read(TaskFile()), "");
    EXPECT_TRUE(window->Schedule().TaskLines().empty());
}

TEST_F(TaskFileTransferTest, AnImportThatCannotReadItsFileSaysSoAndKeepsTheTasks)
{
    WriteBytes(TaskFile(), kTasks);
    const auto window = Window();
    // The file never existed. The confirmation is still asked, and the failure comes as a second
    // box.
    chosen = File("vanished.quorvel.tsk");
    window->Menus().importTasks->trigger();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].rfind("The tasks file could not be imported", 0), 0u) << questions[1];
    EXPECT_EQ(Read(TaskFile()), kTasks);
    EXPECT_EQ(window->Schedule().TaskLines().size(), 2u);
}

TEST_F(TaskFileTransferTest, WithoutItsBackupTheImportDoesNotReplaceTheTasks)
{
    WriteBytes(TaskFile(), kTasks);
    WriteBytes(File("other.quorvel.tsk"), "other\r\n");
    // A folder in the backup's place, with something in it, cannot be replaced by a file.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("task.dat.bak/inside")));
    const auto window = Window();
    chosen = File("other.quorvel.tsk");
    window->Menus().importTasks->trigger();
    // Again two boxes, the confirmation and then the failure. task.dat keeps its bytes because its
    // backup could not be made.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].rfind("The tasks file could not be imported", 0), 0u) << questions[1];
    EXPECT_EQ(Read(TaskFile()), kTasks);
}

// The real boxes: the filter, the cleared name, and no question of their own about overwriting.
TEST_F(TaskFileTransferTest, TheFileBoxesOfferTaskFilesOnly)
{
    std::vector<QFileDialog::AcceptMode> modes;
    // The real boxes are rejected through the dialog hook, so each returns an empty name. The hook
    // checks each box's filter and options while it is open.
    m_modal.SetDialogHook([&modes](QDialog& dialog) {
        auto& box = dynamic_cast<QFileDialog&>(dialog);
        modes.push_back(box.acceptMode());
        EXPECT_EQ(box.nameFilters(), QStringList{QStringLiteral("*.quorvel.tsk (*.quorvel.tsk)")});
        EXPECT_TRUE(box.testOption(QFileDialog::DontConfirmOverwrite));
        if (box.acceptMode() == QFileDialog::AcceptOpen) {
            EXPECT_EQ(box.fileMode(), QFileDialog::ExistingFile);
        }
        return int(QDialog::Rejected);
    });
    QWidget parent;
    EXPECT_EQ(RunTaskFileBox(m_modal, parent, TaskFileBoxKind::Export), QString());
    EXPECT_EQ(RunTaskFileBox(m_modal, parent, TaskFileBoxKind::Import), QString());
    // Export opens a save box, and import opens a box for existing files only.
    EXPECT_EQ(modes,
              (std::vector<QFileDialog::AcceptMode>{QFileDialog::AcceptSave, QFileDialog::AcceptOpen}));
}

}  // namespace
