/*
 * Presents either a schedule table or a single note line to Qt views. ShowTable and ShowNote each
 * reset the model and switch between the two modes. In table mode RowText decodes a row's text on
 * first request and caches it, and rows that are not pending are drawn in the inactive brush.
 */
#include "ui/main/task_list_model.h"

#include <utility>

#include "core/schedule/schedule_table.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {

TaskListModel::TaskListModel(QObject* parent) : QAbstractListModel(parent) {}

void TaskListModel::ShowTable(const ScheduleTable& table, const QBrush& inactive, RowMark mark)
{
    beginResetModel();
    m_table = &table;
    m_note.clear();
    m_inactive = inactive;
    m_mark = std::move(mark);
    // One empty slot per row; nothing is decoded until the view asks.
    m_texts.assign(table.Size(), QString());
    m_decoded.assign(table.Size(), false);
    endResetModel();
}

void TaskListModel::ShowNote(const QString& note, const QBrush& brush)
{
    beginResetModel();
    m_table = nullptr;
    m_note = note;
    m_noteBrush = brush;
    m_texts.clear();
    m_decoded.clear();
    endResetModel();
}

int TaskListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) {
        return 0;
    }
    // Note mode has exactly one row, the note.
    return m_table ? static_cast<int>(m_table->Size()) : 1;
}

const QString& TaskListModel::RowText(int row) const
{
    const auto at = static_cast<std::size_t>(row);
    if (!m_decoded[at]) {
        // The table counts from 1, so view row 0 is At(1).
        const ScheduleRow& shown = m_table->At(at + 1);
        // The mark is joined to the raw line before decoding, so both are decoded as one text.
        m_texts[at] = DecodeTaskText(m_mark ? std::string(shown.displayLine) + m_mark(shown)
                                            : std::string(shown.displayLine));
        m_decoded[at] = true;
    }
    return m_texts[at];
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (!m_table) {
        if (role == Qt::DisplayRole) {
            return m_note;
        }
        if (role == Qt::ForegroundRole) {
            return m_noteBrush;
        }
        return {};
    }
    if (role == Qt::DisplayRole) {
        return RowText(index.row());
    }
    if (role == Qt::ForegroundRole && !m_table->At(static_cast<std::size_t>(index.row()) + 1).IsPending()) {
        return m_inactive;
    }
    return {};
}

Qt::ItemFlags TaskListModel::flags(const QModelIndex& index) const
{
    // The note row, and any invalid index, can be neither selected nor enabled.
    if (!index.isValid() || !m_table) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

}  // namespace quorvel
