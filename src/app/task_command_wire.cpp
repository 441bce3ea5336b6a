/*
 * Carries task requests and their answers as plain byte strings. A request is "task\0" followed by
 * each word in UTF-8 ending in a zero byte, e.g. ["remove","2"] becomes "task\0remove\0" then
 * "2\0". An answer is the decimal exit code, a newline, the out text, a zero byte, then the err
 * text.
 */
#include "app/task_command_wire.h"

#include <string_view>

namespace quorvel {
namespace {

// Words are separated by a zero byte, which no command-line word can hold.
constexpr std::string_view kTaskRequestHead{"task\0", 5};

}  // namespace

std::string EncodeTaskRequest(const QStringList& arguments)
{
    std::string request(kTaskRequestHead);
    for (const QString& word : arguments) {
        request += word.toStdString();
        request += '\0';
    }
    return request;
}

std::optional<QStringList> DecodeTaskRequest(const std::string& request)
{
    // Once anything follows the head, the last byte must be a zero. That guarantees every find in
    // the loop finds a terminator. "task\0" alone decodes to an empty list.
    if (!request.starts_with(kTaskRequestHead) ||
        (request.size() > kTaskRequestHead.size() && request.back() != '\0')) {
        return std::nullopt;
    }
    QStringList arguments;
    std::string_view rest(request);
    rest.remove_prefix(kTaskRequestHead.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        arguments.append(QString::fromUtf8(rest.data(), qsizetype(end)));
        rest.remove_prefix(end + 1);
    }
    return arguments;
}

std::string EncodeTaskAnswer(const TaskCommandResult& result)
{
    // out must hold no zero byte, since the first zero after the newline ends it; err may hold
    // zeros.
    return std::to_string(result.exitCode) + '\n' + result.out + '\0' + result.err;
}

std::optional<TaskCommandResult> DecodeTaskAnswer(const std::string& answer)
{
    const std::size_t lineEnd = answer.find('\n');
    const std::size_t split = answer.find('\0', lineEnd == std::string::npos ? 0 : lineEnd);
    // The exit code must be 1 to 4 digits with no sign: "2\nhello\0bad" gives 2, "hello" and
    // "bad", while "-1\n..." and "\n..." are refused.
    if (lineEnd == std::string::npos || split == std::string::npos || lineEnd == 0 || lineEnd > 4) {
        return std::nullopt;
    }
    TaskCommandResult result;
    for (std::size_t i = 0; i < lineEnd; ++i) {
        if (answer[i] < '0' || answer[i] > '9') {
            return std::nullopt;
        }
        result.exitCode = result.exitCode * 10 + (answer[i] - '0');
    }
    result.out = answer.substr(lineEnd + 1, split - lineEnd - 1);
    result.err = answer.substr(split + 1);
    return result;
}

}  // namespace quorvel
