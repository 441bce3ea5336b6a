#include "ui/text/task_text_decoding.h"

#include <QStringDecoder>
#include <string>

#include "core/text/windows_1252.h"

namespace quorvel {

QString DecodeTaskText(std::string_view bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) {
        return text;
    }
    const std::string converted = Windows1252ToUtf8(bytes);
    return QString::fromUtf8(converted.data(), static_cast<qsizetype>(converted.size()));
}

}  // namespace quorvel
