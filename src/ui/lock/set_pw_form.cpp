#include "ui/lock/set_pw_form.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/security/scramble_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "ui/modal/main_message_box.h"

namespace quorvel {

namespace {

constexpr int kWidth = 300;
constexpr int kRowStep = 32;
constexpr int kFirstRow = 48;
constexpr int kLabelX = 16;
constexpr int kFieldX = 128;
constexpr int kFieldWidth = 156;
constexpr int kBottomMargin = 29;  // below the OK button's top

QLineEdit* MaskedField(QWidget& parent, const char* name)
{
    auto* field = new QLineEdit(&parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    return field;
}

QLabel* RowLabel(QWidget& parent, const char* name, const char* caption)
{
    auto* label = new QLabel(QString::fromLatin1(caption), &parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

std::string Bytes(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

TSetPWForm::TSetPWForm(QWidget* owner, TLangMgr& langMgr, const ModalHost& modal,
                       const SettingsStore& settings)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TSetPWForm"), langMgr),
      m_modal(modal),
      m_settings(settings),
      m_oldLabel(RowLabel(*this, "Label1", "Old Password:")),
      m_oldPassword(MaskedField(*this, "Edit1")),
      m_newLabel(RowLabel(*this, "Label2", "New Password:")),
      m_newPassword(MaskedField(*this, "Edit2")),
      m_againLabel(RowLabel(*this, "Label3", "Re-enter:")),
      m_againPassword(MaskedField(*this, "Edit3")),
      m_okButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("SetPWForm"));
    setWindowTitle(QStringLiteral("Lock Password"));
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setDefault(true);
    // The band above the rows carries the program's picture, so the dialog is known as ours.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QIcon(QStringLiteral(":/quorvel/quorvel.png")).pixmap(32, 32));
    picture->setGeometry(kLabelX, 8, 32, 32);
    connect(m_okButton, &QPushButton::clicked, this, &TSetPWForm::Button1Click);

    InitLanguage();
    FormCreate();
}

void TSetPWForm::FormCreate()
{
    const bool passwordSet = !m_settings.Read(settings::kLockPassword).empty();
    m_oldLabel->setVisible(passwordSet);
    m_oldPassword->setVisible(passwordSet);
    int y = kFirstRow;
    const auto placeRow = [&y](QLabel* label, QLineEdit* field) {
        label->setGeometry(kLabelX, y + 3, kFieldX - kLabelX - 4, 17);
        field->setGeometry(kFieldX, y, kFieldWidth, 21);
        y += kRowStep;
    };
    if (passwordSet) {
        placeRow(m_oldLabel, m_oldPassword);
    }
    placeRow(m_newLabel, m_newPassword);
    placeRow(m_againLabel, m_againPassword);
    m_okButton->setGeometry(kWidth - 16 - 75, y, 75, 25);
    setFixedSize(kWidth, y + kBottomMargin);
    (passwordSet ? m_oldPassword : m_newPassword)->setFocus();
}

void TSetPWForm::Button1Click()
{
    const MainMessageBox box(m_modal, *this, *this);
    // Read again: another window may have changed it while this one was open.
    const std::string stored = m_settings.Read(settings::kLockPassword);
    if (ScramblePassword(Bytes(m_oldPassword->text())) != stored) {
        box.Tell(LangStr(QStringLiteral("Err1"), QStringLiteral("The old password is wrong!")),
                 QMessageBox::Warning);
        return;
    }
    if (m_newPassword->text() != m_againPassword->text()) {
        box.Tell(LangStr(QStringLiteral("Err2"), QStringLiteral("The two passwords are inconsistent!")),
                 QMessageBox::Warning);
        return;
    }
    if (!m_oldPassword->text().isEmpty() || !m_newPassword->text().isEmpty()) {
        if (box.Ask(LangStr(QStringLiteral("Err3"), QStringLiteral("Confirm change this password?"))) &&
            !StorePassword(stored, m_newPassword->text())) {
            return;
        }
    }
    accept();
}

bool TSetPWForm::StorePassword(const std::string& previous, const QString& typed)
{
    const MainMessageBox box(m_modal, *this, *this);
    const std::string scrambled = ScramblePassword(Bytes(typed));
    const ProfileWriteResult written = m_settings.Write(settings::kLockPassword, scrambled);
    if (!written.ok()) {
        box.Tell(QString::fromStdString(written.message), QMessageBox::Warning);
        return false;
    }
    // A value the settings file cannot give back whole (it reads at most 2047 bytes) would make
    // the password impossible to type right again.
    if (m_settings.Read(settings::kLockPassword) != scrambled) {
        (void)m_settings.Write(settings::kLockPassword, previous);
        box.Tell(LangStr(QStringLiteral("Unstorable"),
                         QStringLiteral("This password cannot be stored. Please choose another one.")),
                 QMessageBox::Warning);
        return false;
    }
    m_stored = true;
    return true;
}

}  // namespace quorvel
