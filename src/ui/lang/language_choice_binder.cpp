/*
 * Keeps a language menu, a check box and a drop-down in step with one TLangMgr. Build fills the
 * menu with exclusive checkable actions and the drop-down with display names, both indexed like
 * the manager's list, and records where "English" sits. The check box picks between the
 * drop-down's language (on) and English (off). Every choice goes to SelectLanguage, then FollowUp
 * runs the app's hooks and re-places the controls. ScheduleStartupOption defers reading the stored
 * switch, and turning the box on from it goes through the same toggle handler.
 */
#include "ui/lang/language_choice_binder.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include "core/settings/settings_register.h"
#include "ui/lang/lang_component_texts.h"
#include "ui/lang/lang_mgr.h"

namespace quorvel {

LanguageChoiceBinder::LanguageChoiceBinder(TLangMgr& langMgr, QMenu& languageMenu, QCheckBox& languageCheck,
                                           QComboBox& languageCombo, LanguageChoiceHooks hooks,
                                           QObject* parent)
    : QObject(parent),
      m_langMgr(langMgr),
      m_menu(languageMenu),
      m_check(languageCheck),
      m_combo(languageCombo),
      m_hooks(std::move(hooks))
{
    // The drop-down lists language names, which are data, not texts to translate.
    m_combo.setProperty(kLangKeepTextsProperty, true);
    // activated fires only on a user's choice, so refilling the list in Build does not reach the
    // manager.
    connect(&m_combo, &QComboBox::activated, this, &LanguageChoiceBinder::OnComboActivated);
    connect(&m_check, &QCheckBox::toggled, this, &LanguageChoiceBinder::OnCheckToggled);
}

// Maps a few language names to their own spelling for the drop-down only; the menu keeps the
// manager's names, and any other name is shown as given.
QString LanguageChoiceBinder::DisplayName(const QString& name)
{
    if (name == QLatin1String("ESN")) {
        return QStringLiteral("Español");
    }
    if (name == QLatin1String("PTG")) {
        return QStringLiteral("Português");
    }
    if (name == QLatin1String("FRA")) {
        return QStringLiteral("Français");
    }
    if (name == QLatin1String("CHT")) {
        return QStringLiteral("漢語");
    }
    if (name == QLatin1String("JPN")) {
        return QStringLiteral("日本語");
    }
    return name;
}

void LanguageChoiceBinder::Build()
{
    // Earlier items are taken out and deleted so a rebuild after the files change leaves no stale
    // entries; the group is then replaced.
    for (QAction* item : m_items) {
        m_menu.removeAction(item);
        delete item;
    }
    m_items.clear();
    delete m_group;
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);

    QStringList names;
    const int current = m_langMgr.ListLanguages(names);
    const QSignalBlocker blockCombo(m_combo);
    m_combo.clear();
    // Without an item named exactly "English", turning the box off selects index 0.
    m_englishIndex = 0;
    for (int i = 0; i < names.size(); ++i) {
        // Unnamed, so language files never rename it; "&" would otherwise mark a shortcut.
        auto* item = new QAction(QString(names[i]).replace(u'&', QLatin1String("&&")), &m_menu);
        item->setCheckable(true);
        item->setChecked(i == current);
        item->setData(i);
        m_group->addAction(item);
        m_menu.addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { OnMenuItem(item); });
        m_items.append(item);

        m_combo.addItem(DisplayName(names[i]));
        if (names[i] == QLatin1String("English")) {
            m_englishIndex = i;
        }
    }
    // An index outside the list falls back to the first entry, or to -1 when the list is empty;
    // e.g. current -1 with three names gives 0.
    m_combo.setCurrentIndex(current >= 0 && current < names.size() ? current : (names.isEmpty() ? -1 : 0));
}

void LanguageChoiceBinder::ScheduleStartupOption()
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer3"));
    timer->setSingleShot(true);
    timer->setInterval(kStartupDelayMs);
    // The single-shot timer deletes itself once it has fired.
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        ApplyStartupOption();
    });
    timer->start();
}

void LanguageChoiceBinder::ApplyStartupOption()
{
    const auto& option = settings::kOtherLanguage;
    // A switch: "1" is on, anything else (absence included) is off.
    if (m_hooks.readSetting && m_hooks.readSetting(option.section, option.key, "0") == "1") {
        m_check.setChecked(true);
    }
    if (m_hooks.setOptionsReady) {
        m_hooks.setOptionsReady();
    }
    // A window still in the tray is placed when shown: measuring captions now would load the
    // fonts for nothing.
    if (m_check.window()->isVisible()) {
        // Hidden windows skip placement here; placement waits until the window is shown.
        PlaceControls();
    }
}

void LanguageChoiceBinder::PlaceControls()
{
    PlaceBeside(m_combo, m_check);
    if (m_hooks.placeOtherControls) {
        m_hooks.placeOtherControls();
    }
}

void LanguageChoiceBinder::PlaceBeside(QWidget& follower, QWidget& checkBox)
{
    const QWidget* parent = follower.parentWidget();
    // A layout places the widgets itself, so moving them by hand would fight it.
    if (parent != nullptr && parent->layout() != nullptr) {
        return;
    }
    // The check box shrinks or grows to fit its caption in the current language, and the follower
    // moves just right of it at the same height; e.g. x 10 and width 120 put the follower at 130 +
    // kGap.
    checkBox.resize(checkBox.sizeHint().width(), checkBox.height());
    follower.move(checkBox.x() + checkBox.width() + kGap, follower.y());
}

void LanguageChoiceBinder::OnMenuItem(QAction* item)
{
    m_langMgr.SelectLanguage(item->data().toInt());
    // The clicked item stays marked even when the index was outside the manager's list and nothing
    // changed.
    item->setChecked(true);
    FollowUp();
}

void LanguageChoiceBinder::OnComboActivated(int index)
{
    // If the box was off, toggling it stores the switch and selects through OnCheckToggled before
    // this call selects again.
    m_check.setChecked(true);
    m_langMgr.SelectLanguage(index);
    FollowUp();
}

void LanguageChoiceBinder::OnCheckToggled(bool checked)
{
    // A failed write is shown; the language still changes for this run.
    const auto& option = settings::kOtherLanguage;
    const std::string failed = m_hooks.writeSetting
                                   ? m_hooks.writeSetting(option.section, option.key, checked ? "1" : "0")
                                   : std::string();
    if (!failed.empty() && m_hooks.reportError) {
        m_hooks.reportError(QString::fromStdString(failed));
    }
    // The language changes even when the write failed.
    m_langMgr.SelectLanguage(checked ? m_combo.currentIndex() : m_englishIndex);
    FollowUp();
}

void LanguageChoiceBinder::FollowUp()
{
    if (m_hooks.rebuildTaskList) {
        m_hooks.rebuildTaskList();
    }
    if (m_hooks.resetShutdownStatus) {
        m_hooks.resetShutdownStatus();
    }
    PlaceControls();
}

}  // namespace quorvel
