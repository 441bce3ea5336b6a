#include "ui/lang/lang_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "core/settings/profile_index.h"
#include "core/text/charset_code_page.h"
#include "core/text/lang_int.h"
#include "core/text/utf8_check.h"
#include "ui/lang/code_page_decoder.h"

namespace quorvel {

std::unique_ptr<LangFile> LangFile::Open(const QString& path, QString* refusal)
{
    const auto refuse = [&](const QString& why) -> std::unique_ptr<LangFile> {
        if (refusal != nullptr) {
            *refusal = why.arg(path);
        }
        return nullptr;
    };
    // O_NONBLOCK: a FIFO in a language file's place would otherwise hold start-up in open() until
    // someone writes to it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(QStringLiteral("%1 is not a regular file; it is not read as a language file"));
    }
    if (info.st_size > off_t(kMaxFileSize)) {
        ::close(fd);
        return refuse(QStringLiteral("%1 is larger than 4 MiB; it is not read as a language file"));
    }
    // Sized from the file, one byte more to see its end at once; a file that grows meanwhile is
    // read on up to one byte past the cap, which tells it is too large.
    std::string bytes(std::size_t(info.st_size) + 1, '\0');
    std::size_t size = 0;
    while (size <= kMaxFileSize) {
        if (size == bytes.size()) {
            bytes.resize(std::min(bytes.size() * 2, kMaxFileSize + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return nullptr;
        }
        size += std::size_t(n);
    }
    ::close(fd);
    if (size > kMaxFileSize) {
        return refuse(QStringLiteral("%1 is larger than 4 MiB; it is not read as a language file"));
    }
    bytes.resize(size);
    return FromBytes(std::move(bytes));
}

std::unique_ptr<LangFile> LangFile::FromBytes(std::string bytes)
{
    return std::unique_ptr<LangFile>(new LangFile(std::move(bytes)));
}

LangFile::LangFile(std::string bytes) : m_profile(std::make_unique<ProfileIndex>(bytes))
{
    // A file written as UTF-8 is read as such whatever its Charset says; a legacy file in a code
    // page is practically never valid UTF-8 once it holds any letter beyond ASCII.
    if (!IsValidUtf8(bytes)) {
        const auto charset = IntValue("General", "Charset");
        m_codePage = CodePageOfCharset(charset.value_or(0));
    }
}

LangFile::~LangFile() = default;

bool LangFile::HasGeneralKeys() const
{
    return m_profile->HasKeys("General");
}

std::optional<QString> LangFile::Value(std::string_view section, std::string_view key) const
{
    const auto value = m_profile->Value(section, key);
    if (!value) {
        return std::nullopt;
    }
    if (m_codePage == std::string_view("UTF-8")) {
        return QString::fromUtf8(value->data(), qsizetype(value->size()));
    }
    return DecodeCodePage(*value, m_codePage);
}

std::optional<int> LangFile::IntValue(std::string_view section, std::string_view key) const
{
    const auto value = m_profile->Value(section, key);
    return value ? ParseLangInt(*value) : std::nullopt;
}

}  // namespace quorvel
