#include "ui/main/logo_band.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace quorvel {

int LogoPicturesLeft(int width, const LogoPictures& pictures)
{
    const int algenX = width - pictures.algen.width();
    const int picturesWidth = pictures.pictures.width();
    return algenX < picturesWidth ? algenX - picturesWidth : 0;
}

void PaintLogoBand(QPainter& painter, int width, const LogoPictures& pictures)
{
    const int algenX = width - pictures.algen.width();
    const int picturesWidth = pictures.pictures.width();
    if (algenX < picturesWidth) {
        painter.drawPixmap(LogoPicturesLeft(width, pictures), 0, pictures.pictures);
    } else {
        painter.drawPixmap(0, 0, pictures.pictures);
        // A missing tile has no width; without this guard the loop would never end.
        const int step = pictures.gradient.width();
        for (int x = picturesWidth; step > 0 && x < algenX; x += step) {
            painter.drawPixmap(x, 0, pictures.gradient);
        }
    }
    painter.drawPixmap(algenX, 0, pictures.algen);
}

LogoBand::LogoBand(LogoPictures pictures, QWidget* parent) : QWidget(parent), m_pictures(std::move(pictures))
{
    setObjectName(QStringLiteral("Image1"));
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_tagline = new QLabel(QStringLiteral("Tasks on time, unattended"), this);
    m_tagline->setObjectName(QStringLiteral("LogoTagline"));
    // Part of the picture: its own font and colour whatever font a language sets, and a click on
    // it is a click on the band.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    m_tagline->setFont(font);
    QPalette palette = m_tagline->palette();
    palette.setColor(QPalette::WindowText, QColor(0xbc, 0xd6, 0xf5));
    m_tagline->setPalette(palette);
    m_tagline->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Placed on the first resize, which comes before the band is first painted: measuring the font
    // here would load the font machinery for a window that may stay in the tray all day.
}

void LogoBand::resizeEvent(QResizeEvent*)
{
    PlaceTagline();
}

void LogoBand::PlaceTagline()
{
    // Moves with the left picture and ends where the right one begins.
    const QFontMetrics metrics(m_tagline->font());
    const int left = LogoPicturesLeft(width(), m_pictures) + kTaglineOrigin.x();
    const int right = width() - m_pictures.algen.width();
    m_tagline->setGeometry(left, kTaglineOrigin.y() - metrics.ascent(), std::max(0, right - left),
                           metrics.height());
}

void LogoBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintLogoBand(painter, width(), m_pictures);
}

}  // namespace quorvel
