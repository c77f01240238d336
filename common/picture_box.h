#pragma once
// An image box: shows a picture at its natural size or stretched to the box (the aspect
// ratio is not kept, and the picture is resampled smoothly), with or without a one-pixel
// border; empty, it paints nothing.
#include <QImage>
#include <QWidget>

namespace common {

class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString pictureKey READ pictureKey)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &image, const QString &key);
    void clearPicture();
    QImage picture() const { return image_; }
    QString pictureKey() const { return key_; }

    void setStretched(bool stretched);
    void setBordered(bool bordered);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_;
    QImage scaled_;   // image_ resampled to the last stretched size
    QString key_;
    bool stretched_ = false;
    bool bordered_ = false;
};

} // namespace common
