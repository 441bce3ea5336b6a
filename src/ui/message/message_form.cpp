#include "ui/message/message_form.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "core/executor/message_entry.h"
#include "ui/lang/lang_component_texts.h"
#include "ui/message/long_word_breaks.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {
namespace {

constexpr QSize kClientSize(307, 197);
constexpr QRect kScrollBoxArea(19, 14, 269, 89);
constexpr QPoint kScreenOffset(10, 10);

}  // namespace

TMessageForm::TMessageForm(TLangMgr& langMgr, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      TLangForm(*this, QStringLiteral("TMessageForm"), langMgr),
      m_scrollBox(new QScrollArea(this)),
      m_messageText(new QLabel),
      m_brandLabel(new QLabel(QStringLiteral("Quorvel"), this)),
      m_okButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("MessageForm"));
    setWindowTitle(QStringLiteral("Message..."));
    // Brought up over the user's work; typing must go on where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kClientSize);

    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setGeometry(kScrollBoxArea);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setWidgetResizable(false);
    m_messageText->setObjectName(QStringLiteral("Label1"));
    m_messageText->setProperty(kLangKeepTextsProperty, true);  // the messages themselves
    // Task files may come from elsewhere: a message is shown as it is, never as markup or a link.
    m_messageText->setTextFormat(Qt::PlainText);
    m_messageText->setStyleSheet(QStringLiteral("color: blue;"));
    m_messageText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageText->setWordWrap(true);
    m_scrollBox->setWidget(m_messageText);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 116, kClientSize.width() - 16, 4);

    m_brandLabel->setObjectName(QStringLiteral("Labelp"));
    m_brandLabel->setGeometry(16, 152, 150, 25);
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setGeometry(213, 150, 75, 27);
    connect(m_okButton, &QPushButton::clicked, this, &TMessageForm::Button1Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().topLeft() + kScreenOffset);
    }
    InitLanguage();
}

void TMessageForm::AddEntry(std::string_view entry)
{
    QString shown = DecodeTaskText(entry);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!m_text.empty()) {
        shown += QStringLiteral("\n\n") + m_shown;
    }
    m_text = StackMessageEntry(m_text, entry);
    m_shown = shown;
    ShowText();
    ShowMessage();
}

void TMessageForm::ShowText()
{
    // The text wraps to the area's width, leaving room for the vertical scroll bar it may need;
    // only a text taller than the area scrolls, never sideways.
    const QSize area = m_scrollBox->maximumViewportSize();
    const int scrollBar =
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBox->verticalScrollBar());
    m_messageText->setText(
        WithBreaksInLongWords(m_shown, m_messageText->fontMetrics(), area.width() - scrollBar));
    int width = area.width();
    if (m_messageText->heightForWidth(width) > area.height()) {
        width -= scrollBar;
    }
    m_messageText->resize(width, m_messageText->heightForWidth(width));
}

void TMessageForm::ShowMessage()
{
    show();
}

void TMessageForm::Button1Click()
{
    m_text.clear();
    m_shown.clear();
    ShowText();
    hide();
}

void TMessageForm::closeEvent(QCloseEvent* event)
{
    // The messages stay for the next one to stand above them.
    hide();
    event->ignore();
}

}  // namespace quorvel
