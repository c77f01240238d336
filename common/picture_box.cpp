/*
 * Paints a stored image, then the frame over it. The setters only change state and ask for a
 * repaint; the stretched copy is made while painting and reused until the inner size or the
 * picture changes.
 */
#include "picture_box.h"

#include <QPainter>

namespace common {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void PictureBox::setPicture(const QImage &image, const QString &key)
{
    image_ = image;
    // The copy is checked by size alone, so without this a new picture would appear with the old
    // one's pixels.
    scaled_ = QImage();
    key_ = key;
    update();
}

void PictureBox::clearPicture()
{
    image_ = QImage();
    scaled_ = QImage();
    key_.clear();
    update();
}

void PictureBox::setStretched(bool stretched)
{
    stretched_ = stretched;
    update();
}

void PictureBox::setBordered(bool bordered)
{
    bordered_ = bordered;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inner = bordered_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!image_.isNull()) {
        if (stretched_ && inner.size() != image_.size() && !inner.isEmpty()) {
            // Text pictures shrink to a third of their size: average, do not pick pixels.
            if (scaled_.size() != inner.size())
                scaled_ = image_.scaled(inner.size(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
            p.drawImage(inner.topLeft(), scaled_);
        } else {
            p.drawImage(inner.topLeft(), image_);
        }
    }
    if (bordered_) {
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is reduced to stay inside the box.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace common
