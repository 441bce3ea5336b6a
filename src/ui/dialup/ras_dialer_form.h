#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/dial_up.h"
#include "ui/executor/connection_dialer.h"
#include "ui/lang/lang_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class ModalHost;
class SettingsStore;

// The "Connection" window: which phonebook entry to dial, with which user name and password, and
// whether to dial it before a task opens a web address. Made once at start and hidden, not
// destroyed, when closed; the executor and the reminders dial through it.
class TRasDialerForm final : public QDialog, public TLangForm, public ConnectionDialer {
    Q_OBJECT

public:
    // The millisecond tick counter that fills the stored form of an empty password.
    using TickCount = std::function<std::uint32_t()>;

    TRasDialerForm(TLangMgr& langMgr, const ModalHost& modal, const SettingsStore& settings,
                   std::shared_ptr<DialUp> dialUp, TickCount tickCount = {});
    ~TRasDialerForm() override;

    // Shows the window centred on `over`'s window and returns at once.
    void ShowOver(QWidget* over);

    bool AutoConnect() const override { return m_autoConnect; }
    // Dials the entry shown, with the user name and password shown, saved or not.
    void DialConnection() override;

    // "N&ew connection" and "&Save settings".
    void Button1Click();
    void Button2Click();

signals:
    // A state change of the connection last dialled. The window itself does nothing with it.
    void DialStateChanged(unsigned state, unsigned reason);

private:
    void BuildWindow();
    void FormCreate();
    void FillEntries(std::function<void()> then);
    void ShowListing(const PhonebookListing& listing);
    void SelectEntry(const QString& name);
    QString ShownEntry() const;
    void EntryChosen();
    void UserNameChanged();
    void AutoConnectClicked(bool ticked);
    void EditorEnded();
    void Tell(const QString& text);

    const ModalHost& m_modal;
    const SettingsStore& m_settings;
    std::shared_ptr<DialUp> m_dialUp;
    TickCount m_tickCount;
    bool m_autoConnect = false;
    // The entry saved last, until the list it is chosen from has come.
    QString m_awaitedEntry;
    bool m_listed = false;

    QLabel* m_serverLabel = nullptr;
    QComboBox* m_entries = nullptr;
    QLabel* m_userLabel = nullptr;
    QComboBox* m_userNames = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_savePassword = nullptr;
    QCheckBox* m_autoConnectBox = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_connectButton = nullptr;
    QLabel* m_problem = nullptr;
};

}  // namespace quorvel
