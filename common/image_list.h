#pragma once
// A store of pictures read by a 1-based index, like the image lists the windows carry.
// Each picture is made the first time it is asked for and kept; its key names the list
// and the index ("ImageList3:7"), so that a picture box can say what it shows.
#include "formula.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace common {

class PictureBox;

class ImageList
{
public:
    using Source = std::function<QImage()>;

    ImageList(QString name, std::vector<Source> sources);
    ImageList(QString name, std::vector<formula::Picture> pictures);

    QString name() const { return name_; }
    int count() const { return int(sources_.size()); }
    // Picture `index` (1-based); a null image outside 1..count().
    QImage image(int index) const;
    // "<name>:<index>"; empty outside 1..count().
    QString key(int index) const;
    // Puts picture `index` into the box with its key (clears the box outside 1..count()).
    void show(PictureBox &box, int index) const;

private:
    QString name_;
    std::vector<Source> sources_;
    mutable std::vector<QImage> made_;
};

} // namespace common
