#pragma once

#include <QWidget>

#include "ui/main/logo_pictures.h"

class QLabel;
class QPainter;

namespace quorvel {

// Paints the band `width` pixels wide from its top edge: the left picture, the middle tile
// repeated up to the right picture, and the right picture at the right edge on top. A band too
// narrow for both end pictures keeps the right one whole and cuts the left one at its left side.
void PaintLogoBand(QPainter& painter, int width, const LogoPictures& pictures);

// Where the left picture starts: 0, or left of the band when the band is too narrow for both end
// pictures.
int LogoPicturesLeft(int width, const LogoPictures& pictures);

// The full-width band at the top of the main window. The tagline under the name in the left
// picture is a label of its own (LogoTagline), so that language files translate it.
class LogoBand final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 58;
    // The tagline's left edge and baseline within the left picture.
    static constexpr QPoint kTaglineOrigin{59, 47};

    explicit LogoBand(LogoPictures pictures, QWidget* parent = nullptr);

    QLabel* Tagline() const { return m_tagline; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceTagline();

    LogoPictures m_pictures;
    QLabel* m_tagline;
};

}  // namespace quorvel
