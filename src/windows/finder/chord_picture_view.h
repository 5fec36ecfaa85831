// The finder's picture box (Picture2): it paints the chord picture of a
// clicked entry, black on white like paper, in twips scaled to its size.
#pragma once

#include <QWidget>

#include "finder/chords/chord_picture.h"

namespace velmo {

class ChordPictureView : public QWidget {
    Q_OBJECT
public:
    explicit ChordPictureView(QWidget* parent);

    // Shows a picture (an empty one clears the box).
    // The picture shown, mirrored for a left-handed neck when set.
    void showPicture(ChordPicture picture);
    void setLeftHanded(bool leftHanded) { leftHanded_ = leftHanded; }
    const ChordPicture& picture() const { return picture_; }

    // The drawing area in twips, for the picture's proportions.
    double widthTwips() const;
    double heightTwips() const;
    // Text widths in twips, as the painted fonts give them.
    TextWidth measure() const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ChordPicture picture_;
    bool leftHanded_ = false;
};

}  // namespace velmo
