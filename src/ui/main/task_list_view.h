#pragma once

#include <QListView>
#include <QString>

namespace quorvel {

class TaskListModel;

// The main window's task list (ListView1): one text row per task, all of one height, so that
// refilling it with any number of tasks measures no row. Rows are addressed by number, as the
// commands and the editor address tasks.
class TaskListView final : public QListView {
    Q_OBJECT

public:
    explicit TaskListView(QWidget* parent = nullptr);

    TaskListModel& Rows() const { return *m_rows; }

    int count() const;
    // -1 when no row is current.
    int currentRow() const;
    void setCurrentRow(int row);
    // The text row `row` shows.
    QString RowText(int row) const;

private:
    TaskListModel* m_rows = nullptr;
};

}  // namespace quorvel
