/*
 * Hands the stored bytes to StoredTextToUtf8 and reads its UTF-8 result as a QString.
 */
#include "ui/text/task_text_decoding.h"

#include <string>

#include "core/text/windows_1252.h"

namespace quorvel {

QString DecodeTaskText(std::string_view bytes)
{
    return QString::fromStdString(StoredTextToUtf8(bytes));
}

}  // namespace quorvel
