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
    key_ = key;
    update();
}

void PictureBox::clearPicture()
{
    image_ = QImage();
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
        if (stretched_)
            p.drawImage(inner, image_);
        else
            p.drawImage(inner.topLeft(), image_);
    }
    if (bordered_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace common
