/*
 * Both constructors reduce their input to a list of maker functions, so image() can run a maker on
 * demand and keep its result in the slot of the same number, which show() then hands to a box.
 */
#include "image_list.h"

#include "picture_box.h"

namespace common {

ImageList::ImageList(QString name, std::vector<Source> sources)
    : name_(std::move(name)), sources_(std::move(sources)), made_(sources_.size())
{
}

ImageList::ImageList(QString name, std::vector<formula::Picture> pictures)
    : name_(std::move(name))
{
    for (auto &p : pictures)
        sources_.push_back([p = std::move(p)] { return formula::render(p); });
    made_.resize(sources_.size());
}

QImage ImageList::image(int index) const
{
    if (index < 1 || index > count())
        return QImage();
    QImage &made = made_[size_t(index - 1)];
    // A maker that returned a null image leaves its slot null, so it runs again at the next
    // request.
    if (made.isNull())
        made = sources_[size_t(index - 1)]();
    return made;
}

QString ImageList::key(int index) const
{
    if (index < 1 || index > count())
        return QString();
    return name_ + QLatin1Char(':') + QString::number(index);
}

void ImageList::show(PictureBox &box, int index) const
{
    if (index < 1 || index > count())
        box.clearPicture();
    else
        box.setPicture(image(index), key(index));
}

} // namespace common
