/*
 * Dialog for the dial-up connection a task uses: phonebook entry, user name, password, and the
 * save-password and auto-connect flags. The constructor builds the widgets, applies the language
 * and loads the last saved choice. The entry list arrives through a DialUp callback, and until a
 * listing without a problem has come, ShownEntry uses the saved entry name in place of the combo
 * box. Choosing an entry reloads its stored user names, and a change of user name reloads that
 * name's stored password. Save writes the choice and hides the window; Connect dials and forwards
 * progress through DialStateChanged.
 */
#include "ui/dialup/ras_dialer_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <chrono>

#include "core/dialup/connection_settings.h"
#include "core/security/ras_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "ui/modal/main_message_box.h"

namespace quorvel {
namespace {

// UTF-8 conversions between Qt text and the std::string that the settings and DialUp calls take.
std::string Bytes(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString Text(const std::string& bytes)
{
    return QString::fromUtf8(bytes);
}

// Steady-clock milliseconds cut to 32 bits, so the value wraps about every 49.7 days.
std::uint32_t MillisecondTicks()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

// An empty tickCount falls back to MillisecondTicks.
TRasDialerForm::TRasDialerForm(TLangMgr& langMgr, const ModalHost& modal, const SettingsStore& settings,
                               std::shared_ptr<DialUp> dialUp, TickCount tickCount)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TLangForm(*this, QStringLiteral("TRasDialerForm"), langMgr),
      m_modal(modal),
      m_settings(settings),
      m_dialUp(std::move(dialUp)),
      m_tickCount(tickCount ? std::move(tickCount) : TickCount(MillisecondTicks))
{
    // FormCreate fills the widgets that BuildWindow creates, so this order must hold.
    BuildWindow();
    InitLanguage();
    FormCreate();
}

TRasDialerForm::~TRasDialerForm() = default;

void TRasDialerForm::BuildWindow()
{
    setObjectName(QStringLiteral("RasDialerForm"));
    setWindowTitle(QStringLiteral("Connection"));
    // Shown from the task editor, which waits modally: only a modal window of its own takes input
    // above it.
    setWindowModality(Qt::ApplicationModal);

    m_serverLabel = new QLabel(QStringLiteral("Server:"), this);
    m_serverLabel->setObjectName(QStringLiteral("Label1"));
    m_entries = new QComboBox(this);
    m_entries->setObjectName(QStringLiteral("ComboBox1"));
    // Not editable: only listed connections can be picked, apart from the saved name that stands
    // in before a listing arrives.
    m_entries->setEditable(false);
    m_userLabel = new QLabel(QStringLiteral("UserName:"), this);
    m_userLabel->setObjectName(QStringLiteral("Label2"));
    m_userNames = new QComboBox(this);
    m_userNames->setObjectName(QStringLiteral("ComboBox2"));
    m_userNames->setEditable(true);
    // Typed names are never added to the list, which only holds names stored for the chosen entry.
    m_userNames->setInsertPolicy(QComboBox::NoInsert);
    m_passwordLabel = new QLabel(QStringLiteral("Password:"), this);
    m_passwordLabel->setObjectName(QStringLiteral("Label3"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit1"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    // The field itself cuts off input beyond kRasPasswordMaxLength.
    m_password->setMaxLength(int(kRasPasswordMaxLength));
    m_savePassword = new QCheckBox(QStringLiteral("Save Password"), this);
    m_savePassword->setObjectName(QStringLiteral("CheckBox1"));
    m_autoConnectBox = new QCheckBox(QStringLiteral("Auto Connect"), this);
    m_autoConnectBox->setObjectName(QStringLiteral("CheckBox2"));
    m_newButton = new QPushButton(QStringLiteral("N&ew connection"), this);
    m_newButton->setObjectName(QStringLiteral("Button1"));
    m_saveButton = new QPushButton(QStringLiteral("&Save settings"), this);
    m_saveButton->setObjectName(QStringLiteral("Button2"));
    m_connectButton = new QPushButton(QStringLiteral("&Connect"), this);
    m_connectButton->setObjectName(QStringLiteral("Button3"));
    m_connectButton->hide();
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("Label4"));
    m_problem->setWordWrap(true);
    // Shown only by ShowListing, when a listing carries a problem.
    m_problem->hide();
    for (QPushButton* button : {m_newButton, m_saveButton, m_connectButton}) {
        // With no auto-default button, pressing Enter in a field presses no button.
        button->setAutoDefault(false);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(m_serverLabel, 0, 0);
    fields->addWidget(m_entries, 0, 1);
    fields->addWidget(m_userLabel, 1, 0);
    fields->addWidget(m_userNames, 1, 1);
    fields->addWidget(m_passwordLabel, 2, 0);
    fields->addWidget(m_password, 2, 1);
    fields->setColumnMinimumWidth(1, 220);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_savePassword);
    boxes->addWidget(m_autoConnectBox);
    boxes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newButton);
    buttons->addStretch();
    buttons->addWidget(m_connectButton);
    buttons->addWidget(m_saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_problem);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    // Fixed size: the window follows the layout's size hint, including when the problem label
    // appears or disappears.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only on a user's choice, not on setCurrentIndex, so choosing an entry from
    // code does not reload the user names.
    connect(m_entries, &QComboBox::activated, this, [this] { EntryChosen(); });
    // editTextChanged also fires on setEditText from code, which is why such calls elsewhere are
    // wrapped in a QSignalBlocker.
    connect(m_userNames, &QComboBox::editTextChanged, this, [this] { UserNameChanged(); });
    connect(m_autoConnectBox, &QCheckBox::clicked, this, &TRasDialerForm::AutoConnectClicked);
    connect(m_newButton, &QPushButton::clicked, this, &TRasDialerForm::Button1Click);
    connect(m_saveButton, &QPushButton::clicked, this, &TRasDialerForm::Button2Click);
    connect(m_connectButton, &QPushButton::clicked, this, &TRasDialerForm::DialConnection);
}

void TRasDialerForm::FormCreate()
{
    // Kept until the first good listing, so the saved entry can be selected once it appears in the
    // list.
    m_awaitedEntry = Text(m_settings.Read(settings::kLastEntryName));
    // The listing may arrive before this call returns or later; ShowListing handles either case.
    FillEntries({});
    {
        // Blocked so the saved user name does not run UserNameChanged, which would replace the
        // password loaded next.
        const QSignalBlocker quiet(m_userNames);
        m_userNames->setEditText(Text(m_settings.Read(settings::kLastUserName)));
    }
    const std::optional<RasPasswordResult> password = LastSavedPassword(m_settings);
    // A readable password fills the field, and the absence of a stored one clears it.
    if (password && password->ok()) {
        m_password->setText(Text(password->text));
    } else if (!password) {
        m_password->clear();
    }
    // A damaged last password leaves the field empty; the user meets the error when choosing the
    // user again, not in a box at start-up.
    m_savePassword->setChecked(m_settings.IsOn(settings::kLastSavePassword));
    m_autoConnectBox->setChecked(m_settings.IsOn(settings::kLastAutoConnect));
    // m_autoConnect holds the saved state apart from the box and changes again only when a choice
    // is saved.
    m_autoConnect = m_autoConnectBox->isChecked();
}

void TRasDialerForm::FillEntries(std::function<void()> then)
{
    // The QPointer becomes null if the form is destroyed before the listing arrives, and the
    // callback then does nothing.
    QPointer<TRasDialerForm> self(this);
    m_dialUp->ReadPhonebookEntries([self, then = std::move(then)](const PhonebookListing& listing) {
        if (!self) {
            return;
        }
        self->ShowListing(listing);
        if (then) {
            then();
        }
    });
}

void TRasDialerForm::ShowListing(const PhonebookListing& listing)
{
    {
        const QSignalBlocker quiet(m_entries);
        // With signals blocked, refilling raises no activation; the index ends at none, so any
        // selection is made by SelectEntry.
        m_entries->clear();
        for (const std::string& entry : listing.entries) {
            m_entries->addItem(Text(entry));
        }
        m_entries->setCurrentIndex(-1);
    }
    // The label shows a fixed, translatable sentence, while the backend's own text goes only to
    // the tooltip.
    m_problem->setText(listing.problem.empty()
                           ? QString()
                           : LangStr(QStringLiteral("NoPhonebook"),
                                     QStringLiteral("NetworkManager is not running or cannot be reached, so "
                                                    "there are no connections to choose from.")));
    m_problem->setToolTip(Text(listing.problem));  // NetworkManager's own words, for the curious
    m_problem->setVisible(!listing.problem.empty());
    // NetworkManager may come up after us at logon: until a list has come from it, the entry saved
    // last stays the one dialled, and the list is asked for again when the window is shown.
    if (!m_listed && listing.problem.empty()) {
        // This runs once; later listings, such as the one after the editor closes, reselect
        // through EditorEnded instead.
        m_listed = true;
        SelectEntry(m_awaitedEntry);
        // Once it is cleared, ShownEntry reads the combo box; a saved name missing from the list
        // leaves no entry selected.
        m_awaitedEntry.clear();
    }
}

void TRasDialerForm::SelectEntry(const QString& name)
{
    // Exact, case-sensitive match; an unknown name leaves the selection as it is.
    const int index = m_entries->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        const QSignalBlocker quiet(m_entries);
        m_entries->setCurrentIndex(index);
    }
}

QString TRasDialerForm::ShownEntry() const
{
    // Before the list has come, the entry saved last is the one the window will show.
    return m_listed ? m_entries->currentText() : m_awaitedEntry;
}

void TRasDialerForm::EntryChosen()
{
    const std::vector<std::string> names = StoredUserNames(m_settings, Bytes(ShownEntry()));
    {
        const QSignalBlocker quiet(m_userNames);
        // Keeps what was typed, for an entry with no stored names.
        const QString typed = m_userNames->currentText();
        m_userNames->clear();
        for (const std::string& name : names) {
            m_userNames->addItem(Text(name));
        }
        // Example: with two stored names the first is shown; with none, the typed text stays.
        m_userNames->setEditText(names.empty() ? typed : Text(names.front()));
    }
    // Called directly because the signal was blocked above, so the password follows the name shown
    // now.
    UserNameChanged();
}

void TRasDialerForm::UserNameChanged()
{
    // Looked up by entry and user name; if nothing is stored, the password field is cleared.
    const std::optional<RasPasswordResult> stored =
        StoredUserPassword(m_settings, Bytes(ShownEntry()), Bytes(m_userNames->currentText()));
    if (!stored) {
        m_password->clear();
        return;
    }
    if (!stored->ok()) {
        // The field keeps what it showed; the stored value stays for the user to overwrite.
        Tell(Text(stored->error));
        return;
    }
    m_password->setText(Text(stored->text));
}

void TRasDialerForm::AutoConnectClicked(bool ticked)
{
    // Dialling before a task runs unattended needs the password kept.
    if (ticked) {
        // Unticking auto connect leaves Save Password as it is.
        m_savePassword->setChecked(true);
    }
}

void TRasDialerForm::Button1Click()
{
    QPointer<TRasDialerForm> self(this);
    // Returns whether an editor could be opened; the callback runs when it closes, which may be
    // before this call returns.
    const bool opened = m_dialUp->CreatePhonebookEntry([self] {
        if (self) {
            self->EditorEnded();
        }
    });
    if (!opened) {
        Tell(
            LangStr(QStringLiteral("NoConnectionEditor"),
                    QStringLiteral("No connection editor is installed. Install nm-connection-editor (package "
                                   "network-manager-gnome), or add the connection in the network settings of "
                                   "your desktop.")));
    }
}

void TRasDialerForm::EditorEnded()
{
    // The selection is remembered first because ShowListing resets the index when the list is
    // refilled.
    const QString shown = m_entries->currentText();
    QPointer<TRasDialerForm> self(this);
    FillEntries([self, shown] {
        if (self) {
            self->SelectEntry(shown);
        }
    });
}

void TRasDialerForm::Button2Click()
{
    ConnectionChoice choice;
    choice.entry = Bytes(ShownEntry());
    choice.userName = Bytes(m_userNames->currentText());
    choice.password = Bytes(m_password->text());
    choice.savePassword = m_savePassword->isChecked();
    choice.autoConnect = m_autoConnectBox->isChecked();
    // The tick value comes from the injected source, so a caller can fix it.
    const ProfileWriteResult saved = SaveConnectionChoice(m_settings, choice, m_tickCount());
    if (!saved.ok()) {
        // Nothing is lost: the window stays open with what the user chose.
        Tell(Text(saved.message));
        return;
    }
    // Only a successful save updates m_autoConnect.
    m_autoConnect = choice.autoConnect;
    // Hidden, not closed, so ShowOver can show the same form again.
    hide();
}

void TRasDialerForm::DialConnection()
{
    QPointer<TRasDialerForm> self(this);
    // Progress reaches DialStateChanged only while the form still exists.
    m_dialUp->DialConnection(Bytes(ShownEntry()), Bytes(m_userNames->currentText()),
                             Bytes(m_password->text()), [self](const DialProgress& progress) {
                                 if (self) {
                                     emit self->DialStateChanged(progress.state, progress.reason);
                                 }
                             });
}

void TRasDialerForm::ShowOver(QWidget* over)
{
    // The listing is asked for again on each show until one has arrived without a problem.
    if (!m_listed) {
        FillEntries({});
    }
    adjustSize();
    // Centres the window on the given widget's top-level window, otherwise on the primary screen's
    // available area; with neither, the frame stays at the origin.
    const QWidget* anchor = over != nullptr ? over->window() : nullptr;
    QRect frame(QPoint(), size());
    if (anchor != nullptr) {
        frame.moveCenter(anchor->frameGeometry().center());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        frame.moveCenter(screen->availableGeometry().center());
    }
    move(frame.topLeft());
    // raise and activateWindow bring the form in front of the window that opened it.
    show();
    raise();
    activateWindow();
}

void TRasDialerForm::Tell(const QString& text)
{
    // Every warning this form raises goes through here as a warning-level message box.
    MainMessageBox(m_modal, *this, *this).Tell(text, QMessageBox::Warning);
}

}  // namespace quorvel
