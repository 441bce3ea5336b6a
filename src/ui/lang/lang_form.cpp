/*
 * Applies the current language file to one window and answers that window's text lookups.
 * InitLanguage registers the window with the manager, then calls LanguageChanged. LanguageChanged
 * fetches the file through the manager and, with the window's updates suspended, sets the font,
 * the title and each component's texts, in that order. LangStr reads keys from the section named
 * by the window's class name, and LangFmt and SectionLookup both build on it. Once the manager
 * pointer is null, every call to the manager is skipped.
 */
#include "ui/lang/lang_form.h"

#include <QFont>
#include <QWidget>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/text/lang_format.h"
#include "ui/lang/lang_component_texts.h"
#include "ui/lang/lang_file.h"
#include "ui/lang/lang_mgr.h"
#include "ui/lang/updates_suspended.h"

namespace {

// Larger sizes would only make the window unusable; such a value is ignored like an unreadable one.
constexpr int kMaxFontSize = 200;

// A message argument as the formatter takes it; nothing for a kind of value it does not know.
std::optional<quorvel::LangFormatArg> ToFormatArg(const QVariant& value)
{
    // Texts and integer types map directly. Unsigned 64-bit kinds need a range check because the
    // formatter holds whole numbers as long long.
    switch (value.typeId()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QChar:
            return quorvel::LangFormatArg(value.toString().toStdString());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return quorvel::LangFormatArg(value.toLongLong());
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong n = value.toULongLong();
            // For example, 2^63 is one more than the long long maximum, so it is refused and
            // LangFmt returns the text unformatted.
            if (n > qulonglong(std::numeric_limits<long long>::max())) {
                return std::nullopt;
            }
            return quorvel::LangFormatArg(static_cast<long long>(n));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Lets core code build texts of this window's section without knowing Qt.
class TLangForm::SectionLookup final : public quorvel::LangLookup {
public:
    explicit SectionLookup(const TLangForm& form) : m_form(form) {}
    std::string Str(std::string_view key, std::string_view defaultText) const override
    {
        return m_form
            .LangStr(QString::fromUtf8(key.data(), qsizetype(key.size())),
                     QString::fromUtf8(defaultText.data(), qsizetype(defaultText.size())))
            .toStdString();
    }

private:
    // The form owns this lookup through m_lookup, so the reference cannot outlive it.
    const TLangForm& m_form;
};

TLangForm::TLangForm(QWidget& window, QString className, TLangMgr& langMgr)
    : m_window(window),
      m_className(std::move(className)),
      m_langMgr(&langMgr),
      m_lookup(std::make_unique<SectionLookup>(*this))
{
}

TLangForm::~TLangForm()
{
    // Without this, the manager would keep a pointer to the destroyed window.
    if (m_langMgr != nullptr) {
        m_langMgr->UnregisterWindow(this);
    }
}

void TLangForm::InitLanguage()
{
    if (m_langMgr != nullptr) {
        m_langMgr->RegisterWindow(this);
    }
    LanguageChanged();
}

void TLangForm::LanguageChanged()
{
    // Dropped before any early return, so that after a failed lookup LangStr gives the defaults
    // instead of the previous language's texts.
    m_languageFile.reset();
    if (m_langMgr == nullptr) {
        return;
    }
    const QString path = m_langMgr->CurrentFile();
    if (path.isEmpty()) {
        return;
    }
    m_languageFile = m_langMgr->OpenLangFile(path);
    if (!m_languageFile) {
        return;  // gone since start-up: the window keeps what it shows
    }
    // Stays in scope for the whole of ApplyLanguage.
    quorvel::UpdatesSuspended suspended(m_window);
    ApplyLanguage();
}

void TLangForm::ApplyLanguage()
{
    ApplyFont();
    // The shown title is the default, so a file without a Caption key leaves the title as it is.
    const QString title = LangStr(QStringLiteral("Caption"), m_window.windowTitle());
    if (title != m_window.windowTitle()) {
        m_window.setWindowTitle(title);
    }
    ApplyComponents();
}

void TLangForm::ApplyFont()
{
    // Charset only says how the file's texts are encoded; Qt fonts have no character set.
    // Children that have no font of their own follow the window's.
    QFont font = m_window.font();
    // An empty FontName is ignored. A FontSize of 0 or 250 is ignored, while 12 is applied.
    if (const auto name = m_languageFile->Value("General", "FontName"); name && !name->isEmpty()) {
        font.setFamily(*name);
    }
    if (const auto size = m_languageFile->IntValue("General", "FontSize");
        size && *size > 0 && *size <= kMaxFontSize) {
        font.setPointSize(*size);
    }
    // Setting the font only when it differs avoids a needless font change for every child that
    // follows the window's font.
    if (font != m_window.font()) {
        m_window.setFont(font);
    }
}

void TLangForm::ApplyComponents()
{
    quorvel::ForEachLangComponent(m_window, [this](QObject& component) {
        const QString name = component.objectName();
        // Every property runs in the fixed order Caption, Text, Hint, and a component without one
        // of them is skipped.
        for (const auto property : quorvel::kLangProperties) {
            const auto current = quorvel::ReadLangProperty(component, property);
            // "-" marks a menu separator; it is never translated.
            if (!current || *current == QLatin1String("-")) {
                continue;
            }
            // For example, "Button1" and Caption give the key "Button1.Caption", which is looked
            // up in this window's section.
            const QString key = name + u'.' + QLatin1String(quorvel::LangPropertyName(property));
            // The current text is the default, so an absent key yields no write.
            const QString text = LangStr(key, *current);
            // Writing only changes keeps texts Qt derives (an action's tool tip) derived.
            if (text != *current) {
                quorvel::WriteLangProperty(component, property, text);
            }
        }
    });
}

QString TLangForm::LangStr(const QString& key, const QString& defaultText) const
{
    if (!m_languageFile) {
        return defaultText;
    }
    // The window's class name (such as "TMainForm") is the section. A key that is present but
    // empty gives an empty text, not the default.
    return m_languageFile->Value(m_className.toStdString(), key.toStdString()).value_or(defaultText);
}

QString TLangForm::LangFmt(const QString& key, const QString& defaultText, const QVariantList& args) const
{
    const QString text = LangStr(key, defaultText);
    std::vector<quorvel::LangFormatArg> formatArgs;
    formatArgs.reserve(std::size_t(args.size()));
    for (const QVariant& arg : args) {
        auto converted = ToFormatArg(arg);
        // One argument of an unknown kind makes the whole message stay unformatted; it is not
        // formatted partly.
        if (!converted) {
            return text;
        }
        formatArgs.push_back(std::move(*converted));
    }
    const auto formatted = quorvel::FormatLangText(text.toStdString(), formatArgs);
    // When FormatLangText returns nothing, the translated text is returned as it is.
    return formatted ? QString::fromStdString(*formatted) : text;
}

const quorvel::LangLookup& TLangForm::Lookup() const
{
    return *m_lookup;
}

int TLangForm::ListLanguages(QStringList& names) const
{
    // Without a manager there is no language list: names is emptied and -1 is returned.
    if (m_langMgr == nullptr) {
        names.clear();
        return -1;
    }
    return m_langMgr->ListLanguages(names);
}

void TLangForm::SelectLanguage(int index)
{
    // Does nothing once the manager is detached.
    if (m_langMgr != nullptr) {
        m_langMgr->SelectLanguage(index);
    }
}
