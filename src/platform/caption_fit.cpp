#include "platform/caption_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <algorithm>

namespace velmo {

namespace {

int Needed(const QWidget* control) {
    return control->sizeHint().width();
}

// The nearest control on the right of `control`, level with it; null when none.
QWidget* NextOnRight(const QWidget* control) {
    QRect place = control->geometry();
    QWidget* next = nullptr;
    for (QObject* object : control->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(object);
        if (!other || other == control || other->isHidden() || other->isWindow())
            continue;
        QRect beside = other->geometry();
        bool level = beside.top() <= place.bottom() && beside.bottom() >= place.top();
        if (level && beside.left() > place.left() && (!next || beside.left() < next->x()))
            next = other;
    }
    return next;
}

// The right end of the room `control` may grow into.
int RoomRight(const QWidget* control) {
    const QWidget* next = NextOnRight(control);
    return next ? next->x() - 2 : control->parentWidget()->contentsRect().right() - 2;
}

// The control grows into the room on its right; where that is too little, the
// next control (a caption's field) moves right as far as its own room allows.
void GrowToCaption(QWidget* control) {
    QWidget* container = control->parentWidget();
    if (!container || (container->layout() && container->layout()->indexOf(control) >= 0))
        return;
    int needed = Needed(control);
    if (needed <= control->width())
        return;
    int room = RoomRight(control) - control->x() + 1;
    QWidget* next = NextOnRight(control);
    if (room < needed && next) {
        int push = std::min(needed - room, RoomRight(next) - next->geometry().right());
        if (push > 0) {
            next->move(next->x() + push, next->y());
            room += push;
        }
    }
    if (room > control->width())
        control->resize(std::min(needed, room), control->height());
}

}  // namespace

void FitCaptionsInRoom(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty())
            GrowToCaption(button);
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !label->wordWrap())
            GrowToCaption(label);
    }
}

void FitCaptionsInRow(const std::vector<QWidget*>& row) {
    if (row.size() < 2 ||
        std::ranges::all_of(row, [](const QWidget* c) { return Needed(c) <= c->width(); }))
        return;
    int left = row.front()->x();
    int end = row.back()->geometry().right() + 1;
    int designed = 0;
    std::vector<int> widths;
    for (const QWidget* control : row) {
        designed += control->width();
        widths.push_back(std::max(control->width(), Needed(control)));
    }
    int gap = (end - left - designed) / int(row.size() - 1);  // the design's spacing
    int excess = left - end + gap * int(row.size() - 1);
    for (int width : widths)
        excess += width;
    // Taken from the controls with room to spare, a pixel at a time round them.
    while (excess > 0) {
        bool taken = false;
        for (std::size_t i = 0; i < row.size() && excess > 0; ++i) {
            if (widths[i] > Needed(row[i])) {
                --widths[i];
                --excess;
                taken = true;
            }
        }
        if (!taken)
            return;  // the row cannot hold every caption
    }
    widths.back() -= excess;  // the row keeps its right end
    int x = left;
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->setGeometry(x, row[i]->y(), widths[i], row[i]->height());
        x += widths[i] + gap;
    }
}

}  // namespace velmo
