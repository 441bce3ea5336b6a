/*
 * A modal password prompt that reports its result through the caller's bool. The bool is set to
 * denied when the dialog is built and cleared only by a password that the check function accepts.
 * The OK button checks the password and closes the dialog either way. Enter in the field closes it
 * only on success and otherwise keeps the prompt open with the text selected, while Cancel always
 * denies. A wrong password shows a warning whose text comes from the language file.
 */
#include "ui/lock/lock_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/modal/main_message_box.h"

namespace quorvel {

TLockForm::TLockForm(QWidget* owner, TLangMgr& langMgr, const ModalHost& modal, PasswordCheck check,
                     bool& accessDenied)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TLockForm"), langMgr),
      m_modal(modal),
      m_check(std::move(check)),
      m_accessDenied(accessDenied),
      m_promptLabel(new QLabel(QStringLiteral("Please enter password:"), this)),
      m_password(new QLineEdit(this)),
      m_okButton(new QPushButton(QStringLiteral("OK"), this)),
      m_cancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("LockForm"));
    setWindowTitle(QStringLiteral("Quorvel"));
    m_promptLabel->setObjectName(QStringLiteral("Label1"));
    m_password->setObjectName(QStringLiteral("Edit1"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_cancelButton->setObjectName(QStringLiteral("Button2"));
    // Enter in the field has a rule of its own (a wrong password leaves the prompt open), so no
    // button may take Enter as well.
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_promptLabel);
    layout->addWidget(m_password);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_password->setMinimumWidth(240);

    connect(m_okButton, &QPushButton::clicked, this, &TLockForm::Button1Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &TLockForm::Button2Click);
    connect(m_password, &QLineEdit::returnPressed, this, &TLockForm::Edit1Return);

    // Object names are set first because language texts are looked up by them, for example
    // "Label1.Caption".
    InitLanguage();
    FormCreate();
}

void TLockForm::FormCreate()
{
    // Access counts as denied until Verify succeeds, also when the window is closed some other
    // way.
    m_accessDenied = true;
}

bool TLockForm::Verify()
{
    // Without a check function no password is accepted.
    if (m_check && m_check(m_password->text())) {
        m_accessDenied = false;
        return true;
    }
    MainMessageBox(m_modal, *this, *this)
        .Tell(LangStr(QStringLiteral("Err1"), QStringLiteral("Password is wrong!")), QMessageBox::Warning);
    return false;
}

void TLockForm::Button1Click()
{
    const bool granted = Verify();
    // After the warning, a wrong password here still closes the dialog, as Rejected.
    done(granted ? Accepted : Rejected);
}

void TLockForm::Button2Click()
{
    m_accessDenied = true;
    reject();
}

void TLockForm::Edit1Return()
{
    if (Verify()) {
        accept();
        return;
    }
    // Selecting the wrong entry lets the next typing replace it.
    m_password->selectAll();
}

}  // namespace quorvel
