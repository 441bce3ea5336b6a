/*
 * Reads and writes the three translatable texts of window components (Caption, Text and Hint),
 * picking the Qt getter or setter by the component's class. Reads return nullopt where a component
 * has no such text, so callers can tell an empty text from a text that does not apply; writes to
 * such components do nothing. ForEachLangComponent walks a window's object tree and visits only
 * named objects. Objects named with the "qt_" prefix and objects marked with
 * kLangKeepTextsProperty are not visited, though their children are. The walk does not enter child
 * windows (menus excepted) or TLangForm objects.
 */
#include "ui/lang/lang_component_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>

#include "ui/lang/lang_form.h"

namespace quorvel {
namespace {

// The tab widget showing `page` as one of its pages, with the page's index.
QTabWidget* TabOwner(const QObject& component, int& index)
{
    // Only a widget can be a tab page.
    if (!component.isWidgetType()) {
        return nullptr;
    }
    const auto& page = static_cast<const QWidget&>(component);
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is that stack
    // and the stack's parent is the tab widget.
    auto* stack = qobject_cast<QStackedWidget*>(page.parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    // indexOf gives -1 when the widget is not one of that tab widget's pages, and then no tab
    // owner is reported.
    index = tabs ? tabs->indexOf(&page) : -1;
    return index >= 0 ? tabs : nullptr;
}

std::optional<QString> ReadCaption(const QObject& c)
{
    int tab = -1;
    // The tab check comes first: a page's caption is its tab's text, whatever other class the page
    // has.
    if (auto* tabs = TabOwner(c, tab)) {
        return tabs->tabText(tab);
    }
    if (auto* action = qobject_cast<const QAction*>(&c)) {
        // A separator has no caption; nullopt keeps it out of translation.
        return action->isSeparator() ? std::nullopt : std::optional(action->text());
    }
    if (auto* menu = qobject_cast<const QMenu*>(&c)) {
        return menu->title();
    }
    // QAbstractButton covers push, check, radio and tool buttons alike.
    if (auto* button = qobject_cast<const QAbstractButton*>(&c)) {
        return button->text();
    }
    if (auto* label = qobject_cast<const QLabel*>(&c)) {
        // A label showing a picture is an image, which has no caption.
        return label->pixmap().isNull() ? std::optional(label->text()) : std::nullopt;
    }
    if (auto* group = qobject_cast<const QGroupBox*>(&c)) {
        return group->title();
    }
    if (auto* dock = qobject_cast<const QDockWidget*>(&c)) {
        return dock->windowTitle();
    }
    // Components of any other class have no caption.
    return std::nullopt;
}

void WriteCaption(QObject& c, const QString& text)
{
    int tab = -1;
    if (auto* tabs = TabOwner(c, tab)) {
        tabs->setTabText(tab, text);
    } else if (auto* action = qobject_cast<QAction*>(&c)) {
        // Separators are left untouched, matching ReadCaption.
        if (!action->isSeparator()) {
            action->setText(text);
        }
    } else if (auto* menu = qobject_cast<QMenu*>(&c)) {
        menu->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&c)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&c)) {
        // A label showing a picture keeps it; only text labels get a caption.
        if (label->pixmap().isNull()) {
            label->setText(text);
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(&c)) {
        group->setTitle(text);
    } else if (auto* dock = qobject_cast<QDockWidget*>(&c)) {
        dock->setWindowTitle(text);
    }
}

std::optional<QString> ReadText(const QObject& c)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(&c)) {
        return edit->text();
    }
    // Only an editable combo box has typed text; the current item of a fixed list does not count
    // as Text.
    if (auto* combo = qobject_cast<const QComboBox*>(&c); combo && combo->isEditable()) {
        return combo->currentText();
    }
    return std::nullopt;
}

void WriteText(QObject& c, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&c)) {
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(&c); combo && combo->isEditable()) {
        combo->setEditText(text);
    }
}

std::optional<QString> ReadHint(const QObject& c)
{
    // A component marked with kLangHintFromMessageProperty reports no Hint, so its tooltip is
    // never read as a translatable text.
    if (c.property(kLangHintFromMessageProperty).toBool()) {
        return std::nullopt;
    }
    if (auto* action = qobject_cast<const QAction*>(&c)) {
        return action->isSeparator() ? std::nullopt : std::optional(action->toolTip());
    }
    // For any other widget, the Hint is its tooltip.
    if (c.isWidgetType()) {
        return static_cast<const QWidget&>(c).toolTip();
    }
    return std::nullopt;
}

void WriteHint(QObject& c, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(&c)) {
        action->setToolTip(text);
    } else if (c.isWidgetType()) {
        static_cast<QWidget&>(c).setToolTip(text);
    }
}

bool IsWindowOfItsOwn(const QObject& object)
{
    // A TLangForm counts as a window of its own even when it is not a top-level widget, so the
    // walk never enters it.
    if (dynamic_cast<const TLangForm*>(&object) != nullptr) {
        return true;
    }
    // Menus are popup windows but belong to the window that owns them.
    return object.isWidgetType() && static_cast<const QWidget&>(object).isWindow() &&
           qobject_cast<const QMenu*>(&object) == nullptr;
}

bool IsTranslatable(const QObject& object)
{
    const QString name = object.objectName();
    // Qt names its inner children with the "qt_" prefix, such as the page stack inside a tab
    // widget; these are skipped but still walked through.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
           !object.property(kLangKeepTextsProperty).toBool();
}

void Walk(const QObject& parent, const std::function<void(QObject&)>& visit)
{
    const QObjectList children = parent.children();  // a copy: visiting must not disturb the walk
    for (QObject* child : children) {
        // A skipped window is not walked either, so none of its components are visited from here.
        if (IsWindowOfItsOwn(*child)) {
            continue;
        }
        if (IsTranslatable(*child)) {
            visit(*child);
        }
        // The walk descends even into objects it did not visit, so named children of unnamed
        // containers are still reached.
        Walk(*child, visit);
    }
}

}  // namespace

const char* LangPropertyName(LangProperty property)
{
    switch (property) {
        case LangProperty::Caption:
            return "Caption";
        case LangProperty::Text:
            return "Text";
        case LangProperty::Hint:
            return "Hint";
    }
    // Reached only for a value outside the enum's three kinds.
    return "";
}

std::optional<QString> ReadLangProperty(const QObject& component, LangProperty property)
{
    switch (property) {
        case LangProperty::Caption:
            return ReadCaption(component);
        case LangProperty::Text:
            return ReadText(component);
        case LangProperty::Hint:
            return ReadHint(component);
    }
    // Reached only for a value outside the enum, and reported as no text.
    return std::nullopt;
}

void WriteLangProperty(QObject& component, LangProperty property, const QString& text)
{
    switch (property) {
        case LangProperty::Caption:
            WriteCaption(component, text);
            break;
        case LangProperty::Text:
            WriteText(component, text);
            break;
        case LangProperty::Hint:
            WriteHint(component, text);
            break;
    }
}

void ForEachLangComponent(QWidget& window, const std::function<void(QObject&)>& visit)
{
    // Only the window's descendants are visited, never the window itself.
    Walk(window, visit);
}

}  // namespace quorvel
