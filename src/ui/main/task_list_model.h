#pragma once

#include <QAbstractListModel>
#include <QBrush>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace quorvel {

class ScheduleTable;
struct ScheduleRow;

// The schedule's rows as the task list shows them. It reads the table the last rebuild left and
// decodes a row's text only when the view first asks for it, so a refill costs nothing per row.
// With no task it holds the one "No Task." note, which cannot be selected.
class TaskListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit TaskListModel(QObject* parent = nullptr);

    // Text put after a row's line (stored bytes, as the line); empty for none.
    using RowMark = std::function<std::string(const ScheduleRow& row)>;

    // Shows `table`, which must stay unchanged until the next call. Rows that will not fire are
    // written with `inactive`; `mark` adds to a row's line when it is first shown.
    void ShowTable(const ScheduleTable& table, const QBrush& inactive, RowMark mark = {});
    // Shows the note alone, written with `brush`.
    void ShowNote(const QString& note, const QBrush& brush);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const QString& RowText(int row) const;

    const ScheduleTable* m_table = nullptr;
    QString m_note;
    QBrush m_noteBrush;
    QBrush m_inactive;
    RowMark m_mark;
    // Decoded once, on first sight; rebuilt tables start with none.
    mutable std::vector<QString> m_texts;
    mutable std::vector<bool> m_decoded;
};

}  // namespace quorvel
