/*
 * Shows a TaskListModel it owns and reads it by row number: the count, the current row, selecting
 * a row and a row's text all go through that model.
 */
#include "ui/main/task_list_view.h"

#include "ui/main/task_list_model.h"

namespace quorvel {

TaskListView::TaskListView(QWidget* parent) : QListView(parent), m_rows(new TaskListModel(this))
{
    setUniformItemSizes(true);
    setModel(m_rows);
}

int TaskListView::count() const
{
    return m_rows->rowCount();
}

int TaskListView::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TaskListView::setCurrentRow(int row)
{
    setCurrentIndex(m_rows->index(row, 0));
}

QString TaskListView::RowText(int row) const
{
    // Reads the row's display-role data, the text the view draws for it.
    return m_rows->index(row, 0).data().toString();
}

}  // namespace quorvel
