#pragma once

#include <QDialog>

#include "ui/lang/lang_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class ModalHost;
class SettingsStore;

// The "Lock Password" dialog: sets, changes or removes the settings password. The old password
// is asked only when one is stored; the stored form is the scrambled one.
class TSetPWForm final : public QDialog, public TLangForm {
    Q_OBJECT

public:
    TSetPWForm(QWidget* owner, TLangMgr& langMgr, const ModalHost& modal, const SettingsStore& settings);

    // True once OK has stored a new password (or removed the old one).
    bool Stored() const { return m_stored; }

private:
    void FormCreate();
    void Button1Click();  // OK
    // False when the file could not keep it; the old password is then left as it was.
    bool StorePassword(const std::string& previous, const QString& typed);

    const ModalHost& m_modal;
    const SettingsStore& m_settings;
    QLabel* m_oldLabel;
    QLineEdit* m_oldPassword;
    QLabel* m_newLabel;
    QLineEdit* m_newPassword;
    QLabel* m_againLabel;
    QLineEdit* m_againPassword;
    QPushButton* m_okButton;
    bool m_stored = false;
};

}  // namespace quorvel
